#pragma once
// The account data window's work without its window: what it shows from the
// session's account values, and the change of the four postal and contact
// fields sent to the service ("/cotacoes/mdc2.asp").
#include <functional>
#include "platform/dialogos.h"
#include <string>

namespace qv {

class ControleInet;

// The CPF as the window shows it: all but the last two digits as a whole
// number grouped by "." , then "-" and the last two ("123.456.789-01").
// Empty when the text is shorter than three characters or not all digits.
std::string FormataCPF(const std::string& cpf);

// "Cliente desde: <date> ** Último Acesso: <last> ** Acessos: <count>" with
// every " on", " off", "on" and "off" removed (the service appends its
// on-line marks to these values). Empty when the client-since value is not a
// date ("d/m/yyyy" or "yyyy-mm-dd", a time after it allowed).
std::string LinhaStatusCadastro(const std::string& data, const std::string& ultimoAcesso,
                                const std::string& acessos);

// A box's text as it is sent: trimmed, accents replaced, upper case.
std::string NormalizaCampoCadastro(const std::string& texto);

struct CamposCadastro {
  std::string Endereco, Cidade, Telefone, CEP;
};

// The request that sends the change, each value percent-encoded.
std::string UrlAtualizaCadastro(const std::string& codigo, const CamposCadastro& campos);

enum class FimAtualizaCadastro {
  CampoVazio,     // "Todos os campos devem ser preenchidos."
  SemAlteracao,   // "Não há nenhuma alteração para ser feita."
  Desistiu,       // the user answered No
  Atualizado,     // the service answered "OK...": the session values were replaced
  Falhou,         // any other reply: nothing stored
};

// The Click of "&Atualizar Dados": normalises the boxes (written back into
// `campos`), checks them, asks, sends the request through `inet` (the chart
// windows' transfer control) and, on success, copies them into the session.
// Every message goes through `d`. ocupado(true/false) shows and restores the
// busy cursor around the request.
FimAtualizaCadastro AtualizaCadastro(Dialogos& d, ControleInet& inet, CamposCadastro& campos,
                                     const std::function<void(bool)>& ocupado = {});

}  // namespace qv

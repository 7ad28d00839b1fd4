/*
 * Formats the account values for display and carries an edit of the four contact fields through to
 * the service. AtualizaCadastro is a chain of early exits: normalise, refuse blanks, compare with
 * the session, ask, send. The shared session serves as the baseline of that comparison and takes
 * the new values only after a reply that begins with "OK", so every other ending leaves it as it
 * was.
 */
#include "app/meus_dados.h"

#include <cctype>
#include <cstdio>

#include "app/controle_inet.h"
#include "common/conversoes.h"
#include "platform/numeros.h"
#include "common/sessao.h"
#include "data/codifica_url.h"
#include "platform/dialogos.h"
#include "platform/textos.h"

namespace qv {
namespace {

// Has no check for signs, other characters or overflow: callers pass at most four characters that
// SoDigitos accepted. An empty text gives 0, which DataValida refuses as day or month.
int Numero(std::string_view t) {
  int n = 0;
  for (char c : t) n = n * 10 + (c - '0');
  return n;
}

bool DataValida(int dia, int mes, int ano) {
  // The month must be checked here, before it indexes kDias below.
  if (ano < 100 || ano > 9999 || mes < 1 || mes > 12 || dia < 1) return false;
  static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 29/02/2000 passes because 2000 divides by 400; 29/02/1900 fails because 1900 divides by 100
  // but not by 400.
  const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
  return dia <= kDias[mes - 1] + (mes == 2 && bissexto ? 1 : 0);
}

// "dd/mm/yyyy" of a date given as "d/m/yyyy" or "yyyy-mm-dd", either with a
// time after a blank; empty for anything else.
std::string DataCurta(const std::string& texto) {
  // Without a blank, find gives npos and the whole text is kept. "2024-3-5T10:00" is cut at the
  // "T" and ends as "05/03/2024".
  std::string data = texto.substr(0, texto.find(' '));
  if (data.find('T') != std::string::npos) data = data.substr(0, data.find('T'));
  int dia = 0, mes = 0, ano = 0;
  // The second separator is searched only when the first exists, since npos + 1 would wrap to 0
  // and restart the search.
  const size_t b1 = data.find('/'), b2 = b1 == std::string::npos ? b1 : data.find('/', b1 + 1);
  const size_t h1 = data.find('-'), h2 = h1 == std::string::npos ? h1 : data.find('-', h1 + 1);
  if (b2 != std::string::npos) {
    const std::string d = data.substr(0, b1), m = data.substr(b1 + 1, b2 - b1 - 1), a = data.substr(b2 + 1);
    // The length limits also keep Numero far from overflow.
    if (!SoDigitos(d) || !SoDigitos(m) || !SoDigitos(a) || d.size() > 2 || m.size() > 2 || a.size() != 4) return {};
    dia = Numero(d), mes = Numero(m), ano = Numero(a);
  } else if (h2 != std::string::npos) {
    const std::string a = data.substr(0, h1), m = data.substr(h1 + 1, h2 - h1 - 1), d = data.substr(h2 + 1);
    if (!SoDigitos(d) || !SoDigitos(m) || !SoDigitos(a) || d.size() > 2 || m.size() > 2 || a.size() != 4) return {};
    dia = Numero(d), mes = Numero(m), ano = Numero(a);
  } else {
    return {};
  }
  if (!DataValida(dia, mes, ano)) return {};
  char saida[40];
  std::snprintf(saida, sizeof saida, "%02d/%02d/%04d", dia, mes, ano);
  return saida;
}

void RemoveTodos(std::string& texto, std::string_view parte) {
  // The search resumes at the cut, not at the start. `parte` must not be empty: it would be found
  // at the same place forever.
  for (size_t pos = texto.find(parte); pos != std::string::npos; pos = texto.find(parte, pos))
    texto.erase(pos, parte.size());
}

void Advertencia(Dialogos& d, std::string_view texto) {
  d.Mensagem(texto, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
}

}  // namespace

std::string FormataCPF(const std::string& cpf) {
  // Three characters leave at least one digit before the last two; std::stoll throws on an empty
  // text.
  if (cpf.size() < 3 || !SoDigitos(cpf)) return {};
  const std::string corpo = cpf.substr(0, cpf.size() - 2);
  // Past 15 digits a double no longer holds the number: no CPF is that long.
  if (corpo.size() > 15) return {};
  return FormataNumero(static_cast<double>(std::stoll(corpo)), 0, true) + "-" + cpf.substr(cpf.size() - 2);
}

std::string LinhaStatusCadastro(const std::string& data, const std::string& ultimoAcesso,
                                const std::string& acessos) {
  const std::string curta = DataCurta(data);
  if (curta.empty()) return {};
  std::string linha = "Cliente desde: " + curta + " ** Último Acesso: " + ultimoAcesso + " ** Acessos: " + acessos;
  // The marks with a leading blank go first: removing "on" before " on" would leave the blank
  // behind. The fixed labels contain none of the marks, so only the values change.
  for (std::string_view marca : {" on", " off", "on", "off"}) RemoveTodos(linha, marca);
  return linha;
}

std::string NormalizaCampoCadastro(const std::string& texto) { return Maiusculas(TiraAcentos(AparaTodosBrancos(texto))); }

std::string UrlAtualizaCadastro(const std::string& codigo, const CamposCadastro& c) {
  return SessaoAtual().SiteServico + "/cotacoes/mdc2.asp?A=" + CodificaURL(codigo, true) +
         "&B=" + CodificaURL(c.Endereco, false) + "&C=" + CodificaURL(c.Cidade, false) +
         "&D=" + CodificaURL(c.Telefone, false) + "&E=" + CodificaURL(c.CEP, false);
}

FimAtualizaCadastro AtualizaCadastro(Dialogos& d, ControleInet& inet, CamposCadastro& c,
                                     const std::function<void(bool)>& ocupado) {
  // A box holding only blanks becomes empty here and is caught by the next test.
  for (std::string* campo : {&c.Endereco, &c.Cidade, &c.Telefone, &c.CEP}) *campo = NormalizaCampoCadastro(*campo);
  if (c.Endereco.empty() || c.Cidade.empty() || c.Telefone.empty() || c.CEP.empty()) {
    Advertencia(d, "Todos os campos devem ser preenchidos.");
    return FimAtualizaCadastro::CampoVazio;
  }
  Sessao& s = SessaoAtual();
  // An exact comparison with normalised text: a session value stored in another form, such as
  // lower case, counts as a change.
  if (c.Endereco == s.Log_Endereco && c.Cidade == s.Log_Cidade && c.Telefone == s.Log_Telefone &&
      c.CEP == s.Log_CEP) {
    Advertencia(d, "Não há nenhuma alteração para ser feita.");
    return FimAtualizaCadastro::SemAlteracao;
  }
  if (d.Mensagem("Deseja realmente modificar os seus dados cadastrais no sistema?", "Pergunta", BotoesMsg::SimNao,
                 IconeMsg::Pergunta) != RespostaMsg::Sim)
    return FimAtualizaCadastro::Desistiu;

  if (ocupado) ocupado(true);
  std::string resposta;
  // An exception becomes an empty reply, so the busy cursor is still restored and the call ends as
  // Falhou.
  try {
    resposta = inet.OpenURL(UrlAtualizaCadastro(s.Log_Codigo, c));
  } catch (...) {
    resposta.clear();
  }
  if (ocupado) ocupado(false);

  // A prefix test: "OK 1" passes, while " OK" does not.
  if (resposta.rfind("OK", 0) == 0) {
    s.Log_Endereco = c.Endereco;
    s.Log_Cidade = c.Cidade;
    s.Log_Telefone = c.Telefone;
    s.Log_CEP = c.CEP;
    d.Mensagem("Seus dados cadastrais foram atualizados com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
    return FimAtualizaCadastro::Atualizado;
  }
  d.Mensagem("Não foi possível atualizar os seus dados cadastrais,\r\ntente mais tarde.", "Dados Não Atualizados",
             BotoesMsg::Ok, IconeMsg::Critico);
  return FimAtualizaCadastro::Falhou;
}

}  // namespace qv

#pragma once
// What the agent tells the service about itself: the error record, the
// usage record of a completed run, and the usage report (the machine, the
// installation, how current the quote database is) that both the access
// request and the status upload carry. Replies are never read.
#include <string>

#include "app/relatorio_sistema.h"
#include "platform/banco_dados.h"

namespace qv {

struct ErroAgente {
  std::string local;      // "ConDB", "frmConecta"
  int indice = 0;
  std::string numero, descricao;
  std::string nomeUsuario;
};

// "ErroAgt&F=...&I=...&E=...&D=...&X=<version>&H=<name>"; the description
// without "A1 ", accents, blanks (as "_") or apostrophes.
std::string RegistroErroAgente(const ErroAgente& e);

// "AtualizaAgt&T=hh:mm:ss-<history mark><items>".
std::string RegistroUsoAgente(int segundos, const std::string& marcaHistorico, int itens);

// The report text before encoding ("&AcaoD=...&", every "\" doubled), the
// database part from `banco` when it is open.
std::string TextoInfoAgente(const DadosSistema& d, bool atualiza, BancoDados* banco);
// CodificaBase64 of it.
std::string MontaInfoAgente(const DadosSistema& d, bool atualiza, BancoDados* banco);

// The status upload's address: an update record as "?S=" (":" as "¢") with
// the user's code (over https only) and the report, an error record as
// "?V=" alone. Values percent-encoded (the records' own when they are made).
std::string UrlStatusAgente(const std::string& site, const std::string& registro, const std::string& cpf,
                            const std::string& info);

}  // namespace qv

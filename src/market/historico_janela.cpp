#include "market/historico_janela.h"

#include "chart/carga/abre_consulta.h"
#include "chart/visao/controles_ticker.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "market/historico_principal.h"

namespace qv {
namespace {

std::string UltimoDia(ProgramaDoBanco& banco, const std::string& simboloBanco, const std::string& papel) {
  const Resultado r = AbreConsulta(banco, "SELECT MAX(Data) AS Data FROM tblCot WHERE Papel = ? AND length(Data) = 8",
                                   1, simboloBanco, {papel});
  if (r.Vazio() || r[0]["Data"].EhNulo()) return {};
  return r[0].Texto("Data");
}

}  // namespace

bool HistoricoAtrasado(ProgramaDoBanco& banco, const std::string& simbolo) {
  if (BancoEhPrincipal(simbolo)) return false;
  const std::string principal = UltimoDia(banco, "", simbolo);
  return !principal.empty() && principal > UltimoDia(banco, simbolo, simbolo);
}

bool ConsultaDaJanela::TemHistorico(const std::string& simbolo, Periodo periodo) {
  if (!TemHistoricoLocal(banco_, simbolo, periodo)) return false;
  // Off-line the symbol's database is a copy of the main database's rows
  // made when the symbol was first opened; once the quote agent installed a
  // newer day there, the copy is made afresh. A copy that fails leaves the
  // rows it had: the chart opens on them.
  if (periodo != Periodo::Intraday && SessaoAtual().ModoTeste == "Teste" && HistoricoAtrasado(banco_, simbolo)) {
    FechaDB();
    (void)CopiaHistoricoPrincipal(banco_, simbolo);
  }
  return true;
}

}  // namespace qv

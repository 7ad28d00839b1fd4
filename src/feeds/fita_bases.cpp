#include "feeds/fita_bases.h"

#include "chart/carga/abre_consulta.h"
#include "chart/carga/campos_cotacao.h"
#include "common/embaralha.h"

namespace qv {

namespace {

constexpr std::string_view kDoisUltimos =
    "SELECT Data, Fech FROM tblCot WHERE Papel = ? AND Abert IS NOT NULL AND length(Data) = 8 "
    "ORDER BY Data DESC LIMIT 2";

// The rows of `papel` in the database `simboloBanco` names.
bool LeDoisUltimos(ProgramaDoBanco& banco, const std::string& papel, const std::string& simboloBanco,
                   FechamentosFita& f) {
  const Resultado r = AbreConsulta(banco, kDoisUltimos, 1, simboloBanco, {papel});
  if (r.Vazio()) return false;
  const bool principal = BancoEhPrincipal(simboloBanco);
  f.data = r[0].Texto("Data");
  for (const auto& linha : r) {
    std::string texto = linha.Texto("Fech");
    if (principal && texto != "V") texto = Desembaralha(texto);
    const auto v = NumeroGuardado(texto);
    if (!v) break;
    f.fechamentos.push_back(*v);
  }
  return true;
}

}  // namespace

std::vector<FechamentosFita> FechamentosDosMembros(ProgramaDoBanco& banco, std::string_view membros) {
  std::vector<FechamentosFita> r;
  for (size_t i = 0, at; (at = membros.find('@', i)) != std::string_view::npos; i = at + 1) {
    FechamentosFita f;
    f.simbolo = std::string(membros.substr(i, at - i));
    // A symbol's own database holds only what its chart has loaded; the main
    // one keeps every symbol's daily rows, so it answers for the others.
    if (!f.simbolo.empty() && !LeDoisUltimos(banco, f.simbolo, f.simbolo, f) && !BancoEhPrincipal(f.simbolo))
      LeDoisUltimos(banco, f.simbolo, "", f);
    r.push_back(std::move(f));
  }
  return r;
}

}  // namespace qv

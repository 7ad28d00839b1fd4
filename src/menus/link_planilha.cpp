#include "menus/link_planilha.h"

#include "chart/janela/graficos_do_processo.h"
#include "chart/legendas/planilha_link.h"
#include "common/sessao.h"
#include "menus/despacho_menus.h"

#include <filesystem>

namespace qv {

namespace {
// The File menu's "Ativar Link DDE com E&xcel": its check mark shows the link on.
constexpr int kItemLinkPlanilha = 17;
}  // namespace

std::optional<std::string> ArquivoDaPlanilha(std::string_view pasta, std::string_view nome) {
  if (pasta.empty() || !NomePlanilhaValido(nome)) return std::nullopt;
  namespace fs = std::filesystem;
  fs::path base = fs::path(std::string(pasta)).lexically_normal();
  // "/a/b/" names the folder "/a/b".
  if (!base.has_filename() && base != base.root_path()) base = base.parent_path();
  const fs::path arquivo = (base / (std::string(nome) + ".csv")).lexically_normal();
  // One name directly inside the folder: nothing that climbs out or descends.
  if (arquivo.parent_path() != base || arquivo.filename().string() != std::string(nome) + ".csv")
    return std::nullopt;
  return arquivo.string();
}

void AtivaLinkPlanilha(const GraficosDoProcesso& graficos, const std::string& planilha, bool ingles) {
  SessaoAtual().PlanilhaDDE = planilha;
  for (int i = 1; i <= 10; ++i) {
    if (ComandosGrafico* j = graficos.Janela(i)) j->LigaPlanilha(planilha, ingles);
  }
  DefineMarcado("mnuArquivo", kItemLinkPlanilha, true);
  for (int i = 1; i <= 10; ++i)
    if (ComandosGrafico* j = graficos.Janela(i)) j->MaxMin(0, 0);
}

}  // namespace qv

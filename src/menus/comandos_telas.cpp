#include "menus/comandos_telas.h"

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/janelas_monitores.h"
#include "chart/janela/mosaico_janelas.h"
#include "menus/despacho_menus.h"
#include "platform/dialogos.h"

#include <algorithm>

namespace qv {

namespace {

constexpr const char* kArraysMonitores[] = {"mnu2GrafHmon", "mnu2GrafVmon", "mnu4Grafmon", "mnu6Grafmon"};

// The item `indice` of the array with that caption, created when missing.
void Legenda(std::string_view nome, int indice, const std::string& legenda) {
  while (!ExisteItem(nome, indice))
    if (CriaItem(nome, legenda) == kSemIndice) return;
  DefineLegenda(nome, indice, legenda);
}

// One tiling command: Index 0 every monitor, k monitor k.
void MosaicoDoMenu(const Registro& servicos, std::string_view nome, int Index, int disposicao, bool vertical) {
  ComandosGrafico* janela1 = servicos.Servico<GraficosDoProcesso>().Janela(1);
  if (LegendaCanonica(nome, Index) == kLegendaDetectar) {
    const int monitores = DetectaMonitores(janela1->Servicos().Servico<SistemaMonitores>());
    if (monitores >= 2) {
      CaixasDosMenus().Mensagem("Foram detectados " + std::to_string(monitores) +
                                    " monitores.\r\n\r\nClique novamente neste menu para\r\n"
                                    "escolher as opções que deseja.",
                                "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
      return;
    }
  } else {
    DetectaMonitores(janela1->Servicos().Servico<SistemaMonitores>());
  }
  janela1->mnuGraf_Click(disposicao, vertical, Index);
}

}  // namespace

void MontaMenuMonitores(int monitores) {
  if (monitores <= 1) {
    for (const char* a : kArraysMonitores) Legenda(a, 0, "Abrir / Posicionar");
    Legenda("mnuGrafEstend", 0, "Visualizar 1 Gráfico em toda área de trabalho estendida");
    Legenda("mnuGrafEstend", 1, "Abrir o máximo de gráficos possível neste monitor");
    return;
  }
  Legenda("mnu2GrafHmon", 0, "Abrir 2 gráficos em cada monitor");
  Legenda("mnu2GrafVmon", 0, "Abrir 2 gráficos em cada monitor");
  Legenda("mnu4Grafmon", 0, "Abrir 4 gráficos em cada monitor");
  Legenda("mnu6Grafmon", 0, "Abrir 6 gráficos em cada monitor");
  Legenda("mnuGrafEstend", 0, "Visualizar 1 Gráfico em toda área de trabalho estendida");
  Legenda("mnuGrafEstend", 1, "Visualizar 1 Gráfico em cada monitor");
  Legenda("mnuGrafEstend", 2, "Abrir o máximo de gráficos possível neste monitor");
  for (int k = 1; k <= monitores; ++k)
    for (const char* a : kArraysMonitores) Legenda(a, k, "Abrir gráficos no Monitor " + std::to_string(k));
}

int DetectaMonitores(const SistemaMonitores& sistema) {
  TabelaMonitores tabela;
  ContMonitores(tabela, sistema);
  const int monitores = std::max(1, static_cast<int>(tabela.Monitores));
  MontaMenuMonitores(monitores);
  return monitores;
}

void LigaComandosTelas(const Registro& servicos) {
  LigaMenu("mnu2GrafHmon", [&servicos](int i) { MosaicoDoMenu(servicos, "mnu2GrafHmon", i, 0, false); });
  LigaMenu("mnu2GrafVmon", [&servicos](int i) { MosaicoDoMenu(servicos, "mnu2GrafVmon", i, 0, true); });
  LigaMenu("mnu4Grafmon", [&servicos](int i) { MosaicoDoMenu(servicos, "mnu4Grafmon", i, 1, false); });
  LigaMenu("mnu6Grafmon", [&servicos](int i) { MosaicoDoMenu(servicos, "mnu6Grafmon", i, 2, false); });
}

}  // namespace qv

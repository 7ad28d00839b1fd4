#include "menus/comandos_estudos.h"

#include "chart/janela/comandos_estudos_janela.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/pintura/menus_pintura.h"
#include "studies/paineis_auxiliares.h"
#include "indicadores/tabela_estudos.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"
#include "platform/registro.h"

#include <QMenu>

#include <string>

namespace qv {

namespace {
// Not an item of the tree: the container runs it as the menu opens.
constexpr const char* kSincronizaEstudos = "SincronizaMarcasEstudos";
}  // namespace

void LigaComandosEstudos(const Registro& servicos) {
  LigaMenu(kSincronizaEstudos, [&servicos](int) { SincronizaMarcasEstudos(servicos.Servico<GraficosDoProcesso>()); });
}

void SincronizaMarcasEstudos(const GraficosDoProcesso& graficos) {
  if (ComandosGrafico* j = graficos.Janela(1)) MarcaEstudosDaJanela(j->Menus());
}

void MarcaEstudosDaJanela(const MenusPintura& m) {
  for (int i = 0; i < static_cast<int>(m.mnuEstudos.size()); ++i)
    if (ExisteItem("mnuEstudos", i)) DefineMarcado("mnuEstudos", i, m.mnuEstudos[static_cast<size_t>(i)]);
  for (int k = 1; k <= 10; ++k) {
    DefineMarcado("mnuMA", k, m.mnuMA[static_cast<size_t>(k)]);
    DefineMarcado("mnuME", k, m.mnuME[static_cast<size_t>(k)]);
  }
  for (int i = 0; i < 2; ++i) {
    DefineMarcado("mnuEnvMM", i, m.mnuEnvMM[static_cast<size_t>(i)]);
    DefineMarcado("mnuDidi", i, m.mnuDidi[static_cast<size_t>(i)]);
  }
  DefineMarcado("mnuCiclo", kSemIndice, m.mnuCiclo);
  DefineMarcado("mnuBBand", kSemIndice, m.mnuBBand);
  DefineMarcado("mnuMMVol", kSemIndice, m.mnuMMVol);
  DefineTag("mnuMMVol", kSemIndice, m.TagMMVol);
  for (size_t i = 0; i < m.mnuOsc.size(); ++i)
    if (ExisteItem("mnuOsc", static_cast<int>(i))) DefineMarcado("mnuOsc", static_cast<int>(i), m.mnuOsc[i].marcado);
  // The pane studies' items outside the mnuOsc array, as the table names them.
  for (const DescricaoEstudo& e : TabelaEstudos())
    for (std::string_view menu : e.menus)
      if (menu.find('(') == std::string_view::npos)
        if (const ItemMenu* item = ItemDoMenu(m, menu)) DefineMarcado(menu, kSemIndice, item->marcado);
  for (size_t i = 0; i < m.mnuSS.size(); ++i)
    if (ExisteItem("mnuSS", static_cast<int>(i))) DefineMarcado("mnuSS", static_cast<int>(i), m.mnuSS[i].marcado);
  for (size_t i = 0; i < m.mnuSSFut.size(); ++i)
    if (ExisteItem("mnuSSFut", static_cast<int>(i)))
      DefineMarcado("mnuSSFut", static_cast<int>(i), m.mnuSSFut[i].marcado);
}

void PreparaMenuEstudos() {
  // The marks follow the window's switches as they are when the menu opens:
  // a drawing command or the paint may have switched a study off meanwhile.
  if (QMenu* menu = Menus().Menu("a4"))
    QObject::connect(menu, &QMenu::aboutToShow, menu, [] {
      if (MenuLigado(kSincronizaEstudos)) ClicaMenu(kSincronizaEstudos);
    });
}

}  // namespace qv

/*
 * Builds the custom-study menus from the study files and runs the fixed items of mnuEstPers. The
 * caption of mnuEstPers(2) holds the state: while it reads kMostrar the menus are only offered,
 * and a build turns it into the separator "-". The process of window 1 builds at its start and
 * hands the index back; the others build on a click, through ConstroiSobPedido, which stores the
 * index in window 1. The editor reaches that same build through MenusEstPersDoPrograma.
 */
#include "menus/comandos_est_pers.h"

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "common/enderecos.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "customstudy/editor/frm_est_pers.h"
#include "menus/abre_no_desktop.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"
#include "menus/menu_est_pers.h"
#include "platform/relogio.h"

#include <QApplication>
#include <QCursor>

#include <string>
#include <vector>

namespace qv {

namespace {

constexpr std::string_view kMostrar = "Mostrar Estudos Personalizados";

std::string ArrayEstudos(int k) { return "mnuEstPers" + std::to_string(k); }

void ConstroiSobPedido(const GraficosDoProcesso& graficos) {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  DefineLegenda("mnuEstPers", 2, "-");
  ComandosGrafico* janela1 = graficos.Janela(1);
  const std::string indice = MontaMenuEstPers(janela1->Servicos().Servico<Relogio>());
  janela1->GuardaIndiceEstudos(indice);
  // The items this session keeps hidden once the menus are built.
  DefineVisivel("mnuEstudos", 5, false);
  const bool offline = SessaoAtual().ModoTeste == "Teste";
  for (int i : {2, 3, 4}) DefineVisivel("mnuCart", i, !offline);
  DefineVisivel("mnuArquivo", 15, SessaoAtual().Log_AnaliseGraf == "True");
  DefineVisivel("mnuEstudos", 3, true);
  DefineVisivel("mnuAjudaEst", 3, true);
  QApplication::restoreOverrideCursor();
}

void mnuEstPers_Click(const Registro& servicos, int Index) {
  const GraficosDoProcesso& graficos = servicos.Servico<GraficosDoProcesso>();
  switch (Index) {
    case 0:
    {
      // A study saved or imported in the editor shows in these menus at once.
      MostraFrmEstPers(&Menus(), servicos.Servico<ServicoMenusEstPers>(), CaixasDosMenus(),
                       ServicosBusca::Do(graficos.Janela(1)->Servicos()));
      break;
    }
    case 1:
      AbreNoDesktop(SitePrincipal() + "/borvel/?Page=EstudosPersonalizados", "a página");
      break;
    case 2:
      if (LegendaCanonica("mnuEstPers", 2) == kMostrar) ConstroiSobPedido(graficos);
      break;
    default:
      break;  // the category sub-menus
  }
}

}  // namespace

std::string MontaMenuEstPers(const Relogio& relogio) {
  DefineLegenda("mnuEstPers", 2, "-");
  const MenuEstPers menu = MontaMenuEstPersDados(relogio, PastaEstudosPers(), SessaoAtual().ArgJanela);
  // Sub-menu k shows category k - 3: mnuEstPers(3) takes the first and mnuEstPers(9) the seventh.
  // With two categories, 5 to 9 end up emptied and hidden.
  for (int k = 3; k <= 9; ++k) {
    DefineVisivel("mnuEstPers", k, false);
    // Items once created stay; those this build does not reuse are emptied
    // and hidden.
    const std::string nome = ArrayEstudos(k);
    for (int i : IndicesDe(nome)) {
      DefineLegenda(nome, i, "");
      DefineMarcado(nome, i, false);
      DefineVisivel(nome, i, false);
    }
    if (static_cast<size_t>(k - 3) >= menu.categorias.size()) continue;
    const CategoriaEstPers& c = menu.categorias[static_cast<size_t>(k - 3)];
    DefineLegenda("mnuEstPers", k, c.legenda);
    DefineVisivel("mnuEstPers", k, true);
    for (size_t i = 0; i < c.estudos.size(); ++i) {
      const std::string legenda = LegendaEstudoPers(c.estudos[i]);
      const int indice = static_cast<int>(i);
      // A rebuild creates only the items it lacks: with three already there and five studies,
      // indices 3 and 4 are new.
      if (!ExisteItem(nome, indice)) CriaItem(nome, legenda);
      DefineLegenda(nome, indice, legenda);
      DefineVisivel(nome, indice, true);
    }
  }
  Menus().BitmapMenu();
  Menus().DivideMenus();
  return menu.indice;
}

// Returns early without window 1, which ConstroiSobPedido needs for the clock and to keep the
// index.
void MenusEstPersDoPrograma::ReconstroiMenus() {
  if (!graficos_.Janela(1)) return;
  // The main menus show again whatever a mode had hidden.
  for (const char* topo : {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "mnuAg"})
    DefineVisivel(topo, kSemIndice, true);
  ConstroiSobPedido(graficos_);
}

void MenusEstPersDoPrograma::RepintaGraficos() {
  // A number from 1 to 10 with no open window gives null and is skipped.
  for (int i = 1; i <= 10; ++i)
    if (ComandosGrafico* j = graficos_.Janela(i)) j->MaxMin(0, 0);
}

// Window 1 calls the build directly, because ConstroiSobPedido would look up a window that is
// still being built.
std::string MenusEstPersInicio(const Relogio& relogio, int janela) {
  if (janela == 1) return MontaMenuEstPers(relogio);
  DefineLegenda("mnuEstPers", 2, kMostrar);
  return {};
}

// Goes through the menu click so that the build also applies the visibility changes of
// ConstroiSobPedido; once the menus are built it does nothing.
void MostraEstudosPersSePedido() {
  if (LegendaCanonica("mnuEstPers", 2) == kMostrar) ClicaMenu("mnuEstPers", 2);
}

void LigaComandosEstPers(const Registro& servicos) {
  // The registry is captured by reference, so it must outlive the connected command.
  LigaMenu("mnuEstPers", [&servicos](int Index) { mnuEstPers_Click(servicos, Index); });
}

}  // namespace qv

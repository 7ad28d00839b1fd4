/*
 * Checks the menu tree, the Qt menus built from it and the route from a click to its handler. The
 * first tests compare the tree's definitions with the live actions: captions, shortcut labels,
 * visibility, marks and submenu links. The Despacho tests then link handlers, raise items through
 * Qt or by name, and look at the index received or at the dialog recorded. Both groups work on the
 * one set of menus that Menus() returns, so a test that changes a caption, mark or tag that others
 * read has to put it back.
 */
#include "menus/arvore_menus.h"
#include "indicadores/tabela_estudos.h"
#include "menus/comandos_ligados.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"
#include "platform/dialogos.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"
#include "janela1_menus.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

// One item and the state it must have before any command runs. A null legenda means that the
// caption is not compared, while an empty one must really be empty. The flag visivel is what the
// Qt action reports, so it is false for a blank caption.
struct CasoItem {
  const char* nome;
  int indice;
  const char* legenda;
  const char* atalho;
  bool visivel;
  bool marcado;
  const char* menu;  // the menu that holds it
};

// A sample from every menu: captions, indexes, shortcut labels and initial
// marks, in the tree and in the Qt menus built from it.
TEST(ArvoreMenus, ItemsHoldTheirCaptionsShortcutsAndInitialState) {
  // kSemIndice marks an item that belongs to no array; the others are found by name and index
  // together, since a name alone covers the whole array.
  const CasoItem casos[] = {
      {"mnuArquivo", 0, "Conecta&r (ON-LINE)", "Alt+Backspace", true, false, "a1"},
      {"mnuArquivo", 25, "Agências de Notícias - B&usca por notícias", "", false, false, "a1"},
      {"mnuArquivo", 32, "&Sair", "F4", true, false, "a1"},
      {"mnuExport", 4, "Enviar Gráfico para a &Internet", "", false, false, "mnuExportar"},
      {"mnuConfigJan", 1, "Abrir Config de um arquivo", "Ctrl+Shift+F11", true, false, "mnuArquivo11"},
      {"mnuVC_AT", 5, "Mais informações", "", true, false, "mnuVC_AT"},
      {"mnuCart", 1, "&Gráfico da Minha Carteira", "Ctrl+F2", false, false, "a2"},
      {"mnuDesenhar", 12, "Ativar Linhas Ma&gnéticas", "", true, true, "a3"},
      {"mnuTracarFibo", 2, "Espelho para &Cima", "Shift+Ins", true, false, "mnuTracarFibo"},
      {"mnuEstudos", 2, "G&ráfico Comparativo", "Ctrl+J", false, false, "a4"},
      {"mnuAjudaEst", 12, " ", "", false, false, "a4"},  // blank: kept out of sight
      {"mnuSS", 33, ". Super MMS Intraday", "", true, false, "mnuEstudos12"},
      {"mnuSSFut", 20, ". Varelux Dólar Sexta", "", true, false, "mnuSSFut"},
      {"mnuOsc", 9, "Índice de Força de &Volume - IFV", "", false, false, "mnuEstudos13"},
      {"mnuAjudaOsc", 6, "Ajuda - Ind P/L", "", false, false, "mnuEstudos13"},
      {"mnuTrix", kSemIndice, "&Trix", "Shift+F9", true, false, "mnuEstudos14"},
      {"mnuME", 4, "MME 4", "Ctrl+Shift+F4", true, false, "mnuEstudos18"},
      {"mnuMA", 10, "MMS 10", "", true, false, "mnuEstudos19"},
      {"mnuMMb", kSemIndice, "MMS &2", "", false, false, "mnuEstudos19"},
      {"mnuEstPers", 5, "", "", false, false, "mnuEstudos15"},
      {"mnuVX", 1, "Gerenciador &Varelux", "", true, false, "a5"},
      {"mnuAFComp", kSemIndice, "&Dados da Companhia", "Ctrl+Shift+F1", true, false, "a6"},
      {"mnuCotad", kSemIndice, "Aplicar correções de &preço automaticamente nos gráficos (¢)", "Shift+F12", true,
       false, "mnuManutGraf"},
      {"mnuTFRetas", kSemIndice, "Inserir Retas de Suporte e Resistência no estudo \"Topos e Fundos\"", "", true,
       false, "mnuManutGraf"},
      {"mnuManuOutros", 2, nullptr, "Shift+F1", false, false, "a7"},
      {"mnuCorNews", 3, "Notícias Fundo &Vermelho", "", true, false, "mnuCorNews"},
      {"gravar", kSemIndice, "gravar", "", false, false, "a8"},
      {"mnuLOi", 5, "Mo&strar Livro de Ofertas + Últimos Negócios", "", true, true, "mnuLo"},
      {"mnuLOi", 10, "Ver nome completo da &Corretora", "", false, false, "mnuLo"},
      {"mnuIco", 3, "Fechar              F4", "", true, false, "mnuIcon"},
  };
  // A reference to the shared menus and not a fresh copy, so the state checked here is the one the
  // other tests work on.
  frmMenus& menus = Menus();
  for (const CasoItem& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + "(" + std::to_string(c.indice) + ")");
    // The definition is checked first and the live action after it, which tells an error in the
    // tree from one in building the menus.
    const DefItem* def = ItemDaArvore(c.nome, c.indice);
    ASSERT_TRUE(def);
    if (c.legenda) {
      EXPECT_EQ(def->legenda, c.legenda);
    }
    EXPECT_EQ(def->atalho, c.atalho);
    QAction* a = menus.Item(c.nome, c.indice);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->isVisible(), c.visivel);
    EXPECT_EQ(a->isChecked(), c.marcado);
    // The mark is read both from the action and through the by-name function, and the two must
    // agree.
    EXPECT_EQ(Marcado(c.nome, c.indice), c.marcado);
    if (c.legenda) {
      EXPECT_EQ(LegendaCanonica(c.nome, c.indice), c.legenda);
    }
    // Finding the item by name does not prove that it sits in the right menu, so the menu's own
    // action list is searched.
    EXPECT_TRUE(menus.Menu(c.menu)->actions().contains(a));
  }
  // The shortcut is only a label: the action holds no key of its own.
  EXPECT_TRUE(menus.Item("mnuArquivo", 2)->shortcut().isEmpty());
  // The key name follows a tab in the text, which Qt draws in the shortcut column without binding
  // the key.
  EXPECT_EQ(menus.Item("mnuArquivo", 2)->text(), "&Abrir Layout\tCtrl+A");
}

// A study's item shows the caption its row of the table of studies gives:
// a pane study's first item, a price-pane study's item.
TEST(ArvoreMenus, StudyItemsShowTheirRowsCaption) {
  // Counts the studies compared, because the loop skips those without an item or a caption and
  // could otherwise pass without checking any.
  size_t itens = 0;
  for (const DescricaoEstudo& e : TabelaEstudos()) {
    // A study drawn in a pane may have several menu items and only the first carries its caption;
    // the others use their price-pane item.
    const std::string_view menu = e.DoPainel() ? e.menus[0] : e.itemPreco;
    if (menu.empty() || e.legenda.empty()) continue;
    SCOPED_TRACE(std::string(e.id));
    // The table keeps the item as one text, which is split into the name and index that the tree
    // is searched by.
    const ItemMenuEstudo item = SeparaItemMenu(menu);
    const DefItem* def = ItemDaArvore(item.nome, item.indice);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->legenda, e.legenda);
    // Without the "&" of the access key the caption must equal the study's name. Pivot is the one
    // exception, with a longer caption.
    std::string semTecla(e.legenda);
    std::erase(semTecla, '&');
    EXPECT_EQ(semTecla, e.id == "Pivot" ? "Calcular Ponto de Pivot" : std::string(e.nome));
    ++itens;
  }
  EXPECT_GT(itens, 0u);
}

// The help columns hold blank captions to line up with the study column;
// shown in one column they would be empty rows, so no blank item is ever
// seen, while each keeps its index. A caption given later shows it.
TEST(ArvoreMenus, BlankItemsStayOutOfSightAndKeepTheirIndexes) {
  frmMenus& menus = Menus();
  int vazios = 0;
  for (const DefMenu& m : ArvoreMenus())
    for (const DefItem& i : m.itens) {
      // Separators are passed over because they have no caption by nature. Trimming makes " "
      // count as blank along with "".
      if (i.Separador() || QString::fromStdString(i.legenda).trimmed() != "") continue;
      ++vazios;
      SCOPED_TRACE(i.nome + "(" + std::to_string(i.indice) + ")");
      QAction* a = menus.Item(i.nome, i.indice);
      ASSERT_TRUE(a);
      EXPECT_FALSE(a->isVisible());
      EXPECT_FALSE(Visivel(i.nome, i.indice));
    }
  EXPECT_GE(vazios, 10);  // the help columns' "" and " " rows and the custom-study slots
  const QList<QAction*> estudos = menus.Menu("a4")->actions();
  // The hidden item still takes its place in the action list, directly before index 13, so hiding
  // does not shift its neighbours.
  EXPECT_EQ(estudos.indexOf(menus.Item("mnuAjudaEst", 12)) + 1, estudos.indexOf(menus.Item("mnuAjudaEst", 13)));

  // Shown once it reads something, hidden again when emptied; a hidden item
  // stays hidden whatever its caption.
  DefineVisivel("mnuAjudaEst", 11, true);
  // Asking for a blank item to be shown has no effect yet, but the request is kept: the caption
  // given next is enough to make it appear.
  EXPECT_FALSE(Visivel("mnuAjudaEst", 11));
  DefineLegenda("mnuAjudaEst", 11, "Ajuda - Nova");
  EXPECT_TRUE(Visivel("mnuAjudaEst", 11));
  DefineLegenda("mnuAjudaEst", 11, "  ");
  // Two spaces are as blank as an empty text, so the item goes out of sight again.
  EXPECT_FALSE(Visivel("mnuAjudaEst", 11));
  DefineLegenda("mnuAjudaEst", 11, "");
  DefineVisivel("mnuArquivo", 25, false);
  DefineLegenda("mnuArquivo", 25, "Outra");
  // Here the item itself was hidden, and a new caption does not override that.
  EXPECT_FALSE(Visivel("mnuArquivo", 25));
  // Puts back the original caption, which the first test compares on the same shared menus.
  DefineLegenda("mnuArquivo", 25, "Agências de Notícias - B&usca por notícias");
}

TEST(ArvoreMenus, TopMenusFollowTheChartLabelsAndEverySubMenuExists) {
  const char* topo[] = {"a1", "mnuAg", "a2", "a3", "a4", "a5", "a6", "a7", "a8",
                        "mnuBarra", "mnuAnalise", "mnuLo", "mnuLOclick", "mnuIcon"};
  const auto& arvore = ArvoreMenus();
  // Must stop the test if it fails: the loops below index the tree up to the number of top menus
  // and treat what follows as submenus.
  ASSERT_GT(arvore.size(), std::size(topo));
  for (size_t i = 0; i < std::size(topo); ++i) EXPECT_EQ(arvore[i].nome, topo[i]);
  // "&&" is how Qt writes a visible ampersand; the single "&" marks the access key.
  EXPECT_EQ(arvore[5].legenda, "E&stratégias && Robô");

  // Name and index together identify an item, so a pair seen twice would make the lookup
  // ambiguous.
  std::set<std::pair<std::string, int>> vistos;
  // Keeps repeats, so that a submenu opened from two items is counted twice.
  std::multiset<std::string> abertos;
  for (const DefMenu& m : arvore)
    for (const DefItem& i : m.itens) {
      EXPECT_TRUE(vistos.insert({i.nome, i.indice}).second) << i.nome << "(" << i.indice << ") twice";
      if (!i.submenu.empty()) {
        EXPECT_TRUE(MenuDaArvore(i.submenu)) << i.submenu;
        abertos.insert(i.submenu);
      }
    }
  // The menus after the top ones are submenus. A count of 0 would mean one that cannot be reached,
  // and 2 one that is attached in two places.
  for (size_t k = std::size(topo); k < arvore.size(); ++k)
    EXPECT_EQ(abertos.count(arvore[k].nome), 1u) << arvore[k].nome << " is opened by exactly one item";

  // Arrays whose every index the tree lists.
  for (auto [nome, ultimo] : {std::pair{"mnuArquivo", 32}, {"mnuSS", 33}, {"mnuAjudaSS", 33}, {"mnuSSFut", 20},
                              {"mnuAjudaEst", 21}, {"mnuEstudos", 20}, {"mnuDesenhar", 18}, {"mnuLOi", 10}})
    for (int i = 0; i <= ultimo; ++i) EXPECT_TRUE(ItemDaArvore(nome, i)) << nome << "(" << i << ")";
}

TEST(ArvoreMenus, ForwardingTableNamesChartWindow1Handlers) {
  struct Caso {
    const char* item;
    const char* alvo;
    IndiceEncaminhado indice;
  };
  // The three ways to pass an index: Zero always sends 0, so mnuCMM1 and mnuCMM2 act as entry 0 of
  // mnuCoresMFN; DoItem sends the clicked item's own index; Nenhum is for a target that takes
  // none.
  const Caso casos[] = {
      {"mnuCMM1", "mnuCoresMFN_Click", IndiceEncaminhado::Zero},
      {"mnuCMM2", "mnuCoresMFN_Click", IndiceEncaminhado::Zero},
      {"mnuCoresMFN", "mnuCoresMFN_Click", IndiceEncaminhado::DoItem},
      {"mnuI", "mnuI_Click", IndiceEncaminhado::DoItem},
      {"mnuDesenhar", "mnuDesenhar_Click", IndiceEncaminhado::DoItem},
      {"mnuMA", "mnuMA_Click", IndiceEncaminhado::DoItem},
      {"mnuJanelasConfig", "mnuJanelasConfig_Click", IndiceEncaminhado::Nenhum},
      {"mnuCotAgain", "mnuCotAgain_Click", IndiceEncaminhado::Nenhum},
      {"mnuRemoverLG", "mnuRemoverLG_Click", IndiceEncaminhado::Nenhum},
  };
  for (const Caso& c : casos) {
    const Encaminhamento* e = EncaminhamentoDe(c.item);
    ASSERT_TRUE(e) << c.item;
    EXPECT_EQ(e->alvo, c.alvo);
    EXPECT_EQ(e->indice, c.indice) << c.item;
  }
  // The exact size is fixed here, so adding or removing a forwarded item means changing this
  // number too.
  EXPECT_EQ(TabelaEncaminhamento().size(), 35u);
  EXPECT_FALSE(EncaminhamentoDe("mnuArquivo"));
  // The command kind decides what a click does: Encaminhado goes through the forwarding table,
  // Proprio uses the item's own handler, and Submenu only opens a menu.
  EXPECT_EQ(ItemDaArvore("mnuCart", 3)->comando, ComandoItem::Encaminhado);
  EXPECT_EQ(ItemDaArvore("mnuOsc", 2)->comando, ComandoItem::Proprio);
  EXPECT_EQ(ItemDaArvore("mnuArquivo", 8)->comando, ComandoItem::Submenu);
}

// Links the program's commands over a scripted dialog recorder, so a test can read what would have
// been shown. The order of the members matters: janela1_ takes a reference to dialogos_, and
// comandos_ is built from janela1_'s services. Destruction runs in reverse, so the commands go
// before the objects they use.
class Despacho : public ::testing::Test {
 protected:
  teste::PastaTemporaria pasta_;
  DialogosRoteiro dialogos_;
  teste::Janela1DosMenus janela1_{dialogos_};
  // The program's commands first: a test's own handler replaces one, and
  // all go when the test ends.
  teste::ComandosLigados comandos_{janela1_.Servicos()};
};

TEST_F(Despacho, ChoosingAnItemRunsItsHandlerWithTheIndex) {
  std::vector<int> recebidos;
  // One handler serves the whole array and gets the index of the item chosen. The click on the Qt
  // action and the call by name must both reach it.
  LigaMenu("mnuAjudaEst", [&](int i) { recebidos.push_back(i); });
  Menus().Item("mnuAjudaEst", 4)->trigger();
  ClicaMenu("mnuAjudaEst", 21);
  EXPECT_EQ(recebidos, (std::vector<int>{4, 21}));
  // An item with a handler must not also show the notice of an unavailable feature.
  EXPECT_TRUE(dialogos_.Mostrados().empty());
}

TEST_F(Despacho, AnItemWithoutHandlerSaysSoPlainly) {
  ClicaMenu("mnuVX", 1);
  // Has to hold before the first entry is read, since indexing an empty list is undefined.
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, kRecursoIndisponivel);
  // A separator or an item without a command stays silent.
  dialogos_.Limpa();
  ClicaMenu("mnuCompactar");
  // This item is of the Submenu kind, so choosing it has no command to miss.
  ClicaMenu("mnuArquivo", 8);
  EXPECT_TRUE(dialogos_.Mostrados().empty());
}

TEST_F(Despacho, ForwardedItemsCallChartWindow1WithTheTablesIndex) {
  std::vector<int> cores;
  // The handler is linked to the target's name, not to an item, so every item forwarded there
  // arrives at it.
  LigaJanela1("mnuCoresMFN_Click", [&](int i) { cores.push_back(i); });
  ClicaMenu("mnuCoresMFN", 3);
  Menus().Item("mnuCMM2")->trigger();
  // 3 is the clicked item's own index; 0 is the fixed one the table gives for mnuCMM2, which has
  // no index.
  EXPECT_EQ(cores, (std::vector<int>{3, 0}));
  // A target chart window 1 has no handler for yet.
  for (const char* item : {"mnuBalInd", "mnuCart", "mnuExport"}) {
    // Passes over targets that have a handler, so the check still holds as more of them are
    // linked. The loop stops after the first one tried, because a second would add another dialog
    // and break the count of one.
    if (Janela1Ligada(std::string(item) + "_Click")) continue;
    ClicaMenu(item);
    ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
    EXPECT_EQ(dialogos_.Mostrados()[0].texto, kRecursoIndisponivel);
    break;
  }
}

TEST_F(Despacho, OpeningASubMenuRaisesItsArraysHandler) {
  std::vector<int> recebidos;
  LigaMenu("mnuSS", [&](int i) { recebidos.push_back(i); });
  // Emits the signal Qt sends just before a menu opens, so no window is needed. The mnuSS handler
  // gets 7 although no item was clicked.
  emit Menus().Menu("mnuSSFut")->aboutToShow();
  EXPECT_EQ(recebidos, std::vector<int>{7});
}

TEST_F(Despacho, TheCanonicalCaptionSurvivesADisplayedTranslation) {
  DefineTextoExibido("mnuExport", 1, "Export chart as picture");
  // A translation changes only the text on screen. Code that compares captions must use the
  // canonical one, which stays in the original language.
  EXPECT_EQ(LegendaCanonica("mnuExport", 1), "Exportar &Gráfico como Imagem");
  // The key label is added again after the new text, so translating does not lose it.
  EXPECT_EQ(Menus().Item("mnuExport", 1)->text(), "Export chart as picture\tF3");
  DefineLegenda("mnuArquivo", 0, "Desconecta&r (OFF-LINE)");
  EXPECT_EQ(LegendaCanonica("mnuArquivo", 0), "Desconecta&r (OFF-LINE)");
  // Setting the caption itself, unlike setting the displayed text, changes both.
  EXPECT_EQ(TextoExibido("mnuArquivo", 0), "Desconecta&r (OFF-LINE)");
  DefineLegenda("mnuArquivo", 0, "Conecta&r (ON-LINE)");
  // The single "&" goes away and "&&" becomes one "&", as the user would read it.
  EXPECT_EQ(LegendaSemAcesso("E&stratégias && Robô"), "Estratégias & Robô");
}

TEST_F(Despacho, StateOfItemsIsSharedAndMarksAreTheCommandsToSet) {
  DefineMarcado("mnuFundoPreto", kSemIndice, true);
  EXPECT_TRUE(Marcado("mnuFundoPreto"));
  bool visto = false;
  // Records the mark at the moment the handler runs, because reading it afterwards would not show
  // what the handler saw.
  LigaMenu("mnuFundoPreto", [&](int) { visto = Marcado("mnuFundoPreto"); });
  Menus().Item("mnuFundoPreto")->trigger();
  // Qt flips a checkable action before it signals the click, so the dispatch has to give the
  // handler the earlier state. Changing the mark is then left to the handler.
  EXPECT_TRUE(visto) << "the handler sees the mark as it was before the click";
  DefineMarcado("mnuFundoPreto", kSemIndice, false);
  EXPECT_FALSE(Marcado("mnuFundoPreto"));
  DefineTag("mnuArquivo", 15, "OK");
  EXPECT_EQ(Tag("mnuArquivo", 15), "OK");
  // Clears the tag again, since the item is shared with the other tests.
  DefineTag("mnuArquivo", 15, "");
  // An unknown name is answered with the neutral value, false or "", and not with an error.
  EXPECT_FALSE(Marcado("naoExiste"));
  EXPECT_EQ(Tag("naoExiste", 3), "");
}

TEST_F(Despacho, RunTimeItemsFollowTheArraysLastItem) {
  const int novo = CriaItem("mnuI", "IBrX 100");
  // The new item takes the last index of its array, and that index is what the call returns.
  EXPECT_EQ(novo, IndicesDe("mnuI").back());
  QMenu* menu = Menus().Menu("mnuArquivo23");
  const QList<QAction*> acoes = menu->actions();
  // Looks for the item directly after its predecessor in the menu, which relies on the array's
  // indexes having no gap at the end.
  EXPECT_EQ(acoes.indexOf(Menus().Item("mnuI", novo)), acoes.indexOf(Menus().Item("mnuI", novo - 1)) + 1);
  std::vector<int> recebidos;
  LigaMenu("mnuI", [&](int i) { recebidos.push_back(i); });
  // The handler belongs to the array, so an item made at run time needs no link of its own and
  // arrives with its new index.
  Menus().Item("mnuI", novo)->trigger();
  EXPECT_EQ(recebidos, std::vector<int>{novo});
  // Studies and help: the new help item lands after the last help item, not
  // after the studies.
  const int ajuda = CriaItem("mnuAjudaOsc", "Ajuda - Nova");
  QMenu* osc = Menus().Menu("mnuEstudos13");
  // The help items close this menu, so following the last of them means being the menu's last
  // action.
  EXPECT_EQ(osc->actions().back(), Menus().Item("mnuAjudaOsc", ajuda));
  // Without an existing array there is no place to add the item, and kSemIndice reports that none
  // was made.
  EXPECT_EQ(CriaItem("naoExiste", "x"), kSemIndice);
}

}  // namespace
}  // namespace qv

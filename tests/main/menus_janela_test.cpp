// The menus a user reaches from chart window 1 of the program as its
// composition root builds it: the custom-study and ticker-index menus built
// at start, the pop-ups of the chart's own mouse events and the black
// background switch.
#include "main/raiz_borvel.h"
#include "support/janela_do_registro.h"

#include "app/janelas_grafico.h"
#include "chart/carga_teste.h"
#include "chart/visao/controles_janela.h"
#include "chart/janela/frm_graphic1.h"
#include "platform/dialogos.h"
#include "chart/janela/servico_comandos_janela.h"
#include "chart/janela/servicos_janela.h"
#include "chart/visao/visao_zoom.h"
#include "chart/pintura/menus_pintura.h"
#include "common/base64.h"
#include "common/sessao.h"
#include "common/servico_acoes.h"
#include "customstudy/editor/frm_est_pers.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/marcas_desenho.h"
#include "menus/comandos_est_pers.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"
#include "menus_guardados.h"
#include "menus/teclas_funcao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos_roteiro.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"

#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QDialog>
#include <QFrame>
#include <cstdlib>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolBar>

#include "support/espera_eventos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <set>
#include <vector>
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::AguardaEventos;

using teste::AmbienteCarga;
using teste::GeraHistorico;

// A mouse event where the window system puts it: on the pane under the pointer.
void Mouse(QWidget* w, QEvent::Type tipo, Qt::MouseButton botao, QPoint onde) {
  const Qt::MouseButtons apertados = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(botao);
  QMouseEvent e(tipo, QPointF(onde), QPointF(w->mapToGlobal(onde)), botao, apertados, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void FechaMenus() {
  while (QWidget* w = QApplication::activePopupWidget()) w->close();
  AguardaEventos([] { return !QApplication::activePopupWidget(); }, 2000);
}

class MenusJanela : public testing::Test {
 protected:
  void SetUp() override {
    amb_.GravaDias("IBOV", GeraHistorico(7, 400));
    // What the start finds on disk: custom studies in two categories, a
    // personal symbol list and the index list.
    const std::string layout = CaminhoPrograma("Arquivos\\Layout");
    teste::GravaArquivo(layout + "/Alpha.esp", CodificaBase64("definição a"));
    teste::GravaArquivo(layout + "/beta.esp", CodificaBase64("b"));
    teste::GravaArquivo(layout + "/Gama.esp", CodificaBase64("g"));
    GravaConfig(kAplicacao, "CategoriaEstPers", "Gama.esp", "Tendência.");
    teste::GravaArquivo(CaminhoPrograma("borvel.ind"), "[MAIN]\r\nINDICES=IBOVESPA@IBRX BRASIL@\r\n");
    teste::GravaArquivo(CaminhoPrograma("Minha.stdat"), "PETR4");
    GravaConfig(kAplicacao, "Pref", "IndiceTicker1-1", "IBRX BRASIL");

    SessaoAtual().ModoTeste = "Teste";
    SessaoAtual().NumJanela = 1;
    raiz_ = MontaRaizBorvel(&dialogos_);
    raiz_->Janelas().CriaJanela1();
    j_ = teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    ASSERT_TRUE(j_);
    ASSERT_TRUE(AguardaEventos([this] { return j_->Coordenacao() && j_->Coordenacao()->Inicio().InicioConcluido; }));
    ASSERT_TRUE(AguardaEventos([this] { return !j_->findChild<QTimer*>("Timer1")->isActive(); }));
  }
  void TearDown() override {
    FechaMenus();
    delete teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    raiz_->Servicos().Servico<ServicoAcoes>().ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
    raiz_.reset();
    SessaoAtual() = Sessao{};
  }
  std::string UltimoTexto() const { return dialogos_.Mostrados().empty() ? "" : dialogos_.Mostrados().back().texto; }

  DialogosRoteiro dialogos_;
  AmbienteCarga amb_;
  std::unique_ptr<RaizBorvel> raiz_;
  frmGraphic1* j_ = nullptr;
};

TEST_F(MenusJanela, EstudosPersonalizadosEntramNoMenuEstudosNaPartida) {
  frmMenus& menus = Menus();
  EXPECT_EQ(LegendaCanonica("mnuEstPers", 3), "Categoria: Pessoais");
  EXPECT_EQ(LegendaCanonica("mnuEstPers", 4), "Categoria: Tendência");
  EXPECT_FALSE(Visivel("mnuEstPers", 5));
  // As the user sees them: each category opens its studies.
  QMenu* pessoais = menus.Item("mnuEstPers", 3)->menu();
  ASSERT_TRUE(pessoais);
  QStringList vistos;
  for (QAction* a : pessoais->actions())
    if (a->isVisible()) vistos << a->text();
  EXPECT_EQ(vistos, QStringList({": Alpha", ": beta"}));
  EXPECT_NE(j_->BDEstudos[1].find("Gama|menu Estudos > Estudos Personalizados > Categoria: Tendência|400£"),
            std::string::npos);
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "Alpha"), "definição a");

  // Chosen, the study goes to chart window 1's loader, which refuses a
  // definition it cannot read, says so and stores nothing for any pane.
  auto textosPaineis = [] {
    std::vector<std::string> t;
    for (int k = 0; k <= 3; ++k) t.push_back(LeConfig(kAplicacao, "P2(" + std::to_string(k) + ")", "1-1"));
    return t;
  };
  const auto antes = textosPaineis();
  menus.Item("mnuEstPers3", 1)->trigger();
  EXPECT_EQ(UltimoTexto(), "Ocorreu um erro ao abrir este estudo.");
  EXPECT_EQ(dialogos_.Mostrados().back().titulo, "Erro");
  EXPECT_EQ(textosPaineis(), antes);

  // A study file removed: the next build drops its item, the others stay.
  std::filesystem::remove(CaminhoPrograma("Arquivos\\Layout") + "/beta.esp");
  const std::string indice = MontaMenuEstPers(teste::RelogioDaMaquina());
  EXPECT_FALSE(Visivel("mnuEstPers3", 1));
  EXPECT_TRUE(Visivel("mnuEstPers3", 0));
  EXPECT_EQ(indice.find("beta|"), std::string::npos);
}

// A study saved in the editor (opened from its menu item) is in the menus
// and in the definitions the runner reads without restarting.
TEST_F(MenusJanela, EstudoGravadoNoEditorEntraNoMenuSemReiniciar) {
  ClicaMenu("mnuEstPers", 0);
  QApplication::processEvents();
  auto* editor = Menus().findChild<frmEstPers*>("frmEstPers");
  ASSERT_TRUE(editor);
  ConteudoEditor c;
  c.ValorPadraoVar[0] = 9;
  c.linhas[0] = {true, ":Linha:Linha 1:Tipo:0_9_0:Func:MMS[Fe_A; Var1]:Cor:Vermelho:Estilo:0:Espessura:1"};
  editor->AplicaConteudo(c);
  dialogos_.RespondeEntrada("Novo");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  auto* gravar = editor->findChild<QPushButton*>("cmdGravar");
  editor->activateWindow();
  gravar->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), gravar);
  teste::TeclaNoFoco(Qt::Key_Space, " ");
  EXPECT_EQ(UltimoTexto(), "Estudo Personalizado salvo com sucesso.");
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "Novo"), "@Graf@2@@Var1@9@@Linha1@" + c.linhas[0].definicao + "@");
  QStringList vistos;
  for (QAction* a : Menus().Item("mnuEstPers", 3)->menu()->actions())
    if (a->isVisible()) vistos << a->text();
  EXPECT_EQ(LegendaCanonica("mnuEstPers", 3), "Categoria: Pessoais");
  EXPECT_TRUE(vistos.contains(": Novo")) << vistos.join(",").toStdString();
  EXPECT_NE(j_->BDEstudos[1].find("Novo|"), std::string::npos);
  editor->close();
  QApplication::processEvents();
}

// "Enviar Análise Gráfica" is offered only where the access reply granted
// the right to publish, also after the custom-study menus are built.
TEST_F(MenusJanela, EnviarAnaliseSoParaQuemPodePublicar) {
  EXPECT_FALSE(Visivel("mnuArquivo", 15));
  SessaoAtual().Log_AnaliseGraf = "True";
  j_->AplicaPreferenciasInicio();
  EXPECT_TRUE(Visivel("mnuArquivo", 15));
  SessaoAtual().Log_AnaliseGraf = "";
  j_->AplicaPreferenciasInicio();
  EXPECT_FALSE(Visivel("mnuArquivo", 15));
}

TEST_F(MenusJanela, OutraJanelaOfereceMostrarEstudosPersonalizados) {
  // A further window's process only offers the build, as an item one can
  // choose in place of the separator.
  EXPECT_EQ(MenusEstPersInicio(teste::RelogioDaMaquina(), 2), "");
  QAction* mostrar = Menus().Item("mnuEstPers", 2);
  EXPECT_FALSE(mostrar->isSeparator());
  EXPECT_TRUE(mostrar->isVisible());
  j_->BDEstudos[1].clear();
  mostrar->trigger();
  EXPECT_TRUE(mostrar->isSeparator());
  EXPECT_NE(j_->BDEstudos[1].find("Alpha|"), std::string::npos);
  EXPECT_FALSE(Visivel("mnuEstudos", 5));
  EXPECT_FALSE(Visivel("mnuCart", 3));  // off-line: no orders
  EXPECT_FALSE(Visivel("mnuArquivo", 15));  // no right to publish analyses
  // Built once: the study search's key builds nothing again.
  teste::GravaArquivo(CaminhoPrograma("Arquivos\\Layout") + "/Delta.esp", CodificaBase64("d"));
  MostraEstudosPersSePedido();
  EXPECT_EQ(LeConfig(kAplicacao, ".ESP", "Delta"), "");
}

TEST_F(MenusJanela, IndiceDoTickerListaListasEIndicesEGuardaAEscolha) {
  frmMenus& menus = Menus();
  EXPECT_EQ(LegendaCanonica("mnuI", 0), "Pessoal - Minha");
  EXPECT_EQ(LegendaCanonica("mnuI", 1), "IBOVESPA");
  EXPECT_EQ(LegendaCanonica("mnuI", 2), "IBRX BRASIL");
  EXPECT_TRUE(Marcado("mnuI", 2));
  EXPECT_FALSE(Marcado("mnuI", 0));
  EXPECT_TRUE(menus.Menu("mnuArquivo23")->actions().contains(menus.Item("mnuI", 2)));

  menus.Item("mnuI", 0)->trigger();
  EXPECT_TRUE(Marcado("mnuI", 0));
  EXPECT_FALSE(Marcado("mnuI", 2));
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "IndiceTicker1-1"), "Pessoal - Minha");
  EXPECT_TRUE(dialogos_.Mostrados().empty());
}

// Each pop-up the chart opens, as the user would see it, then closed: the
// menus are modal, so a timer looks at them while they are open.
class MenusVistos {
 public:
  MenusVistos() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        vistos.push_back(m->objectName().toStdString());
        if (m->objectName() == "a3")
          for (int i = 0; i <= 2; ++i) ordens.push_back(Menus().Item("mnuClick", i)->isVisible());
        icone = TextoExibido("mnuIco", 0);
        m->close();
      }
    });
    timer_.start();
  }
  std::vector<std::string> vistos;
  std::vector<bool> ordens;
  std::string icone;

 private:
  QTimer timer_;
};

TEST_F(MenusJanela, EventosDoMouseAbremOsMenusDoGrafico) {
  const QPoint meio = j_->findChild<QWidget*>("P")->rect().center();
  MenusVistos menus;

  // Right button on the price pane: "Desenhar" with the orders at that price,
  // once the press has returned.
  Mouse(j_->findChild<QWidget*>("P"), QEvent::MouseButtonPress, Qt::RightButton, meio);
  EXPECT_TRUE(menus.vistos.empty()) << "opened inside the press";
  Mouse(j_->findChild<QWidget*>("P"), QEvent::MouseButtonRelease, Qt::RightButton, meio);
  ASSERT_TRUE(AguardaEventos([&] { return menus.vistos.size() == 1; }));
  EXPECT_EQ(menus.vistos[0], "a3");
  EXPECT_EQ(menus.ordens, std::vector<bool>({true, true, true}));
  EXPECT_TRUE(TextoExibido("mnuClick", 0).rfind("Comprar - Preço: ", 0) == 0) << TextoExibido("mnuClick", 0);
  EXPECT_TRUE(TextoExibido("mnuClick", 1).rfind("Vender - Preço: ", 0) == 0) << TextoExibido("mnuClick", 1);

  // From its label the same menu offers no orders.
  j_->lblMnu_Click(3);
  ASSERT_TRUE(AguardaEventos([&] { return menus.vistos.size() == 2; }));
  EXPECT_EQ(menus.vistos[1], "a3");
  EXPECT_EQ(menus.ordens, std::vector<bool>({true, true, true, false, false, false}));

  // A double click on the price pane: "Manutenção".
  Mouse(j_->findChild<QWidget*>("P"), QEvent::MouseButtonPress, Qt::LeftButton, meio);
  Mouse(j_->findChild<QWidget*>("P"), QEvent::MouseButtonRelease, Qt::LeftButton, meio);
  Mouse(j_->findChild<QWidget*>("P"), QEvent::MouseButtonDblClick, Qt::LeftButton, meio);
  EXPECT_EQ(menus.vistos.size(), 2u) << "opened inside the double click";
  Mouse(j_->findChild<QWidget*>("P"), QEvent::MouseButtonRelease, Qt::LeftButton, meio);
  ASSERT_TRUE(AguardaEventos([&] { return menus.vistos.size() == 3; }));
  EXPECT_EQ(menus.vistos[2], "a7");

  // The window icon: the window's menu, offering to maximise it.
  Mouse(j_->findChild<QLabel*>("imgICO"), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(2, 2));
  Mouse(j_->findChild<QLabel*>("imgICO"), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(2, 2));
  ASSERT_TRUE(AguardaEventos([&] { return menus.vistos.size() == 4; }));
  EXPECT_EQ(menus.vistos[3], "mnuIcon");
  EXPECT_EQ(menus.icone, "Maximizar");

  // The right button on the toolbar: its own menu.
  QContextMenuEvent direito(QContextMenuEvent::Mouse, QPoint(2, 2), j_->findChild<QToolBar*>("tbrFerr")->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(j_->findChild<QToolBar*>("tbrFerr"), &direito);
  ASSERT_TRUE(AguardaEventos([&] { return menus.vistos.size() == 5; }));
  EXPECT_EQ(menus.vistos[4], "mnuBarra");
}

// The studies a restart brought back (the window's own state) show their
// check marks the first time "Estudos" opens, before any submenu was
// visited; a click on a ticked item then takes its study off.
TEST_F(MenusJanela, MarcasDosEstudosSaoAsDaJanelaNaPrimeiraAbertura) {
  MenusPintura& m = j_->Pintura().menus;
  for (int i : {8, 9, 10}) m.mnuEstudos[static_cast<size_t>(i)] = true;
  m.mnuBBand = true;
  std::vector<std::pair<std::string, bool>> vistos;
  QTimer olho;
  olho.setInterval(10);
  QObject::connect(&olho, &QTimer::timeout, [&] {
    if (auto* aberto = qobject_cast<QMenu*>(QApplication::activePopupWidget()); aberto && vistos.empty()) {
      for (QAction* a : aberto->actions())
        if (a->isVisible() && !a->isSeparator()) vistos.emplace_back(a->objectName().toStdString(), a->isChecked());
      aberto->close();
    }
  });
  olho.start();
  j_->lblMnu_Click(4);
  ASSERT_TRUE(AguardaEventos([&] { return !vistos.empty(); }));
  auto marcado = [&](const std::string& nome) {
    for (const auto& [n, c] : vistos)
      if (n == nome) return c;
    ADD_FAILURE() << nome << " não está no menu";
    return false;
  };
  EXPECT_TRUE(marcado("mnuEstudos8"));
  EXPECT_TRUE(marcado("mnuEstudos9"));
  EXPECT_TRUE(marcado("mnuEstudos10"));
  EXPECT_FALSE(marcado("mnuEstudos7"));
  EXPECT_TRUE(Marcado("mnuBBand"));

  Menus().Item("mnuEstudos", 9)->trigger();
  EXPECT_FALSE(j_->Pintura().menus.mnuEstudos[9]) << "the ticked SAR was switched on again";
  EXPECT_FALSE(Marcado("mnuEstudos", 9));
}

// "&Candlestick" is never offered in the menu: not at start, not after the
// custom-study menus are built again (a study saved in the editor), so the
// rows of "Estudos" stay where they were.
TEST_F(MenusJanela, CandlestickFicaOcultoEOMenuEstudosNaoMudaAoReconstruir) {
  auto visiveis = [] {
    QStringList r;
    for (QAction* a : Menus().Menu("a4")->actions())
      if (a->isVisible()) r << a->objectName();
    return r;
  };
  EXPECT_FALSE(Visivel("mnuEstudos", 5));
  const QStringList antes = visiveis();
  raiz_->Servicos().Servico<ServicoMenusEstPers>().ReconstroiMenus();
  EXPECT_FALSE(Visivel("mnuEstudos", 5));
  EXPECT_EQ(visiveis().join(",").toStdString(), antes.join(",").toStdString());
}

// The window's shortcut keys act from any control of the window; a text box
// keeps them only while the user is typing into it, until Return.
TEST_F(MenusJanela, AtalhosValemNaJanelaForaDaDigitacao) {
  QShortcut* f8 = nullptr;
  for (QShortcut* a : j_->findChildren<QShortcut*>())
    if (a->key() == QKeySequence(Qt::Key_F8)) f8 = a;
  ASSERT_TRUE(f8) << "F8 is no shortcut of the window";
  EXPECT_EQ(f8->context(), Qt::WindowShortcut);
  EXPECT_TRUE(f8->isEnabled());
  QComboBox* caixa = j_->findChild<QComboBox*>("txtTicker");
  j_->activateWindow();
  QApplication::processEvents();
  caixa->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), caixa)
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nenhum") << " "
      << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "nenhuma");
  auto reivindica = [&](QKeyCombination tecla) {
    QKeyEvent e(QEvent::ShortcutOverride, tecla.key(), tecla.keyboardModifiers());
    e.ignore();
    QApplication::sendEvent(QApplication::focusWidget(), &e);
    return e.isAccepted();
  };
  EXPECT_FALSE(reivindica(Qt::CTRL | Qt::Key_A)) << "the idle box kept Ctrl+A from \"Abrir Layout\"";
  caixa->lineEdit()->selectAll();
  teste::DigitaNoFoco("PE");
  EXPECT_FALSE(f8->isEnabled()) << "a shortcut ran while the box was being typed into";
  EXPECT_TRUE(reivindica(Qt::CTRL | Qt::Key_A)) << "typing: Ctrl+A selects the text";
  teste::TeclaNoFoco(Qt::Key_Return, "\r");
  EXPECT_TRUE(f8->isEnabled()) << "after Return the shortcuts stayed off";
  EXPECT_FALSE(reivindica(Qt::CTRL | Qt::Key_A));
}

// Commands that once did nothing at all: each either works or tells the
// user why not. With no browser or file manager the desktop's opener fails,
// and the user reads so; the market windows not built yet answer that the
// feature is not available. Reached by their function keys where they have
// one, by their menu item otherwise, and the book toggle by its click.
TEST_F(MenusJanela, ComandosSemEfeitoAvisamOUsuario) {
  setenv("QUORVEX_XDG_OPEN", "/bin/false", 1);
  const std::string indisponivel(kRecursoIndisponivel);
  struct Caso {
    const char* como;
    std::function<void()> executa;
    std::string comeca;  // the start of the message the user reads
  };
  auto tecla = [this](int codigo, bool ctrl) {
    return [this, codigo, ctrl] {
      raiz_->Servicos().Servico<ServicoComandosJanela>().TeclaFuncao(j_->Pintura().grafico.valores.janela, codigo, false, false, ctrl);
    };
  };
  auto menu = [](const char* nome, int indice) { return [nome, indice] { ClicaMenu(nome, indice); }; };
  const Caso casos[] = {
      {"F1 Ajuda Geral", tecla(112, false), "Não foi possível abrir a página:"},
      {"Vídeo-Aulas", menu("mnuAjuda", 2), "Não foi possível abrir a página:"},
      {"Fórum", menu("mnuArquivo", 30), "Não foi possível abrir a página:"},
      {"Ctrl+F7 Abrir Pasta Arquivos", tecla(118, true), "Não foi possível abrir a pasta:"},
  };
  // "Agências de Notícias" shows the news bar now (its scenario drives it
  // against the stand-in reader): it starts the outside reader, which a unit
  // test does not fetch.
  for (const Caso& c : casos) {
    const size_t antes = dialogos_.Mostrados().size();
    c.executa();
    AguardaEventos([&] { return dialogos_.Mostrados().size() > antes; }, 5000);
    ASSERT_GT(dialogos_.Mostrados().size(), antes) << c.como << ": nothing told the user";
    EXPECT_EQ(dialogos_.Mostrados().back().texto.rfind(c.comeca, 0), 0u)
        << c.como << ": " << dialogos_.Mostrados().back().texto;
  }
  // Ctrl+F8 opens the index panel and ticks File item 19; closing it takes
  // the tick off and remembers the user closed it.
  tecla(119, true)();
  QWidget* painel = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmIBOV" && w->isVisible()) painel = w;
  ASSERT_NE(painel, nullptr);
  EXPECT_TRUE(Marcado("mnuArquivo", 19));
  painel->close();
  EXPECT_FALSE(Marcado("mnuArquivo", 19));
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "mnuIBOV"), "1");
  // F11 opens the symbol finder over the chart window, with no message.
  const size_t antesF11 = dialogos_.Mostrados().size();
  tecla(122, false)();
  QWidget* finder = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmAtivos" && w->isVisible()) finder = w;
  ASSERT_NE(finder, nullptr);
  EXPECT_EQ(dialogos_.Mostrados().size(), antesF11);
  finder->close();
  // The BOOK toggle opens the book's panel, blank until a book arrives: it
  // no longer says the feature is missing.
  j_->findChild<QToolButton*>("picVerBook")->click();
  auto* aviso = j_->findChild<QFrame*>("fraBook")->findChild<QLabel*>("lblLivroIndisponivel");
  ASSERT_TRUE(aviso);
  EXPECT_TRUE(j_->findChild<QFrame*>("fraBook")->isVisible());
  EXPECT_TRUE(aviso->text().isEmpty());
  j_->findChild<QToolButton*>("picVerBook")->click();
  // Ctrl+F1: the summary of the symbol's evolution joins the legends.
  const int pinturas = j_->PinturasP();
  tecla(112, true)();
  EXPECT_TRUE(j_->ResumoLigado());
  EXPECT_GT(j_->PinturasP(), pinturas);
  unsetenv("QUORVEX_XDG_OPEN");
}

// What a user can see a command do: a message, a question or a file
// dialog, a window, a repaint of the chart, a check mark of the menus or of
// a toolbar button, a text in the status line. A window the command holds
// open (a dialog of its own) counts as seen and is closed, as the user would
// close it; whatever a command asks is refused, as a user who changes their
// mind.
class EfeitoVisivel {
 public:
  EfeitoVisivel(frmGraphic1* j, const DialogosRoteiro& dialogos)
      : j_(j), dialogos_(dialogos), simbolo_(j->findChild<QComboBox*>("txtTicker")->currentText()) {
    fecha_.setInterval(30);
    QObject::connect(&fecha_, &QTimer::timeout, [this] { FechaModais(); });
    fecha_.start();
  }
  // The drawing tools live as long as the process, as the menu container
  // does (itens0_), the marks as long as the program's registry: what the
  // walk changed goes back as it was for the tests after it.
  ~EfeitoVisivel() {
    j_->Servicos().Servico<MarcasDesenho>() = marcasDesenho0_;
    FerramentasDaJanela(1) = ferramenta0_;
  }
  void Antes() {
    // Each command starts from the chart of the start: a command that
    // opened another symbol (the dollar switch) gives it back as the user
    // would, typing it into the ticker box.
    if (j_->findChild<QComboBox*>("txtTicker")->currentText() != simbolo_) {
      j_->findChild<QComboBox*>("txtTicker")->setEditText(simbolo_);
      int enter = kTeclaEnter;
      j_->txtTicker_KeyPress(enter);
    }
    AguardaEventos([this] { return !j_->findChild<QTimer*>("Timer1")->isActive(); }, 3000);
    // What the previous command left to paint is not this command's effect.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    modais_ = 0;
    dialogos0_ = dialogos_.Mostrados().size();
    pinturas0_ = j_->PinturasP();
    marcas0_ = Marcas();
    janelas0_ = Janelas();
    status0_ = j_->findChild<QLabel*>("lblStatus")->text();
    estado0_ = j_->windowState();
    paineis0_ = Paineis();
  }
  bool Visto() const {
    return dialogos_.Mostrados().size() > dialogos0_ || j_->PinturasP() > pinturas0_ || Marcas() != marcas0_ ||
           Janelas() != janelas0_ || modais_ > 0 || j_->findChild<QLabel*>("lblStatus")->text() != status0_ ||
           j_->windowState() != estado0_ || Paineis() != paineis0_;
  }
  // Waits for the effect; then closes what the command left open.
  bool Aguarda() {
    AguardaEventos([this] { return Visto(); }, 3000);
    const bool visto = Visto();
    for (QWidget* w : Janelas())
      if (!janelas0_.count(w)) w->close();
    // A panel the command opened on the chart (the analysis comment) is
    // closed, so that the next command that opens it is seen opening it.
    for (QWidget* w : Paineis())
      if (!paineis0_.count(w)) w->hide();
    // A minimised or maximised chart comes back as it was.
    if (j_->windowState() != estado0_) j_->setWindowState(estado0_);
    FechaMenus();
    QApplication::processEvents();
    return visto;
  }

 private:
  std::vector<bool> Marcas() const {
    std::vector<bool> r;
    for (QAction* a : Menus().findChildren<QAction*>()) r.push_back(a->isChecked());
    for (QAction* a : j_->findChild<QToolBar*>("tbrBotoes")->actions()) r.push_back(a->isChecked());
    return r;
  }
  // The chart's own panels ("fraAnalise", "fraBook"...) shown now.
  std::set<QWidget*> Paineis() const {
    std::set<QWidget*> r;
    for (QFrame* f : j_->findChildren<QFrame*>())
      if (f->objectName().startsWith("fra") && f->isVisible()) r.insert(f);
    return r;
  }
  static std::set<QWidget*> Janelas() {
    std::set<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !qobject_cast<QMenu*>(w)) r.insert(w);
    return r;
  }
  void FechaModais() {
    if (QWidget* m = QApplication::activeModalWidget()) {
      ++modais_;
      if (auto* d = qobject_cast<QDialog*>(m))
        d->reject();
      else
        m->close();
      // The pane chooser is left only through a button.
      if (m->isVisible())
        for (QPushButton* b : m->findChildren<QPushButton*>())
          if (b->isVisible()) {
            b->click();
            break;
          }
    }
    if (auto* popup = QApplication::activePopupWidget()) {
      ++modais_;
      popup->close();
    }
  }

  frmGraphic1* j_;
  const DialogosRoteiro& dialogos_;
  teste::MenusGuardados itens0_;
  // The drawing marks and tool the menus show.
  const MarcasDesenho marcasDesenho0_ = j_->Servicos().Servico<MarcasDesenho>();
  const FerramentaAtiva ferramenta0_ = FerramentasDaJanela(1);
  const QString simbolo_;
  QTimer fecha_;
  int modais_ = 0;
  size_t dialogos0_ = 0;
  int pinturas0_ = 0;
  std::vector<bool> marcas0_;
  std::set<QWidget*> janelas0_;
  QString status0_;
  Qt::WindowStates estado0_;
  std::set<QWidget*> paineis0_;
};

// Commands that rightly show nothing on this chart, which has no drawing:
// the Fibonacci mirrors and projections act on the last Fibonacci drawn and
// do nothing without one; undoing the last drawing with none drawn changes
// nothing and does not repaint; the category rows of the super-signal menu
// are headings, whose click does nothing; the news colours the chart starts
// with, chosen again, change nothing; detecting the same monitors again
// gives the layout menus the captions they had.
const std::set<std::pair<std::string, int>, std::less<>>& ItensSemEfeitoNesteGrafico() {
  static const std::set<std::pair<std::string, int>, std::less<>> kSemEfeito = {
      {"mnuTracarFibo", 2}, {"mnuTracarFibo", 3}, {"mnuTracarFibo", 5}, {"mnuTracarFibo", 6},
      {"mnuDesenhar", 17},  {"mnuSS", 0},         {"mnuSS", 9},         {"mnuSS", 20},
      {"mnuSS", 31},        {"mnuCorNews", 0},    {"mnuManuOutros", 1},
  };
  return kSemEfeito;
}
bool SemEfeitoNesteGrafico(std::string_view menu, int indice) {
  return ItensSemEfeitoNesteGrafico().count(std::pair<std::string, int>(std::string(menu), indice)) > 0;
}

// The item's name and index from its object name ("mnuSS20": "mnuSS", 20).
std::pair<std::string, int> NomeEIndice(const std::string& objeto) {
  size_t fim = objeto.size();
  while (fim > 0 && std::isdigit(static_cast<unsigned char>(objeto[fim - 1]))) --fim;
  if (fim == objeto.size()) return {objeto, kSemIndice};
  return {objeto.substr(0, fim), std::stoi(objeto.substr(fim))};
}

// Every key of the shortcut table does something the user can see. Keys
// that end the session (F4), start another process (Ctrl+N, Shift+F1) or
// switch the connection (Alt+Backspace) are covered where those commands
// are tested; Alt alone only moves the focus to the menu labels. Ctrl+F8
// toggles the index panel, which the chart's start may also open at any
// moment of the walk: it is covered where the panel is tested.
TEST_F(MenusJanela, CadaTeclaDeAtalhoTemEfeitoVisivel) {
  setenv("QUORVEX_XDG_OPEN", "/bin/false", 1);
  const std::set<std::string> fora = {"F4", "Ctrl+N", "Shift+F1", "Alt+Backspace", "Alt", "Ctrl+F8"};
  EfeitoVisivel efeito(j_, dialogos_);
  for (const TeclaAtalho& t : TabelaTeclasFuncao()) {
    const std::string nome(t.teclas);
    if (fora.count(nome) || SemEfeitoNesteGrafico(t.menu, t.indice)) continue;
    efeito.Antes();
    raiz_->Servicos().Servico<ServicoComandosJanela>().TeclaFuncao(j_->Pintura().grafico.valores.janela, t.keyCode,
                                                    (t.modificadores & kModShift) != 0,
                                                    (t.modificadores & kModAlt) != 0,
                                                    (t.modificadores & kModCtrl) != 0);
    EXPECT_TRUE(efeito.Aguarda()) << nome << " did nothing the user could see";
  }
  unsetenv("QUORVEX_XDG_OPEN");
}

// The commands of a menu and of its sub-menus, in menu order, as the user
// finds them: visible, enabled items that do not only open a sub-menu.
void ItensDoMenu(QMenu* m, std::set<QMenu*>& vistos, std::vector<QAction*>& itens) {
  if (!m || !vistos.insert(m).second) return;
  for (QAction* a : m->actions()) {
    if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
    if (a->menu())
      ItensDoMenu(a->menu(), vistos, itens);
    else
      itens.push_back(a);
  }
}

// Every item of the chart window's menu labels and of its right-button
// menus, chosen as the user chooses it, and every button of its toolbar,
// clicked, does something the user can see.
TEST_F(MenusJanela, CadaItemDeMenuEBotaoTemEfeitoVisivel) {
  setenv("QUORVEX_XDG_OPEN", "/bin/false", 1);
  // Commands that end the session, start another process or switch the
  // connection are covered where those commands are tested.
  const std::set<std::string> fora = {
      "mnuArquivo0",   // the connection switch
      "mnuArquivo6",   // a new chart window, another process
      "mnuArquivo32",  // quit
      "mnuManuOutros2",  // starts the quote agent, another process
      "mnuIco3",         // closes the window
  };
  std::set<QMenu*> vistos;
  std::vector<QAction*> itens;
  for (std::string_view nome : kMenusDosRotulos) ItensDoMenu(MenuNomeado(std::string(nome)), vistos, itens);
  for (const char* nome : {"mnuBarra", "mnuIcon", "mnuAnalise"}) ItensDoMenu(MenuNomeado(nome), vistos, itens);
  ASSERT_GT(itens.size(), 50u);
  // A list of exceptions that names no item any more would hide nothing
  // and everything: each of them is an item the user finds.
  for (const auto& excecao : ItensSemEfeitoNesteGrafico())
    EXPECT_TRUE(std::find_if(itens.begin(), itens.end(), [&](QAction* a) {
                  return NomeEIndice(a->objectName().toStdString()) == excecao;
                }) != itens.end())
        << excecao.first << "(" << excecao.second << ") is not a command of the menus";
  EfeitoVisivel efeito(j_, dialogos_);
  std::vector<std::string> silenciosos;
  // The index panel stays open once opened (the start opens it too): each
  // command that opens it finds it closed, as a user who closed it would.
  auto fechaPainel = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmIBOV" && w->isVisible()) w->close();
    QApplication::processEvents();
  };
  for (QAction* a : itens) {
    const std::string nome = a->objectName().toStdString();
    const auto [menu, indice] = NomeEIndice(nome);
    if (fora.count(nome) || SemEfeitoNesteGrafico(menu, indice)) continue;
    fechaPainel();
    efeito.Antes();
    a->trigger();
    if (!efeito.Aguarda()) silenciosos.push_back(nome + " \"" + a->text().toStdString() + "\"");
  }
  // Every button of the bar, the hidden ones shown as the customiser would,
  // clicked where the user clicks: on the button, which takes the focus.
  // Closing the window and opening another chart window (another process)
  // are covered where those commands are tested.
  const std::set<std::string> botoesFora = {"sair", "novaj"};
  // The buttons of the Fibonacci mirrors and of the undo: as their menu items.
  // The portfolio chart and comparative chart buttons have no command of
  // their own: a click changes nothing, and the comparative chart's button
  // springs back.
  const std::set<std::string> botoesSemEfeito = {"espelcima", "espelbaixo", "apagult", "grafcart", "comp"};
  std::set<std::string> semEfeitoVistos;
  int botoes = 0;
  for (QAction* a : j_->findChild<QToolBar*>("tbrBotoes")->actions()) {
    const std::string chave = a->data().toString().toStdString();
    if (chave.empty() || botoesFora.count(chave)) continue;
    if (botoesSemEfeito.count(chave)) {
      semEfeitoVistos.insert(chave);
      continue;
    }
    a->setVisible(true);
    QApplication::processEvents();
    auto* botao = qobject_cast<QToolButton*>(j_->findChild<QToolBar*>("tbrBotoes")->widgetForAction(a));
    if (!botao || !a->isEnabled()) continue;
    ++botoes;
    fechaPainel();
    efeito.Antes();
    botao->setFocus(Qt::MouseFocusReason);
    const QPoint meio = botao->rect().center();
    Mouse(botao, QEvent::MouseButtonPress, Qt::LeftButton, meio);
    Mouse(botao, QEvent::MouseButtonRelease, Qt::LeftButton, meio);
    if (!efeito.Aguarda()) silenciosos.push_back("botão " + chave + " \"" + a->toolTip().toStdString() + "\"");
  }
  EXPECT_GT(botoes, 40);
  EXPECT_EQ(semEfeitoVistos, botoesSemEfeito) << "an exception names no button of the bar";
  EXPECT_TRUE(silenciosos.empty()) << testing::PrintToString(silenciosos);
  unsetenv("QUORVEX_XDG_OPEN");
}

// The drawing options of the Maintenance menu: each click flips its mark
// and stores its own texts.
TEST_F(MenusJanela, OpcoesDeDesenhoGuardamSeusTextos) {
  struct Caso {
    const char* item;
    const char* secao;
    const char* chave;
    bool inicial;
    const char* ligado;
    const char* desligado;
  };
  const Caso casos[] = {
      {"mnuMVFibo", "Pref", "MVFibo", true, "", "0"},
      {"mnuLinhaUlt", "LinhaUlt", "LinhaUlt", false, "on", ""},
      {"mnuProlongDir", "Pref", "mnuProlongDir-1-1", true, "off", "False"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(Marcado(c.item), c.inicial);
    Menus().Item(c.item)->trigger();
    EXPECT_EQ(Marcado(c.item), !c.inicial);
    EXPECT_EQ(LeConfig(kAplicacao, c.secao, c.chave), c.inicial ? c.desligado : c.ligado);
    Menus().Item(c.item)->trigger();
    EXPECT_EQ(Marcado(c.item), c.inicial);
    EXPECT_EQ(LeConfig(kAplicacao, c.secao, c.chave), c.inicial ? c.ligado : c.desligado);
  }
  EXPECT_TRUE(dialogos_.Mostrados().empty());

  // The arrow price outside the bar asks first; "Não" changes nothing.
  dialogos_.RespondeMensagem(RespostaMsg::Nao);
  ClicaMenu("mnuManuFlecha");
  EXPECT_FALSE(Marcado("mnuManuFlecha"));
  EXPECT_EQ(LeConfig(kAplicacao, "mnuManuFlecha", "mnuManuFlecha"), "");
  EXPECT_EQ(dialogos_.Mostrados().back().titulo, "Deseja realmente ativar esta permissão?");
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ClicaMenu("mnuManuFlecha");
  EXPECT_TRUE(Marcado("mnuManuFlecha"));
  EXPECT_EQ(LeConfig(kAplicacao, "mnuManuFlecha", "mnuManuFlecha"), "on");
  EXPECT_EQ(UltimoTexto(), "Manipulação de Flechas fora da barra Habilitada com sucesso.");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ClicaMenu("mnuManuFlecha");
  EXPECT_FALSE(Marcado("mnuManuFlecha"));
  EXPECT_EQ(LeConfig(kAplicacao, "mnuManuFlecha", "mnuManuFlecha"), "");
  EXPECT_EQ(UltimoTexto(), "Manipulação de Flechas fora da barra Desabilitada com sucesso.");
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

// The Preferences menu's switches, chosen as the menus pass them to chart
// window 1: each stores its own texts on and off and moves its mark.
TEST_F(MenusJanela, PreferenciasGuardamSeusTextosLigadasEDesligadas) {
  struct Caso {
    const char* item;
    int indice;
    const char* chave;
    const char* ligado;
    const char* desligado;
    bool inicial;
    bool avisa;  // tells the user what changed
  };
  const Caso casos[] = {
      {"mnuAtFech", -1, "AtFech", "1", "", false, false},
      {"mnuCorSombra", -1, "CorSombra", "True", "False", true, false},
      {"mnuCorVolume", -1, "CorVolume", "1", "", false, false},
      {"mnuFundoIntra", -1, "FundoIntra", "True", "False", true, false},
      {"mnuFundoLO", -1, "CorFundoLO-1", "True", "False", true, false},
      {"mnuJanelasConfig", -1, "JanelasConfig", "on", "", false, false},
      {"mnuCotad", -1, "Cotad", "", "off", true, false},
      {"mnuComprVend", -1, "ComprVend", "True", "False", false, true},
      {"mnuDolarUlt", -1, "DolarUlt", "True", "False", false, true},
      {"mnuCoresMFN", 3, "NotNavWeb3", "on", "", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(Marcado(c.item, c.indice), c.inicial);
    if (c.avisa) dialogos_.RespondeMensagem(RespostaMsg::Ok);
    ClicaMenu(c.item, c.indice);
    EXPECT_EQ(Marcado(c.item, c.indice), !c.inicial);
    EXPECT_EQ(LeConfig(kAplicacao, "Pref", c.chave), c.inicial ? c.desligado : c.ligado);
    if (c.avisa) dialogos_.RespondeMensagem(RespostaMsg::Ok);
    ClicaMenu(c.item, c.indice);
    EXPECT_EQ(Marcado(c.item, c.indice), c.inicial);
    EXPECT_EQ(LeConfig(kAplicacao, "Pref", c.chave), c.inicial ? c.ligado : c.desligado);
  }
  EXPECT_FALSE(dialogos_.HouveInesperado());

  // The news colours: one choice checked, its index stored.
  ClicaMenu("mnuCorNews", 2);
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "CorNot"), "2");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Marcado("mnuCorNews", i), i == 2) << i;

  // Switching the purchase marks on forgets the shown symbol's cached
  // series only.
  GravaConfig(kAplicacao, "Graficos", "PETR4-COT2", "guardado");
  GravaConfig(kAplicacao, "Graficos", "IBOV-753-CORR2", "velho");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ClicaMenu("mnuComprVend");
  EXPECT_NE(LeConfig(kAplicacao, "Graficos", "IBOV-753-CORR2"), "velho");
  EXPECT_EQ(LeConfig(kAplicacao, "Graficos", "PETR4-COT2"), "guardado");
  EXPECT_EQ(UltimoTexto(),
            "Marcar Compras e Vendas da \"Carteira de Ativos\" no gráfico ativada.\r\n\r\nUma marca quadrada verde "
            "(entrada) ou vermelha (saída) é mostrada no dia da cotação.\r\n\r\nObs.: Apenas para gráficos diários.");
}

TEST_F(MenusJanela, NumeroDeBarrasPadraoPerguntaEAplicaOZoom) {
  // Cancel: the number is refused and nothing changes.
  dialogos_.RespondeEntrada(std::nullopt);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ClicaMenu("mnuDias");
  ASSERT_GE(dialogos_.Mostrados().size(), 2u);
  const DialogoMostrado& pergunta = dialogos_.Mostrados()[dialogos_.Mostrados().size() - 2];
  EXPECT_EQ(pergunta.titulo, "Número de dias padrão");
  EXPECT_EQ(pergunta.texto, "Altere o número de dias padrão e clique em \"OK\"");
  EXPECT_EQ(pergunta.padrao, "200");
  EXPECT_EQ(UltimoTexto(), "Número inválido.");
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "Dias"), "");

  dialogos_.RespondeEntrada("150");
  ClicaMenu("mnuDias");
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "Dias"), "150");
  EXPECT_EQ(j_->findChild<QLineEdit*>("txtDias")->text(), "150");
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

TEST_F(MenusJanela, RecarregarGraficosApagaSoOsCachesDosGraficos) {
  namespace fs = std::filesystem;
  const std::string dados = CaminhoPrograma("dados");
  fs::create_directories(dados);
  teste::GravaArquivo(dados + "/IBOV_15", "barras");
  teste::GravaArquivo(dados + "/PETR4_HJ_3", "barras");
  teste::GravaArquivo(dados + "/minhas_notas.txt", "do usuário");
  GravaConfig(kAplicacao, "Graficos", "PETR4-COT2", "guardado");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ClicaMenu("mnuRecarregGraf");
  EXPECT_FALSE(fs::exists(dados + "/IBOV_15"));
  EXPECT_FALSE(fs::exists(dados + "/PETR4_HJ_3"));
  EXPECT_TRUE(fs::exists(dados + "/minhas_notas.txt"));
  EXPECT_TRUE(ListaConfig(kAplicacao, "Graficos").empty());
  EXPECT_EQ(UltimoTexto(), "Gráficos recarregados com sucesso.");
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

// The price pane as the screen shows it.
QImage Tela(frmGraphic1* j) { return j->findChild<QWidget*>("P")->grab().toImage(); }

// Share of the pane's pixels in that colour.
double Parte(const QImage& imagem, QRgb cor) {
  long n = 0;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x) n += (imagem.pixel(x, y) & 0xFFFFFF) == (cor & 0xFFFFFF);
  return double(n) / (double(imagem.width()) * imagem.height());
}

TEST_F(MenusJanela, FundoPretoPintaOGrafico) {
  // A fresh set-up has the black background on.
  ASSERT_TRUE(Marcado("mnuFundoPreto"));
  ASSERT_TRUE(AguardaEventos([this] { return Parte(Tela(j_), qRgb(0, 0, 0)) > 0.5; })) << Parte(Tela(j_), qRgb(0, 0, 0));
  ClicaMenu("mnuFundoPreto");
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "CorFundo1-1"), "False");
  ASSERT_TRUE(AguardaEventos([this] { return Parte(Tela(j_), qRgb(255, 255, 255)) > 0.5; }))
      << Parte(Tela(j_), qRgb(255, 255, 255));
  ClicaMenu("mnuFundoPreto");
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "CorFundo1-1"), "True");
  ASSERT_TRUE(AguardaEventos([this] { return Parte(Tela(j_), qRgb(0, 0, 0)) > 0.5; }));
}

}  // namespace
}  // namespace qv

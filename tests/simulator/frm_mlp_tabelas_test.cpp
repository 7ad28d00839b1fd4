// The simulator window's table tools driven as a user drives them: a right
// click on a table opens its popup and keys choose the command, buttons are
// pressed with the keyboard, the window is resized; the lists, the tables,
// the written files and chart window 1 are read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QTreeWidget>
#include <filesystem>
#include <set>

#include "carga_teste.h"
#include "chart/janela/frm_graphic1.h"
#include "platform/caminhos.h"
#include "platform/dialogos_roteiro.h"
#include "platform/registro.h"
#include "servicos_falsos.h"
#include "simulator/frm_mlp.h"
#include "simulator/pic_evo_mlp.h"
#include "support/graficos_falsos.h"
#include "support/janela_do_registro.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"
#include "support/planilha_sheetjs.h"
#include "entrega_mlp_teste.h"

namespace qv {
namespace tabelas_teste {

using SemHistorico = teste::HistoricoVazioMLP;

// Four bought trades of a stock at a factor and lot of 1: +2 in January and
// -1 in February 2023, -1 in January and -2 in February 2024 (Monday,
// Friday, Tuesday and Thursday; days 02, 03, 02 and 01).
UltimaEntregaMLP QuatroOperacoes() {
  return teste::EntregaDeAcaoMLP(
      {{{"02/01/23", "10", "02/01/23", "12", "", "0", "", "0", "PETR4"},
        {"03/02/23", "10", "03/02/23", "9", "", "0", "", "0", "PETR4"},
        {"02/01/24", "20", "02/01/24", "19", "", "0", "", "0", "PETR4"},
        {"01/02/24", "20", "01/02/24", "18", "", "0", "", "0", "PETR4"}}},
      "Aplic Inicial: R$ 10000 (Lote: 1) - Op. Comprado\r\nComprados: MACD(12,26,9)\r\nVendidos: IFR(14)\r\n",
      "01/02/2024",
      "_E(202301020000)[5]Ma12Mi10\r\n_S(202301020000)[5]Ma12Mi10#\r\n"
      "_E(202302030000)[6]Ma10Mi9\r\n_S(202302030000)[6]Ma10Mi9#\r\n"
      "_E(202401020000)[7]Ma20Mi19\r\n_S(202401020000)[7]Ma20Mi19#\r\n"
      "_E(202402010000)[8]Ma20Mi18\r\n_S(202402010000)[8]Ma20Mi18#\r\n");
}

QTreeWidget* Tabela(QWidget& j, int t) { return teste::TabelaMLP(j, t); }

QTreeWidgetItem* Item(QTreeWidget* lvw, const QString& texto) {
  for (int i = 0; i < lvw->topLevelItemCount(); ++i)
    if (lvw->topLevelItem(i)->text(0) == texto) return lvw->topLevelItem(i);
  return nullptr;
}

QStringList Celulas(QTreeWidget* lvw, const QString& texto) {
  QStringList c;
  if (QTreeWidgetItem* it = Item(lvw, texto))
    for (int k = 1; k < 4; ++k) c << it->text(k);
  return c;
}

void Clique(QWidget* alvo, const QPoint& p, Qt::MouseButton b) {
  const QPointF pf(p);
  QMouseEvent press(QEvent::MouseButtonPress, pf, alvo->mapToGlobal(pf), b, b, Qt::NoModifier);
  QApplication::sendEvent(alvo, &press);
  QMouseEvent solta(QEvent::MouseButtonRelease, pf, alvo->mapToGlobal(pf), b, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(alvo, &solta);
  QApplication::processEvents();
}

// A click of `botao` on the row `texto` of a table.
void CliqueNaLinha(QTreeWidget* lvw, const QString& texto, Qt::MouseButton botao = Qt::RightButton) {
  QTreeWidgetItem* it = Item(lvw, texto);
  ASSERT_TRUE(it) << texto.toStdString();
  Clique(lvw->viewport(), lvw->visualItemRect(it).center(), botao);
}

// Keys go to the open popup, the widget that holds the keyboard.
void TeclaNoMenu(int tecla) {
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_TRUE(menu);
  QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier);
  QApplication::sendEvent(menu, &press);
  QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier);
  QApplication::sendEvent(menu, &solta);
  QApplication::processEvents();
}

// The popup's command by its place among the commands (separators not
// counted), in the "Marcar" submenu or in the popup itself.
void Escolhe(int item, bool noSubmenu) {
  TeclaNoMenu(Qt::Key_Down);  // "Marcar"
  if (noSubmenu) {
    TeclaNoMenu(Qt::Key_Right);
    for (int i = 0; i < item; ++i) TeclaNoMenu(Qt::Key_Down);
  } else {
    for (int i = 0; i < item; ++i) TeclaNoMenu(Qt::Key_Down);
  }
  TeclaNoMenu(Qt::Key_Return);
  QApplication::processEvents();
}

void Pressiona(QWidget& j, const char* nome) {
  auto* b = j.findChild<QPushButton*>(QString::fromLatin1(nome));
  ASSERT_TRUE(b && b->isVisible()) << nome;
  b->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), b);
  teste::TeclaNoFoco(Qt::Key_Space, QStringLiteral(" "));
  QApplication::processEvents();
}

std::set<std::string> Segmentos(const std::string& lista) {
  std::set<std::string> s;
  for (size_t p = 0; p < lista.size();) {
    const size_t f = lista.find('.', p + 1);
    if (f == std::string::npos) break;
    s.insert(lista.substr(p + 1, f - p - 1));
    p = f + 1;
  }
  return s;
}

// An opener of the desktop's that notes the file it was given.
struct Abridor {
  explicit Abridor(const teste::PastaTemporaria& p) : script(p.Arquivo("abridor.sh")), aberto(p.Arquivo("aberto.txt")) {
    teste::GravaArquivo(script, "#!/bin/sh\necho \"$1\" > " + aberto + ".tmp && mv " + aberto + ".tmp " + aberto + "\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    ::setenv("QUORVEX_XDG_OPEN", script.c_str(), 1);
  }
  ~Abridor() { ::unsetenv("QUORVEX_XDG_OPEN"); }
  std::string Aberto() const {
    for (int i = 0; i < 500 && !std::filesystem::exists(aberto); ++i) QThread::msleep(10);
    return teste::LeArquivo(aberto);
  }
  std::string script, aberto;
};

class TabelasMLP : public testing::Test {
 protected:
  void SetUp() override {
    entrega_ = QuatroOperacoes();
    janela_ = std::make_unique<FrmMLP>(dialogos_, historico_, graficos_);
    janela_->resize(1800, 1000);
    janela_->show();
    janela_->activateWindow();
    QApplication::processEvents();
    janela_->Carrega(entrega_, nullptr, 1);
    QApplication::processEvents();
    ASSERT_EQ(janela_->TagJanela(), "A");
  }
  int Rodadas() const { return janela_->Estado().Rodadas; }
  teste::PastaTemporaria pasta_;
  DialogosRoteiro dialogos_;
  SemHistorico historico_;
  teste::GraficosFalsos graficos_;
  UltimaEntregaMLP entrega_;
  std::unique_ptr<FrmMLP> janela_;
};

// "Marcar Todos menos o" takes the row the right click was on.
TEST_F(TabelasMLP, MarcarTodosMenosOPeloMenu) {
  CliqueNaLinha(Tabela(*janela_, 1), "2023");
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->objectName(), "a");
  EXPECT_EQ(janela_->findChild<QAction*>("mnuMT1")->text(), "Marcar Todos menos o 2023");
  Escolhe(1, true);
  EXPECT_EQ(janela_->Tag(1), ".2024..Total.");
  // Only 2023's trades count now: January +2, February -1.
  EXPECT_EQ(Celulas(Tabela(*janela_, 3), "01"), (QStringList{"2,00", "1", "2,00"}));
  EXPECT_EQ(Celulas(Tabela(*janela_, 3), "02"), (QStringList{"-1,00", "1", "-1,00"}));
  EXPECT_EQ(Item(Tabela(*janela_, 1), "2024")->checkState(0), Qt::Checked);
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

// The trade-length and accumulated tables open no popup, nor does any
// button but the right one.
TEST_F(TabelasMLP, SemMenuNasTabelasRecusadasNemForaDoBotaoDireito) {
  for (int t : {10, 15}) {
    QTreeWidget* lvw = Tabela(*janela_, t);
    ASSERT_GT(lvw->topLevelItemCount(), 0);
    CliqueNaLinha(lvw, lvw->topLevelItem(0)->text(0));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << t;
  }
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton}) {
    CliqueNaLinha(Tabela(*janela_, 1), "2023", b);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

// The even months go to the month table whatever table the popup was on.
TEST_F(TabelasMLP, MesesParesNaTabelaDosMeses) {
  CliqueNaLinha(Tabela(*janela_, 5), "02");
  Escolhe(3, true);  // "Marcar apenas Meses Pares", after two separators
  EXPECT_EQ(janela_->Tag(3), ".02.");
  EXPECT_EQ(janela_->Tag(5), "");
}

// Yearly recurring losses of the months with a cut of 0: February lost in
// both years (-1, -2), January won in 2023: one run per year plus one.
TEST_F(TabelasMLP, PrejuizosAnuaisRecorrentesDosMeses) {
  const int antes = Rodadas();
  dialogos_.RespondeEntrada(std::string("0"));
  CliqueNaLinha(Tabela(*janela_, 3), "01");
  Escolhe(3, false);  // "Filtrar Prejuízos ANUAIS Recorrentes"
  EXPECT_EQ(janela_->Tag(3), ".02.");
  EXPECT_EQ(janela_->Tag(1), "");
  EXPECT_EQ(Rodadas() - antes, 3);
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, "Digite o valor de corte abaixo do qual os resultados serão excluídos:");
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Valor de Corte");
  EXPECT_TRUE(Tabela(*janela_, 3)->isVisible());
}

// Means below 0 with trades: February (-1.50); January's 0.50 stays.
TEST_F(TabelasMLP, MediaAbaixoDoCorte) {
  const int antes = Rodadas();
  dialogos_.RespondeEntrada(std::string("0"));
  CliqueNaLinha(Tabela(*janela_, 3), "01");
  Escolhe(2, false);  // "Marcar Todos com Média < X"
  EXPECT_EQ(janela_->Tag(3), ".02.");
  EXPECT_EQ(Rodadas() - antes, 2);
}

// The filter auto-test: declined, nothing changes and nothing runs; done,
// the week days and the days keep the groups that lost or had nothing in
// each year (the week day's marks already leave their trades out while the
// days are tested), the year and month lists end empty.
TEST_F(TabelasMLP, AutoTesteDeFiltros) {
  int antes = Rodadas();
  dialogos_.RespondeEntrada(std::string("0"));
  dialogos_.RespondeMensagem(RespostaMsg::Nao);
  CliqueNaLinha(Tabela(*janela_, 3), "01");
  Escolhe(5, false);
  EXPECT_EQ(Rodadas(), antes);
  for (int t = 0; t < kNumTabelasMLP; ++t) EXPECT_EQ(janela_->Tag(t), "") << t;
  EXPECT_TRUE(janela_->findChild<QWidget*>("fraMLP")->isVisible());

  dialogos_.Limpa();
  dialogos_.RespondeEntrada(std::string("0"));
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  CliqueNaLinha(Tabela(*janela_, 3), "01");
  Escolhe(5, false);
  EXPECT_EQ(Segmentos(janela_->Tag(4)), (std::set<std::string>{"3", "5", "6"}));
  EXPECT_EQ(Segmentos(janela_->Tag(5)), (std::set<std::string>{"01", "03"}));
  for (int t : {1, 3, 6, 7, 8}) EXPECT_EQ(janela_->Tag(t), "") << t;
  ASSERT_EQ(dialogos_.Mostrados().size(), 3u);
  EXPECT_EQ(dialogos_.Mostrados()[1].titulo, "Importante");
  EXPECT_EQ(dialogos_.Mostrados()[2].texto, "Auto-Teste para Filtros aplicáveis realizado com sucesso!");
  EXPECT_EQ(dialogos_.Mostrados()[2].titulo, "Sucesso");
  EXPECT_TRUE(janela_->findChild<QWidget*>("fraMLP")->isVisible());
}

// The table goes to dados/mlp_export_tbl.txt as shown (a stock: results in
// money), and the desktop's opener gets the file.
TEST_F(TabelasMLP, ExportaTabelaParaTexto) {
  Abridor abridor(pasta_);
  std::filesystem::create_directories(pasta_.PastaPrograma() + "/dados");
  const int antes = Rodadas();
  CliqueNaLinha(Tabela(*janela_, 1), "2023");
  Escolhe(6, false);  // "Exportar tabela para arquivo texto"
  const std::string arquivo = CaminhoPrograma("dados/mlp_export_tbl.txt");
  EXPECT_EQ(teste::LeArquivo(arquivo),
            "Ano;R$;#;R$/#\r\n2023;1,00;2;0,50\r\n2024;-3,00;2;-1,50\r\nTotal;-2,00;4;-0,50\r\n");
  EXPECT_EQ(Rodadas(), antes);
  EXPECT_EQ(abridor.Aberto(), arquivo + "\n");
}

// "Zerar Filtros" empties every list but the auto-test's and runs once,
// also with nothing to empty.
TEST_F(TabelasMLP, ZerarFiltrosLimpaTudoMenosOAutoTeste) {
  QTreeWidget* ajuste = Tabela(*janela_, 16);
  auto* linha = new QTreeWidgetItem(QStringList{"10", "1,5"});
  ajuste->addTopLevelItem(linha);
  ajuste->show();
  CliqueNaLinha(ajuste, "10");
  Escolhe(0, true);  // "Marcar Todos"
  ASSERT_EQ(janela_->Tag(16), ".10.");
  CliqueNaLinha(Tabela(*janela_, 1), "2023");
  Escolhe(0, true);
  CliqueNaLinha(Tabela(*janela_, 3), "01");
  Escolhe(3, true);  // even months
  ASSERT_EQ(janela_->Tag(1), ".2023..2024..Total.");
  ASSERT_EQ(janela_->Tag(3), ".02.");
  for (int vez = 0; vez < 2; ++vez) {
    const int antes = Rodadas();
    Pressiona(*janela_, "cmdZerar");
    EXPECT_EQ(Rodadas() - antes, 1);
    for (int t = 0; t < kNumTabelasMLP; ++t) EXPECT_EQ(janela_->Tag(t), t == 16 ? ".10." : "") << t;
  }
  EXPECT_EQ(Celulas(Tabela(*janela_, 1), "Total"), (QStringList{"-2,00", "4", "-0,50"}));
}

// The trades' sheet from the button: named after the run's summary, the
// trades as the run re-simulated them (numbers as numbers), the block in
// column 9, the success told and the file opened.
TEST_F(TabelasMLP, PlanilhaDasOperacoesPeloBotao) {
  Abridor abridor(pasta_);
  std::filesystem::create_directories(pasta_.PastaPrograma() + "/Arquivos/Planilhas");
  const std::string arquivo = pasta_.PastaPrograma() + "/Arquivos/Planilhas/ops.xls";
  dialogos_.RespondeArquivo(arquivo);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  const int antes = Rodadas();
  Pressiona(*janela_, "cmdExcel");
  EXPECT_EQ(Rodadas() - antes, 1);
  const std::string titulo = "Dados MLP MACD(12,26,9) - Comprado - PETR4 (D) - Até 01-02-24";
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos_.Mostrados()[0].tipo, TipoDialogo::SalvaArquivo);
  EXPECT_EQ(dialogos_.Mostrados()[0].nomeSugerido, titulo);
  EXPECT_EQ(dialogos_.Mostrados()[0].filtro, "Planilha do Excel (*.xls)|*.xls");
  EXPECT_EQ(dialogos_.Mostrados()[0].pasta, pasta_.PastaPrograma() + "/Arquivos/Planilhas");
  EXPECT_EQ(dialogos_.Mostrados()[1].texto, "A planilha foi salva com sucesso e será aberta agora.");
  EXPECT_EQ(dialogos_.Mostrados()[1].titulo, "Sucesso");
  EXPECT_EQ(abridor.Aberto(), arquivo + "\n");

  const auto l = teste::LeComSheetJS(arquivo);
  ASSERT_TRUE(l);
  std::map<std::pair<int, int>, std::string> m;
  for (const QJsonObject& c : l->celulas)
    m[{c["r"].toInt() + 1, c["c"].toInt() + 1}] =
        c["t"].toString().toStdString() + ":" +
        (c["v"].isString() ? c["v"].toString().toStdString() : QString::number(c["v"].toDouble()).toStdString());
  const std::vector<std::vector<std::string>> esperado = {
      {"s:Data Compra", "s:Preço Compra", "s:Data Venda", "s:Preço Venda", "s:Resultado", "s:Acumulado", "s:DrawDown"},
      {"s:02/01/23", "n:10", "s:02/01/23", "n:12", "n:2", "n:2", "n:0"},
      {"s:03/02/23", "n:10", "s:03/02/23", "n:9", "n:-1", "n:1", "n:-1"},
      {"s:02/01/24", "n:20", "s:02/01/24", "n:19", "n:-1", "n:0", "n:-2"},
      {"s:01/02/24", "n:20", "s:01/02/24", "n:18", "n:-2", "n:-2", "n:-4"}};
  const auto cel = [&](int r, int c) { return m.contains({r, c}) ? m[{r, c}] : std::string(); };
  for (size_t r = 0; r < esperado.size(); ++r)
    for (size_t c = 0; c < 7; ++c)
      EXPECT_EQ(cel(static_cast<int>(r) + 1, static_cast<int>(c) + 1), esperado[r][c]) << r << "," << c;
  EXPECT_EQ(cel(1, 9), "s:" + titulo);
  EXPECT_EQ(cel(4, 9), "s:Ajuste: 0");
  EXPECT_EQ(cel(6, 1), "");
}

// A sheet that cannot be written is told, never as a success, and nothing
// is opened; a cancelled dialog writes and says nothing.
TEST_F(TabelasMLP, PlanilhaQueNaoGravaNaoEAberta) {
  Abridor abridor(pasta_);
  dialogos_.RespondeArquivo(pasta_.Arquivo("nao/existe/ops.xls"));
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Pressiona(*janela_, "cmdExcel");
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos_.Mostrados()[1].titulo, "Advertência");
  EXPECT_EQ(dialogos_.Mostrados()[1].icone, IconeMsg::Exclamacao);
  dialogos_.Limpa();
  dialogos_.RespondeArquivo("");
  const int antes = Rodadas();
  Pressiona(*janela_, "cmdExcel");
  EXPECT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(Rodadas(), antes);
  QThread::msleep(100);
  EXPECT_FALSE(std::filesystem::exists(abridor.aberto));
}

// A table export that cannot be written (no dados folder) is told and
// opens no older file.
TEST_F(TabelasMLP, ExportacaoQueNaoGravaNaoAbre) {
  Abridor abridor(pasta_);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  CliqueNaLinha(Tabela(*janela_, 1), "2023");
  Escolhe(6, false);
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Advertência");
  QThread::msleep(100);
  EXPECT_FALSE(std::filesystem::exists(abridor.aberto));
}

// "Filtros Resumidos" twice: the skip tables go up beside the months and
// the chart up to the third row, then everything back.
TEST_F(TabelasMLP, FiltrosResumidosIdaEVolta) {
  auto* resumo = janela_->findChild<QCheckBox*>("chkFiltroResumo");
  auto* evo = janela_->findChild<PicEvoMLP*>();
  const auto marca = [&] {
    resumo->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), resumo);
    teste::TeclaNoFoco(Qt::Key_Space, QStringLiteral(" "));
    QApplication::processEvents();
  };
  marca();
  EXPECT_EQ(Tabela(*janela_, 11)->pos(), QPoint(720, 264));
  EXPECT_EQ(Tabela(*janela_, 12)->pos(), QPoint(960, 264));
  EXPECT_EQ(evo->y(), 568);
  EXPECT_FALSE(Tabela(*janela_, 13)->isVisible());
  marca();
  EXPECT_EQ(Tabela(*janela_, 11)->pos(), QPoint(960, 568));
  EXPECT_EQ(Tabela(*janela_, 12)->pos(), QPoint(1200, 568));
  EXPECT_EQ(evo->y(), 720);
  EXPECT_TRUE(Tabela(*janela_, 13)->isVisible());
  EXPECT_FALSE(Tabela(*janela_, 16)->isVisible());
}

// The chart's readout follows the pointer over the chart and goes away as
// soon as the pointer reaches it.
TEST_F(TabelasMLP, LeituraDoGraficoSomeSobOPonteiro) {
  auto* evo = janela_->findChild<PicEvoMLP*>();
  auto* dados = evo->findChild<QLabel*>("lblDados");
  ASSERT_TRUE(dados);
  // Across the chart until the pointer is over a trade of the curve.
  for (int x = 1; x < evo->width() && !dados->isVisible(); x += 4)
    for (int y = 1; y < evo->height() && !dados->isVisible(); y += 4) {
      const QPointF p(x, y);
      QMouseEvent move(QEvent::MouseMove, p, evo->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(evo, &move);
    }
  ASSERT_TRUE(dados->isVisible());
  const QPointF sobre(2, 2);
  QMouseEvent noRotulo(QEvent::MouseMove, sobre, dados->mapToGlobal(sobre), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
  QApplication::sendEvent(dados, &noRotulo);
  EXPECT_FALSE(dados->isVisible());
}

// A trade-length row put in its list by an opened package takes its
// untick: the list loses it and the run follows. A text twice in a list
// goes whole with the untick and comes back once with the tick.
TEST_F(TabelasMLP, MarcaRepetidaEDesmarcaNaTabelaDeDuracao) {
  QTreeWidget* duracao = Tabela(*janela_, 10);
  ASSERT_GT(duracao->topLevelItemCount(), 0);
  const std::string barras = duracao->topLevelItem(0)->text(0).toStdString();
  std::string filtros = "0|0|0|0|0|0|";
  for (int t = 0; t < kNumTabelasMLP; ++t)
    if (t != 16) filtros += (t == 10 ? "." + barras + "." : t == 3 ? std::string(".01..01.") : std::string()) + "|";
  entrega_.pacote = PacoteMLP{};
  entrega_.pacote->filtros = filtros;
  janela_->Carrega(entrega_, nullptr, 1);
  QApplication::processEvents();
  ASSERT_EQ(janela_->Tag(10), "." + barras + ".");
  duracao = Tabela(*janela_, 10);
  QTreeWidgetItem* linha = Item(duracao, QString::fromStdString(barras));
  ASSERT_TRUE(linha);
  ASSERT_EQ(linha->checkState(0), Qt::Checked);
  int antes = Rodadas();
  linha->setCheckState(0, Qt::Unchecked);
  QApplication::processEvents();
  EXPECT_EQ(janela_->Tag(10), "");
  EXPECT_EQ(Rodadas() - antes, 1);

  // "01" stands twice in the month list: unticked it goes whole, ticked
  // again it comes once.
  QTreeWidgetItem* janeiro = Item(Tabela(*janela_, 3), "01");
  ASSERT_TRUE(janeiro);
  antes = Rodadas();
  janeiro->setCheckState(0, Qt::Unchecked);
  QApplication::processEvents();
  EXPECT_EQ(janela_->Tag(3), "");
  Item(Tabela(*janela_, 3), "01")->setCheckState(0, Qt::Checked);
  QApplication::processEvents();
  EXPECT_EQ(janela_->Tag(3), ".01.");
  EXPECT_EQ(Rodadas() - antes, 2);
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

// In a narrow window the quality table waits for its button: shown at the
// left below the first row of tables, hidden again by a second press. A wide
// window shows it beside the tables and hides the button.
TEST_F(TabelasMLP, TabelaQualidadeLargaEEstreita) {
  auto* sqn = janela_->findChild<QGroupBox*>("fraSQN");
  auto* botao = janela_->findChild<QPushButton*>("cmdSQN");
  janela_->resize(2400, 1000);
  QApplication::processEvents();
  EXPECT_TRUE(sqn->isVisible());
  EXPECT_FALSE(botao->isVisible());
  EXPECT_EQ(sqn->pos(), QPoint(980, 64));

  FrmMLP estreita(dialogos_, historico_, graficos_);
  estreita.resize(1200, 800);
  estreita.show();
  QApplication::processEvents();
  sqn = estreita.findChild<QGroupBox*>("fraSQN");
  EXPECT_FALSE(sqn->isVisible());
  Pressiona(estreita, "cmdSQN");
  EXPECT_TRUE(sqn->isVisible());
  EXPECT_EQ(sqn->pos(), QPoint(0, 264));
  Pressiona(estreita, "cmdSQN");
  EXPECT_FALSE(sqn->isVisible());
}

// A small window scrolls the frame; enlarged past the least area the bars go
// and the frame is back at its corner.
TEST_F(TabelasMLP, BarrasDeRolagem) {
  janela_->resize(1200, 700);
  QApplication::processEvents();
  auto* h = janela_->findChild<QScrollBar*>("scrH");
  auto* v = janela_->findChild<QScrollBar*>("scrV");
  auto* fra = janela_->findChild<QWidget*>("fraMLP");
  ASSERT_TRUE(h->isVisible());
  ASSERT_TRUE(v->isVisible());
  // 25100 + 255 twips of frame over 1200 pixels of window.
  EXPECT_EQ(h->maximum(), 25355 - 1200 * 15);
  EXPECT_EQ(h->singleStep(), (25355 - 18000 + 5) / 10);
  EXPECT_EQ(h->pageStep(), 5 * h->singleStep());
  EXPECT_EQ(v->maximum(), 12755 - 700 * 15);
  h->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), h);
  teste::TeclaNoFoco(Qt::Key_End);
  EXPECT_EQ(h->value(), h->maximum());
  EXPECT_EQ(fra->x(), -h->maximum() / 15);
  janela_->resize(1800, 1000);
  QApplication::processEvents();
  EXPECT_FALSE(h->isVisible());
  EXPECT_FALSE(v->isVisible());
  EXPECT_EQ(fra->pos(), QPoint(0, 0));
}

// Every activation minimises chart window 1; only the first after the load
// runs. Closing empties the trades, zooms chart window 1 in a step and shows
// it.
TEST(AtivacaoMLP, PrimeiraRodaFechamentoDevolveAJanela1) {
  DialogosRoteiro dialogos;
  teste::AmbienteCarga amb;
  SessaoAtual().ModoTeste = "Teste";
  amb.GravaDias("IBOV", teste::GeraHistorico(7, 400));
  teste::ServicosMinimos servicos{dialogos};
  GraficosDoProcesso& graficos = servicos.Completo().Servico<GraficosDoProcesso>();
  ASSERT_TRUE(graficos.Cria(1));
  frmGraphic1* grafico = teste::JanelaDoRegistro(servicos, 1);
  ASSERT_NE(grafico, nullptr);
  if (grafico->findChild<QTimer*>("Timer1")->isActive()) grafico->Timer1_Timer();
  grafico->show();
  SemHistorico historico;
  UltimaEntregaMLP u = QuatroOperacoes();
  FrmMLP j(dialogos, historico, graficos);
  j.show();
  j.activateWindow();
  QApplication::processEvents();
  j.Carrega(u, nullptr, 1);
  QApplication::processEvents();
  EXPECT_EQ(j.TagJanela(), "A");
  EXPECT_TRUE(grafico->isMinimized());
  const int rodadas = j.Estado().Rodadas;
  EXPECT_GE(rodadas, 1);

  QWidget outra;
  outra.show();
  outra.activateWindow();
  QApplication::processEvents();
  grafico->showNormal();
  ASSERT_FALSE(grafico->isMinimized());
  j.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(j.isActiveWindow());
  EXPECT_TRUE(grafico->isMinimized());
  EXPECT_EQ(j.Estado().Rodadas, rodadas);

  const VisaoGrafico& vis = grafico->Estado().visao;
  const int dias = vis.Dias;
  j.close();
  QApplication::processEvents();
  EXPECT_EQ(j.NumOperMLP(), 0u);
  EXPECT_TRUE(grafico->isVisible());
  EXPECT_FALSE(grafico->isMinimized());
  EXPECT_LT(vis.Dias, dias);
  EXPECT_FALSE(dialogos.HouveInesperado());
  delete grafico;
  SessaoAtual() = Sessao{};
}

}  // namespace tabelas_teste
}  // namespace qv

// The simulator window driven as a user drives it: keys go to the focused
// widget (a table row ticked with Space, a stop typed in its box, the run
// button pressed), and the tables, the tags and the messages are read back.
#include "simulator/frm_mlp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "carga_teste.h"
#include "chart/janela/frm_graphic1.h"
#include "platform/dialogos_roteiro.h"
#include "platform/registro.h"
#include "servicos_falsos.h"
#include "simulator/janela_simulador.h"
#include "simulator/pic_evo_mlp.h"
#include "support/graficos_falsos.h"
#include "support/janela_do_registro.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"
#include "entrega_mlp_teste.h"

namespace qv {
namespace {

using teste::DigitaNoFoco;
using teste::TeclaNoFoco;

class HistoricoFalso : public HistoricoIBOVMLP {
 public:
  std::string Resposta(const std::string& caminho) override {
    pedidos.push_back(caminho);
    return {};
  }
  std::vector<std::string> pedidos;
};

using teste::TresOperacoesMLP;

QTreeWidget* Tabela(FrmMLP& j, int t) { return teste::TabelaMLP(j, t); }

// The row whose first column reads `texto`; -1 when there is none.
int Linha(QTreeWidget* lvw, const QString& texto) {
  for (int i = 0; i < lvw->topLevelItemCount(); ++i)
    if (lvw->topLevelItem(i)->text(0) == texto) return i;
  return -1;
}

QStringList Celulas(QTreeWidget* lvw, const QString& texto) {
  const int i = Linha(lvw, texto);
  QStringList c;
  if (i < 0) return c;
  for (int k = 0; k < lvw->columnCount(); ++k) c << lvw->topLevelItem(i)->text(k);
  return c;
}

// Gives the table the focus, moves to the row with the keys and presses
// Space on it, as a user ticks a row from the keyboard.
void MarcaComEspaco(FrmMLP& j, QTreeWidget* lvw, const QString& texto) {
  const int alvo = Linha(lvw, texto);
  ASSERT_GE(alvo, 0) << texto.toStdString();
  lvw->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), lvw);
  TeclaNoFoco(Qt::Key_Home);
  for (int i = 0; i < alvo; ++i) TeclaNoFoco(Qt::Key_Down);
  ASSERT_EQ(lvw->currentIndex().row(), alvo);
  TeclaNoFoco(Qt::Key_Space, QStringLiteral(" "));
  // The run starts once the key's own handling is over.
  QApplication::processEvents();
}

void Digita(FrmMLP& j, const char* caixa, const QString& texto) {
  auto* c = j.findChild<QLineEdit*>(QString::fromLatin1(caixa));
  c->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), c);
  TeclaNoFoco(Qt::Key_End);
  while (!c->text().isEmpty()) TeclaNoFoco(Qt::Key_Backspace);
  DigitaNoFoco(texto);
}

void ClicaMLP(FrmMLP& j) {
  auto* b = j.findChild<QPushButton*>(QStringLiteral("cmdMLP"));
  b->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), b);
  TeclaNoFoco(Qt::Key_Space, QStringLiteral(" "));
}

class JanelaMLP : public testing::Test {
 protected:
  void Abre(UltimaEntregaMLP u) {
    entrega_ = std::move(u);
    janela_ = std::make_unique<FrmMLP>(dialogos_, historico_, graficos_);
    janela_->show();
    janela_->activateWindow();
    QApplication::processEvents();
    janela_->Carrega(entrega_, nullptr, 1);
    QApplication::processEvents();
  }
  teste::PastaTemporaria pasta_;
  DialogosRoteiro dialogos_;
  HistoricoFalso historico_;
  teste::GraficosFalsos graficos_;
  UltimaEntregaMLP entrega_;
  std::unique_ptr<FrmMLP> janela_;
};

// The load names the window after its process and asks for the index
// history of the first trade's month.
TEST_F(JanelaMLP, CargaDaLegendaEDoHistorico) {
  Abre(TresOperacoesMLP());
  EXPECT_EQ(janela_->windowTitle().toStdString(), "1 - MLP - Manipulador de Lógicas Puláveis (VUD)");
  ASSERT_EQ(historico_.pedidos.size(), 1u);
  EXPECT_EQ(historico_.pedidos[0], "/ibov/?Dt=20230100");
}

// A ticked month keeps its row with no trade and no result, and the year's
// total loses that month's result; unticking brings it back.
TEST_F(JanelaMLP, MesMarcadoZeraOMesEMoveOsTotais) {
  Abre(TresOperacoesMLP());
  QTreeWidget* mes = Tabela(*janela_, 3);
  QTreeWidget* ano = Tabela(*janela_, 1);
  // +2 - 1 in January, +5 in February: 6 over 3 trades.
  EXPECT_EQ(Celulas(mes, "02").mid(1, 2), (QStringList{"5,00", "1"}));
  EXPECT_EQ(Celulas(ano, "Total").mid(1, 2), (QStringList{"6,00", "3"}));
  MarcaComEspaco(*janela_, mes, "02");
  EXPECT_EQ(janela_->Tag(3), ".02.");
  mes = Tabela(*janela_, 3);
  EXPECT_EQ(Celulas(mes, "02").mid(1, 2), (QStringList{"0,00", "0"}));
  EXPECT_EQ(mes->topLevelItem(Linha(mes, "02"))->checkState(0), Qt::Checked);
  EXPECT_EQ(Celulas(mes, "01").mid(1, 2), (QStringList{"1,00", "2"}));
  EXPECT_EQ(Celulas(Tabela(*janela_, 1), "Total").mid(1, 2), (QStringList{"1,00", "2"}));
  MarcaComEspaco(*janela_, Tabela(*janela_, 3), "02");
  EXPECT_EQ(janela_->Tag(3), "");
  EXPECT_EQ(Celulas(Tabela(*janela_, 1), "Total").mid(1, 2), (QStringList{"6,00", "3"}));
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

// The trade-length and the accumulated day-count tables take no tick: the
// row stays unticked, the tag empty, and the warning says why.
TEST_F(JanelaMLP, MarcaRecusadaNasTabelasDeDuracaoEAcumulado) {
  struct Caso {
    int tabela;
    const char* aviso;
  };
  for (const Caso& c : {Caso{10, "Não é possível filtrar pela duração da operação.\r\n\r\n"
                                 "Use esta informação para dimensionar o Stop em Barras."},
                        Caso{15, "Não é possível filtrar pelo nº de operações acumuladas.\r\n\r\n"
                                 "Use esta informação para dimensionar o Limite Diário de Operações."}}) {
    SCOPED_TRACE(c.tabela);
    dialogos_.Limpa();
    Abre(TresOperacoesMLP());
    QTreeWidget* lvw = Tabela(*janela_, c.tabela);
    ASSERT_GT(lvw->topLevelItemCount(), 0);
    dialogos_.RespondeMensagem(RespostaMsg::Ok);
    MarcaComEspaco(*janela_, lvw, lvw->topLevelItem(0)->text(0));
    EXPECT_EQ(lvw->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(janela_->Tag(c.tabela), "");
    ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
    EXPECT_EQ(dialogos_.Mostrados()[0].texto, c.aviso);
    EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Advertência");
    EXPECT_EQ(dialogos_.Mostrados()[0].icone, IconeMsg::Exclamacao);
  }
}

// A stop gain of 1 typed in its box and the run button: the two winners
// close at +1 each (their exit bars trade through entry + 1), the loser
// keeps its -1.
TEST_F(JanelaMLP, StopDigitadoMudaAsTabelas) {
  Abre(TresOperacoesMLP());
  Digita(*janela_, "txtGain", QStringLiteral("1"));
  ClicaMLP(*janela_);
  EXPECT_EQ(Celulas(Tabela(*janela_, 1), "Total").mid(1, 2), (QStringList{"1,00", "3"}));
  EXPECT_EQ(Celulas(Tabela(*janela_, 3), "01").mid(1, 2), (QStringList{"0,00", "2"}));
  EXPECT_EQ(Celulas(Tabela(*janela_, 3), "02").mid(1, 2), (QStringList{"1,00", "1"}));
}

// A double click on the equity chart enlarges it and takes the keyboard;
// Esc on the enlarged chart puts it back at its place and size.
TEST_F(JanelaMLP, DuploCliqueAmpliaOGraficoEEscDevolve) {
  Abre(TresOperacoesMLP());
  auto* grafico = janela_->findChild<PicEvoMLP*>();
  ASSERT_TRUE(grafico);
  const QRect antes = grafico->geometry();
  const QPointF meio(grafico->width() / 2.0, grafico->height() / 2.0);
  QMouseEvent duplo(QEvent::MouseButtonDblClick, meio, grafico->mapToGlobal(meio), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(grafico, &duplo);
  QApplication::processEvents();
  EXPECT_TRUE(grafico->ampliado);
  EXPECT_GT(grafico->height(), antes.height());
  ASSERT_EQ(QApplication::focusWidget(), grafico);
  teste::TeclaNoFoco(Qt::Key_Escape);
  EXPECT_FALSE(grafico->ampliado);
  EXPECT_EQ(grafico->geometry(), antes);
}

// The first equity chart a simulator window draws steps chart window 1's
// view back once, as Shift+Left on its price pane does: a fifth of the 200
// bars shown. Later runs and loads of the same window object leave it; a
// window object of its own steps it again. An empty slot 1 gets its window.
TEST(GraficoDoSimulador, PrimeiroGraficoRecuaAJanela1UmaVez) {
  DialogosRoteiro dialogos;
  teste::AmbienteCarga amb;
  SessaoAtual().ModoTeste = "Teste";
  amb.GravaDias("IBOV", teste::GeraHistorico(7, 400));
  teste::ServicosMinimos servicos{dialogos};
  GraficosDoProcesso& graficos = servicos.Completo().Servico<GraficosDoProcesso>();
  HistoricoFalso historico;
  UltimaEntregaMLP u = TresOperacoesMLP();
  auto abre = [&] {
    auto j = std::make_unique<FrmMLP>(dialogos, historico, graficos);
    j->show();
    j->activateWindow();
    QApplication::processEvents();
    j->Carrega(u, nullptr, 1);
    QApplication::processEvents();
    return j;
  };
  ASSERT_EQ(graficos.Janela(1), nullptr);
  abre();
  frmGraphic1* grafico = teste::JanelaDoRegistro(servicos, 1);
  ASSERT_NE(grafico, nullptr);
  // The window made hidden shows its newest bars once its deferred zoom
  // ticks.
  if (grafico->findChild<QTimer*>("Timer1")->isActive()) grafico->Timer1_Timer();
  const VisaoGrafico& v = grafico->Estado().visao;
  ASSERT_EQ(v.Dias, 200);
  ASSERT_EQ(v.Co, 200);

  auto janela = abre();
  EXPECT_EQ(v.Co, 160);
  EXPECT_EQ(v.Cf, 360);
  ClicaMLP(*janela);
  EXPECT_EQ(v.Co, 160);
  janela->Carrega(u, nullptr, 1);
  EXPECT_EQ(v.Co, 160);
  janela.reset();
  abre();
  EXPECT_EQ(v.Co, 120);
  EXPECT_FALSE(dialogos.HouveInesperado());
  delete grafico;
  SessaoAtual() = Sessao{};
}

// The program's simulator: shown, it holds the charts; the main menu opens
// it again on the same trades once it is closed, even after the trade list
// file is gone; with no trades handed over the menu explains itself.
TEST(SimuladorDoPrograma, MenuReabreAsUltimasOperacoes) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro dialogos;
  HistoricoFalso historico;
  teste::GraficosFalsos graficos;
  Registro r;
  r.Registra<Dialogos>(dialogos);
  r.Registra<GraficosDoProcesso>(graficos);
  SimuladorDoPrograma s(r, historico);
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  s.mnuMLP_Click();
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Advertência");
  EXPECT_FALSE(s.Aberto());

  UltimaEntregaMLP u = TresOperacoesMLP();
  TabelaOperMLP tabela = u.tabela;
  EntregaSimuladorMLP e{tabela, 1, "Fator: 1", "1", "02/02/2023", 0, "PETR4 (D) - PETROBRAS PN"};
  teste::GravaArquivo(pasta.PastaPrograma() + "/dados/MLP.1.dat", u.textoLista);
  s.Mostra(e, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(s.Aberto());
  const QStringList antes = Celulas(Tabela(*s.Janela(), 1), "Total");
  s.Janela()->close();
  EXPECT_FALSE(s.Aberto());
  std::remove((pasta.PastaPrograma() + "/dados/MLP.1.dat").c_str());
  s.mnuMLP_Click();
  QApplication::processEvents();
  EXPECT_TRUE(s.Aberto());
  EXPECT_EQ(Celulas(Tabela(*s.Janela(), 1), "Total"), antes);
  EXPECT_FALSE(antes.isEmpty());
  EXPECT_FALSE(dialogos.HouveInesperado());
}

}  // namespace
}  // namespace qv

/*
 * Drives the progress window with a counted process, a fixed clock and scripted dialogs, while the
 * section it reads is a real one in the configuration store. The tests play the run: they write
 * keys, call the timer's handler by hand and look at the labels and the caption. Control goes back
 * the other way when the user closes the window or clicks the abort label: after a yes, STOP is
 * written for the run and the tool ends. When the run or its parent ends first, the tool ends
 * without writing STOP. Form_Load comes before the first tick in each test.
 */
#include "progress_tool/frm_tarimba.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// The fixture's section object, Grava and the dialog that ends the run all use this id, so what a
// test writes is what the window reads.
constexpr const char* kIdJanela = "20261219.372456";

// Counts the calls instead of ending the process, so a test goes on after Encerra and can tell one
// call from two.
class ProcessoFalso : public ProcessoTarimba {
 public:
  void Encerra() override { ++encerrado; }
  bool PaiVivo() override { return paiVivo; }
  int encerrado = 0;
  bool paiVivo = true;
};

// A failed ASSERT leaves only this function: the test is marked as failed but its caller goes on.
void Grava(const char* chave, const char* valor) { ASSERT_TRUE(GravaConfig("TarimbaID", kIdJanela, chave, valor)); }

class JanelaTarimba : public ::testing::Test {
 protected:
  void SetUp() override {
    Grava("Left", "1470");
    Grava("Top", "900");
    Grava("Inicio", "19/12/2026 10:00:00");
    Grava("sAPN", "3");
    Grava("Conj", "False");
    Grava("NiT", "8");
    Grava("Ni", "1");
    Grava("Tarimba", "PETR4 - 1(10) ");
  }
  // The window is built on the first call, so a test can still change the section before Form_Load
  // reads it; later calls return the same window.
  frmTarimba& Janela() {
    if (!janela_) {
      janela_ = std::make_unique<frmTarimba>(secao_, processo_, relogio_, roteiro_);
      janela_->Form_Load();
      janela_->show();
    }
    return *janela_;
  }
  // Sends one half of a click, so the state between press and release can be checked. On release
  // no button is held any more, hence NoButton for the held ones, while the event still names the
  // left button.
  void Clique(QWidget* w, QEvent::Type tipo) {
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(tipo, local, w->mapToGlobal(local), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // Delivered at once: a question asked by the handler is over when this returns, so its answer
    // must be queued before the call.
    QApplication::sendEvent(w, &e);
  }

  teste::PastaTemporaria pasta_;
  SecaoTarimbaConfig secao_{kIdJanela};
  ProcessoFalso processo_;
  RelogioFixo relogio_{DataHora{2026, 12, 19, 10, 0, 30, 0}};
  DialogosRoteiro roteiro_;
  // Declared last and so destroyed first, before the section, process, clock and dialogs it was
  // built with.
  std::unique_ptr<frmTarimba> janela_;
};

TEST_F(JanelaTarimba, CargaColocaALegendaEOTiqueMostra) {
  frmTarimba& j = Janela();
  EXPECT_EQ(j.windowTitle().toStdString(), "Tarimbação de Estudos - Graf 3");
  // The section gives the position in twips, 15 to a pixel: 1470 / 15 = 98 and 900 / 15 = 60.
  EXPECT_EQ(j.frameGeometry().topLeft(), QPoint(98, 60));
  EXPECT_FALSE(j.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(j.windowFlags() & Qt::WindowMinimizeButtonHint);
  j.Timer1_Timer();
  EXPECT_EQ(j.lblX(0)->text().toStdString(), "PETR4 - 1(10) ");
  EXPECT_EQ(j.lblX(5)->text().toStdString(), "1 de 8");
  // The start shown is the moment step 1 was first seen, 10:00:30 on the fixed clock, and no
  // longer the 10:00:00 of Inicio.
  EXPECT_EQ(j.lblX(2)->text().toStdString(), "10:00:30");
  EXPECT_EQ(j.windowTitle().toStdString(), "0,0 % - Tarimbação de Estudos - Graf 3");
  EXPECT_FALSE(j.findChild<QLabel*>("Image1")->isVisibleTo(&j));
  // A set run shows its own background for good.
  Grava("Conj", "True");
  Grava("NroPap", "2");
  j.Timer1_Timer();
  EXPECT_TRUE(j.findChild<QLabel*>("Image1")->isVisibleTo(&j));
  EXPECT_EQ(j.lblX(4)->text().toStdString(), "1 de 2");
  Grava("Conj", "False");
  j.Timer1_Timer();
  EXPECT_TRUE(j.findChild<QLabel*>("Image1")->isVisibleTo(&j));
  EXPECT_EQ(processo_.encerrado, 0);
}

// Equal minimum and maximum sizes hold the window, so both growing and shrinking are refused.
TEST_F(JanelaTarimba, RedimensionarMantemOTamanho) {
  frmTarimba& j = Janela();
  const QSize antes = j.size();
  j.resize(900, 700);
  // Lets pending events through, so that a resize arriving late would show in the next check.
  QApplication::processEvents();
  EXPECT_EQ(j.size(), antes);
  j.resize(300, 200);
  EXPECT_EQ(j.size(), antes);
  EXPECT_EQ(j.minimumSize(), j.maximumSize());
}

TEST_F(JanelaTarimba, FecharPerguntaNaoMantemSimPedeParada) {
  frmTarimba& j = Janela();
  // The question is asked inside close(), so the answer has to be waiting already.
  roteiro_.RespondeMensagem(RespostaMsg::Nao);
  EXPECT_FALSE(j.close());
  EXPECT_TRUE(j.isVisible());
  ASSERT_EQ(roteiro_.Mostrados().size(), 1u);
  // Refers into the list of shown dialogs, so it is read before the next close adds to that list.
  const DialogoMostrado& d = roteiro_.Mostrados()[0];
  EXPECT_EQ(d.texto, "Deseja abortar esta tarimbação?");
  EXPECT_EQ(d.titulo, "Pergunta");
  EXPECT_EQ(d.botoes, BotoesMsg::SimNao);
  EXPECT_EQ(d.icone, IconeMsg::Pergunta);
  EXPECT_EQ(d.botaoPadrao, 1);
  EXPECT_EQ(LeConfig("TarimbaID", kIdJanela, "STOP"), "");
  EXPECT_EQ(processo_.encerrado, 0);

  roteiro_.RespondeMensagem(RespostaMsg::Sim);
  j.close();
  EXPECT_EQ(LeConfig("TarimbaID", kIdJanela, "STOP"), "S");
  EXPECT_EQ(processo_.encerrado, 1);
  EXPECT_FALSE(roteiro_.HouveInesperado());
}

// The label works as a button: the press changes only its frame, and the release restores the
// frame and asks. A no leaves the window open and STOP unwritten.
TEST_F(JanelaTarimba, RotuloAbortarAfundaEPergunta) {
  frmTarimba& j = Janela();
  QLabel* abortar = j.lblAbort();
  EXPECT_EQ(abortar->frameShape(), QFrame::Panel);
  EXPECT_EQ(abortar->frameShadow(), QFrame::Sunken);
  Clique(abortar, QEvent::MouseButtonPress);
  EXPECT_EQ(abortar->frameShape(), QFrame::Box);
  EXPECT_EQ(abortar->frameShadow(), QFrame::Plain);
  EXPECT_TRUE(roteiro_.Mostrados().empty());
  roteiro_.RespondeMensagem(RespostaMsg::Nao);
  Clique(abortar, QEvent::MouseButtonRelease);
  EXPECT_EQ(abortar->frameShape(), QFrame::Panel);
  EXPECT_EQ(abortar->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(roteiro_.Mostrados().size(), 1u);
  EXPECT_EQ(LeConfig("TarimbaID", kIdJanela, "STOP"), "");
  EXPECT_TRUE(j.isVisible());
}

// The question is open while the run ends: its tick ends the tool.
class DialogoComFimDaExecucao : public Dialogos {
 public:
  // Called from within close(), so the tick is nested in it, as a timer's is while a modal dialog
  // is open. The answer is no, which means the one Encerra counted by the test can come only from
  // that tick.
  RespostaMsg Mensagem(std::string_view, std::string_view, BotoesMsg, IconeMsg, int) override {
    GravaConfig("TarimbaID", kIdJanela, "Fecha", "S");
    janela->Timer1_Timer();
    return RespostaMsg::Nao;
  }
  std::optional<std::string> Entrada(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::string AbreArquivo(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::string SalvaArquivo(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return {};
  }
  // Window and dialog need each other: the window takes the dialog when built, and this is set
  // afterwards, before any question can be asked.
  frmTarimba* janela = nullptr;
};

TEST_F(JanelaTarimba, FechaDuranteAPerguntaEncerraSemGravar) {
  DialogoComFimDaExecucao dialogo;
  frmTarimba j(secao_, processo_, relogio_, dialogo);
  dialogo.janela = &j;
  j.Form_Load();
  j.show();
  j.Timer1_Timer();
  // Shows that the run was still going before the question, so the end counted below belongs to
  // the nested tick.
  EXPECT_EQ(processo_.encerrado, 0);
  j.close();
  EXPECT_EQ(processo_.encerrado, 1);
  EXPECT_EQ(LeConfig("TarimbaID", kIdJanela, "STOP"), "");
}

// Writing STOP brings the deleted section back with that one pair, so closing must write no other
// key.
TEST_F(JanelaTarimba, AbortarDepoisDaSecaoApagadaCriaSoOPedido) {
  frmTarimba& j = Janela();
  j.Timer1_Timer();
  ASSERT_TRUE(ApagaConfig("TarimbaID", kIdJanela));
  roteiro_.RespondeMensagem(RespostaMsg::Sim);
  j.close();
  const auto pares = ListaConfig("TarimbaID", kIdJanela);
  ASSERT_EQ(pares.size(), 1u);
  EXPECT_EQ(pares[0].first, "STOP");
  EXPECT_EQ(pares[0].second, "S");
  EXPECT_EQ(processo_.encerrado, 1);
  // The tick after that would have ended the tool as well: the section was
  // read and is gone.
}

TEST_F(JanelaTarimba, FimDaExecucaoOuDoPaiEncerra) {
  struct Caso {
    const char* nome;
    void (*muda)(ProcessoFalso&);
  } const casos[] = {
      {"Fecha", [](ProcessoFalso&) { GravaConfig("TarimbaID", kIdJanela, "Fecha", "S"); }},
      {"seção apagada", [](ProcessoFalso&) { ApagaConfig("TarimbaID", kIdJanela); }},
      {"pai morto", [](ProcessoFalso& p) { p.paiVivo = false; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // An earlier case may have deleted the section, so it is filled again. Fecha is not among the
    // keys SetUp writes and has to be removed apart, or the first case would end the following
    // ones.
    SetUp();
    ApagaConfig("TarimbaID", kIdJanela, "Fecha");
    ProcessoFalso processo;
    frmTarimba j(secao_, processo, relogio_, roteiro_);
    j.Form_Load();
    // A tick with the run alive comes first: a section counts as gone only after it has been read.
    j.Timer1_Timer();
    EXPECT_EQ(processo.encerrado, 0);
    c.muda(processo);
    j.Timer1_Timer();
    EXPECT_EQ(processo.encerrado, 1);
    EXPECT_EQ(LeConfig("TarimbaID", kIdJanela, "STOP"), "");
  }
}

// A store that does not take the request: the user is told and keeps the
// window.
class SecaoQueRecusa : public SecaoTarimba {
 public:
  // A filled sAPN makes the section look alive, so only the refused request is under test.
  ValoresSecao Le() override {
    ValoresSecao v;
    v.sAPN = "2";
    return v;
  }
  bool PedeParada() override { return false; }
};

// Two dialogs come in order, the question and then the notice of failure, and the answers are
// queued in that order. The close is refused and the tool goes on.
TEST_F(JanelaTarimba, PedidoQueNaoFicouGravadoNaoEncerra) {
  SecaoQueRecusa secao;
  frmTarimba j(secao, processo_, relogio_, roteiro_);
  j.Form_Load();
  roteiro_.RespondeMensagem(RespostaMsg::Sim);
  roteiro_.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_FALSE(j.close());
  ASSERT_EQ(roteiro_.Mostrados().size(), 2u);
  EXPECT_EQ(roteiro_.Mostrados()[1].texto,
            "Não foi possível pedir o fim da tarimbação: a configuração não aceitou o pedido.");
  EXPECT_EQ(processo_.encerrado, 0);
}

}  // namespace
}  // namespace qv

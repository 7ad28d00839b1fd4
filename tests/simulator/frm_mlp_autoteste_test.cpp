// The simulator window's automatic test driven from the keyboard: the
// parameter buttons and the test frame, "INICIAR" with its checks, a single
// test to its result message, the full test from its cost prompt to its
// "Resultado", and the channel keys it leaves in the settings store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "common/canal_tarimba_mlp.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "simulator/frm_mlp.h"
#include "support/graficos_falsos.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"
#include "entrega_mlp_teste.h"

namespace qv {
namespace {

using teste::DigitaNoFoco;
using teste::TeclaNoFoco;

using HistoricoVazio = teste::HistoricoVazioMLP;

// A gain g hits the first trade when g <= 2 and the third when g <= 6: the
// total is 2g - 1 up to 2, 1 + g up to 6 and 6 beyond, so 6 (total 7) is best.
UltimaEntregaMLP TresOperacoes(const std::string& log = "") { return teste::TresOperacoesMLP(log); }

// Fixture that opens one simulator window per test and drives it by keyboard, with scripted
// dialogs, a fixed clock, an empty index history and fake charts in place of the real ones. Abre
// must come first, since Controle, Clica and Digita all look inside the window it creates. Answers
// are queued on dialogos_ before the key press that raises the dialogs, and what was shown is read
// back afterwards.
class JanelaAutoTeste : public testing::Test {
 protected:
  // The window is shown and activated before loading because the key helpers type into the focused
  // widget, and Qt gives focus only inside an active window. The 3 is the window number, which
  // later names its settings section.
  void Abre(UltimaEntregaMLP u) {
    entrega_ = std::move(u);
    janela_ = std::make_unique<FrmMLP>(dialogos_, historico_, graficos_);
    janela_->UsaRelogio(relogio_);
    janela_->show();
    janela_->activateWindow();
    QApplication::processEvents();
    janela_->Carrega(entrega_, nullptr, 3);
    QApplication::processEvents();
  }
  // Null when no child has both this object name and this type.
  template <class T>
  T* Controle(const char* nome) {
    return janela_->findChild<T*>(QString::fromLatin1(nome));
  }
  // Presses the button with the space bar instead of calling click(), so a hidden or disabled
  // button, which cannot take the focus, fails the test. A failed ASSERT here leaves only this
  // helper; the calling test goes on.
  void Clica(const char* botao) {
    auto* b = Controle<QAbstractButton>(botao);
    ASSERT_NE(b, nullptr) << botao;
    b->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), b) << botao;
    TeclaNoFoco(Qt::Key_Space, QStringLiteral(" "));
  }
  void Digita(const char* caixa, const QString& texto) {
    auto* c = Controle<QLineEdit>(caixa);
    c->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), c);
    // Selecting everything makes the typed text replace the old value instead of adding to it.
    c->selectAll();
    DigitaNoFoco(texto);
  }
  // Builds the section from window 3 and the same fixed clock the window was given, so both sides
  // name the same section whatever the real date.
  std::string Chave(const std::string& chave) {
    return LeConfig(kAplicacaoTarimbaMLP, SecaoTesteMLP(3, relogio_.Agora()), chave);
  }
  bool Mostrou(const std::string& titulo) const {
    for (const auto& d : dialogos_.Mostrados())
      if (d.titulo == titulo) return true;
    return false;
  }
  teste::PastaTemporaria pasta_;
  // 9 January 2025 gives the day key "202519": year, month and day joined without leading zeros.
  RelogioFixo relogio_{DataHora{2025, 1, 9, 10, 0, 0}};
  DialogosRoteiro dialogos_;
  HistoricoVazio historico_;
  teste::GraficosFalsos graficos_;
  UltimaEntregaMLP entrega_;
  // Declared last so that it is destroyed first, while the dialogs, history, charts and clock it
  // was given still exist.
  std::unique_ptr<FrmMLP> janela_;
};

TEST_F(JanelaAutoTeste, BotoesAbremEFechamOQuadro) {
  Abre(TresOperacoes());
  auto* quadro = Controle<QGroupBox>("fraAjustes");
  auto* loss = Controle<QPushButton>("cmdLoss");
  Clica("cmdLoss");
  ASSERT_TRUE(quadro->isVisible());
  EXPECT_EQ(quadro->title(), "LOSS");
  // The frame opens flush under the button that was pressed, its left edges aligned.
  EXPECT_EQ(quadro->pos(), QPoint(loss->x(), loss->y() + loss->height()));
  // A stock: 0 to 10 by 1.
  EXPECT_EQ(Controle<QLineEdit>("txtDe")->text(), "0");
  EXPECT_EQ(Controle<QLineEdit>("txtAte")->text(), "10");
  EXPECT_EQ(Controle<QLineEdit>("txtPasso")->text(), "1");
  // Any button only closes an open frame; a second press opens it.
  Clica("cmdGainF");
  EXPECT_FALSE(quadro->isVisible());
  Clica("cmdGainF");
  EXPECT_TRUE(quadro->isVisible());
  EXPECT_EQ(quadro->title(), "GAIN  Aj.");
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

TEST_F(JanelaAutoTeste, IniciarRecusaFaixaSemFim) {
  Abre(TresOperacoes());
  Clica("cmdGain");
  const struct {
    const char *ate, *passo, *mensagem;
  } casos[] = {{"0", "1", "O campo \"Até\" deve ter um número positivo."},
               {"5", "-1", "O campo \"Passo\" deve ter um número positivo."}};
  for (const auto& c : casos) {
    // Forgets the previous case's message, so the count of 1 below holds for each case.
    dialogos_.Limpa();
    Digita("txtAte", QString::fromLatin1(c.ate));
    Digita("txtPasso", QString::fromLatin1(c.passo));
    dialogos_.RespondeMensagem(RespostaMsg::Ok);
    Clica("cmdINI");
    ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
    EXPECT_EQ(dialogos_.Mostrados()[0].texto, c.mensagem);
    EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Erro");
    EXPECT_EQ(dialogos_.Mostrados()[0].icone, IconeMsg::Critico);
    // A refusal leaves the frame open, which is why the next case can type again without pressing
    // "cmdGain".
    EXPECT_TRUE(Controle<QGroupBox>("fraAjustes")->isVisible());
  }
}

TEST_F(JanelaAutoTeste, TestePontualDeixaOMelhorGain) {
  Abre(TresOperacoes());
  // "Compara <MêsNeg": no month below zero from a gain of 1 on, so the
  // total decides: 6.
  Clica("optCompara5");
  Clica("cmdGain");
  Digita("txtAte", QStringLiteral("10"));
  // Both answers are queued beforehand because the whole single test runs inside the button press:
  // when Clica returns, the result message has already been answered.
  dialogos_.RespondeMensagem(RespostaMsg::Sim);  // coarse to fine
  dialogos_.RespondeMensagem(RespostaMsg::Ok);   // the result
  Clica("cmdINI");
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, "Deseja usar o teste Otimizado (mais rápido)?");
  EXPECT_EQ(dialogos_.Mostrados()[1].texto.rfind("Melhor Gain = 6\r\n", 0), 0u) << dialogos_.Mostrados()[1].texto;
  EXPECT_EQ(Controle<QLineEdit>("txtGain")->text(), "6");
  QTreeWidget* teste = Controle<QTreeWidget>("lvwMLP16");
  EXPECT_TRUE(teste->isVisible());
  EXPECT_EQ(teste->headerItem()->text(0), "Gain");
  // Even a pass from 0 to 10 by 1 tries just 11 values, so this asks for more rows than that one
  // pass would give.
  EXPECT_GT(teste->topLevelItemCount(), 12);
  EXPECT_TRUE(Controle<QWidget>("fraMLP")->isVisible());
  // Window 3 on 9 January 2025: its section and the day's entry.
  EXPECT_EQ(LeConfig(kAplicacaoTarimbaMLP, "ID", "202519"), "3.202519");
  EXPECT_EQ(Chave("ij"), "99");
  EXPECT_EQ(Chave("Pontual"), "S");
  EXPECT_EQ(Chave("Tipo"), "Gain");
  EXPECT_EQ(Chave("EstepeMax"), "10");
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

TEST_F(JanelaAutoTeste, GainTravadoAvisa) {
  // This log line locks the gain box, and the 3 in its brackets is the value the warning repeats.
  Abre(TresOperacoes("Stop Gain: LIGADO (3)\r\n"));
  ASSERT_FALSE(Controle<QLineEdit>("txtGain")->isEnabled());
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdGain");
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, "O Stop Gain está travado via estratégia em 3.");
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Advertência");
  EXPECT_FALSE(Controle<QGroupBox>("fraAjustes")->isVisible());
}

TEST_F(JanelaAutoTeste, TesteCompletoPedeOCustoEMostraOResultado) {
  Abre(TresOperacoes());
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  dialogos_.RespondeEntrada(std::string("0,5"));
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdBusca");
  EXPECT_EQ(Controle<QLineEdit>("txtCorret")->text(), "0,5");
  EXPECT_FALSE(Controle<QWidget>("fraMLP")->isVisible());
  QElapsedTimer t;
  // Unlike the single test, this one is still running when the button press returns, so events are
  // pumped until the result appears. The 30 second limit turns a stuck test into a failure instead
  // of a hang.
  t.start();
  while (!Mostrou("Resultado") && t.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(Mostrou("Resultado"));
  const auto& d = dialogos_.Mostrados();
  EXPECT_EQ(d[0].titulo, "Pergunta");
  EXPECT_EQ(d[0].botaoPadrao, 2);
  EXPECT_EQ(d[1].titulo, "Custos Operacionais");
  // Built from the boxes after the run, so it checks that the message and the boxes agree, not
  // which values win. The comparison stops before the SQN figure.
  const std::string esperado = "A melhor config encontrada para os filtros atuais é:\r\n\r\nGain = " +
                               Controle<QLineEdit>("txtGain")->text().toStdString() + "\r\nGain Aj. = " +
                               Controle<QLineEdit>("txtGainF")->text().toStdString() + "\r\nLoss = " +
                               Controle<QLineEdit>("txtLoss")->text().toStdString() + "\r\nAjuste = " +
                               Controle<QLineEdit>("txtAjuste")->text().toStdString() + "\r\n\r\nSQN médio anual de ";
  EXPECT_EQ(d[2].texto.rfind(esperado, 0), 0u) << d[2].texto;
  EXPECT_TRUE(Controle<QWidget>("fraMLP")->isVisible());
  EXPECT_EQ(Chave("ij"), "99");
  EXPECT_EQ(Chave("Pontual"), "N");
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

TEST_F(JanelaAutoTeste, BotaoDoTestePisca) {
  Abre(TresOperacoes());
  auto* b = Controle<QPushButton>("cmdBusca");
  // The handler is called directly, and no events run between the two calls, so the colours do not
  // depend on real time.
  janela_->Timer3_Timer();
  EXPECT_EQ(b->styleSheet(), "background-color: rgb(192,255,255);");
  janela_->Timer3_Timer();
  EXPECT_EQ(b->styleSheet(), "background-color: white;");
}

}  // namespace
}  // namespace qv

// The request queue's pump of the hidden communications window rests while
// the queue is empty (its tick would do nothing) and the next append wakes
// it; the switch to off-line keeps it off, appends or not, until the
// window is loaded again.
#include "feeds/janela_w.h"

#include "common/sessao.h"
#include "data/busca_solvane.h"
#include "platform/relogio.h"
#include "support/graficos_falsos.h"
#include "support/pasta_temporaria.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace qv {
namespace {

class BombaFila : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().NumJanela = 2;
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }

  // One tick of the pump, as its timer gives it.
  void Tique() {
    QTimer* t = janela_.W().TimerWW;
    ASSERT_TRUE(t->isActive());
    QTimerEvent tique(t->timerId());
    QCoreApplication::sendEvent(t, &tique);
  }
  bool Ligada() { return janela_.W().TimerWW->isActive(); }

  teste::PastaTemporaria pasta_;
  RelogioFixo relogio_;
  Solvane solvane_;
  teste::GraficosFalsos graficos_;
  JanelaOcultaW janela_{relogio_, solvane_, graficos_};
};

TEST_F(BombaFila, DescansaComAFilaVaziaEAcordaNaEntrada) {
  frmW& w = janela_.W();
  ASSERT_TRUE(Ligada());
  Tique();
  EXPECT_FALSE(Ligada()) << "an empty queue's tick leaves the pump at rest";
  w.FazFila("sem endereço");  // no "http": nothing is queued
  EXPECT_FALSE(Ligada());
  w.FazFila("http://127.0.0.1:9/cotacao.asp?papel=PETR4");
  EXPECT_TRUE(Ligada()) << "an entry wakes the pump";
  EXPECT_EQ(w.Fila().Gravados(), 1);
  EXPECT_EQ(w.Fila().Lidos(), 0);
}

TEST_F(BombaFila, DesligadaNaoAcordaAteRecarregar) {
  frmW& w = janela_.W();
  Tique();
  ASSERT_FALSE(Ligada());
  w.ParaBomba();
  w.FazFila("http://127.0.0.1:9/cotacao.asp?papel=PETR4");
  EXPECT_FALSE(Ligada()) << "off-line, an entry waits for the pump to be switched on";
  w.Recarrega();
  EXPECT_TRUE(Ligada());
}

}  // namespace
}  // namespace qv

/*
 * Drives CoordenacaoJanela with a real QWidget, a fake chart window and scripted dialogs. Tests
 * call Tique, SegundaEtapa or Descarrega directly instead of waiting for the timer. The
 * configuration carries data both ways: a tick writes the window's rectangle there and takes in a
 * requested one. Rectangles travel as text, top_left_height_width, in twips at 15 to a pixel.
 */
#include "chart/janela/coordenacao_janela_qt.h"
#include "servicos_falsos.h"

#include "app/instancias.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"
#include "margem_guardada.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace qv {
namespace {

std::string Le(std::string_view secao, std::string_view chave) { return LeConfig("Quorvex", secao, chave); }

// The chart window as the coordination sees it: a symbol, and a count of
// the temporary-layout saves and process ends asked for.
class JanelaFalsa : public JanelaCoordenada {
 public:
  // Keeps references to the caller's counters, so both ints must outlive this object.
  JanelaFalsa(int& salvamentos, int& encerramentos) : salvamentos_(salvamentos), encerramentos_(encerramentos) {}
  std::string SimboloCarregado() override { return "VALE3"; }
  std::string Titulo() override { return {}; }
  std::string DataUltimaBarra() override { return {}; }
  void AbreSimbolo(const std::string&) override {}
  void AtualizaCotacao() override {}
  void SalvaLayoutTemp() override { ++salvamentos_; }
  void AbreLayout(const std::string&) override {}
  void RodaTimerPeriodo() override {}
  void Redimensiona() override {}
  void CarregaPrimeiroPapel() override {}
  void PassoInicio(int) override {}
  void LigaTimerQM(int) override {}
  void TiqueQM() override {}
  bool TimerQMLigadoAte(int) override { return false; }
  void PreparaBotoesPaineis() override {}
  bool CarregaScript() override { return true; }
  void AjustaIntra() override {}
  void OcultaCapa() override {}
  void EncerraProcesso() override { ++encerramentos_; }

 private:
  int& salvamentos_;
  int& encerramentos_;
};

class Coordenacao : public ::testing::Test {
 protected:
  void SetUp() override {
    // The session is shared by the whole process; resetting it here and in TearDown keeps one
    // test's mode from reaching the next.
    SessaoAtual() = Sessao{};
    SessaoAtual().ModoTeste = "Teste";
    janela.setGeometry(40, 60, 400, 300);
    janela.show();
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }

  CoordenacaoJanela* Cria(int n) { return new CoordenacaoJanela(&janela, n, falsa, servicos); }

  teste::PastaTemporaria pasta;
  teste::MargemGuardada margem;  // the second stage measures the monitors
  DialogosRoteiro dialogos;
  // Built from dialogos, so it has to stay declared after it: members are initialised in
  // declaration order.
  teste::ServicosFalsos servicos{dialogos};
  QWidget janela;
  int salvamentos = 0, encerramentos = 0;
  JanelaFalsa falsa{salvamentos, encerramentos};
};

TEST_F(Coordenacao, TiquePublicaERecebeOLugarDaJanela) {
  CoordenacaoJanela* c = Cria(2);
  EXPECT_EQ(c->TimerApoio->interval(), 2000);
  EXPECT_TRUE(c->TimerApoio->isActive());
  // One tick must both mark window 2 as alive and write its frame under its number.
  c->Tique();
  EXPECT_TRUE(JanelaViva(2));
  const QRect f = janela.frameGeometry();
  EXPECT_EQ(LeTextoRetangulo(Le("JN_Janela", "2")),
            (RetanguloTwips{int(TwipsDePixels(f.top())), int(TwipsDePixels(f.left())),
                            int(TwipsDePixels(f.height())), int(TwipsDePixels(f.width()))}));

  // Divided by 15, the text asks for top 100, left 200, height 300 and width 500. The key must
  // read empty afterwards, so the request is applied once and does not pull the window back at
  // later ticks.
  GravaConfig("Quorvex", "REDIM", "2", "1500_3000_4500_7500");
  c->Tique();
  EXPECT_EQ(janela.frameGeometry().topLeft(), QPoint(200, 100));
  EXPECT_EQ(janela.frameGeometry().size(), QSize(500, 300));
  EXPECT_EQ(Le("REDIM", "2"), "");
}

// Window 1 goes back, at its second stage, to the rectangle it had when the
// last session ended, while that rectangle is on a screen.
TEST_F(Coordenacao, Janela1VoltaAoRetanguloGuardado) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // For an area starting at 0,0 this stores 600_450_6300_9300, that is top 40, left 30, height 420
  // and width 620 pixels.
  GravaConfig("Quorvex", "JN_Janela", "1",
              std::to_string((area.top() + 40) * 15) + "_" + std::to_string((area.left() + 30) * 15) + "_" +
                  std::to_string(420 * 15) + "_" + std::to_string(620 * 15));
  CoordenacaoJanela* c = Cria(1);
  janela.setGeometry(area.left(), area.top(), 300, 200);
  c->SegundaEtapa();
  const QRect f = janela.frameGeometry();
  EXPECT_EQ(f, QRect(area.left() + 30, area.top() + 40, 620, 420));

  // A rectangle left on a screen that is gone: the default place instead.
  GravaConfig("Quorvex", "JN_Janela", "1", "0_" + std::to_string((area.right() + 2000) * 15) + "_9000_9000");
  // A fresh widget starts 300 wide, so a greater width at the end shows that the default place
  // also set the size, not just the position.
  QWidget outra;
  outra.setGeometry(area.left(), area.top(), 300, 200);
  outra.show();
  auto* c2 = new CoordenacaoJanela(&outra, 1, falsa, servicos);
  c2->SegundaEtapa();
  EXPECT_TRUE(area.contains(outra.frameGeometry().center()));
  EXPECT_GT(outra.frameGeometry().width(), 300);
}

TEST_F(Coordenacao, DescargaDeJanelaFilhaPergunta) {
  CoordenacaoJanela* c = Cria(3);
  c->Tique();
  // The reply is queued before the call that asks for it. The counters are read only after the
  // Yes, so a 1 in each also proves that the No neither saved nor ended anything.
  dialogos.RespondeMensagem(RespostaMsg::Nao);
  EXPECT_FALSE(c->Descarrega());
  EXPECT_TRUE(JanelaViva(3));
  dialogos.RespondeMensagem(RespostaMsg::Sim);
  EXPECT_TRUE(c->Descarrega());
  EXPECT_EQ(salvamentos, 1);
  EXPECT_EQ(encerramentos, 1);
  EXPECT_FALSE(JanelaViva(3));
  ASSERT_EQ(dialogos.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos.Mostrados()[0].botoes, BotoesMsg::SimNao);
  EXPECT_EQ(dialogos.Mostrados()[0].icone, IconeMsg::Pergunta);
  EXPECT_FALSE(dialogos.HouveInesperado());
}

}  // namespace
}  // namespace qv

// The terms of foreign quotes against the stand-in service: a user who
// accepted them before never sees them; SIM asks, records the acceptance
// only on an exact "OK"; NÃO sends nothing.
#include "settings/frm_termo_internacional.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/sessao.h"
#include "data/busca_solvane.h"
#include "feeds/janela_w.h"
#include "platform/espera_local.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/busca_minima.h"
#include "support/graficos_falsos.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// comunicacoes is given solvane and graficos, so it is declared after them: members are built in
// order and destroyed in reverse.
class TermoInternacional : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().TokenSessao = "tok";
    SessaoAtual().URLCot[0] = true;  // the fetches' own transport
    GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", servidor.Base());
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }
  void Responde(const char* pagina, const std::string& corpo, int status = 200) {
    teste::RespostaRoteiro r;
    r.status = status;
    r.corpo = corpo;
    servidor.Responde(pagina, r);
  }
  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste servidor;
  DialogosRoteiro dialogos;
  Solvane solvane;
  teste::GraficosFalsos graficos;
  JanelaOcultaW comunicacoes{teste::RelogioDaMaquina(), solvane, graficos};
};

// A "1" inside other text is enough, as "x1y" shows. Carrega then returns false, the sign not to
// show the window, and sets Log_Google, which is cleared each round so that the first "True"
// cannot pass for the second.
TEST_F(TermoInternacional, JaAceitoNaoMostraOTermo) {
  for (const char* resposta : {"1", "x1y"}) {
    SessaoAtual().Log_Google.clear();
    Responde("/zqbrowser2.asp", resposta);
    frmTermoInternacional janela(dialogos, teste::BuscaDaMaquina());
    EXPECT_FALSE(janela.Carrega()) << resposta;
    EXPECT_EQ(SessaoAtual().Log_Google, "True");
  }
  EXPECT_EQ(servidor.ContaRequisicoes("/zqbrowser2.asp?T=tok"), 2u);
}

TEST_F(TermoInternacional, SimSoComOKExato) {
  Responde("/zqbrowser2.asp", "0");
  struct Caso {
    const char* nome;
    RespostaMsg confirma;
    std::string corpo;
    int status;
    bool aceito;
    const char* aviso;
  };
  // The body must be "OK" to the letter and the status good: lower case, a line break or a 500 all
  // end in the error notice. Declining the confirmation brings no notice, hence the nullptr.
  for (const Caso& c : {Caso{"não confirma", RespostaMsg::Nao, "OK", 200, false, nullptr},
                        Caso{"ok minúsculo", RespostaMsg::Sim, "ok", 200, false, "Um error ocorreu, tente novamente mais tarde."},
                        Caso{"OK com quebra", RespostaMsg::Sim, "OK\r\n", 200, false, "Um error ocorreu, tente novamente mais tarde."},
                        Caso{"página de erro", RespostaMsg::Sim, "OK", 500, false, "Um error ocorreu, tente novamente mais tarde."},
                        Caso{"aceito", RespostaMsg::Sim, "OK", 200, true, "ZQ Browser liberado com sucesso."}}) {
    SCOPED_TRACE(c.nome);
    SessaoAtual().Log_Google.clear();
    dialogos.Limpa();
    servidor.LimpaRequisicoes();
    Responde("/zqbrowser.asp", c.corpo, c.status);
    frmTermoInternacional janela(dialogos, teste::BuscaDaMaquina());
    ASSERT_TRUE(janela.Carrega());
    // The source text doubles the ampersand. "BM&&F" does not contain "BM&F", so this fails if the
    // label shows both.
    EXPECT_NE(janela.findChild<QLabel*>("lblInt")->text().indexOf("BM&F"), -1);
    janela.show();
    // The answer is queued before the click, because click() runs its handler at once and the
    // question is asked inside it.
    dialogos.RespondeMensagem(c.confirma);
    janela.findChild<QPushButton*>("cmdSim")->click();
    EXPECT_EQ(SessaoAtual().Log_Google == "True", c.aceito);
    EXPECT_EQ(servidor.ContaRequisicoes("/zqbrowser.asp"), c.confirma == RespostaMsg::Sim ? 1u : 0u);
    const auto& mostrados = dialogos.Mostrados();
    // The confirmation comes first and is the sole message after a No; in the other cases the
    // notice makes two.
    ASSERT_EQ(mostrados.size(), c.aviso ? 2u : 1u);
    EXPECT_EQ(mostrados[0].titulo, "Termo ZQ Browser");
    if (c.aviso) {
      EXPECT_EQ(mostrados[1].texto, c.aviso);
    }
    // A declined or failed acceptance leaves the window open, so SIM can be pressed again.
    EXPECT_EQ(janela.isVisible(), !c.aceito);
  }
  // NÃO closes and sends nothing.
  servidor.LimpaRequisicoes();
  frmTermoInternacional janela(dialogos, teste::BuscaDaMaquina());
  ASSERT_TRUE(janela.Carrega());
  janela.show();
  janela.findChild<QPushButton*>("cmdNao")->click();
  EXPECT_FALSE(janela.isVisible());
  EXPECT_EQ(servidor.ContaRequisicoes("/zqbrowser.asp"), 0u);
}

// A foreign history refused for want of the terms starts the communications
// window's terms timer; its tick offers the terms, and SIM accepts them.
// Accepted, a later tick offers nothing; a tick with no offer only stops.
TEST_F(TermoInternacional, OferecidoEAceitoPeloTiqueDoTimer) {
  Responde("/zqbrowser2.asp", "0");
  Responde("/zqbrowser.asp", "OK");
  OfertaTermoQt oferta(dialogos, teste::BuscaDaMaquina());
  dialogos.RespondeMensagem(RespostaMsg::Sim);
  bool mostrada = false;
  QTimer clique;
  // The offered window is modal and holds its caller in an event loop until it closes. This timer
  // still fires there every 20 ms and presses SIM; without it the wait below would never get past
  // the window. The cast skips ticks with no modal window or another kind of one.
  QObject::connect(&clique, &QTimer::timeout, [&] {
    auto* janela = qobject_cast<frmTermoInternacional*>(QApplication::activeModalWidget());
    if (!janela) return;
    mostrada = true;
    janela->findChild<QPushButton*>("cmdSim")->click();
  });
  clique.start(20);
  frmW& w = comunicacoes.W();
  w.PedeTermo(&oferta);
  EXPECT_TRUE(w.TimerTermo->isActive());
  // Waits at most 300 times 10 ms, about three seconds, and stops as soon as the acceptance is
  // recorded.
  for (int i = 0; i < 300 && SessaoAtual().Log_Google != "True"; ++i) EsperaComEventos(10);
  EXPECT_TRUE(mostrada);
  EXPECT_EQ(SessaoAtual().Log_Google, "True");
  EXPECT_FALSE(w.TimerTermo->isActive());
  EXPECT_EQ(servidor.ContaRequisicoes("/zqbrowser.asp?T=tok"), 1u);

  servidor.LimpaRequisicoes();
  mostrada = false;
  w.PedeTermo(&oferta);
  // The wait must outlast TimerTermo's interval, or the checks would run before the tick. With
  // Log_Google already "True", that tick must not even ask the service.
  EsperaComEventos(500);
  EXPECT_FALSE(mostrada);
  EXPECT_TRUE(servidor.Requisicoes().empty());
  w.PedeTermo(nullptr);
  EsperaComEventos(500);
  EXPECT_FALSE(w.TimerTermo->isActive());
}

TEST_F(TermoInternacional, TextoComOsEComercialDobrados) {
  const std::string t = TextoTermoInternacional("https://provedor.example");
  EXPECT_NE(t.find("Bovespa e BM&&F no Brasil"), std::string::npos);
  // The base address is given without a final slash; the text adds "/googlefinance/disclaimer/" to
  // it.
  EXPECT_NE(t.find("* Google Finance, solução gratuita\r\nDisclaimer: https://provedor.example/googlefinance/disclaimer/\r\n\r\n"),
            std::string::npos);
  EXPECT_TRUE(t.ends_with("Você entendeu e concorda com estes termos?"));
}

}  // namespace
}  // namespace qv

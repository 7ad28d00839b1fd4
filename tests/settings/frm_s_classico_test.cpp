// The classic-feed poller against the stand-in feed host: it asks for the
// subscribed symbols with the session's token, writes the records where the
// live-quote timers read them, keeps chart window 1's timer fast, waits for
// a slow reply instead of cutting it, and an unusable reply leaves the
// records it found before.
#include "settings/frm_s_classico.h"

#include <gtest/gtest.h>

#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/espera_eventos.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// Stands in for the chart window's timer and notes what the poller does to it. It starts off, at
// 10000 ms, so the first tick has to turn it on; ligacoes then tells a new start from a timer left
// alone.
struct TimerQMNotado : TimerQMDaJanela {
  bool LigadoAte(int ms) const override { return ligado && intervalo <= ms; }
  void Liga(int ms) override {
    ligado = true;
    intervalo = ms;
    ++ligacoes;
  }
  bool ligado = false;
  int intervalo = 10000, ligacoes = 0;
};

// SessaoAtual() outlives a test, so it is reset before and after each one. The members are built
// before SetUp runs, so servidor.Base() is ready when the address is stored.
class PollerClassico : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().TokenSessao = "tok";
    GravaConfig("Quorvex", "Servidores", "SiteClassico", servidor.Base());
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }
  void Responde(const std::string& corpo, int status = 200, int atrasoMs = 0) {
    teste::RespostaRoteiro r;
    r.status = status;
    r.corpo = corpo;
    r.atrasoMs = atrasoMs;
    servidor.Responde("/classico/", r);
  }

  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste servidor;
  TimerQMNotado timerQM;
  // Fixed at 01:30 on 19/12/2026, which gives the day key 20261219 and the 5400 seconds at the end
  // of NoNCOT.
  const RelogioFixo relogio{DataHora{2026, 12, 19, 1, 30, 0, 0}};
};

TEST_F(PollerClassico, PedeOsAssinadosEGravaOsRegistros) {
  frmSClassico poller(timerQM, relogio);
  // Nothing subscribed: nothing asked, the timer kept fast all the same.
  poller.Timer1_Timer();
  EXPECT_FALSE(servidor.EsperaRequisicoes(1, 300));
  EXPECT_EQ(timerQM.intervalo, 1000);

  GravaConfig("Quorvex", "GrafAbertPapel", "1", "PETR4");
  GravaConfig("Quorvex", "GrafAbertPapel", "Rbt2", "PETR4$");
  GravaConfig("Quorvex", "GrafAbertPapel", "3", "VALE3");
  Responde("#ZQ#\r\nA_B_PETR4_3512_m40_3500_3550_3490_100_7_351200_$#8+?!|A_B_VALE3_7010_1_2_3_4_5_6_7_!!!!!!|@ZQ@\r\n");
  poller.Timer1_Timer();
  // The reply arrives through the event loop, so the test has to wait. VALE3 is the reply's last
  // record; once it is stored, the others can be checked.
  ASSERT_TRUE(teste::AguardaEventos([] { return !LeConfig("Quorvex", "Feeder", "VALE3").empty(); }));
  EXPECT_EQ(LeConfig("Quorvex", "Feeder", "PETR4"), "PETR4-3512-m40-3500-3550-3490-100-7-351200-03/02/2023 10:30:00");
  EXPECT_EQ(LeConfig("ZQCot", "ZQCot", "NoNCOT"), "2026121905400");
  EXPECT_EQ(LeConfig("Quorvex", "ClassicoOK", "20261219"), "OK");
  const auto pedidos = servidor.Requisicoes();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].caminho + "?" + pedidos[0].consulta, "/classico/?T=tok&P=PETR4-VALE3-");
  EXPECT_TRUE(pedidos[0].alvoAbsoluto);
  EXPECT_EQ(timerQM.ligacoes, 1) << "a timer already fast enough is left alone";
}

TEST_F(PollerClassico, RespostaLentaNaoECortadaERuimNaoApaga) {
  GravaConfig("Quorvex", "GrafAbertPapel", "1", "PETR4");
  GravaConfig("Quorvex", "Feeder", "PETR4", "anterior");
  frmSClassico poller(timerQM, relogio);
  Responde("#ZQ#\r\nA_B_PETR4_1_!!!!!!|@ZQ@\r\n", 200, 2500);
  poller.Timer1_Timer();
  ASSERT_TRUE(teste::AguardaEventos([&] { return !servidor.Requisicoes().empty(); }, 3000));
  // These ticks fall while the reply, held back for 2500 ms, is still pending. A poller that asked
  // again on a tick would show more than one request below.
  for (int i = 0; i < 3; ++i) poller.Timer1_Timer();
  ASSERT_TRUE(teste::AguardaEventos([] { return LeConfig("Quorvex", "Feeder", "PETR4") != "anterior"; }, 5000));
  EXPECT_EQ(servidor.Requisicoes().size(), 1u) << "ticks during the exchange wait for it";
  EXPECT_EQ(LeConfig("Quorvex", "Feeder", "PETR4"), "PETR4-1-00/00/2000 00:00:00");

  // Each reply fails in its own way: an error status, a record without the end mark, an empty
  // body. The cut one carries the value 9, so a write from it would show.
  for (const auto& [corpo, status] : std::vector<std::pair<std::string, int>>{
           {"<html>erro</html>", 500}, {"#ZQ#\r\nA_B_PETR4_9_!!!!!!|", 200}, {"", 200}}) {
    SCOPED_TRACE(corpo);
    Responde(corpo, status);
    servidor.LimpaRequisicoes();
    poller.Timer1_Timer();
    ASSERT_TRUE(teste::AguardaEventos([&] { return !servidor.Requisicoes().empty(); }, 3000));
    // Nothing should change, so there is no condition to wait for: the false predicate just runs
    // events for 200 ms while the poller handles the reply. The next round also needs it idle
    // again, or its tick would send no request.
    teste::AguardaEventos([] { return false; }, 200);
    EXPECT_EQ(LeConfig("Quorvex", "Feeder", "PETR4"), "PETR4-1-00/00/2000 00:00:00");
  }
}

}  // namespace
}  // namespace qv

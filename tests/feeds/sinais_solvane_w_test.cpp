/*
 * Drives two timer-based pollers against a scripted local web server, with a clock that moves when
 * a test sets it. A tick sends a real request; the reply comes back through the event loop and
 * ends up in the signal table and its cached copy, or in a .slv file. Because replies arrive
 * later, the tests wait on conditions instead of reading results right after a tick. Session and
 * configuration are shared by the process, so the session is reset and the server's address is
 * stored before the first tick.
 */
#include "feeds/sinais_solvane_w.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/base64.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "data/busca_solvane.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"
#include "common/grafico_consultado_falso.h"
#include "data/pega_url.h"
#include "support/busca_minima.h"
#include "support/espera_eventos.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

using teste::RespostaRoteiro;

// Runs the window events (the client connects and reads in them) until the
// server has seen n requests or the time is up.
bool SswPedidos(teste::ServidorWebTeste& srv, size_t n, int ms) {
  return teste::AguardaEventos([&] { return srv.Requisicoes().size() >= n; }, ms);
}

// A delay above 0 makes the server hold the reply, which is how a stuck download is played.
RespostaRoteiro SswCorpo(std::string corpo, int atraso = 0) {
  RespostaRoteiro r;
  r.corpo = std::move(corpo);
  r.atrasoMs = atraso;
  r.http10 = true;
  return r;
}

class SinaisVXWTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().TokenSessao = "TK";
    // The port is known by now because srv_ is built before SetUp runs; the first tick needs this
    // entry to find the server.
    GravaConfig(kAplicacao, kSecaoServidores, "HostAluguel", "127.0.0.1:" + std::to_string(srv_.Porta()));
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }
  teste::PastaTemporaria pasta_;
  teste::ServidorWebTeste srv_;
  // Must stay above w_: members are built in order of declaration and w_ is constructed from this
  // clock.
  RelogioFixo relogio_{DataHora{2024, 12, 19, 10, 0, 0, 0}};
  SinaisVXW w_{relogio_};
};

TEST_F(SinaisVXWTeste, BaixaGuardaUmSegundoEMonta) {
  const std::string texto = "20241219#C_1|Z24_A:1280000;202412190930_B:1275000;202412191100$";
  srv_.Responde("/sinais/", SswCorpo("@VXCD@" + CodificaB64Prop(texto)));
  w_.TimerVXCD_Timer();
  // Waits for the table, not for the request, since the server sees the request before the reply
  // has been parsed.
  ASSERT_TRUE(teste::AguardaEventos([&] { return !w_.Sinais().TabSinaisVX[1][0].empty(); }, 10000));
  const auto pedidos = srv_.Requisicoes();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].consulta, "T=TK");
  EXPECT_EQ(w_.Sinais().TabSinaisVX[1], (LinhaSinaisVX{"Z24", "1280000", "202412190930", "1275000", "202412191100"}));
  // The cache: fresh until the second after the download.
  EXPECT_EQ(LeConfig(kAplicacao, "DCXV", "H"), "2024121936001");
  // The text is stored encoded. The stamp beside it is the date followed by the second of the day
  // plus one: 10:00:00 is 36000, hence 36001.
  EXPECT_EQ(DecodificaB64Prop(LeConfig(kAplicacao, "DCXV", "T")), texto);
  // Second 36001 equals the stamp, and the limit itself still counts as fresh.
  relogio_.Define({2024, 12, 19, 10, 0, 1, 0});
  w_.TimerVXCD_Timer();
  EXPECT_FALSE(SswPedidos(srv_, 2, 300)) << "a fresh cache asks nothing";

  // Stale: asked again; a reply without the marker changes neither the
  // cache nor the table.
  srv_.Responde("/sinais/", SswCorpo("Erro"));
  // Second 36003 is past 36001, so this tick has to download again.
  relogio_.Define({2024, 12, 19, 10, 0, 3, 0});
  w_.TimerVXCD_Timer();
  ASSERT_TRUE(SswPedidos(srv_, 2, 5000));
  // The condition never holds, so events run for the full 300 ms and the markerless reply has time
  // to be handled before its lack of effect is checked.
  teste::AguardaEventos([] { return false; }, 300);
  EXPECT_EQ(LeConfig(kAplicacao, "DCXV", "H"), "2024121936001");
  EXPECT_EQ(w_.Sinais().TabSinaisVX[1][0], "Z24");
}

TEST_F(SinaisVXWTeste, DownloadPresoEAbandonadoNoQuartoTique) {
  srv_.Responde("/sinais/", SswCorpo("@VXCD@x", 60000));
  w_.TimerVXCD_Timer();
  ASSERT_TRUE(SswPedidos(srv_, 1, 5000));
  // The first tick started the download; these three count the wait in TagVXCD and send nothing.
  // The next one gives up, clears the count and asks again.
  for (int i = 0; i < 3; ++i) w_.TimerVXCD_Timer();
  EXPECT_EQ(w_.TagVXCD, "C");
  EXPECT_FALSE(SswPedidos(srv_, 2, 200));
  w_.TimerVXCD_Timer();
  EXPECT_TRUE(SswPedidos(srv_, 2, 5000)) << "the fourth tick asks again";
  EXPECT_EQ(w_.TagVXCD, "");
  srv_.LiberaAtrasos();
}

TEST(SolvaneWTeste, DezMinutosDePerguntasEUmaLinhaGravada) {
  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste srv;
  SessaoAtual() = Sessao{};
  SessaoAtual().ModoInternet[0] = 2;
  SessaoAtual().TokenSessao = "TK";
  GravaConfig(kAplicacao, kSecaoServidores, "SiteServicoPadrao", srv.Base());
  const std::filesystem::path dados = std::filesystem::path(pasta.PastaPrograma()) / "dados";
  std::filesystem::create_directories(dados);
  RelogioFixo relogio{DataHora{2023, 1, 2, 10, 0, 0, 0}};
  teste::BuscaMinima programa;
  const ServicosBusca busca{programa, relogio};
  Registro registro;
  Solvane solvane(&registro);
  teste::GraficoConsultadoFalso grafico{"WINJ13"};
  SolvaneW w(relogio, solvane, dados.string());
  // solvane was given just the registry, so the poller has to be registered before BuscaSolvane
  // can wake its timer.
  registro.Registra<PollSolvane>(w);
  // Nothing is asked before BuscaSolvane switches the poll on, and the
  // timer rests meanwhile; the switch wakes it.
  w.TimerSlv_Timer();
  EXPECT_FALSE(SswPedidos(srv, 1, 200));
  EXPECT_FALSE(w.TimerSlv->isActive());
  solvane.BuscaSolvane(busca, 5, "V; PRECO", "202301021058", grafico);
  ASSERT_TRUE(solvane.TimerSlvAtivo());
  EXPECT_TRUE(w.TimerSlv->isActive());
  // Drops what the server has seen so far, so the counts below start at zero.
  srv.LimpaRequisicoes();

  // A data answer is held; the blank one after it commits it.
  srv.RespondeSequencia("/login/solvane.asp", {SswCorpo("@ZUZ@a_b-c"), SswCorpo("@ZUZ@ ")});
  w.TimerSlv_Timer();
  ASSERT_TRUE(teste::AguardaEventos([&] { return solvane.DadosSolvane() == "a|b_c"; }, 5000));
  const auto pedidos = srv.Requisicoes();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].caminho, "/login/solvane.asp");
  // The value of V is left open: the start of the query and the G parameter are matched
  // separately.
  EXPECT_EQ(pedidos[0].consulta.rfind("T=TK&V=", 0), 0u) << pedidos[0].consulta;
  EXPECT_NE(pedidos[0].consulta.find("&G=1"), std::string::npos);
  relogio.Define({2023, 1, 2, 10, 9, 59, 0});  // 599 s: still asking
  w.TimerSlv_Timer();
  ASSERT_TRUE(teste::AguardaEventos([&] { return solvane.DadosSolvane().empty(); }, 5000));
  // The held data becoming empty is the sign that the line was written. The file name J13 comes
  // from the chart's WINJ13.
  std::ifstream f(dados / "J13.slv", std::ios::binary);
  std::stringstream linhas;
  linhas << f.rdbuf();
  EXPECT_EQ(linhas.str(), "a|b_c\r\n");

  // After ten minutes the poll ends.
  relogio.Define({2023, 1, 2, 10, 10, 1, 0});
  w.TimerSlv_Timer();
  EXPECT_FALSE(solvane.TimerSlvAtivo());
  EXPECT_FALSE(w.TimerSlv->isActive());
  // Two requests have been seen; a third would mean that the tick at 601 s still asked.
  EXPECT_FALSE(SswPedidos(srv, 3, 200));
  SessaoAtual() = Sessao{};
}

}  // namespace
}  // namespace qv

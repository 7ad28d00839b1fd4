/*
 * Runs the Solvane lookup against a local web server and a clock moved by hand. BuscaSolvane
 * answers at once from the text already held and notes which contract is wanted, while Tick alone
 * goes to the network, so the tests call the first, then Tick, then the first again. Two texts
 * feed the answers: the contract's own, kept in a file, and the day's data, merged in only when it
 * names that contract. An empty answer means the request does not apply, and "0" means that
 * nothing matched.
 */
#include "data/busca_solvane.h"

#include <gtest/gtest.h>

#include <string>

#include "common/arquivo_texto.h"
#include "common/grafico_consultado_falso.h"
#include "common/sessao.h"
#include "data/pega_url.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"
#include "support/busca_minima.h"

namespace qv {
namespace {

using teste::ServidorWebTeste;

teste::RespostaRoteiro Resposta(std::string corpo) {
  teste::RespostaRoteiro r;
  r.corpo = std::move(corpo);
  return r;
}

class SolvaneTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    // The session is global to the process, so it is reset here and again in TearDown; otherwise
    // one test's settings would reach the next.
    SessaoAtual() = Sessao{};
    SessaoAtual().ModoInternet[0] = 2;
    SessaoAtual().TokenSessao = "tk";
    GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", servidor_.Base());
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }

  teste::PastaTemporaria pasta_;
  RelogioFixo relogio_;
  teste::BuscaMinima programa_;
  // Built from programa_ and relogio_, so it has to stay declared after both.
  const ServicosBusca busca_{programa_, relogio_};
  ServidorWebTeste servidor_;
  Solvane solvane_;
  teste::GraficoConsultadoFalso grafico_{"WINJ13"};
  // An alias into grafico_, so assigning to it changes the chart's symbol for the next
  // BuscaSolvane. It must be declared after grafico_.
  std::string& simbolo_ = grafico_.simbolo;
};

// None of these symbols registers a contract, so the Tick that follows has nothing to fetch.
TEST_F(SolvaneTeste, ForaDosContratosDoIndiceNadaSeBusca) {
  for (std::string s : {"PETR4", "WINFUT", "INDX1A", ""}) {
    simbolo_ = s;
    EXPECT_EQ(solvane_.BuscaSolvane(busca_, 5, "C; PRECO", "202301021058", grafico_), "") << s;
  }
  solvane_.Tick(busca_);
  EXPECT_EQ(servidor_.Requisicoes().size(), 0u);
}

// A record reads minute, interval, side (1 for V, 0 for C) and value: 202301021101_5_1_PR12345 is
// a sell at 11:01 on the 5-minute chart at 12345.
TEST_F(SolvaneTeste, TimerBuscaContratoEDiaEOPorBarraSoLe) {
  // Contract page: a sell at 11:01 for the 5-minute interval.
  servidor_.Responde("/slv/", Resposta("cab;202301021101_5_1_PR12345;202301021000_5_0_DA;"));
  // Day page: header, mark, data in the service's spelling ("-" for "_").
  servidor_.Responde("/login/solvane.asp",
                     Resposta(std::string("cabecalho") + std::string(kMarcaSolvane) + "x-J13-202301021103-5-0-PR54321;"));

  EXPECT_EQ(solvane_.BuscaSolvane(busca_, 5, "V; PRECO", "202301021058", grafico_), "0") << "nothing fetched yet";
  EXPECT_TRUE(solvane_.TimerSlvAtivo());
  EXPECT_EQ(solvane_.TagTimerSlv(), "20230102000000036000");
  EXPECT_EQ(servidor_.Requisicoes().size(), 0u) << "the bar never waits for the network";

  solvane_.Tick(busca_);
  ASSERT_EQ(servidor_.ContaRequisicoes("/slv/?S=J13"), 1u);
  EXPECT_EQ(servidor_.ContaRequisicoes("/login/solvane.asp"), 1u);
  // Only what follows the mark is kept, so "cabecalho" is gone.
  EXPECT_EQ(solvane_.DadosSolvane(), "x_J13_202301021103_5_0_PR54321;");

  // 10:58 + 5 minutes looks at 10:58, 10:59, 11:00, 11:01, 11:02.
  EXPECT_EQ(solvane_.BuscaSolvane(busca_, 5, "v; preco", "202301021058", grafico_), "12345");
  // The window is 09:58 to 10:02, and DATA gives the minute of the record found, 10:00, not that
  // of the bar.
  EXPECT_EQ(solvane_.BuscaSolvane(busca_, 5, "C;DATA", "202301020958", grafico_), "202301021000");
  EXPECT_EQ(solvane_.BuscaSolvane(busca_, 5, "S;OUTRO", "202301021058", grafico_), "0");
  EXPECT_EQ(solvane_.BuscaSolvane(busca_, 5, "V; PRECO", "202301021050", grafico_), "0") << "10:50-10:54";
  // The window 11:00 to 11:04 also holds the sell of 11:01, but the side differs, so the buy of
  // 11:03 answers.
  EXPECT_EQ(solvane_.BuscaSolvane(busca_, 5, "C; PRECO", "202301021100", grafico_), "54321") << "from the day's data";
  EXPECT_EQ(solvane_.BuscaSolvane(busca_, 15, "V; PRECO", "202301021058", grafico_), "0") << "another interval";
  EXPECT_EQ(solvane_.BuscaSolvane(busca_, 0, "V; PRECO", "202301021058", grafico_), "");

  // The contract file keeps the merged text; the page is not asked again.
  EXPECT_EQ(LeTexto(Solvane::ArquivoContrato("J13")), solvane_.TextoSolvane());
  // The clock has not been moved since the first Tick: a good day page is asked for again on the
  // next Tick, with no wait.
  solvane_.Tick(busca_);
  EXPECT_EQ(servidor_.ContaRequisicoes("/slv/"), 1u);
  EXPECT_EQ(servidor_.ContaRequisicoes("/login/solvane.asp"), 2u) << "the day page is refreshed";

  // Ten minutes without a bar: the timer switches itself off.
  relogio_.Avanca(601 * 1000);
  // The Tick that finds the time limit passed must not fetch either, so the count below stays at
  // 2.
  solvane_.Tick(busca_);
  EXPECT_FALSE(solvane_.TimerSlvAtivo());
  EXPECT_EQ(servidor_.ContaRequisicoes("/login/solvane.asp"), 2u);
}

TEST_F(SolvaneTeste, TrocaDeContratoEDiaDeOutroContrato) {
  GravaTexto(pasta_.PastaPrograma() + "/dados/J13.slv", "");  // folder may be missing
  servidor_.Responde("/slv/", Resposta("202301021000_1_0_PR11111"));
  servidor_.Responde("/login/solvane.asp", Resposta(std::string(kMarcaSolvane) + "y-K13-202301021000-1-0-PR99999"));

  simbolo_ = "INDK13";
  // The result is ignored; the call is needed because it tells Tick which contract to fetch.
  solvane_.BuscaSolvane(busca_, 1, "C;PRECO", "202301021000", grafico_);
  solvane_.Tick(busca_);
  // Both texts have a buy at 10:00 for this interval, 11111 from the contract page and 99999 from
  // the day; the contract's own record wins.
  EXPECT_EQ(solvane_.BuscaSolvane(busca_, 1, "C;PRECO", "202301021000", grafico_), "11111");
  std::string texto = solvane_.TextoSolvane();
  EXPECT_NE(texto.find("K13"), std::string::npos) << "the day names this contract: merged";

  // Chart window 1 moves to J13: its file is read, the day's K13 data stays out.
  GravaTexto(Solvane::ArquivoContrato("J13"), "202301021000_1_0_PR22222");
  simbolo_ = "WINJ13";
  // No Tick runs after the change of symbol, so this value can only come from the file.
  EXPECT_EQ(solvane_.BuscaSolvane(busca_, 1, "C;PRECO", "202301021000", grafico_), "22222");
  EXPECT_EQ(solvane_.TextoSolvane(), "202301021000_1_0_PR22222");
  EXPECT_EQ(servidor_.ContaRequisicoes("/slv/?S=J13"), 0u);
}

// A page without the mark counts as no answer. The retry is held back at 30 seconds and goes out
// at 61, and the day's data stays empty throughout.
TEST_F(SolvaneTeste, DiaSemRespostaEsperaUmMinuto) {
  servidor_.Responde("/slv/", Resposta("c"));
  servidor_.Responde("/login/solvane.asp", Resposta("sem marca"));
  solvane_.BuscaSolvane(busca_, 5, "C;PRECO", "202301021000", grafico_);
  solvane_.Tick(busca_);
  relogio_.Avanca(30 * 1000);
  solvane_.Tick(busca_);
  EXPECT_EQ(servidor_.ContaRequisicoes("/login/solvane.asp"), 1u);
  relogio_.Avanca(31 * 1000);
  solvane_.Tick(busca_);
  EXPECT_EQ(servidor_.ContaRequisicoes("/login/solvane.asp"), 2u);
  EXPECT_EQ(solvane_.DadosSolvane(), "");
}

}  // namespace
}  // namespace qv

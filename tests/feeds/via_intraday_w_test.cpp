/*
 * Runs ViaIntradayW against a local web server, under a fixed clock and with a lamp that records
 * its colour. A test presets Resposta, starts a download with FazWIntra, runs events until Aberto
 * turns false, and then checks what became of Resposta, HoraResposta, the lamp or the logged
 * error. The preset matters: it decides whether a reply is stored or dropped, and its survival
 * shows that nothing was written.
 */
#include "feeds/via_intraday_w.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/carga/atualiza_cotacao.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/espera_eventos.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

using teste::RespostaRoteiro;

// Keeps the last colour set; an empty cor means that neither method was called.
struct ViwLampada : LampadaConexao {
  void Verde() override { cor = "verde"; }
  void Vermelha() override { cor = "vermelha"; }
  std::string cor;
};

RespostaRoteiro ViwCorpo(std::string corpo) {
  RespostaRoteiro r;
  r.corpo = std::move(corpo);
  return r;
}

class ViaIntradayWTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    // The session is shared by the whole process, so it is reset before and after each test.
    // Window 2 gives the "Erro-Intra-2" key read in the failure test.
    SessaoAtual() = Sessao{};
    SessaoAtual().NumJanela = 2;
    via_.Resposta() = "AGUARDAR-20230102100000";
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }
  // Starts the download and waits for its end.
  void Baixa(const std::string& caminho, const std::string& simbolo) { Baixa(caminho, simbolo, via_); }
  // A timeout fails the test but only leaves this helper; the caller's next lines still run.
  void Baixa(const std::string& caminho, const std::string& simbolo, ViaIntradayW& via) {
    via.FazWIntra(srv_.Base() + caminho, simbolo);
    ASSERT_TRUE(teste::AguardaEventos([&] { return !via.Aberto(); }, 10000));
  }

  teste::PastaTemporaria pasta_;
  teste::ServidorWebTeste srv_;
  RelogioFixo relogio_;
  ViwLampada lampada_;
  // Declared last because it takes the clock and the lamp: it is built after them and destroyed
  // before them.
  ViaIntradayW via_{relogio_, &lampada_};
};

TEST_F(ViaIntradayWTeste, RespostasDoSoqueteIntraday) {
  const std::string r1 = "20160315-1001-100-102-99-101-10-2-1010";
  struct Caso {
    const char* nome;
    std::string corpo, simbolo, antes, resp;
    bool marcaHora;
  };
  const std::vector<Caso> casos = {
      {"one record", "@" + r1, "PETR4", "AGUARDAR-x", "@" + r1, true},
      {"no record", "Sem cotacoes", "PETR4", "AGUARDAR-x", "", true},
      {"a zero price drops that record", "@" + r1 + "@20160315-1002-0-0-0-0-1-1-1", "PETR4", "AGUARDAR-x", "@" + r1,
       true},
      {"an index keeps it", "@20160315-1002-0-0-0-0-1-1-1", "IBOV", "AGUARDAR-x", "@20160315-1002-0-0-0-0-1-1-1",
       true},
      {"the quote-history window asked to drop it", "@" + r1, "PETR4", "PULA", "", false},
  };
  // A server error page, whatever it holds, leaves nothing pending.
  RespostaRoteiro erro = ViwCorpo("@" + r1);
  // The body holds a valid record, so only the status can explain the emptied Resposta.
  erro.status = 500;
  srv_.Responde("/e.asp", erro);
  Baixa("/e.asp?papel=PETR4", "PETR4");
  EXPECT_EQ(via_.Resposta(), "");
  for (const Caso& c : casos) {
    srv_.Responde("/i.asp", ViwCorpo(c.corpo));
    // A new object per case, so an hour stamped by an earlier case can't satisfy this one.
    ViaIntradayW via{relogio_, &lampada_};
    via.Resposta() = c.antes;
    Baixa("/i.asp?papel=" + c.simbolo, c.simbolo, via);
    EXPECT_EQ(via.Resposta(), c.resp) << c.nome;
    // The stamp is the date followed by six digits of seconds since midnight: 10:00:00 is 10 *
    // 3600 = 036000.
    EXPECT_EQ(via.HoraResposta() == 20230102036000.0, c.marcaHora) << c.nome << " " << via.HoraResposta();
  }
}

TEST_F(ViaIntradayWTeste, FechadoNoMeioNadaChegaAResposta) {
  // The history download closes the socket while the reply is on its way.
  RespostaRoteiro lenta = ViwCorpo("@20160315-1001-1-1-1-1-1-1-1");
  lenta.atrasoMs = 600;
  srv_.Responde("/i.asp", lenta);
  // A handled reply would turn this into "", as the table's last case shows.
  via_.Resposta() = "PULA";
  via_.FazWIntra(srv_.Base() + "/i.asp?papel=PETR4", "PETR4");
  // Closing before the request arrives would not test a reply under way.
  ASSERT_TRUE(teste::AguardaEventos([&] { return srv_.ContaRequisicoes("/i.asp") > 0; }, 5000));
  via_.FechaWIntra();
  EXPECT_FALSE(via_.Aberto());
  // Past the reply's time, nothing of it arrived.
  teste::AguardaEventos([] { return false; }, 1200);
  EXPECT_EQ(via_.Resposta(), "PULA");
  EXPECT_EQ(via_.HoraResposta(), 0);
  EXPECT_EQ(lampada_.cor, "");
}

TEST_F(ViaIntradayWTeste, RedirecionamentoSegueEUmLacoPara) {
  srv_.Responde("/cotacoes/qm.asp", ViwCorpo("ver intraday.asp em " + srv_.Base() + "/dados/intraday.asp?papel=petr4"));
  srv_.Responde("/dados/intraday.asp", ViwCorpo("@20160315-1001-1-1-1-1-1-1-1"));
  Baixa("/cotacoes/qm.asp?papel=PETR4", "PETR4");
  EXPECT_EQ(via_.Resposta(), "@20160315-1001-1-1-1-1-1-1-1");
  // Lower case, so it came from the redirect's address and not from the "PETR4" passed in.
  EXPECT_EQ(via_.Hosts().simbolo, "petr4");
  EXPECT_EQ(via_.Hosts().prefixo[1], "127.0.0.1:");

  via_.Resposta() = "AGUARDAR-x";
  srv_.Responde("/dados/intraday.asp", ViwCorpo(srv_.Base() + "/dados/intraday.asp?papel=petr4&de=novo"));
  // The first half already requested this page once.
  srv_.LimpaRequisicoes();
  Baixa("/cotacoes/qm.asp?papel=PETR4", "PETR4");
  // The opening request goes to qm.asp, so this counts redirects alone.
  EXPECT_EQ(srv_.ContaRequisicoes("/dados/intraday.asp"), static_cast<size_t>(ViaIntradayW::kMaximoRedirecionamentos));
  EXPECT_EQ(via_.Resposta(), "AGUARDAR-x") << "the wait marker stays; the live update's minute rule takes over";
}

TEST_F(ViaIntradayWTeste, FalhaRegistraNaJanelaEAcendeVermelho) {
  teste::ServidorWebTeste fora;
  // Taken while the server runs, then stopped: a well-formed address where nobody answers.
  const std::string base = fora.Base();
  fora.Para();
  via_.FazWIntra(base + "/i.asp?papel=PETR4", "PETR4");
  ASSERT_TRUE(teste::AguardaEventos([&] { return !via_.Aberto(); }, 10000));
  // rfind from 0 is a prefix test; the message after the time is not checked.
  EXPECT_EQ(LeConfig("ApoioZQ-0", "Erro", "Erro-Intra-2").rfind("02/01/2023 10:00:00 ", 0), 0u);
  EXPECT_EQ(lampada_.cor, "vermelha");
  EXPECT_EQ(via_.Resposta(), "AGUARDAR-20230102100000") << "the wait marker is left alone";
}

}  // namespace
}  // namespace qv

#include "data/pega_url.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/embaralha.h"
#include "common/sessao.h"
#include "data/cache_respostas.h"
#include "feeds/fila_pedidos.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"
#include "support/busca_minima.h"
#include "support/espera_eventos.h"

namespace qv {
namespace {

using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

teste::RespostaRoteiro Resposta(int status, std::string corpo) {
  teste::RespostaRoteiro r;
  r.status = status;
  r.corpo = std::move(corpo);
  return r;
}

// The program's request queue behind the fetches, as the menus hand it over.
struct PegaBuscaComFila : teste::BuscaMinima {
  void FazFila(const std::string& url, const Relogio&) override { fila.FazFila(url); }
  FilaPedidos fila{teste::RelogioDaMaquina(), nullptr};
};

class PegaURLTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().ModoInternet[0] = 2;
    GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", servico_.Base());
    GravaConfig("Quorvex", "Servidores", "SiteServico2", segundo_.Base());
  }
  void TearDown() override {
    SessaoAtual() = Sessao{};
    DefineTemposPegaURL({});
  }

  teste::PastaTemporaria pasta_;
  ServidorWebTeste servico_, segundo_;
  DialogosRoteiro dialogos_;
  PegaBuscaComFila programa_;
  const ServicosBusca busca_{programa_, teste::RelogioDaMaquina()};
};

// The windows above as far as a fetch needs them: nothing to take
// off-line, no feeder, the test's dialogs.
struct ProgramaMinimo : ProgramaDaBusca {
  explicit ProgramaMinimo(Dialogos& d) : dialogos(d) {}
  void ConectarJanela1() override {}
  void FechaFeeder() override {}
  bool NovoLogin() override { return false; }
  Dialogos& Caixas() override { return dialogos; }
  void FazFila(const std::string&, const Relogio&) override {}
  Dialogos& dialogos;
};

TEST_F(PegaURLTeste, HistoricoAlternaEntreOsDoisServidores) {
  GravaConfig("Quorvex", "Pref", "NetAntiga5", "1");  // every request fetched
  servico_.Responde("/cotacoes/cotacaoV6.asp", Resposta(200, "do servico"));
  segundo_.Responde("/cotacoes/cotacaoV6.asp", Resposta(200, "do segundo"));
  std::string url = servico_.Base() + "/cotacoes/cotacaoV6.asp?s=PETR4&uc=1";

  EXPECT_EQ(PegaURL(busca_, url), "do servico");
  EXPECT_EQ(PegaURL(busca_, url), "do segundo");
  EXPECT_EQ(PegaURL(busca_, url), "do servico");
  EXPECT_EQ(PegaURL(busca_, servico_.Base() + "/cativov6.asp?s=X"), "");  // 404 on the second host
  EXPECT_EQ(segundo_.ContaRequisicoes("/cativov6.asp"), 1u);

  // A quote URL on another host is not alternated and leaves the turn alone.
  EXPECT_EQ(PegaURL(busca_, segundo_.Base() + "/cotacoes/cotacaoV6.asp?s=A"), "do segundo");
  EXPECT_EQ(PegaURL(busca_, url), "do servico");
  EXPECT_EQ(servico_.ContaRequisicoes("/cotacoes/cotacaoV6.asp"), 3u);
  EXPECT_EQ(ListaConfig("ApoioZQ-1", "Fila").size(), 0u) << "nothing queued";
}

TEST_F(PegaURLTeste, CabecaRepetidaRespondeDoCacheEEnfileira) {
  servico_.RespondeSequencia("/ticker.asp", {Resposta(200, "fita 1"), Resposta(200, "fita 2")});
  std::string url = servico_.Base() + "/ticker.asp?L=IBOV&uc=1";
  std::string minuscula = servico_.Base() + "/ticker.asp?l=ibov&uc=1";

  EXPECT_EQ(PegaURL(busca_, url), "fita 1") << "a first request is fetched";
  EXPECT_EQ(LeConfig("Quorvex", "G1", "W2"), Embaralha(servico_.Base() + "/ticker.asp?l=ibov"));

  EXPECT_EQ(PegaURL(busca_, url, "1", true), "") << "cache miss, even with the store flag";
  EXPECT_EQ(LeConfig("ApoioZQ-1", "Fila", "1"), minuscula);
  EXPECT_EQ(servico_.ContaRequisicoes("/ticker.asp"), 1u) << "the caller did not wait";

  programa_.fila.Tick();
  ASSERT_TRUE(teste::AguardaEventos([&] { return !programa_.fila.Ocupada(); }, 10000));
  EXPECT_EQ(PegaURL(busca_, url), "fita 2") << "the queue's reply";
  EXPECT_EQ(ListaConfig("ApoioZQ-1", "Fila").size(), 3u);  // "0", "1", "2"

  // Another symbol is another head: fetched at once.
  servico_.Responde("/ticker.asp?l=vale3&uc=1", Resposta(200, "vale"));
  EXPECT_EQ(PegaURL(busca_, servico_.Base() + "/ticker.asp?l=vale3&uc=1"), "vale");
}

TEST_F(PegaURLTeste, HistoricoRepetidoComGravacaoBuscaNaHora) {
  // The second host answers the odd turns: a head stays the same across hosts.
  servico_.Responde("/cotacaov6.asp", Resposta(200, "h1"));
  segundo_.Responde("/cotacaov6.asp", Resposta(200, "h2"));
  std::string url = servico_.Base() + "/cotacaoV6.asp?s=petr4&uc=";
  EXPECT_EQ(PegaURL(busca_, url + "1"), "h1");
  EXPECT_EQ(PegaURL(busca_, url + "2"), "") << "same head on the other host: from the cache";
  EXPECT_EQ(PegaURL(busca_, url + "3", "1", true), "h1") << "the store flag fetches";
  EXPECT_EQ(servico_.ContaRequisicoes("/cotacaov6.asp") + segundo_.ContaRequisicoes("/cotacaov6.asp"), 2u);
  EXPECT_EQ(ListaConfig("ApoioZQ-1", "Fila").size(), 2u);
}

TEST_F(PegaURLTeste, DesconectaPassaParaOffline) {
  SessaoAtual().URLCot[0] = true;
  SessaoAtual().TokenSessao = "tok";
  SessaoAtual().SiteServico = "http://outro";
  servico_.Responde("/cotacaoV6.asp", Resposta(200, "Desconecta"));
  GravaConfig("Quorvex", "Pref", "NetAntiga5", "1");

  // The windows above: chart window 1's command takes the session off-line
  // (or, in a window process, only notes the flag); the feeder closes.
  struct Programa : ProgramaDaBusca {
    explicit Programa(Dialogos& d) : dialogos(d) {}
    Dialogos& Caixas() override { return dialogos; }
    Dialogos& dialogos;
    void ConectarJanela1() override {
      if (comando)
        desconComando = SessaoAtual().Descon[0];
      else
        PassaParaOffline();
    }
    void FechaFeeder() override { ++feeder; }
    bool NovoLogin() override { return false; }
    void FazFila(const std::string&, const Relogio&) override {}
    bool comando = false, desconComando = false;
    int feeder = 0;
  } programa{dialogos_};
  const int& feeder = programa.feeder;
  const bool& desconComando = programa.desconComando;
  const ServicosBusca comPrograma{programa, teste::RelogioDaMaquina()};
  EXPECT_EQ(PegaURL(comPrograma, servico_.Base() + "/cotacaoV6.asp?s=x"), "Desconecta");
  const Sessao& s = SessaoAtual();
  EXPECT_FALSE(s.Descon[0]) << "the off-line switch clears it";
  EXPECT_EQ(s.ModoInternet[0], 0);
  EXPECT_EQ(s.TokenSessao, "");
  EXPECT_EQ(s.SiteServico, servico_.Base());
  EXPECT_EQ(feeder, 1);
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, "A sua sessão foi desconectada.");
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Sessão desconectada");
  EXPECT_EQ(dialogos_.Mostrados()[0].icone, IconeMsg::Exclamacao);

  // Window process 2 with a chart window: its command runs, no message, no feeder.
  dialogos_.Limpa();
  SessaoAtual() = Sessao{};
  SessaoAtual().URLCot[0] = true;
  SessaoAtual().NumJanela = 2;
  programa.comando = true;
  EXPECT_EQ(PegaURL(comPrograma, servico_.Base() + "/cotacaoV6.asp?s=x"), "Desconecta");
  EXPECT_TRUE(desconComando);
  EXPECT_EQ(feeder, 1);
  EXPECT_TRUE(dialogos_.Mostrados().empty());

  // On the transfer-control transports the text is a reply like any other.
  SessaoAtual() = Sessao{};
  SessaoAtual().ModoInternet[0] = 2;
  EXPECT_EQ(PegaURL(comPrograma, servico_.Base() + "/cotacaoV6.asp?s=x"), "Desconecta");
  EXPECT_FALSE(SessaoAtual().Descon[0]);
}

TEST_F(PegaURLTeste, StatusForaDe2xxNaoEResposta) {
  servico_.Responde("/a.asp", Resposta(404, "pagina de erro"));
  servico_.Responde("/b.asp", Resposta(500, "erro interno"));
  servico_.Responde("/c.asp", Resposta(200, "bom"));
  for (bool xml : {false, true}) {
    SessaoAtual().URLCot[0] = xml;
    EXPECT_EQ(PegaURL(busca_, servico_.Base() + "/a.asp"), "");
    EXPECT_EQ(PegaURL(busca_, servico_.Base() + "/b.asp"), "");
    EXPECT_EQ(PegaURL(busca_, servico_.Base() + "/c.asp"), "bom");
  }
}

TEST_F(PegaURLTeste, ServidorLentoEsgotaOTempoSemPrenderOChamador) {
  DefineTemposPegaURL({.msConexao = 2000, .msTotal = 1000});
  int eventos = 0;
  QTimer batida;
  QObject::connect(&batida, &QTimer::timeout, [&] { ++eventos; });
  batida.start(50);
  auto lento = Resposta(200, "tarde");
  lento.atrasoMs = 8000;
  servico_.Responde("/lento.asp", lento);
  auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(PegaURL(busca_, servico_.Base() + "/lento.asp"), "");
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio);
  EXPECT_LT(ms.count(), 6000);
  EXPECT_GE(eventos, 3) << "the window's events ran while waiting";
}

TEST_F(PegaURLTeste, SemConexaoAvisaUmaVezEOfflineNunca) {
  ProgramaMinimo programa{dialogos_};
  const ServicosBusca comPrograma{programa, teste::RelogioDaMaquina()};
  SessaoAtual().ModoInternet[0] = 0;
  servico_.Responde("/c.asp", Resposta(200, "bom"));
  EXPECT_EQ(PegaURL(comPrograma, servico_.Base() + "/c.asp"), "");
  EXPECT_EQ(PegaURL(comPrograma, servico_.Base() + "/c.asp"), "");
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, "Sem conexão com a internet!");
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Erro");
  EXPECT_EQ(servico_.Requisicoes().size(), 0u);

  SessaoAtual() = Sessao{};
  SessaoAtual().ModoTeste = "Teste";
  EXPECT_EQ(PegaURL(comPrograma, servico_.Base() + "/c.asp"), "");
  EXPECT_EQ(dialogos_.Mostrados().size(), 1u);
}

TEST_F(PegaURLTeste, GuardasDaEntrada) {
  servico_.Responde("/busca.asp", Resposta(200, "ok"));
  SessaoAtual().SoMLP = true;
  EXPECT_EQ(PegaURL(busca_, servico_.Base() + "/cotacaoV6.asp?s=a"), "");
  EXPECT_EQ(BuscaURL(busca_, "ftp://x"), "");
  EXPECT_EQ(BuscaURL(busca_, ""), "");
  EXPECT_EQ(servico_.Requisicoes().size(), 0u);

  EXPECT_EQ(BuscaURL(busca_, servico_.Base() + "/busca.asp?n=ação"), "ok");
  ASSERT_EQ(servico_.Requisicoes().size(), 1u);
  EXPECT_EQ(servico_.Requisicoes()[0].consulta, "n=acao") << "accents removed";
}

TEST_F(PegaURLTeste, RedirecionamentoDoServicoNoObjetoDePedido) {
  SessaoAtual().URLCot[0] = true;
  servico_.Responde("/pagina.asp", Resposta(200, servico_.Base() + "/intraday.asp?d=7\r\n"));
  servico_.Responde("/intraday.asp", Resposta(200, "dados\r\n do dia"));
  EXPECT_EQ(PegaURL(busca_, servico_.Base() + "/pagina.asp", "1", true), "dados do dia");
  EXPECT_EQ(LeRespostaCache(servico_.Base() + "/pagina.asp", teste::RelogioDaMaquina()), "dados do dia") << "the store flag";

  servico_.Responde("/laco.asp", Resposta(200, servico_.Base() + "/laco2.asp?intraday.asp"));
  servico_.Responde("/laco2.asp", Resposta(200, servico_.Base() + "/laco2.asp?intraday.asp"));
  EXPECT_EQ(PegaURL(busca_, servico_.Base() + "/laco.asp"), "") << "still a redirect after the last hop";
}

TEST_F(PegaURLTeste, ProxyDasConfiguracoes) {
  Sessao& s = SessaoAtual();
  EXPECT_FALSE(LeProxyIE());
  GravaConfig("Quorvex", "Proxy", "ProxyEnable", "1");
  GravaConfig("Quorvex", "Proxy", "ProxyServer", "http://127.0.0.1:" + std::to_string(segundo_.Porta()));
  EXPECT_TRUE(LeProxyIE());
  EXPECT_EQ(s.ProxyName, "http://127.0.0.1");
  EXPECT_EQ(s.ProxyPort, std::to_string(segundo_.Porta()));

  // Mode 1 goes through the proxy (the stand-in answers absolute targets).
  segundo_.Responde("/via.asp", Resposta(200, "pelo proxy"));
  s.ModoInternet[0] = 1;
  EXPECT_EQ(PegaURL(busca_, "http://127.0.0.1:1/via.asp"), "pelo proxy");
  ASSERT_EQ(segundo_.Requisicoes().size(), 1u);
  EXPECT_TRUE(segundo_.Requisicoes()[0].alvoAbsoluto);
  s.ModoInternet[0] = 2;  // without the proxy: nothing listens on port 1
  EXPECT_EQ(PegaURL(busca_, "http://127.0.0.1:1/via.asp"), "");
}

}  // namespace
}  // namespace qv

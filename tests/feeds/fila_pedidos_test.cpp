#include "feeds/fila_pedidos.h"

#include <gtest/gtest.h>

#include <string>

#include "common/sessao.h"
#include "data/cache_respostas.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/espera_eventos.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

teste::RespostaRoteiro FpResposta(int status, std::string corpo) {
  teste::RespostaRoteiro r;
  r.status = status;
  r.corpo = std::move(corpo);
  return r;
}

struct FpLampada : LampadaConexao {
  void Verde() override { cor = "verde"; }
  void Vermelha() override { cor = "vermelha"; }
  std::string cor;
};

class FilaPedidosTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().NumJanela = 3;
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }

  // One pump tick and the fetch it started, to its end.
  void Bombeia(FilaPedidos& fila) {
    fila.Tick();
    ASSERT_TRUE(teste::AguardaEventos([&] { return !fila.Ocupada(); }, 10000));
  }

  teste::PastaTemporaria pasta_;
  ServidorWebTeste servidor_;
  RelogioFixo relogio_;
  FpLampada lampada_;
};

TEST_F(FilaPedidosTeste, FazFilaGravaEntradasEReiniciaApos1001) {
  FilaPedidos fila(relogio_, &lampada_);
  fila.FazFila("ftp://sem-protocolo-web/x");
  EXPECT_TRUE(ListaConfig("ApoioZQ-3", "Fila").empty()) << "not even the key 0";

  for (int i = 1; i <= 1001; ++i) fila.FazFila("HTTP://h/" + std::to_string(i));
  EXPECT_EQ(fila.Gravados(), 1001);
  EXPECT_EQ(LeConfig("ApoioZQ-3", "Fila", "1001"), "HTTP://h/1001");
  EXPECT_EQ(LeConfig("ApoioZQ-3", "Fila", "0"), "02/01/2023 10:00:00");

  fila.FazFila("http://h/novo");
  EXPECT_EQ(fila.Gravados(), 1);
  EXPECT_EQ(fila.Lidos(), 0);
  EXPECT_EQ(LeConfig("ApoioZQ-3", "Fila", "1"), "http://h/novo");
  EXPECT_EQ(LeConfig("ApoioZQ-3", "Fila", "2"), "") << "pending entries are dropped";
}

TEST_F(FilaPedidosTeste, BombaBuscaUmaPorTiqueSemEsperarEGuardaNoCache) {
  RespostaRoteiro lenta = FpResposta(200, "resposta 1");
  lenta.atrasoMs = 300;
  servidor_.Responde("/cotacaov6.asp", lenta);
  servidor_.Responde("/ticker.asp", FpResposta(200, "fita"));
  FilaPedidos fila(relogio_, &lampada_);
  const std::string a = servidor_.Base() + "/cotacaov6.asp?s=petr4";
  const std::string b = servidor_.Base() + "/ticker.asp?l=1";
  fila.FazFila(a);
  fila.FazFila(b);

  fila.Tick();
  EXPECT_TRUE(fila.Ocupada()) << "the tick returns before the reply";
  fila.Tick();
  EXPECT_EQ(fila.Lidos(), 1) << "one fetch in flight at a time";
  ASSERT_TRUE(teste::AguardaEventos([&] { return !fila.Ocupada(); }, 10000));
  EXPECT_EQ(LeConfig("ApoioZQ-0", "Resp", ChaveCache(a)), "resposta 1") << "headers cut at Connection: close";
  EXPECT_EQ(lampada_.cor, "verde");
  const auto pedidos = servidor_.Requisicoes();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0].alvoAbsoluto) << "the request line carries the absolute URL";
  EXPECT_EQ(pedidos[0].versao, "HTTP/1.0");
  EXPECT_EQ(pedidos[0].Cabecalho("Host"), "") << "no Host line";

  Bombeia(fila);
  EXPECT_EQ(LeRespostaCache(b, relogio_), "fita");
  fila.Tick();  // idle
  EXPECT_FALSE(fila.Ocupada());
  EXPECT_EQ(servidor_.Requisicoes().size(), 2u);
  EXPECT_EQ(fila.Lidos(), 2);
}

// What each reply leaves in the cache (the earlier reply "antiga" stays
// unless the reply is stored) and under Resp\Erro.
TEST_F(FilaPedidosTeste, CadaRespostaNoCacheOuNoErro) {
  struct Caso {
    const char* nome;
    RespostaRoteiro resposta;
    std::string cache;       // afterwards
    std::string erroContem;  // in Resp\Erro afterwards ("" = nothing new)
  };
  RespostaRoteiro minuscula = FpResposta(200, "corpo");
  minuscula.cabecalhos = {{"connection", "close"}};
  RespostaRoteiro cortada = FpResposta(200, "corpo inteiro que nao chega");
  cortada.cortaAposBytes = 5;
  const std::vector<Caso> casos = {
      {"a good reply", FpResposta(200, "nova"), "nova", ""},
      {"404 Not Found", FpResposta(404, "Not Found"), "antiga", "Not Found"},
      {"Not Found inside a good body", FpResposta(200, "corpo com Not Found dentro"), "antiga", "com Not Found dentro"},
      {"a server error page", FpResposta(500, "falhou"), "antiga", ""},
      {"an empty body", FpResposta(200, ""), "antiga", ""},
      {"a reply cut short", cortada, "antiga", ""},
  };
  for (const Caso& c : casos) {
    const std::string url = servidor_.Base() + "/cotacaov6.asp?s=x";
    GravaRespostaCache(url, "antiga", relogio_);
    ApagaConfig("ApoioZQ-3", "Resp");
    servidor_.Responde("/cotacaov6.asp", c.resposta);
    FilaPedidos fila(relogio_, &lampada_);
    fila.FazFila(url);
    Bombeia(fila);
    EXPECT_EQ(LeRespostaCache(url, relogio_), c.cache) << c.nome;
    const std::string erro = LeConfig("ApoioZQ-3", "Resp", "Erro");
    if (c.erroContem.empty())
      EXPECT_EQ(erro, "") << c.nome;
    else
      EXPECT_NE(erro.find(c.erroContem), std::string::npos) << c.nome << ": " << erro;
  }
  // A header block that does not end in the exact marker is not cut.
  const std::string url = servidor_.Base() + "/cotacaov6.asp?s=y";
  servidor_.Responde("/cotacaov6.asp", minuscula);
  FilaPedidos fila(relogio_, &lampada_);
  fila.FazFila(url);
  Bombeia(fila);
  const std::string inteira = LeRespostaCache(url, relogio_);
  EXPECT_EQ(inteira.rfind("HTTP/1.", 0), 0u) << inteira;
  EXPECT_NE(inteira.find("\r\n\r\ncorpo"), std::string::npos) << inteira;
}

TEST_F(FilaPedidosTeste, RedirecionamentoGuardaSobAUrlDaFilaEUmLacoPara) {
  const std::string url = servidor_.Base() + "/cotacaov6.asp?s=vale3";
  servidor_.Responde("/cotacaov6.asp", FpResposta(200, servidor_.Base() + "/intraday.asp?d=1\r\n"));
  servidor_.Responde("/intraday.asp", FpResposta(200, "dados finais"));
  FilaPedidos fila(relogio_, &lampada_);
  fila.FazFila(url);
  Bombeia(fila);
  EXPECT_EQ(LeRespostaCache(url, relogio_), "dados finais");
  EXPECT_EQ(servidor_.ContaRequisicoes("/intraday.asp"), 1u);

  // A page that names itself again and again: the chain stops.
  servidor_.Responde("/intraday.asp", FpResposta(200, servidor_.Base() + "/intraday.asp?d=2"));
  const std::string laco = servidor_.Base() + "/cotacaov6.asp?s=laco";
  fila.FazFila(laco);
  Bombeia(fila);
  EXPECT_EQ(servidor_.ContaRequisicoes("/intraday.asp"), 1u + FilaPedidos::kMaximoRedirecionamentos);
  EXPECT_EQ(LeRespostaCache(laco, relogio_), "");
}

TEST_F(FilaPedidosTeste, EntradaSemHttpCustaUmTique) {
  FilaPedidos fila(relogio_, &lampada_);
  fila.FazFila("http://h/1");
  GravaConfig("ApoioZQ-3", "Fila", "1", "lixo");  // overwritten by another hand
  fila.Tick();
  EXPECT_EQ(fila.Lidos(), 1);
  EXPECT_FALSE(fila.Ocupada());
}

// A refused connection: the log's one value per socket and process, the
// red lamp, a wait that doubles up to 30 s, and after the server is back a
// good reply, the green lamp and the wait back at its pace.
TEST_F(FilaPedidosTeste, FalhaRegistraAcendeVermelhoEsperaEVolta) {
  ServidorWebTeste fora;
  const std::string base = fora.Base();
  fora.Para();
  FilaPedidos fila(relogio_, &lampada_);
  for (int i = 0; i < 8; ++i) fila.FazFila(base + "/cotacaov6.asp?i=" + std::to_string(i));

  Bombeia(fila);
  const std::string erro = LeConfig("ApoioZQ-0", "Erro", "Erro-WW-3");
  EXPECT_EQ(erro.rfind("02/01/2023 10:00:00 ", 0), 0u) << erro;
  EXPECT_EQ(lampada_.cor, "vermelha");
  EXPECT_EQ(fila.Lidos(), 1);
  fila.Tick();
  EXPECT_EQ(fila.Lidos(), 1) << "the socket waits before the next fetch";

  int64_t esperado = 2000;
  for (int falha = 2; falha <= 6; ++falha) {
    relogio_.DefineTique(relogio_.Tique() + static_cast<uint64_t>(fila.Recuo().EsperaMs()));
    Bombeia(fila);
    EXPECT_EQ(fila.Lidos(), falha);
    esperado = std::min<int64_t>(esperado * 2, RecuoReconexao::kMaximoMs);
    EXPECT_EQ(fila.Recuo().EsperaMs(), esperado);
  }
  EXPECT_EQ(ListaConfig("ApoioZQ-0", "Erro").size(), 1u) << "one value per socket and process";

  servidor_.Responde("/cotacaov6.asp", FpResposta(200, "de volta"));
  const std::string boa = servidor_.Base() + "/cotacaov6.asp?s=ok";
  fila.FazFila(boa);
  relogio_.DefineTique(relogio_.Tique() + RecuoReconexao::kMaximoMs);
  while (fila.Lidos() < fila.Gravados()) {
    Bombeia(fila);
    relogio_.DefineTique(relogio_.Tique() + RecuoReconexao::kMaximoMs);
  }
  EXPECT_EQ(LeRespostaCache(boa, relogio_), "de volta");
  EXPECT_EQ(lampada_.cor, "verde");
  EXPECT_EQ(fila.Recuo().EsperaMs(), 1000);
}

// A server that answers nothing, and one that sends more than the socket
// holds: each takes the failure road, the cache keeps its reply, and the
// next entry is fetched once the wait is over.
TEST_F(FilaPedidosTeste, SilencioERespostaGrandeDemaisFalham) {
  ClienteHttpBruto::Limites curtos = FilaPedidos::LimitesWW();
  curtos.msSilencio = 300;
  curtos.maxBytes = 1000;
  RespostaRoteiro muda = FpResposta(200, "tarde demais");
  muda.atrasoMs = 5000;
  RespostaRoteiro grande = FpResposta(200, std::string(5000, 'x'));
  servidor_.Responde("/lenta.asp", muda);
  servidor_.Responde("/grande.asp", grande);
  servidor_.Responde("/boa.asp", FpResposta(200, "boa"));
  const std::string lenta = servidor_.Base() + "/lenta.asp", enorme = servidor_.Base() + "/grande.asp";
  GravaRespostaCache(lenta, "antiga", relogio_);
  FilaPedidos fila(relogio_, &lampada_, curtos);
  fila.FazFila(lenta);
  fila.FazFila(enorme);
  fila.FazFila(servidor_.Base() + "/boa.asp");
  Bombeia(fila);
  EXPECT_EQ(lampada_.cor, "vermelha");
  EXPECT_EQ(LeRespostaCache(lenta, relogio_), "antiga");
  EXPECT_NE(LeConfig("ApoioZQ-0", "Erro", "Erro-WW-3"), "");
  relogio_.DefineTique(relogio_.Tique() + static_cast<uint64_t>(fila.Recuo().EsperaMs()));
  Bombeia(fila);
  EXPECT_EQ(LeRespostaCache(enorme, relogio_), "");
  relogio_.DefineTique(relogio_.Tique() + static_cast<uint64_t>(fila.Recuo().EsperaMs()));
  Bombeia(fila);
  EXPECT_EQ(LeRespostaCache(servidor_.Base() + "/boa.asp", relogio_), "boa");
  EXPECT_EQ(lampada_.cor, "verde");
  servidor_.LiberaAtrasos();
}

TEST(CacheRespostas, LimitesDeIdadeTamanhoEContagem) {
  teste::PastaTemporaria pasta;
  RelogioFixo relogio;

  GravaRespostaCache("HTTP://H/A", "a", relogio);
  EXPECT_EQ(LeRespostaCache("http://h/a", relogio), "a") << "the key ignores letter case";
  relogio.Avanca((kIdadeMaximaCacheSeg + 1) * 1000);
  EXPECT_EQ(LeRespostaCache("http://h/a", relogio), "") << "too old";

  EXPECT_FALSE(GravaRespostaCache("http://h/grande", std::string(kBytesMaximosResposta + 1, 'x'), relogio));
  EXPECT_FALSE(GravaRespostaCache("http://h/vazia", "", relogio));

  for (int i = 0; i < kEntradasMaximasCache + 5; ++i) {
    relogio.Avanca(1000);
    GravaRespostaCache("http://h/" + std::to_string(i), "r" + std::to_string(i), relogio);
  }
  EXPECT_EQ(ListaConfig("ApoioZQ-0", "Resp").size(), static_cast<size_t>(kEntradasMaximasCache));
  EXPECT_EQ(ListaConfig("ApoioZQ-0", "RespIdade").size(), static_cast<size_t>(kEntradasMaximasCache));
  EXPECT_EQ(LeRespostaCache("http://h/0", relogio), "") << "the oldest goes first";
  EXPECT_EQ(LeRespostaCache("http://h/204", relogio), "r204");

  // A reply written without its stamp (by another program) is not answered.
  GravaConfig("ApoioZQ-0", "Resp", ChaveCache("http://h/alheia"), "sem data");
  EXPECT_EQ(LeRespostaCache("http://h/alheia", relogio), "");
}

}  // namespace
}  // namespace qv

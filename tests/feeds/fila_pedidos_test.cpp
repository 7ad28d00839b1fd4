#include "feeds/fila_pedidos.h"

#include <gtest/gtest.h>

#include <string>

#include "common/sessao.h"
#include "data/cache_respostas.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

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

class FilaPedidosTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().NumJanela = 3;
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }

  teste::PastaTemporaria pasta_;
  ServidorWebTeste servidor_;
  RelogioFixo relogio_;
};

TEST_F(FilaPedidosTeste, FazFilaGravaEntradasEReiniciaApos1001) {
  FilaPedidos fila;
  fila.FazFila("ftp://sem-protocolo-web/x", relogio_);
  EXPECT_TRUE(ListaConfig("ApoioZQ-3", "Fila").empty()) << "not even the key 0";

  for (int i = 1; i <= 1001; ++i) fila.FazFila("HTTP://h/" + std::to_string(i), relogio_);
  EXPECT_EQ(fila.Gravados(), 1001);
  EXPECT_EQ(LeConfig("ApoioZQ-3", "Fila", "1001"), "HTTP://h/1001");
  EXPECT_EQ(LeConfig("ApoioZQ-3", "Fila", "0").size(), 19u);  // dd/mm/yyyy hh:mm:ss

  fila.FazFila("http://h/novo", relogio_);
  EXPECT_EQ(fila.Gravados(), 1);
  EXPECT_EQ(fila.Lidos(), 0);
  EXPECT_EQ(LeConfig("ApoioZQ-3", "Fila", "1"), "http://h/novo");
  EXPECT_EQ(LeConfig("ApoioZQ-3", "Fila", "2"), "") << "pending entries are dropped";
}

TEST_F(FilaPedidosTeste, BombaBuscaUmaPorTiqueEGuardaNoCache) {
  servidor_.Responde("/cotacaov6.asp", Resposta(200, "resposta 1"));
  servidor_.Responde("/ticker.asp", Resposta(200, "fita"));
  FilaPedidos fila;
  std::string a = servidor_.Base() + "/cotacaov6.asp?s=petr4";
  std::string b = servidor_.Base() + "/ticker.asp?l=1";
  fila.FazFila(a, relogio_);
  fila.FazFila(b, relogio_);

  fila.Tick();
  EXPECT_EQ(servidor_.Requisicoes().size(), 1u);
  EXPECT_EQ(LeRespostaCache(a, relogio_), "resposta 1");
  EXPECT_EQ(LeRespostaCache(b, relogio_), "");
  EXPECT_EQ(LeConfig("ApoioZQ-0", "Resp", ChaveCache(a)), "resposta 1");

  fila.Tick();
  EXPECT_EQ(LeRespostaCache(b, relogio_), "fita");
  fila.Tick();  // idle
  EXPECT_EQ(servidor_.Requisicoes().size(), 2u);
  EXPECT_EQ(fila.Lidos(), 2);
}

TEST_F(FilaPedidosTeste, NotFoundVaiParaErroEOutrosStatusNaoGuardamNada) {
  std::string url = servidor_.Base() + "/cotacaov6.asp?s=x";
  GravaRespostaCache(url, "antiga", relogio_);
  servidor_.RespondeSequencia("/cotacaov6.asp", {Resposta(404, "Not Found"),
                                                 Resposta(200, "corpo com Not Found dentro"),
                                                 Resposta(500, "falhou"),
                                                 Resposta(200, "")});
  FilaPedidos fila;
  for (int i = 0; i < 4; ++i) fila.FazFila(url, relogio_);

  fila.Tick();
  std::string erro = LeConfig("ApoioZQ-3", "Resp", "Erro");
  EXPECT_NE(erro.find(" HTTP/1.1 404"), std::string::npos) << erro;
  EXPECT_NE(erro.find("Not Found"), std::string::npos);
  fila.Tick();
  EXPECT_NE(LeConfig("ApoioZQ-3", "Resp", "Erro").find("corpo com Not Found dentro"), std::string::npos);
  fila.Tick();
  fila.Tick();
  EXPECT_EQ(LeRespostaCache(url, relogio_), "antiga") << "the earlier reply stays";
}

TEST_F(FilaPedidosTeste, RedirecionamentoGuardaSobAUrlDaFila) {
  std::string url = servidor_.Base() + "/cotacaov6.asp?s=vale3";
  servidor_.Responde("/cotacaov6.asp", Resposta(200, servidor_.Base() + "/intraday.asp?d=1\r\n"));
  servidor_.Responde("/intraday.asp", Resposta(200, "dados finais"));
  FilaPedidos fila;
  fila.FazFila(url, relogio_);
  fila.Tick();
  EXPECT_EQ(LeRespostaCache(url, relogio_), "dados finais");
  EXPECT_EQ(servidor_.ContaRequisicoes("/intraday.asp"), 1u);
}

TEST_F(FilaPedidosTeste, EntradaSemHttpCustaUmTique) {
  FilaPedidos fila;
  fila.FazFila("http://h/1", relogio_);
  GravaConfig("ApoioZQ-3", "Fila", "1", "lixo");  // overwritten by another hand
  fila.Tick();
  EXPECT_EQ(fila.Lidos(), 1);
  EXPECT_FALSE(fila.Ocupada());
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

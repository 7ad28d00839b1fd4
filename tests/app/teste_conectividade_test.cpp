#include "app/teste_conectividade.h"
#include "app/teste_conectividade_qt.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "common/abridor_falso.h"
#include "common/sessao.h"
#include "data/pega_url.h"
#include "platform/armazem_config.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"
#include "support/busca_minima.h"

namespace qv {
namespace {

using teste::EsperaAte;
using teste::PastaTemporaria;
using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

RespostaRoteiro CorpoTeste(std::string corpo) {
  RespostaRoteiro r;
  r.corpo = std::move(corpo);
  return r;
}

std::string Passagem(const std::string& titulo, const std::vector<std::string>& resultados) {
  std::string t = titulo + "\r\n";
  for (size_t i = 0; i < resultados.size(); ++i)
    t += "Teste " + std::to_string(i + 1) + " ... " + resultados[i] + "\r\n";
  return t;
}

// The report box: the last text and how often it was shown.
struct SaidaRegistrada : SaidaTesteConectividade {
  void Texto(const std::string& texto) override { visto = texto; }
  void Mostra() override { ++mostrado; }
  std::string visto;
  int mostrado = 0;
};

class TesteConectividadeTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().ModoInternet[0] = 1;  // transfer controls, with the browser's proxy when on
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor.Base());
    servidor.Responde("/teste.asp", CorpoTeste("1"));
  }
  void LigaProxy() {
    GravaConfig("Quorvex", "Proxy", "ProxyEnable", "1");
    GravaConfig("Quorvex", "Proxy", "ProxyServer", "127.0.0.1:" + std::to_string(servidor.Porta()));
  }
  // Runs the test to its end, counting the ticks.
  int Executa(TesteConectividade& teste) {
    teste.FazTeste();
    int ticks = 0;
    while (teste.Rodando() && ticks < 100) {
      teste.Passo();
      ++ticks;
    }
    return ticks;
  }

  PastaTemporaria pasta;
  ServidorWebTeste servidor;
  SaidaRegistrada saida;
};

TEST_F(TesteConectividadeTeste, TudoPassandoSemProxy) {
  TesteConectividade teste(saida, teste::BuscaDaMaquina());
  const std::string& visto = saida.visto;
  const int& mostrado = saida.mostrado;
  EXPECT_EQ(Executa(teste), 24);
  const std::vector<std::string> ok(6, "OK");
  const std::string esperado =
      Passagem("Testando Porta 80:", ok) + "\r\n" + Passagem("Testando Porta 443:", ok) + "\r\nFim";
  EXPECT_EQ(teste.Texto(), esperado);
  EXPECT_EQ(visto, esperado);
  EXPECT_EQ(mostrado, 1);
  const auto pedidos = servidor.Requisicoes();
  ASSERT_EQ(pedidos.size(), 12u);
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(pedidos[i].consulta, "T=T-Teste" + std::to_string(i % 6 + 1));
    EXPECT_FALSE(pedidos[i].alvoAbsoluto);
  }
}

TEST_F(TesteConectividadeTeste, ComProxyTeste1FalhaERepetePelaRotinaDePedidos) {
  LigaProxy();
  // Test 1 through the named proxy gets "01", its retry "1"; test 4 "OK".
  servidor.RespondeSequencia("/teste.asp?T=T-Teste1", {CorpoTeste("01"), CorpoTeste("1"), CorpoTeste("1"), CorpoTeste("0")});
  servidor.Responde("/teste.asp?T=T-Teste4", CorpoTeste("OK"));
  TesteConectividade teste(saida, teste::BuscaDaMaquina());
  Executa(teste);
  const std::string primeira = "Testando Porta 80:\r\n"
                               "Teste 1 ... Falhou\r\n"
                               "Teste 1b... OK\r\n"
                               "Teste 2 ... OK\r\n"
                               "Teste 3 ... OK\r\n"
                               "Teste 4 ... Falhou\r\n"
                               "Teste 5 ... OK\r\n"
                               "Teste 6 ... OK\r\n";
  EXPECT_EQ(teste.Texto(), primeira + "\r\n" +
                               Passagem("Testando Porta 443:", {"OK", "OK", "OK", "Falhou", "OK", "OK"}) +
                               "\r\nFim");
  // Every request went through the proxy (the stand-in itself).
  const auto pedidos = servidor.Requisicoes();
  ASSERT_EQ(pedidos.size(), 13u);
  for (const auto& p : pedidos) EXPECT_TRUE(p.alvoAbsoluto) << p.alvo;
  EXPECT_EQ(teste.Inet().AccessType, ControleInet::kPadrao);
}

TEST_F(TesteConectividadeTeste, SemServidorTudoFalhaEAsEtapasContinuam) {
  servidor.Para();
  TesteConectividade teste(saida, teste::BuscaDaMaquina());
  EXPECT_EQ(Executa(teste), 24);
  const std::vector<std::string> falhas(6, "Falhou");
  EXPECT_EQ(teste.Texto(),
            Passagem("Testando Porta 80:", falhas) + "\r\n" + Passagem("Testando Porta 443:", falhas) + "\r\nFim");
}

TEST_F(TesteConectividadeTeste, RecomecoEParada) {
  TesteConectividade teste(saida, teste::BuscaDaMaquina());
  teste.FazTeste();
  for (int i = 0; i < 5; ++i) teste.Passo();
  EXPECT_EQ(teste.Etapa(), "T3");
  teste.FazTeste();  // over again from the heading
  EXPECT_EQ(teste.Texto(), "Testando Porta 80:\r\n");
  EXPECT_EQ(teste.Etapa(), "T0");
  for (int i = 0; i < 3; ++i) teste.Passo();
  teste.Para();  // an on-line start: the partial text stays
  const std::string parcial = "Testando Porta 80:\r\nTeste 1 ... OK\r\nTeste 2 ... ";
  EXPECT_EQ(teste.Texto(), parcial);
  teste.Passo();
  EXPECT_EQ(teste.Texto(), parcial);
}

TEST_F(TesteConectividadeTeste, TickOuRecomecoDuranteUmPedidoNaoMisturaResultados) {
  // The request routine lets window events run while it waits: a tick that
  // arrives then is ignored, and a restart makes the late result nobody's.
  RespostaRoteiro lenta = CorpoTeste("1");
  lenta.atrasoMs = 300;
  servidor.Responde("/teste.asp?T=T-Teste4", lenta);
  TesteConectividade teste(saida, teste::BuscaDaMaquina());
  int chamadas = 0;
  QTimer batida;
  QObject::connect(&batida, &QTimer::timeout, [&] {
    if (++chamadas == 1) teste.Passo();
    if (chamadas == 2) teste.FazTeste();
  });
  batida.start(20);
  teste.FazTeste();
  while (teste.Etapa() != "T4") teste.Passo();
  teste.Passo();
  batida.stop();
  EXPECT_GE(chamadas, 2);
  EXPECT_EQ(teste.Texto(), "Testando Porta 80:\r\n");
  EXPECT_EQ(teste.Etapa(), "T0");
  EXPECT_EQ(Executa(teste), 24);
}

TEST_F(TesteConectividadeTeste, TimerDaUmPassoPorTick) {
  TimerTesteConectividade timer(saida, teste::BuscaDaMaquina(), 1);
  const std::string& visto = saida.visto;
  timer.FazTeste();
  EXPECT_TRUE(timer.Timer1().isActive());
  ASSERT_TRUE(EsperaAte([&] { return !timer.Rodando(); }));
  EXPECT_FALSE(timer.Timer1().isActive());
  EXPECT_EQ(visto.substr(visto.size() - 5), "\r\nFim");
  timer.FazTeste();
  timer.Para();
  EXPECT_FALSE(timer.Timer1().isActive());
  EXPECT_EQ(visto, "Testando Porta 80:\r\n");
}

}  // namespace
}  // namespace qv

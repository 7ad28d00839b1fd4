#include "platform/espera_local.h"

#include "platform/cliente_http.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "servidor_web/servidor_web_teste.h"

namespace qv {
namespace {

using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

// Counts the ticks of a fast timer: proof that the window thread's events ran.
class Batidas {
 public:
  Batidas() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { ++n; });
    timer_.start(5);
  }
  int n = 0;

 private:
  QTimer timer_;
};

// The program's other timers keep running while a routine waits.
TEST(EsperaLocal, TimersCorremDuranteAEspera) {
  Batidas batidas;
  EXPECT_FALSE(EmEsperaLocal());
  EsperaComEventos(100);
  EXPECT_GT(batidas.n, 2);
  EXPECT_FALSE(EmEsperaLocal());
  EsperaComEventos(0);  // no wait at all
}

// A wait asked for by a handler that runs during another wait blocks for its
// time instead of opening a loop inside the loop: no event runs meanwhile.
TEST(EsperaLocal, EsperaDentroDeEsperaNaoAninhaLacos) {
  Batidas batidas;
  bool dentro = false;
  int antes = -1, depois = -1;
  QTimer::singleShot(20, [&] {
    dentro = EmEsperaLocal();
    antes = batidas.n;
    EsperaComEventos(80);
    depois = batidas.n;
  });
  EsperaComEventos(200);
  EXPECT_TRUE(dentro);
  EXPECT_GE(antes, 0);
  EXPECT_EQ(depois, antes);
  EXPECT_FALSE(EmEsperaLocal());
}

class BuscaComEventos : public ::testing::Test {
 protected:
  ServidorWebTeste servidor;
  std::string Url(const std::string& caminho) const { return servidor.Base() + caminho; }
  void Lenta(const std::string& caminho, int atrasoMs) {
    RespostaRoteiro r;
    r.corpo = "tarde";
    r.atrasoMs = atrasoMs;
    servidor.Responde(caminho, r);
  }
};

// The window thread runs its events while the transfer runs elsewhere, and
// sees the progress there, never on the transfer's thread.
TEST_F(BuscaComEventos, JanelaRodaEnquantoEsperaEProgressoChegaNaJanela) {
  Lenta("/lenta", 400);
  Batidas batidas;
  const auto janela = std::this_thread::get_id();
  int chamadas = 0;
  bool sempreNaJanela = true;
  OpcoesHttp op;
  op.progresso = [&](int64_t, int64_t) {
    ++chamadas;
    sempreNaJanela = sempreNaJanela && std::this_thread::get_id() == janela;
    return true;
  };
  const RespostaHttp r = BuscaUrlComEventos(Url("/lenta"), op);
  EXPECT_TRUE(r.ok) << r.erro;
  EXPECT_EQ(r.corpo, "tarde");
  EXPECT_GT(batidas.n, 5);
  EXPECT_GT(chamadas, 0);
  EXPECT_TRUE(sempreNaJanela);
  EXPECT_FALSE(EmEsperaLocal());
}

TEST_F(BuscaComEventos, CancelaETempoEsgotadoComoNaBuscaDireta) {
  Lenta("/lenta", 5000);
  int chamadas = 0;
  OpcoesHttp op;
  op.progresso = [&](int64_t, int64_t) { return ++chamadas < 3; };
  RespostaHttp r = BuscaUrlComEventos(Url("/lenta"), op);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.cancelado);
  EXPECT_EQ(chamadas, 3);  // no call after the one that cancelled

  OpcoesHttp curta;
  curta.msTotal = 300;
  r = BuscaUrlComEventos(Url("/lenta"), curta);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.tempoEsgotado);
  EXPECT_FALSE(r.cancelado);
}

// The user gives up: a handler that runs during the waits (a click) ends
// every transfer they wait for, a download into a file as a fetch, long
// before the peer would have answered; the next wait is not affected.
TEST_F(BuscaComEventos, CancelaEsperasDeRedeTerminaATransferenciaEmCurso) {
  Lenta("/calado", 20000);
  Lenta("/outro", 0);
  const std::string arquivo = ::testing::TempDir() + "/cancela_espera_rede.bin";
  for (bool paraArquivo : {false, true}) {
    QTimer::singleShot(150, [] { CancelaEsperasDeRede(); });
    const auto inicio = std::chrono::steady_clock::now();
    const RespostaHttp r = paraArquivo ? BaixaParaArquivoComEventos(Url("/calado"), arquivo, false)
                                       : BuscaUrlComEventos(Url("/calado"));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio);
    EXPECT_TRUE(r.cancelado) << paraArquivo;
    EXPECT_FALSE(r.ok);
    EXPECT_LT(ms.count(), 5000) << paraArquivo;  // far below the peer's 20 s
  }
  EXPECT_TRUE(BaixaParaArquivoComEventos(Url("/outro"), arquivo, false).ok);
  servidor.LiberaAtrasos();
}

// Asked for by a handler during another wait, the fetch blocks as a direct
// one would, and still answers.
TEST_F(BuscaComEventos, DentroDeOutraEsperaBuscaSemAninhar) {
  Lenta("/lenta", 50);
  RespostaHttp r;
  QTimer::singleShot(10, [&] { r = BuscaUrlComEventos(Url("/lenta"), OpcoesHttp()); });
  EsperaComEventos(100);
  EXPECT_TRUE(r.ok) << r.erro;
  EXPECT_EQ(r.corpo, "tarde");
}

}  // namespace
}  // namespace qv

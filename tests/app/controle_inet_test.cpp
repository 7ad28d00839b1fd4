// The windows' transfer control: inside the launcher's or the access
// window's scope its fetch waits with the window's events running, a fetch
// asked during that wait is refused at once instead of running inside it,
// and the user's giving up ends the wait; outside such a scope nothing runs
// during a fetch.
#include "app/controle_inet.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/sessao.h"
#include "platform/cliente_http.h"
#include "platform/espera_local.h"
#include "servidor_web/servidor_web_teste.h"

namespace qv {
namespace {

using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

class ControleInetTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    RespostaRoteiro lenta;
    lenta.corpo = "tarde";
    lenta.atrasoMs = 400;
    servidor.Responde("/lenta", lenta);
    RespostaRoteiro pronta;
    pronta.corpo = "logo";
    servidor.Responde("/pronta", pronta);
    RespostaRoteiro calada;
    calada.atrasoMs = 20000;
    servidor.Responde("/calada", calada);
  }
  void TearDown() override { servidor.LiberaAtrasos(); }
  std::string Url(const std::string& caminho) const { return servidor.Base() + caminho; }

  ServidorWebTeste servidor;
};

// A timer that ticks during the fetch (the self-test's, a click's handler)
// asks for a page through the same control and through another one: both
// are refused at once, with nothing sent, while the fetch under way gets its
// reply; once it is over the next fetch runs as usual.
TEST_F(ControleInetTeste, EventosRodamNaEsperaESegundaBuscaNaoAninha) {
  ControleInet inet, outro;
  int batidas = 0;
  struct Segunda {
    bool feita = false, dentroDaEspera = false, ok = true;
    std::string corpo = "?";
    long long ms = -1;
  };
  Segunda mesmo, deOutro;
  const auto pede = [&](ControleInet& c, Segunda& s) {
    s.feita = true;
    s.dentroDaEspera = EmEsperaLocal();
    const auto inicio = std::chrono::steady_clock::now();
    s.corpo = c.OpenURL(Url("/pronta"));
    s.ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
    s.ok = c.UltimaOk();
  };
  QTimer batida;
  QObject::connect(&batida, &QTimer::timeout, [&] {
    ++batidas;
    if (batidas == 2) pede(inet, mesmo);
    if (batidas == 3) pede(outro, deOutro);
  });
  batida.start(20);
  std::string corpo;
  {
    const EsperaInetComEventos espera;
    corpo = inet.OpenURL(Url("/lenta"));
  }
  batida.stop();

  EXPECT_EQ(corpo, "tarde");
  EXPECT_TRUE(inet.UltimaOk());
  EXPECT_GT(batidas, 5);  // 400 ms of 20 ms ticks, less the start-up
  for (const Segunda* s : {&mesmo, &deOutro}) {
    SCOPED_TRACE(s == &mesmo ? "same control" : "another control");
    ASSERT_TRUE(s->feita);
    EXPECT_TRUE(s->dentroDaEspera);
    EXPECT_EQ(s->corpo, "");
    EXPECT_FALSE(s->ok);
    EXPECT_LT(s->ms, 200);  // at once, not after the outer fetch
  }
  EXPECT_EQ(servidor.ContaRequisicoes("/pronta"), 0u);
  EXPECT_EQ(servidor.ContaRequisicoes("/lenta"), 1u);
  EXPECT_FALSE(EmEsperaLocal());

  EXPECT_EQ(outro.OpenURL(Url("/pronta")), "logo");
  EXPECT_TRUE(outro.UltimaOk());
}

// Outside those scopes a window's routine that fetches is never interrupted
// by a click or timer (one could close the window under it): the fetch
// blocks, for no longer than its limits.
TEST_F(ControleInetTeste, ForaDoEscopoNenhumEventoRodaNaBusca) {
  ControleInet inet;
  int batidas = 0;
  QTimer batida;
  QObject::connect(&batida, &QTimer::timeout, [&] { ++batidas; });
  batida.start(20);
  EXPECT_EQ(inet.OpenURL(Url("/lenta")), "tarde");
  EXPECT_EQ(batidas, 0);
  batida.stop();
}

// The user gives up (a click during the wait): a silent peer's fetch ends
// as no reply long before the peer would answer.
TEST_F(ControleInetTeste, DesistenciaDoUsuarioTerminaAEspera) {
  const EsperaInetComEventos espera;
  ControleInet inet;
  QTimer::singleShot(150, [] { CancelaEsperasDeRede(); });
  const auto inicio = std::chrono::steady_clock::now();
  const std::string bytes = inet.OpenURLBytes(Url("/calada"));
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
  EXPECT_EQ(bytes, "");
  EXPECT_FALSE(inet.UltimaOk());
  EXPECT_LT(ms, 5000);  // far below the peer's 20 s
}

}  // namespace
}  // namespace qv

// The router link's queue: tries again what did not reach the router, a
// second apart on the action service's clock, never what the router took;
// one message at a time, in order; dropped when its sender gives it up.
#include "common/ligacao_roteador.h"

#include "common/envia_mensagem.h"
#include "peer_mensagens/peer_mensagens.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qv {
namespace ligacao_teste {
namespace {

// The service clock's tick as the worker threads may read it.
std::atomic<uint64_t> tiqueVisto{0};

// Ticks the service, its clock moving `passoMs` a tick, until `pronto`.
template <typename F>
bool Gira(ServicoAcoes& acoes, RelogioFixo& relogio, F pronto, int passoMs = 50) {
  for (int i = 0; i < 5000; ++i) {
    if (pronto()) return true;
    tiqueVisto = relogio.Tique();
    acoes.Executa(relogio);
    relogio.DefineTique(relogio.Tique() + static_cast<uint64_t>(passoMs));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return pronto();
}

// A router that answers each try from a script, and logs the tries with the
// service clock's tick at which they were made (within one tick).
struct RoteadorRoteirizado {
  std::mutex m;
  std::deque<DesfechoEnvio> respostas;
  std::vector<std::pair<std::string, uint64_t>> tentativas;
  DesfechoEnvio Tenta(const std::string& texto) {
    std::lock_guard<std::mutex> l(m);
    tentativas.emplace_back(texto, tiqueVisto.load());
    if (respostas.empty()) return DesfechoEnvio::Confirmado;
    const DesfechoEnvio d = respostas.front();
    respostas.pop_front();
    return d;
  }
};

TEST(LigacaoRoteador, TentaDeNovoSoOQueNaoChegou) {
  using D = DesfechoEnvio;
  using R = DesfechoRoteador;
  struct Caso {
    const char* nome;
    std::vector<D> respostas;
    size_t tentativas;
    R desfecho;
  };
  const Caso casos[] = {
      {"chega na primeira", {D::Confirmado}, 1, R::Confirmada},
      {"roteador abre na espera", {D::Ausente, D::Confirmado}, 2, R::Confirmada},
      {"quadro cortado, depois chega", {D::NaoEntregue, D::Ausente, D::Confirmado}, 3, R::Confirmada},
      {"nunca há roteador", {D::Ausente, D::Ausente, D::Ausente, D::Confirmado}, 3, R::Ausente},
      {"nunca entra inteira", {D::Ausente, D::NaoEntregue, D::NaoEntregue}, 3, R::NaoEntregue},
      {"tomada sem resposta", {D::SemConfirmacao, D::Confirmado}, 1, R::NaoConfirmada},
      {"ausente, depois sem resposta", {D::Ausente, D::SemConfirmacao}, 2, R::NaoConfirmada},
      {"longa demais", {D::Invalido}, 1, R::Invalida},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    RelogioFixo relogio;
    ServicoAcoes acoes;
    RoteadorRoteirizado rot;
    rot.respostas.assign(c.respostas.begin(), c.respostas.end());
    LigacaoRoteador ligacao([&rot](const std::string& t, bool) { return rot.Tenta(t); });
    std::vector<R> desfechos;
    PedidoRoteador p;
    p.texto = "COMPRA x PETR4";
    p.conclusao = [&](R d) { desfechos.push_back(d); };
    ligacao.Envia(acoes, p);
    ASSERT_TRUE(Gira(acoes, relogio, [&] { return !desfechos.empty() && acoes.Pendentes() == 0; }));
    EXPECT_EQ(desfechos, std::vector<R>{c.desfecho});
    ASSERT_EQ(rot.tentativas.size(), c.tentativas);
    // Never sooner than a second apart (to a tick of 50 ms; a loaded
    // machine may start a try later).
    for (size_t i = 1; i < rot.tentativas.size(); ++i)
      EXPECT_GE(rot.tentativas[i].second - rot.tentativas[i - 1].second, 950u);
    EXPECT_EQ(ligacao.NaFila(), 0u);
  }
}

TEST(LigacaoRoteador, UmaDeCadaVezNaOrdemEDescartaAsQueNaoValemMais) {
  RelogioFixo relogio;
  ServicoAcoes acoes;
  RoteadorRoteirizado rot;
  // The first finds no router once; the others wait behind it.
  rot.respostas = {DesfechoEnvio::Ausente};
  LigacaoRoteador ligacao([&rot](const std::string& t, bool) { return rot.Tenta(t); });
  std::vector<std::string> fim;
  bool segundaVale = true;
  auto pedido = [&](std::string texto, bool* vale) {
    PedidoRoteador p;
    p.texto = texto;
    if (vale) p.valido = [vale] { return *vale; };
    p.conclusao = [&fim, texto](DesfechoRoteador d) {
      fim.push_back(texto + (d == DesfechoRoteador::Confirmada    ? " ok"
                             : d == DesfechoRoteador::Descartada ? " descartada"
                                                                 : " falhou"));
    };
    return p;
  };
  ligacao.Envia(acoes, pedido("a", nullptr));
  ligacao.Envia(acoes, pedido("b", &segundaVale));
  ligacao.Envia(acoes, pedido("c", nullptr));
  EXPECT_EQ(ligacao.NaFila(), 3u);
  // While "a" waits for its second try, "b" is given up.
  ASSERT_TRUE(Gira(acoes, relogio, [&] {
    std::lock_guard<std::mutex> l(rot.m);
    return rot.tentativas.size() == 1;
  }));
  segundaVale = false;
  ASSERT_TRUE(Gira(acoes, relogio, [&] { return fim.size() == 3 && acoes.Pendentes() == 0; }));
  EXPECT_EQ(fim, (std::vector<std::string>{"a ok", "b descartada", "c ok"}));
  std::vector<std::string> tentadas;
  for (const auto& t : rot.tentativas) tentadas.push_back(t.first);
  EXPECT_EQ(tentadas, (std::vector<std::string>{"a", "a", "c"}));
}

// Against a real receiver of the router's window: absent at the first try,
// listening before the second, which delivers the order once.
TEST(LigacaoRoteador, RoteadorQueAbreDepoisRecebeUmaVez) {
  teste::PastaTemporaria pasta;
  RelogioFixo relogio;
  ServicoAcoes acoes;
  std::mutex m;
  int tentativas = 0;
  LigacaoRoteador ligacao([&](const std::string& t, bool ordem) {
    const DesfechoEnvio d = TentaRoteador(t, ordem);
    std::lock_guard<std::mutex> l(m);
    ++tentativas;
    return d;
  });
  std::optional<DesfechoRoteador> desfecho;
  PedidoRoteador p;
  p.texto = "COMPRA x PETR4\r\nAuto: 1.20240315-100";
  p.conclusao = [&](DesfechoRoteador d) { desfecho = d; };
  ligacao.Envia(acoes, p);
  ASSERT_TRUE(Gira(acoes, relogio, [&] {
    std::lock_guard<std::mutex> l(m);
    return tentativas == 1;
  }, 0));
  // The first try found no window; the router opens during the pause.
  teste::PeerMensagensTeste roteador{std::string(kJanelaRoteador)};
  ASSERT_TRUE(roteador.Aberto());
  ASSERT_TRUE(Gira(acoes, relogio, [&] { return desfecho.has_value() && acoes.Pendentes() == 0; }));
  EXPECT_EQ(*desfecho, DesfechoRoteador::Confirmada);
  EXPECT_EQ(tentativas, 2);
  const auto recebidas = roteador.Recebidas();
  ASSERT_EQ(recebidas.size(), 1u);
  EXPECT_EQ(recebidas[0].codigo, 3u);
  EXPECT_EQ(recebidas[0].bytes, "COMPRA x PETR4\r\nAuto: 1.20240315-100" + std::string(kFimOrdem));
  // A command goes as it is, without the orders' end mark.
  desfecho.reset();
  p.texto = "G abc G";
  p.ordem = false;
  ligacao.Envia(acoes, p);
  ASSERT_TRUE(Gira(acoes, relogio, [&] { return desfecho.has_value() && acoes.Pendentes() == 0; }));
  ASSERT_TRUE(roteador.Espera(2, 5000));
  EXPECT_EQ(roteador.Recebidas()[1].bytes, "G abc G");
}

}  // namespace
}  // namespace ligacao_teste
}  // namespace qv

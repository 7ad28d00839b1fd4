// The book painters per message, offscreen, on a panel of 300 x 700 pixels:
// a trades-and-book message of 20 levels a side and 40 trades painted by the
// order-book panel painter (DesenhaLivro) and by the click ladder (EmPe).
// Goal: under 0.2 ms per message; neither touches the chart's price pane
// (they paint the panel's picture only).
#include "platform/canvas_qt.h"
#include "trading/book/boleta_click.h"
#include "trading/book/desenha_livro.h"
#include "trading/book/mensagem_livro.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Messages a stream cycles through (after the last, one older message).
constexpr int kMensagens = 600;

void Prepara() {
  if (QCoreApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A settings store of its own: the painters read and write their records.
  static char pasta[] = "/tmp/bench_livro_XXXXXX";
  if (mkdtemp(pasta)) setenv("QUORVEX_SETTINGS", (std::string(pasta) + "/settings.sqlite").c_str(), 1);
  static int argc = 1;
  static char nome[] = "bench_trading";
  static char* argv[] = {nome, nullptr};
  static QGuiApplication app(argc, argv);
}

// The n-th message of a stream: each one newer than the one before (its
// sequence and its trades a second later), as the book host sends them.
std::string Mensagem(int n) {
  MensagemLivro m;
  m.simbolo = "PETR4";
  m.resto = "Petrobras PN";
  m.sequencia = n;
  for (int i = 0; i < 20; ++i) m.entradas.push_back({'A', 3245 - 5 * i, 1, i, std::to_string(100 * (i + 1 + n % 3)), "3"});
  for (int i = 0; i < 20; ++i) m.entradas.push_back({'V', 3250 + 5 * i, 1, 50 + i, std::to_string(200 + 10 * i), "2"});
  for (int i = 0; i < 40; ++i) {
    const int segundos = 10 * 3600 + 60 + n - i;  // from 10:01:00 on
    m.negocios.push_back(EscreveNegocioLivro(
        CarimboCompacto(27, 12, 26, segundos / 3600, segundos / 60 % 60, segundos % 60), "100", 3245 + i % 3, "3",
        "2", 1000 + n * 40 - i));
  }
  return EscreveMensagemLivro(m);
}

std::vector<std::string> Mensagens(bool fluxo) {
  std::vector<std::string> m;
  for (int k = 0; k < (fluxo ? kMensagens : 2); ++k) m.push_back(Mensagem(k + 1));
  return m;
}

void BM_DesenhaLivro(benchmark::State& estado) {
  Prepara();
  QImage imagem(300, 700, QImage::Format_RGB32);
  CanvasQt tela(&imagem);
  EstadoLivro e;
  const std::vector<std::string> mensagens = Mensagens(estado.range(0) == 1);
  size_t n = 0;
  for (auto _ : estado) {
    ContextoLivro c{tela};
    c.simbolo = "PETR4";
    c.corretoras = "2-Beta|3-Alfa|";
    c.agora = {2026, 12, 27, 10, 6, 0};
    DesenhaLivro(c, e, mensagens[n++ % mensagens.size()]);
    benchmark::DoNotOptimize(c.mostra);
  }
}
// 0: two messages in turn (the second repaints the trades kept from the
// first); 1: a stream, each message newer (its trades new texts, its
// records rewritten).
BENCHMARK(BM_DesenhaLivro)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EmPe(benchmark::State& estado) {
  Prepara();
  QImage imagem(300, 700, QImage::Format_RGB32);
  CanvasQt tela(&imagem);
  EstadoLivro e;
  EstadoBoleta b;
  const std::vector<std::string> mensagens = Mensagens(estado.range(0) == 1);
  size_t n = 0;
  for (auto _ : estado) {
    ContextoLivro c{tela};
    c.simbolo = "PETR4";
    c.agora = {2026, 12, 27, 10, 6, static_cast<int>(n % 60)};
    EmPe(c, e, b, {"20261227", 32.45, 100, ""}, mensagens[n++ % mensagens.size()]);
    benchmark::DoNotOptimize(c.mostra);
  }
}
BENCHMARK(BM_EmPe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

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

namespace {

using namespace qv;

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

std::string Mensagem(int n) {
  MensagemLivro m;
  m.simbolo = "PETR4";
  m.resto = "Petrobras PN";
  m.sequencia = n;
  for (int i = 0; i < 20; ++i) m.entradas.push_back({'A', 3245 - 5 * i, 1, i, std::to_string(100 * (i + 1 + n % 3)), "3"});
  for (int i = 0; i < 20; ++i) m.entradas.push_back({'V', 3250 + 5 * i, 1, 50 + i, std::to_string(200 + 10 * i), "2"});
  for (int i = 0; i < 40; ++i)
    m.negocios.push_back(EscreveNegocioLivro(CarimboCompacto(27, 12, 26, 10, 5, 59 - i % 60), "100", 3245 + i % 3,
                                             "3", "2", 1000 + n * 40 - i));
  return EscreveMensagemLivro(m);
}

void BM_DesenhaLivro(benchmark::State& estado) {
  Prepara();
  QImage imagem(300, 700, QImage::Format_RGB32);
  CanvasQt tela(&imagem);
  EstadoLivro e;
  const std::string mensagens[2] = {Mensagem(1), Mensagem(2)};
  int n = 0;
  for (auto _ : estado) {
    ContextoLivro c{tela};
    c.simbolo = "PETR4";
    c.corretoras = "2-Beta|3-Alfa|";
    c.agora = {2026, 12, 27, 10, 6, 0};
    DesenhaLivro(c, e, mensagens[n++ % 2]);
    benchmark::DoNotOptimize(c.mostra);
  }
}
BENCHMARK(BM_DesenhaLivro)->Unit(benchmark::kMillisecond);

void BM_EmPe(benchmark::State& estado) {
  Prepara();
  QImage imagem(300, 700, QImage::Format_RGB32);
  CanvasQt tela(&imagem);
  EstadoLivro e;
  EstadoBoleta b;
  const std::string mensagens[2] = {Mensagem(1), Mensagem(2)};
  int n = 0;
  for (auto _ : estado) {
    ContextoLivro c{tela};
    c.simbolo = "PETR4";
    c.agora = {2026, 12, 27, 10, 6, n % 60};
    EmPe(c, e, b, {"20261227", 32.45, 100, ""}, mensagens[n++ % 2]);
    benchmark::DoNotOptimize(c.mostra);
  }
}
BENCHMARK(BM_EmPe)->Unit(benchmark::kMillisecond);

}  // namespace

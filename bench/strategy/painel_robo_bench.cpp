// A repaint of 10,000 daily bars with the price pane's four studies and the
// strategy folder's paint steps, with the chart's robot on and a rental
// link active beside the same repaint with both off: the robot panel's
// share of a repaint (goal: at most 1.05 times the repaint without them).
#include "chart/janela/parte_janela.h"
#include "support/janela_pintura_bench.h"

#include "platform/canvas_qt.h"
#include "platform/registro.h"
#include "strategy/acoes_sinal.h"
#include "strategy/definicao_janela.h"
#include "strategy/liga_strategy.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>

namespace qv {
namespace {

void BM_RepinturaPainelRobo(benchmark::State& estado) {
  bench::GaranteAplicacao();
  const bool ligado = estado.range(0) != 0;
  auto j = std::make_unique<JanelaPintura>(teste::RelogioDaMaquina());
  bench::MontaJanelaPintura(*j, 1000, true);
  Registro r;
  LigaStrategy(r);
  j->passos = PassosDasPartes(r);
  j->grafico.valores.titulo = "PETR4 (D) - PETROBRAS PN - Quorvex - exemplo";
  DefinicaoEstrategia& d = DefinicaoDe(*j);
  d.RbtOK = ligado;
  d.RbtNome = "Alfa";
  d.robo.RbtAuto = true;
  d.robo.RbtQtde = "100";
  d.robo.RbtPreco = "M0,05";
  d.booStop = d.booStopG = d.booStopL = true;
  d.Stop0 = 2, d.Stop1 = 1;
  EstadoAluguel& a = r.Servico<EstadoAluguel>();
  a.AluguelAtivo = ligado;
  a.AluguelCodigo = "Beta(C)";
  a.AlugaCod = "0123456789abcdef0123456789abcdef";
  a.AluguelDesde = "05/03/2025 10:00:00";
  const VisaoGrafico visao = j->grafico.visao;
  QImage img(1600, 900, QImage::Format_RGB32);
  CanvasQt c(&img);
  for (auto _ : estado) {
    j->grafico.visao = visao;
    DisplayGrap(*j, c);
    c.Conclui();
    benchmark::ClobberMemory();
  }
  a = {};
}
BENCHMARK(BM_RepinturaPainelRobo)->ArgName("robo_aluguel")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

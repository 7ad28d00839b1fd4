// A repaint of 10,000 five-minute bars with MACD and IFR in the first two
// auxiliary panes, with a strategy that combines both on each side beside
// the same repaint with no strategy: the signal execution's share of a
// repaint (goal: at most 1.2 times the repaint without it).
#include "chart/janela/parte_janela.h"
#include "chart/pintura/parametros_estrategia.h"
#include "support/janela_pintura_bench.h"

#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/estudo_do_painel.h"
#include "platform/aplicacao.h"
#include "platform/canvas_qt.h"
#include "platform/registro.h"
#include "strategy/acoes_sinal.h"
#include "strategy/estrategia_combinada.h"
#include "studies/estudos_do_painel.h"
#include "studies/passo_compostos.h"
#include "studies/texto_estudo_painel.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

namespace qv {
namespace {

// Builds an intraday chart window and times DisplayGrap on it, once with the strategy switched on
// and once without. The constructor fills the series, binds the study services and stores both
// study settings before the strategy branch, so the two cases differ only in what follows that
// branch. The window points at sibling members and its settings reader captures this, so the
// object must stay at one address and is built in place on the heap. The benchmark then repaints
// from a saved view and reads its counters from the state the last repaint left.
struct GraficoExecucao {
  EstadoAluguel aluguel;
  JanelaPintura j{teste::RelogioDaMaquina()};
  EstadoSinaisGrafico sinais;
  Registro estudos;
  DadosLegendasEstudos dados;
  std::map<std::string, std::string> config;

  explicit GraficoExecucao(bool estrategia) {
    bench::MontaJanelaPintura(j, 1000, false);
    SerieBarras s;
    for (int k = 1; k <= bench::kBarrasPintura; ++k) {
      // 84 bars make a day, from 600 minutes (10:00) to 1015 (16:55); k = 85 starts again at
      // 10:00.
      const int minutos = 600 + 5 * ((k - 1) % 84);
      Barra b = j.grafico.serie.Le(k);
      // The day advances every 84 bars and the month every 84 * 28 = 2352, so k = 85 gives
      // 20150103 and k = 2353 gives 20150202. The month digits stay within the year up to 28,224
      // bars. Time is packed as HHMMSS: 1015 becomes 165500.
      b.data = {20150102 + (k - 1) / 84 % 28 + 100 * ((k - 1) / (84 * 28)), (minutos / 60) * 10000 + (minutos % 60) * 100,
                FormaData::HoraMinuto};
      s.Acrescenta(b);
    }
    j.grafico.serie = std::move(s);
    j.grafico.valores.intervalo = 5;
    j.controles.RotuloPeriodo = "5";
    // Joins the three parts with bars exactly as Estudo does when it stores a setting; a missing
    // key reads as empty text.
    j.config.le = [this](std::string_view a, std::string_view sec, std::string_view k) {
      auto it = config.find(std::string(a) + "|" + std::string(sec) + "|" + std::string(k));
      return it == config.end() ? std::string() : it->second;
    };
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    LigaPassoCompostos(estudos);
    LigaEstrategiaCombinada(estudos, aluguel);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    j.sinaisGrafico = &sinais;
    j.partes.De<RegistroSinais>();
    j.passos = PassosDasPartes(estudos);
    j.legendasEstudos = &dados;
    Estudo(0, "MACD", {12, 26, 9, 0});
    Estudo(1, "Índice de Força Relativa - IFR", {14, 0, 0, 0}, 30, 70);
    if (!estrategia) return;
    ParametrosDe(j.partes).Strat = true;
    MascarasEstrategia& m = j.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra = m.MascaraVenda = {1, 1, 2, 2};
    m.NumEstratCompra = m.NumEstratVenda = 2;
    RegrasStop& r = j.partes.De<RegistroSinais>().stops;
    r.booStop = r.booStopL = true;
    r.Stop1 = 0.5;
  }
  // The key includes the chart's window number, so that number must be final before this runs. k
  // is a zero-based pane index.
  void Estudo(int k, const std::string& nome, std::array<double, 4> var, int sv = 0, int sc = 0) {
    EstudoPainel e;
    e.nome = nome;
    e.var = var;
    e.nivelSV = sv;
    e.nivelSC = sc;
    config[std::string(kAplicacao) + "|" + SecaoEstudoPainel(k) + "|" + ChaveEstudoPainel(j.grafico.valores.janela)] =
        EscreveEstudoPainel(e);
    j.controles.p2Mostrado[static_cast<size_t>(k)] = true;
  }
};

void BM_RepinturaIntradayEstrategia(benchmark::State& estado) {
  bench::GaranteAplicacao();
  auto g = std::make_unique<GraficoExecucao>(estado.range(0) != 0);
  const VisaoGrafico visao = g->j.grafico.visao;
  QImage img(1600, 900, QImage::Format_RGB32);
  CanvasQt c(&img);
  for (auto _ : estado) {
    // Every iteration starts from the same view, whatever the previous repaint did to it.
    g->j.grafico.visao = visao;
    DisplayGrap(g->j, c);
    c.Conclui();
    benchmark::ClobberMemory();
  }
  // With no pass state the signal counter is simply absent from the results.
  if (const EstadoPasseSinais* e = EstadoDoPasse(g->j.partes))
    estado.counters["sinais"] = static_cast<double>(e->RegistrosEstrat[0].size() + e->RegistrosEstrat[1].size());
  const std::string& lista = ListaSinaisDe(g->j.partes);
  estado.counters["transicoes"] = static_cast<double>(std::count(lista.begin(), lista.end(), '_'));
}
BENCHMARK(BM_RepinturaIntradayEstrategia)->ArgName("estrategia")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

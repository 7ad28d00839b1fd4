// The grid runner's files: the run description of 50 symbols x 10,000
// daily bars written and read back (the program's and each rank's part),
// and the result file of 5,000 jobs with 40 trades each.
#include "strategy/corridas/arquivo_grade.h"
#include "strategy/corridas/fontes_estudos.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace qv {
namespace {

// Each benchmark turns an in-memory value into text and parses it back inside one timed iteration,
// so its time is the sum of both directions. The input is built once before the loop, and the text
// length of the last pass becomes the MB counter, in units of 1e6 bytes.
DescricaoGrade DescricaoBench() {
  DescricaoGrade d;
  d.estrategia.estudos.push_back(SlotDoEstudo(0, "MACD", "", 0));
  for (int s = 0; s < 50; ++s) {
    SimboloCorrida sim;
    sim.simbolo = "SIMB" + std::to_string(s);
    sim.titulo = sim.simbolo + " (D)";
    sim.serie.Reserva(10000);
    const int64_t base = DiasDesdeEpoca(1990, 1, 2);
    for (int k = 1; k <= 10000; ++k) {
      int a, m, dd;
      DataDosDias(base + k - 1, a, m, dd);
      Barra b;
      // The date is packed as yyyymmdd, so 2 January 1990 becomes 19900102. Bar 1 falls on base
      // itself, and weekends are not skipped.
      b.data = DataBarra{a * 10000 + m * 100 + dd, 0, FormaData::Dia};
      // The symbol number shifts the sine's phase, so the series differ; closes are rounded to
      // cents.
      b.fech = std::round((20 + 5 * std::sin(k * 0.05 + s)) * 100) / 100;
      b.abert = b.fech - 0.05;
      b.max = b.fech + 0.2;
      b.min = b.fech - 0.2;
      b.vol = 1000 + k;
      sim.serie.Acrescenta(b);
    }
    d.simbolos.push_back(std::move(sim));
  }
  d.conjuntos.assign(100, ConjuntoParametros{});
  return d;
}

void BM_DescricaoGravaELe(benchmark::State& st) {
  const DescricaoGrade d = DescricaoBench();
  size_t bytes = 0;
  for (auto _ : st) {
    const std::string t = *TextoDescricaoGrade(d);
    bytes = t.size();
    benchmark::DoNotOptimize(LeDescricaoGrade(t));
  }
  st.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_DescricaoGravaELe)->Unit(benchmark::kMillisecond);

void BM_ResultadosGravaELe(benchmark::State& st) {
  ResultadoBacktest r;
  r.semSinais = false;
  r.Papel = "SIMB1.D - 1(12, 26, 9) ";
  for (int k = 0; k < 40; ++k) {
    r.operacoes.push_back({"04/01/21", 1000.5 + k, "08/01/21", 1010.25 + k, false, 100});
    // Results run from -20 at k = 0 through 0 at k = 16 to 28.75 at k = 39, so losses and gains
    // both occur.
    r.resultados.push_back(k * 1.25 - 20);
  }
  const std::vector<std::optional<ResultadoBacktest>> v(5000, r);
  size_t bytes = 0;
  for (auto _ : st) {
    const std::string t = TextoResultadosGrade(v);
    bytes = t.size();
    benchmark::DoNotOptimize(LeResultadosGrade(t, v.size()));
  }
  st.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_ResultadosGravaELe)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

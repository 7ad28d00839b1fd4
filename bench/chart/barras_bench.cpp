// Building a chart's daily bars from quote rows already read into memory
// (2,500 and 10,000 rows, plain and scrambled), beside a bare parse of the
// same texts; weekly grouping and event adjustment of 10,000 daily bars.
#include "chart/carga/agrupa_barras.h"
#include "chart/carga/ajuste_eventos.h"
#include "chart/carga/barras_diarias.h"
#include "common/embaralha.h"
#include "platform/relogio.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

namespace {

// Measures how fast quote texts become chart bars, and what grouping and event adjustment cost on
// top. Linhas makes repeatable rows from a fixed seed, optionally scrambled, and the loading
// benchmarks turn them into a new series on each pass, next to a bare number parse of the same
// fields. Serie10k runs the same loader once to give the last two benchmarks their base series.
// Those two change a series in place, so they work on a copy taken while the clock is paused.
std::vector<qv::LinhaCotacao> Linhas(int quantas, const qv::ParametrosEmbaralha* embaralha = nullptr) {
  std::mt19937 rng(42);
  std::vector<qv::LinhaCotacao> v;
  int64_t d = qv::DiasDesdeEpoca(1985, 1, 2);
  long preco = 3000;
  while (static_cast<int>(v.size()) < quantas) {
    // Advancing before the weekend test keeps the skip from looping forever; it also makes the
    // first row 3 January 1985, not the 2nd.
    ++d;
    if ((d + 5) % 7 < 2) continue;  // weekends
    int a, m, dd;
    qv::DataDosDias(d, a, m, dd);
    // The remainder is cast to a signed type before 100 is taken off, giving steps from -100 to
    // 100, and the price is held at 10 or more.
    preco = std::max(10L, preco + static_cast<long>(rng() % 201) - 100);
    qv::LinhaCotacao l;
    l.Papel = "PETR4";
    l.Data = std::to_string(a * 10000 + m * 100 + dd);
    l.Abert = std::to_string(preco);
    l.Max = std::to_string(preco + 40);
    l.Min = std::to_string(preco - 40);
    l.Fech = std::to_string(preco + 10);
    l.Vol = std::to_string(100000 + rng() % 1000000);
    l.Neg = std::to_string(1 + rng() % 9000);
    l.Reais = std::to_string(preco * 500000L);
    // Symbol and date stay readable; the seven numeric fields are the scrambled ones.
    if (embaralha)
      for (std::string* c : {&l.Abert, &l.Max, &l.Min, &l.Fech, &l.Reais, &l.Vol, &l.Neg})
        *c = qv::Embaralha(*c, *embaralha);
    v.push_back(std::move(l));
  }
  return v;
}

void BM_BarrasDiarias(benchmark::State& state) {
  const auto linhas = Linhas(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    qv::SerieBarras s;
    benchmark::DoNotOptimize(qv::AcrescentaBarrasDiarias(s, linhas, {}));
    benchmark::DoNotOptimize(s.n());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BarrasDiarias)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_BarrasDiariasEmbaralhadas(benchmark::State& state) {
  static const qv::ParametrosEmbaralha params;
  const auto linhas = Linhas(static_cast<int>(state.range(0)), &params);
  qv::OpcoesBarrasDiarias o;
  o.bancoPrincipal = true;
  // The reader must get the same parameters that scrambled the rows.
  o.embaralha = &params;
  for (auto _ : state) {
    qv::SerieBarras s;
    benchmark::DoNotOptimize(qv::AcrescentaBarrasDiarias(s, linhas, o));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BarrasDiariasEmbaralhadas)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor: the same texts parsed into plain arrays, no checks.
void BM_LeituraCrua(benchmark::State& state) {
  const auto linhas = Linhas(static_cast<int>(state.range(0)));
  // Eight numbers per row, matching the eight fields listed in the loop, so i ends exactly at the
  // size of the array.
  std::vector<double> valores(linhas.size() * 8);
  for (auto _ : state) {
    size_t i = 0;
    for (const auto& l : linhas)
      for (const std::string* c : {&l.Data, &l.Abert, &l.Max, &l.Min, &l.Fech, &l.Reais, &l.Vol, &l.Neg}) {
        long long v = 0;
        std::from_chars(c->data(), c->data() + c->size(), v);
        valores[i++] = static_cast<double>(v);
      }
    benchmark::DoNotOptimize(valores.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LeituraCrua)->Arg(2500)->Arg(10000)->Unit(benchmark::kMicrosecond);

qv::SerieBarras Serie10k() {
  qv::SerieBarras s;
  qv::AcrescentaBarrasDiarias(s, Linhas(10000), {});
  return s;
}

void BM_AgrupaSemanal(benchmark::State& state) {
  const auto base = Serie10k();
  for (auto _ : state) {
    state.PauseTiming();
    auto s = base;
    state.ResumeTiming();
    qv::AgrupaBarras(s, qv::Periodo::Semanal);
    benchmark::DoNotOptimize(s.n());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_AgrupaSemanal)->Unit(benchmark::kMicrosecond);

void BM_AjusteCincoEventos(benchmark::State& state) {
  const auto base = Serie10k();
  std::vector<qv::EventoCorporativo> ev;
  for (int i = 1; i <= 5; ++i) {
    // Puts the events on bars 1900, 3800, 5700, 7600 and 9500, all inside the 10,000 and each with
    // a bar before it for the Fech(k - 1) below.
    const int k = i * 1900;
    ev.push_back({"PETR4", std::to_string(base.Dia(k)), "1", "2000000000", "0",
                  std::to_string(static_cast<long>(base.Fech(k - 1) * 50)), "2024" + std::to_string(i)});
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto s = base;
    state.ResumeTiming();
    benchmark::DoNotOptimize(qv::AplicaEventos(s, ev));
  }
}
BENCHMARK(BM_AjusteCincoEventos)->Unit(benchmark::kMicrosecond);

}  // namespace

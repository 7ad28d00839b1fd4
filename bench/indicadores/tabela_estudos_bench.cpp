// Every study of the table through the one contract, over 1,000,000 daily
// bars of a random walk in two-decimal ticks with volumes, trades and
// weekday dates: what a strategy
// run or a list search pays per study and symbol. Reports bars per second.
#include "indicadores/tabela_estudos.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace qv;

constexpr int kBarrasTabela = 1000000;

// The date (yyyymmdd) of bar i, five bars a week from 1950 with every month
// taken as its first 28 days: dates that rise bar by bar, in weeks, for the
// studies that read weeks.
int32_t DiaUtil(int i) {
  const int dias = (i - 1) / 5 * 7 + (i - 1) % 5 + 1;
  const int meses = (dias - 1) / 28;
  return (1950 + meses / 12) * 10000 + (meses % 12 + 1) * 100 + (dias - 1) % 28 + 1;
}

struct Serie {
  std::vector<double> abert, max, min, fech, vol, neg;
  std::vector<int32_t> dias, horas;
};

const Serie& SerieFixa() {
  static const Serie s = [] {
    std::mt19937 gerador(23);
    std::normal_distribution<double> retorno(0.0, 0.015);
    std::uniform_real_distribution<double> sombra(0.0, 0.01);
    std::uniform_int_distribution<int> volume(100, 90000);
    const double centro = std::log(30.0);
    const auto tick = [](double p) { return std::max(0.01, std::nearbyint(p * 100) / 100); };
    Serie r;
    for (auto* v : {&r.abert, &r.max, &r.min, &r.fech, &r.vol, &r.neg}) v->assign(kBarrasTabela + 1, 0.0);
    r.dias.assign(kBarrasTabela + 1, 0);
    r.horas.assign(kBarrasTabela + 1, -1);
    double logPreco = centro;
    for (int i = 1; i <= kBarrasTabela; ++i) {
      r.abert[i] = tick(std::exp(logPreco));
      logPreco += 0.001 * (centro - logPreco) + retorno(gerador);
      r.fech[i] = tick(std::exp(logPreco));
      r.max[i] = tick(std::max(r.abert[i], r.fech[i]) * (1 + sombra(gerador)));
      r.min[i] = tick(std::min(r.abert[i], r.fech[i]) * (1 - sombra(gerador)));
      r.vol[i] = volume(gerador);
      r.neg[i] = std::floor(r.vol[i] / 100);
      r.dias[i] = DiaUtil(i);
    }
    return r;
  }();
  return s;
}

void BM_Estudo(benchmark::State& state, const DescricaoEstudo* e) {
  const Serie& s = SerieFixa();
  const SeriesEstudo series{s.abert, s.max, s.min, s.fech, s.vol, s.neg, s.dias, s.horas};
  std::vector<double> opcoes(e->opcoes.size());
  OpcoesPadrao(*e, opcoes);
  std::vector<std::vector<double>> linhas(e->saidas.size(), std::vector<double>(kBarrasTabela + 1));
  std::vector<std::span<double>> saidas(linhas.begin(), linhas.end());
  for (auto _ : state) {
    benchmark::DoNotOptimize(e->kernel(series, opcoes, saidas));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBarrasTabela);
}

// One benchmark per row, named after its id.
const bool kRegistrados = [] {
  for (const DescricaoEstudo& e : TabelaEstudos())
    benchmark::RegisterBenchmark(("BM_Estudo/" + std::string(e.id)).c_str(), BM_Estudo, &e)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

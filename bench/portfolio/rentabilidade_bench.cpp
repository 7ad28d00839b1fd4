// The monthly profitability table of a portfolio of 10,000 operations over
// ten years (with 500 deposits and withdrawals), and the bars of its months
// with sales. Goal: under 50 ms for the table (about 16 ms here).
#include "portfolio/rentabilidade_mensal.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

using namespace qv;

std::string Data(int dias) {
  // 01/01/2015 plus `dias`, by whole months of 28 days at most: a valid date.
  const int ano = 2015 + dias / 336, mes = 1 + (dias % 336) / 28, dia = 1 + dias % 28;
  char t[16];
  std::snprintf(t, sizeof t, "%04d%02d%02d", ano, mes, dia);
  return t;
}

DadosRentabilidade Carteira() {
  std::mt19937 g(33101);
  auto faixa = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  DadosRentabilidade d{true, {}, {}};
  for (int i = 0; i < 10000; ++i) {
    const int inicio = faixa(0, 3000);
    d.operacoes.push_back({Data(inicio), i % 10 == 0 ? std::string() : Data(inicio + faixa(0, 300)),
                           faixa(-500000, 500000) / 100.0, i % 10 != 0});
  }
  for (int i = 0; i < 500; ++i) d.lancamentos.push_back({Data(faixa(0, 3300)), faixa(100, 100000) / 1.0, i % 3 != 0});
  return d;
}

void BM_TabelaMensal(benchmark::State& estado) {
  const DadosRentabilidade d = Carteira();
  for (auto _ : estado) {
    const TabelaRentabilidade t = CalculaRentabilidadeMensal(d, "202501");
    benchmark::DoNotOptimize(t.linhas.data());
  }
}
BENCHMARK(BM_TabelaMensal)->Unit(benchmark::kMillisecond);

void BM_MesesComVendas(benchmark::State& estado) {
  const DadosRentabilidade d = Carteira();
  for (auto _ : estado) {
    const GanhosMesesVenda g = CalculaGanhosMesesVenda(d);
    benchmark::DoNotOptimize(g.barras.data());
  }
}
BENCHMARK(BM_MesesComVendas)->Unit(benchmark::kMillisecond);

}  // namespace

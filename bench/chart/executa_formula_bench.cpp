// The formula gate as a custom study drives it: one text per bar, the bar's
// values pasted in as Brazilian number texts, so nearly every text is new to
// the module. 10,000 bars per pass; the figure is per evaluation.
#include "chart/legendas/executa_formula.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/numeros.h"
#include "../../tests/support/relogio_teste.h"

namespace {

using namespace qv;

constexpr int kBarrasFormula = 10'000;

std::string Substitui(std::string s, const std::string& nome, const std::string& valor) {
  for (size_t p = s.find(nome); p != std::string::npos; p = s.find(nome, p + valor.size()))
    s.replace(p, nome.size(), valor);
  return s;
}

// The line with the close, previous close, high and low of each bar of a
// random walk pasted in (prices in cents, as the quote files hold them).
std::vector<std::string> TextosPorBarra(const std::string& linha) {
  std::mt19937 g(42);
  std::normal_distribution<double> passo(0, 0.2);
  double preco = 25;
  std::vector<std::string> textos;
  textos.reserve(kBarrasFormula);
  for (int i = 0; i < kBarrasFormula; ++i) {
    const double anterior = std::round(preco * 100) / 100;
    preco = std::max(1.0, preco + passo(g));
    const double fe = std::round(preco * 100) / 100;
    std::string s = linha;
    s = Substitui(s, "Fe_A", TextoNumero(fe));
    s = Substitui(s, "Fe_B", TextoNumero(anterior));
    s = Substitui(s, "Ma_A", TextoNumero(fe + 0.15));
    s = Substitui(s, "Mi_A", TextoNumero(fe - 0.12));
    textos.push_back(std::move(s));
  }
  return textos;
}

void Executa(benchmark::State& state, const std::string& linha) {
  const std::vector<std::string> textos = TextosPorBarra(linha);
  MotorFormulas motor{qv::teste::RelogioDaMaquina()};
  for (auto _ : state) {
    double soma = 0;
    for (const std::string& t : textos) soma += ExecutaFormula(motor, t, 0);
    benchmark::DoNotOptimize(soma);
  }
  state.SetItemsProcessed(state.iterations() * kBarrasFormula);
}

void BM_ExecutaFormulaExpressao(benchmark::State& state) {
  Executa(state, "((Fe_A - Fe_B) / Fe_B) * 100 + (Ma_A - Mi_A) / 2");
}
BENCHMARK(BM_ExecutaFormulaExpressao)->Unit(benchmark::kMillisecond);

void BM_ExecutaFormulaCorpo(benchmark::State& state) {
  Executa(state,
          "If Fe_A > Fe_B Then\r\nFunc = (Ma_A - Mi_A) / Fe_B * 100\r\nElse\r\n"
          "Func = -(Ma_A - Mi_A) / Fe_B * 100\r\nEnd If");
}
BENCHMARK(BM_ExecutaFormulaCorpo)->Unit(benchmark::kMillisecond);

}  // namespace

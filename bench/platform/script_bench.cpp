// The script engine on a typical custom-study line:
//  (a) the text way: a new text per bar (the bar's values pasted in, decimal
//      commas), through the formula gate's steps (add code, run Func,
//      evaluate Func);
//  (b) the same line compiled once with its series names as slots, against
//      the same expression written in C++.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/relogio.h"
#include "platform/script/contexto_script.h"
#include "platform/script/formula_script.h"
#include "platform/script/valor_script.h"

namespace {

using namespace qv;

constexpr const char* kLinha = "((Fe_A - Fe_B) / Fe_B) * 100 + (Ma_A - Mi_A) / 2";
constexpr int kBarrasScript = 10'000;

// A random walk with a fixed seed, rounded to cents. The floor of 1.0 keeps Fe_B, the divisor in
// kLinha, away from zero. The high and low lie 0.15 above and 0.12 below the close, so the last
// term of the formula is about 0.135 on every bar.
struct Barras {
  std::vector<double> fe, feAnterior, ma, mi;
  Barras() {
    std::mt19937 g(42);
    std::normal_distribution<double> passo(0, 0.2);
    double preco = 25;
    for (int i = 0; i < kBarrasScript; ++i) {
      const double anterior = preco;
      preco = std::max(1.0, preco + passo(g));
      const double arred = std::round(preco * 100) / 100;
      fe.push_back(arred);
      feAnterior.push_back(std::round(anterior * 100) / 100);
      ma.push_back(arred + 0.15);
      mi.push_back(arred - 0.12);
    }
  }
};

const Barras& DadosBarras() {
  static const Barras b;
  return b;
}

// Replaces every occurrence, and each search resumes after the inserted text, so that text is not
// scanned again. Fe_B stands twice in kLinha, and a value of 25.1 turns that part into (Fe_A -
// 25,1) / 25,1.
std::string Substitui(std::string s, const std::string& nome, double v) {
  const std::string t = TextoDeNumeroScript(v);
  for (size_t p = s.find(nome); p != std::string::npos; p = s.find(nome, p + t.size()))
    s.replace(p, nome.size(), t);
  return s;
}

// What the formula gate does with each text.
double ExecutaFormula(ContextoScript& ctx, const std::string& formula) {
  const ResultadoScript a = ctx.AdicionaCodigo(MontaCodigoFormulaScript(formula, 0));
  // An error numbered below 1000 does not end the call here: Func is still run and evaluated.
  if (!a.ok && a.erro >= 1000) return 0;
  ctx.Executa("Func");
  const ResultadoScript r = ctx.Avalia("Func");
  double d = 0;
  // A failed evaluation or conversion gives 0; ConverteParaDuplo reports success with 0.
  return r.ok && ConverteParaDuplo(r.valor, d) == 0 ? d : 0;
}

// The texts are prepared before the timed loop, so pasting the values in is not measured. One
// context serves all of them, and each text adds its code to it again.
void BM_ExecutaFormulaTextosPorBarra(benchmark::State& state) {
  const Barras& b = DadosBarras();
  std::vector<std::string> textos;
  for (int i = 0; i < kBarrasScript; ++i) {
    std::string s = kLinha;
    s = Substitui(s, "Fe_A", b.fe[static_cast<size_t>(i)]);
    s = Substitui(s, "Fe_B", b.feAnterior[static_cast<size_t>(i)]);
    s = Substitui(s, "Ma_A", b.ma[static_cast<size_t>(i)]);
    s = Substitui(s, "Mi_A", b.mi[static_cast<size_t>(i)]);
    textos.push_back(std::move(s));
  }
  const RelogioSistema relogio;
  ContextoScript ctx(relogio);
  size_t i = 0;
  double soma = 0;
  for (auto _ : state) {
    soma += ExecutaFormula(ctx, textos[i]);
    if (++i == textos.size()) i = 0;
  }
  benchmark::DoNotOptimize(soma);
  state.SetItemsProcessed(state.iterations());
}
// One iteration per bar, so no text is used twice within a run.
BENCHMARK(BM_ExecutaFormulaTextosPorBarra)->Iterations(kBarrasScript);

void BM_FormulaCompiladaSlots(benchmark::State& state) {
  const Barras& b = DadosBarras();
  auto f = FormulaScript::Compila(kLinha, {"Fe_A", "Fe_B", "Ma_A", "Mi_A"});
  const RelogioSistema relogio;
  ContextoScript ctx(relogio);
  size_t i = 0;
  double soma = 0;
  for (auto _ : state) {
    // The values follow the order of the names given to Compila; swapping two would feed the wrong
    // series to a slot.
    const double v[4] = {b.fe[i], b.feAnterior[i], b.ma[i], b.mi[i]};
    double r = 0;
    ctx.AvaliaFormulaNumero(*f, v, r);
    soma += r;
    if (++i == kBarrasScript) i = 0;
  }
  benchmark::DoNotOptimize(soma);
  state.SetItemsProcessed(state.iterations());
}
// A million iterations make 100 passes over the 10,000 bars, with the formula compiled once before
// them.
BENCHMARK(BM_FormulaCompiladaSlots)->Iterations(1'000'000);

// The same, through the general interpreter (the path every body takes).
void BM_FormulaCompiladaInterpretada(benchmark::State& state) {
  const Barras& b = DadosBarras();
  auto f = FormulaScript::Compila(kLinha, {"Fe_A", "Fe_B", "Ma_A", "Mi_A"});
  const RelogioSistema relogio;
  ContextoScript ctx(relogio);
  size_t i = 0;
  double soma = 0;
  // Made once and refilled for each bar, so the loop does not pay for allocating the vector.
  std::vector<ValorScript> v(4);
  for (auto _ : state) {
    v[0] = ValorScript::Duplo(b.fe[i]);
    v[1] = ValorScript::Duplo(b.feAnterior[i]);
    v[2] = ValorScript::Duplo(b.ma[i]);
    v[3] = ValorScript::Duplo(b.mi[i]);
    const ResultadoScript r = ctx.AvaliaFormula(*f, v);
    soma += r.valor.NumeroBruto();
    if (++i == kBarrasScript) i = 0;
  }
  benchmark::DoNotOptimize(soma);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormulaCompiladaInterpretada)->Iterations(1'000'000);

void BM_FormulaEmCpp(benchmark::State& state) {
  const Barras& b = DadosBarras();
  size_t i = 0;
  double soma = 0;
  for (auto _ : state) {
    double feA = b.fe[i], feB = b.feAnterior[i], maA = b.ma[i], miA = b.mi[i];
    // Forces the two closes to be real values at this point, so the compiler cannot fold the
    // expression across them.
    benchmark::DoNotOptimize(feA);
    benchmark::DoNotOptimize(feB);
    const double r = ((feA - feB) / feB) * 100 + (maA - miA) / 2;
    soma += r;
    if (++i == kBarrasScript) i = 0;
  }
  benchmark::DoNotOptimize(soma);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormulaEmCpp)->Iterations(1'000'000);

}  // namespace

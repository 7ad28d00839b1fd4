// Scrambling and unscrambling the price columns of a quote load: 1,000,000
// short price texts per iteration.
#include "common/embaralha.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// The scrambler reads its setting once; point the settings store at a
// throw-away folder so the benchmark never touches the user's own.
struct PastaDoBenchmark {
  std::string raiz;
  PastaDoBenchmark() {
    std::string modelo = (std::filesystem::temp_directory_path() / "quorvex-bench-XXXXXX").string();
    if (!mkdtemp(modelo.data())) std::abort();
    raiz = modelo;
    setenv("QUORVEX_HOME", (raiz + "/home").c_str(), 1);
    setenv("QUORVEX_SETTINGS", (raiz + "/settings.sqlite").c_str(), 1);
  }
  ~PastaDoBenchmark() {
    std::error_code ec;
    if (!raiz.empty()) std::filesystem::remove_all(raiz, ec);
  }
};
PastaDoBenchmark pasta;

constexpr size_t kTextos = 1'000'000;

const std::vector<std::string>& Precos() {
  static const std::vector<std::string> precos = [] {
    std::mt19937 aleatorio(7);
    std::uniform_int_distribution<int> valor(100, 999999);
    std::vector<std::string> v;
    v.reserve(kTextos);
    for (size_t i = 0; i < kTextos; ++i) v.push_back(std::to_string(valor(aleatorio)));
    return v;
  }();
  return precos;
}

void BM_Embaralha(benchmark::State& state) {
  const auto& precos = Precos();
  for (auto _ : state)
    for (const auto& p : precos) benchmark::DoNotOptimize(qv::Embaralha(p));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kTextos));
}
BENCHMARK(BM_Embaralha)->Unit(benchmark::kMillisecond);

void BM_Desembaralha(benchmark::State& state) {
  std::vector<std::string> embaralhados;
  embaralhados.reserve(kTextos);
  for (const auto& p : Precos()) embaralhados.push_back(qv::Embaralha(p));
  for (auto _ : state)
    for (const auto& e : embaralhados) benchmark::DoNotOptimize(qv::Desembaralha(e));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kTextos));
}
BENCHMARK(BM_Desembaralha)->Unit(benchmark::kMillisecond);

// With explicit parameters the generator is seeded at every call.
void BM_EmbaralhaParametrosExplicitos(benchmark::State& state) {
  const auto& precos = Precos();
  const qv::ParametrosEmbaralha p;
  for (auto _ : state)
    for (const auto& t : precos) benchmark::DoNotOptimize(qv::Embaralha(t, p));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kTextos));
}
BENCHMARK(BM_EmbaralhaParametrosExplicitos)->Unit(benchmark::kMillisecond);

}  // namespace

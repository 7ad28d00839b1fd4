#include "platform/armazem_config.h"
#include "support/armazem_bench.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

void PreparaArmazem() {
  static qv::bench::ArmazemDoBench armazem;
  static const bool cheio = [] {
    for (int i = 0; i < 1000; ++i)
      qv::GravaConfig("Quorvex", "Bench", "Chave" + std::to_string(i), "valor " + std::to_string(i));
    for (int i = 0; i < 50; ++i)
      qv::GravaConfig("Quorvex", "Lista", "Item" + std::to_string(i), "valor " + std::to_string(i));
    return true;
  }();
  (void)cheio;
}

std::vector<std::string> Chaves(int n, const char* prefixo) {
  std::vector<std::string> chaves;
  for (int i = 0; i < n; ++i) chaves.push_back(prefixo + std::to_string(i));
  return chaves;
}

void BM_LeConfig(benchmark::State& state) {
  PreparaArmazem();
  const auto chaves = Chaves(1000, "Chave");
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(qv::LeConfig("Quorvex", "Bench", chaves[i++ % chaves.size()]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LeConfig);

// Each write changes the value, so each is a committed transaction.
void BM_GravaConfig(benchmark::State& state) {
  PreparaArmazem();
  const auto chaves = Chaves(1000, "Chave");
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qv::GravaConfig("Quorvex", "Bench", chaves[i % chaves.size()], std::to_string(i)));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GravaConfig);

// What a repaint does most: rewrite a value that has not changed.
void BM_GravaConfigInalterado(benchmark::State& state) {
  PreparaArmazem();
  qv::GravaConfig("Quorvex", "Bench", "Fixa", "mesmo valor");
  for (auto _ : state) benchmark::DoNotOptimize(qv::GravaConfig("Quorvex", "Bench", "Fixa", "mesmo valor"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GravaConfigInalterado);

// A fresh start clearing the last run's sections, most of them already
// gone: one deletion at a time against one transaction for all.
std::vector<qv::NomeConfig> SecoesDaPartida() {
  std::vector<qv::NomeConfig> nomes;
  for (int i = 0; i < 17; ++i) nomes.push_back({"Quorvex", "Secao" + std::to_string(i), {}});
  return nomes;
}
void BM_ApagaConfig17UmaAUma(benchmark::State& state) {
  PreparaArmazem();
  const auto nomes = SecoesDaPartida();
  for (auto _ : state)
    for (const auto& n : nomes) benchmark::DoNotOptimize(qv::ApagaConfig(n.aplicacao, n.secao));
}
BENCHMARK(BM_ApagaConfig17UmaAUma);
void BM_ApagaConfigLote17(benchmark::State& state) {
  PreparaArmazem();
  const auto nomes = SecoesDaPartida();
  for (auto _ : state) benchmark::DoNotOptimize(qv::ApagaConfigLote(nomes));
}
BENCHMARK(BM_ApagaConfigLote17);

// A start's first use of the store: the previous process closed it (the log
// written back and removed), this one opens it and reads, or opens it and
// writes (which also makes the log again).
void BM_AbreELe(benchmark::State& state) {
  PreparaArmazem();
  for (auto _ : state) {
    state.PauseTiming();
    qv::FechaConfig();
    state.ResumeTiming();
    benchmark::DoNotOptimize(qv::LeConfig("Quorvex", "Bench", "Chave7"));
  }
}
BENCHMARK(BM_AbreELe)->Unit(benchmark::kMicrosecond);
void BM_AbreEGrava(benchmark::State& state) {
  PreparaArmazem();
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    qv::FechaConfig();
    state.ResumeTiming();
    benchmark::DoNotOptimize(qv::GravaConfig("Quorvex", "Bench", "Partida", std::to_string(++i)));
  }
}
BENCHMARK(BM_AbreEGrava)->Unit(benchmark::kMicrosecond);

void BM_ListaConfig50(benchmark::State& state) {
  PreparaArmazem();
  for (auto _ : state) benchmark::DoNotOptimize(qv::ListaConfig("Quorvex", "Lista"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListaConfig50);

// Eight processes at once, each running `operacoes` reads or writes on the
// same store. The children are forked (the benchmark runs no threads) and
// leave with _exit; the counter is the total of operations per second.
constexpr int kProcessos = 8;

void OitoProcessos(benchmark::State& state, bool grava, int operacoes) {
  PreparaArmazem();
  double segundos = 0;
  long total = 0;
  int rodada = 0;
  for (auto _ : state) {
    ++rodada;
    const auto inicio = std::chrono::steady_clock::now();
    std::vector<pid_t> filhos;
    for (int p = 0; p < kProcessos; ++p) {
      const pid_t pid = fork();
      if (pid == 0) {
        bool ok = true;
        const std::string secao = "Processo" + std::to_string(p);
        for (int i = 0; i < operacoes; ++i) {
          if (grava)
            ok &= qv::GravaConfig("Quorvex", secao, "Chave" + std::to_string(i % 1000),
                                  std::to_string(rodada) + ":" + std::to_string(i));
          else
            ok &= !qv::LeConfig("Quorvex", "Bench", "Chave" + std::to_string(i % 1000)).empty();
        }
        _exit(ok ? 0 : 1);
      }
      if (pid > 0) filhos.push_back(pid);
    }
    bool falhou = filhos.size() != kProcessos;
    for (pid_t pid : filhos) {
      int status = 0;
      waitpid(pid, &status, 0);
      falhou |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    state.SetIterationTime(s);
    if (falhou) state.SkipWithError("a child process failed");
    segundos += s;
    total += long(kProcessos) * operacoes;
  }
  state.counters["ops_por_s"] = segundos > 0 ? double(total) / segundos : 0;
}

void BM_LeConfig8Processos(benchmark::State& state) { OitoProcessos(state, false, 20000); }
BENCHMARK(BM_LeConfig8Processos)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GravaConfig8Processos(benchmark::State& state) { OitoProcessos(state, true, 2000); }
BENCHMARK(BM_GravaConfig8Processos)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

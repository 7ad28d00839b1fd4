// One engine pass over sixty robots, as the 350 ms quote tick runs it:
// every robot in position (its sell order's number, status, price, fill
// and time read back from the router's answers, its buy order looked up,
// counters, money, totals), on the program's settings store and on a store
// in memory. Floor: 0.5 ms a pass. Beside it, a bare loop over the same
// table (each robot's captions read and one sum), and the ratio of the
// pass to that loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/relogio.h"
#include "robos/config_robos_vx.h"
#include "robos/motor_robos.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

namespace {

using namespace qv;

constexpr double kPisoMs = 0.5;
constexpr const char* kVariantes[] = {"VX1", "VX2", "VX3", "VX4", "VXX", "VXL"};

void PreparaArmazem() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  static char pasta[] = "/tmp/bench_robos_XXXXXX";
  if (mkdtemp(pasta)) setenv("QUORVEX_SETTINGS", (std::string(pasta) + "/settings.sqlite").c_str(), 1);
}

// Sixty robots that entered today and hold their positions, with the
// router's answers in the store.
void MontaDia(EstadoGerenciadorVX& e, ConfigRobosVX& config) {
  e.lblON = kVXLigado;
  e.cmdON = kDesligarVX;
  e.win.cotacao = "125.400";
  e.ind.cotacao = "125.405";
  config.Grava("Quorvex", "Roteador", "PalavraProva", "QVXRZ");
  for (int i = 0; i < kRobosVX; ++i) {
    LinhaRoboVX& r = e.robos[i];
    r.rPapel = i % 2 ? "IND" : "WIN";
    r.rQtde = std::to_string(1 + i % 5);
    r.rAjusteE = "10";
    r.lNome = std::string(kVariantes[i % 6]) + "N16A10G900";
    r.l2N = std::string(1, static_cast<char>('A' + i % 10));
    NovoRoboVX(e, i);
    r.lStatus = "Ativo";
    r.DataEntrada = "15/12/2026";
    r.tagStatus = std::to_string(i % 6 + 1);
    const std::string num = std::to_string(5000 + i);
    config.Grava("RoboGrafico", ChaveOrdemVX(i, true, r.lNome, "15/12/2026"), "OK", num);
    config.Grava("GetExecStatus", num, "Status", "4");
    config.Grava("GetExec", num, "4", "12543000");
    config.Grava("GetExecQt", num, "4", r.rQtde);
    config.Grava("GetExecHr", num, "Hora", "09:35:10");
  }
}

// The bare loop: each robot's status, quantity and money read as the pass
// reads them, and one sum.
double LacoNu(const EstadoGerenciadorVX& e) {
  double soma = 0;
  for (const LinhaRoboVX& r : e.robos) {
    if (!r.emUso) continue;
    soma += static_cast<double>(r.lStatus.size() + r.lNome.size() + r.venda.exec.size());
    if (const auto q = NumVX(r.rQtde)) soma += *q;
  }
  return soma;
}

double MsDoLacoNu(const EstadoGerenciadorVX& e) {
  constexpr int kVezes = 20000;
  double soma = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (int n = 0; n < kVezes; ++n) {
    soma += LacoNu(e);
    benchmark::DoNotOptimize(soma);
  }
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(t1 - t0).count() / kVezes;
}

void Passo(benchmark::State& estado, ConfigRobosVX& config) {
  RelogioFixo relogio({2026, 12, 15, 11, 0, 0, 0});
  FluxoSinaisVX fluxo;
  fluxo.UltSinalVX = "Z26";
  EstadoGerenciadorVX e;
  MontaDia(e, config);
  ContextoRobosVX c{relogio, config, fluxo, nullptr, {"U123", "tok456", ""}, nullptr, nullptr, "/tmp/bench_robos_pasta"};
  SaidasRobosVX s;
  ProcessaRobosVX(e, c, s);  // the first pass arms nothing new: all are in position
  for (auto _ : estado) {
    s.Limpa();
    ProcessaRobosVX(e, c, s);
    benchmark::DoNotOptimize(e.TotalRobos);
  }
  const double ms = estado.iterations() ? 0 : 0;
  (void)ms;
  const double laco = MsDoLacoNu(e);
  estado.counters["laco_nu_ms"] = laco;
  estado.counters["piso_ms"] = kPisoMs;
  estado.counters["passo_por_laco"] =
      benchmark::Counter(1e-3 / laco, benchmark::Counter::kIsIterationInvariantRate);
  estado.counters["passo_por_piso"] =
      benchmark::Counter(1e-3 / kPisoMs, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PassoSessentaRobosArmazem(benchmark::State& estado) {
  PreparaArmazem();
  ConfigRobosArmazemVX config;
  Passo(estado, config);
}
BENCHMARK(BM_PassoSessentaRobosArmazem)->Unit(benchmark::kMillisecond);

void BM_PassoSessentaRobosMemoria(benchmark::State& estado) {
  ConfigRobosMemoriaVX config;
  Passo(estado, config);
}
BENCHMARK(BM_PassoSessentaRobosMemoria)->Unit(benchmark::kMillisecond);

void BM_LacoNuSessentaRobos(benchmark::State& estado) {
  ConfigRobosMemoriaVX config;
  EstadoGerenciadorVX e;
  MontaDia(e, config);
  for (auto _ : estado) benchmark::DoNotOptimize(LacoNu(e));
}
BENCHMARK(BM_LacoNuSessentaRobos)->Unit(benchmark::kMillisecond);

}  // namespace

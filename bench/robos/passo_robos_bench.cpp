// One engine pass over sixty robots, as the 350 ms quote tick runs it:
// every robot in position (its sell order's number, status, price, fill
// and time read back from the router's answers, its buy order looked up,
// counters, money, totals), on the program's settings store and on a store
// in memory; and the same sixty with their exit rules armed after midday
// (the midday hold and the signal's stops, chart window 1's bars read),
// on the program's settings store. Floor: 0.5 ms a pass. Beside each, a
// bare loop over the same table (each robot's captions read and one sum),
// and the ratio of the pass to that loop.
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
std::string NomeDeEntrada(int i) { return std::string(kVariantes[i % 6]) + "N16A10G900"; }

void MontaDia(EstadoGerenciadorVX& e, ConfigRobosVX& config, std::string (*nome)(int) = NomeDeEntrada) {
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
    r.lNome = nome(i);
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

// Chart window 1 as the exit rules read it: the last two 6-minute bars.
class GraficoBench : public Grafico1VX {
 public:
  std::string VXCot(std::string_view campo, bool anterior) override {
    if (campo == "HoraMin") return anterior ? "1254" : "1300";
    if (campo == "Mi") return anterior ? "125440" : "125450";
    if (campo == "Ma") return anterior ? "125520" : "125510";
    return "";
  }
  std::string Simbolo() override { return "WINZ26"; }
  std::string Periodo() override { return "Intraday"; }
  std::string Intervalo() override { return "6"; }
  std::string Titulo() override { return "WINZ26 (6)"; }
  void AbreIntraday(std::string_view, int) override {}
  void Trava(bool) override {}
  void Minimiza() override {}
  void PreparaParaRobos() override {}
};

// The same sixty positioned robots with their exit rules armed at 13:00:
// stop gain 300, adjusted stop gain 150 on every third, stop loss 400.
// The signals sold at 125400;
// series 1, 3 and 5 bought back at 125600 at 12:45, a loss, so the robots
// of variants 1, 3, 5 and 6 (all given the "16h42" option) hold for the
// break-even and run the midday checks and then the stop checks; those of
// variants 2 and 4, whose signal has not bought, run the stop checks.
// Nothing fires: the bars' lows stay above the entry and their highs far
// under 1000 points over it, the signal's low and high inside the stops,
// so every pass decides the same.
// The "16h42" option on the robots of the variants whose signal bought back
// (a robot whose signal bought back and that does not hold would leave),
// on every other robot of the others.
std::string NomeDeSaida(int i) {
  const int k = i % 6 + 1;
  const bool segura = k == 1 || k == 3 || k == 5 || k == 6 || i % 2 == 0;
  return std::string(kVariantes[i % 6]) + "N" + (segura ? "16A" : "12A") + "10G300";
}

void MontaSaidas(EstadoGerenciadorVX& e, ConfigRobosVX& config, FluxoSinaisVX& fluxo) {
  MontaDia(e, config, NomeDeSaida);
  for (int k = 1; k <= kVariantesVX; ++k) {
    VarianteVX& v = e.variantes[k];
    v.PrecoSinalV = "125400";
    v.MinSinal = "125300";
    v.MaxSinal = "125500";
    v.HoraMinSinal = "10:05";
    v.HoraMaxSinal = "12:40";
  }
  for (int k : {1, 3, 5}) {
    e.variantes[k].PrecoSinalC = "125600";
    fluxo.SeriesVX[k] = "125600@20261215124500";
  }
  e.variantes[6].PrecoSinalC = "125600";
  for (int i = 0; i < kRobosVX; ++i) {
    LinhaRoboVX& r = e.robos[i];
    r.rSG = "300";
    r.rSGf = i % 3 == 0 ? "150" : "Nenhum";
    r.rSL = "400";
    r.rAjusteS = "10";
    r.HoraExecEntrada = "0935";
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
  double total = 0;
  for (auto _ : estado) {
    s.Limpa();
    const auto t0 = std::chrono::steady_clock::now();
    ProcessaRobosVX(e, c, s);
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(e.TotalRobos);
  }
  const double passo = estado.iterations() ? total / static_cast<double>(estado.iterations()) : 0;
  const double laco = MsDoLacoNu(e);
  estado.counters["passo_ms"] = passo;
  estado.counters["laco_nu_ms"] = laco;
  estado.counters["piso_ms"] = kPisoMs;
  estado.counters["passo_sobre_laco"] = laco > 0 ? passo / laco : 0;
  estado.counters["passo_sobre_piso"] = passo / kPisoMs;
}

// One pass over the sixty positioned robots with their exit rules, at
// 13:00 with chart window 1's bars.
void PassoSaidas(benchmark::State& estado, ConfigRobosVX& config) {
  RelogioFixo relogio({2026, 12, 15, 13, 0, 0, 0});
  FluxoSinaisVX fluxo;
  fluxo.UltSinalVX = "Z26";
  EstadoGerenciadorVX e;
  MontaSaidas(e, config, fluxo);
  GraficoBench grafico;
  ContextoRobosVX c{relogio, config, fluxo, &grafico, {"U123", "tok456", ""}, nullptr, nullptr,
                    "/tmp/bench_robos_pasta"};
  SaidasRobosVX s;
  ProcessaRobosVX(e, c, s);
  int fora = 0;
  for (const LinhaRoboVX& r : e.robos) fora += r.lStatus != "Ativo";
  if (fora) estado.SkipWithError("um robô saiu da posição: o passo medido não seria o mesmo");
  double total = 0;
  for (auto _ : estado) {
    s.Limpa();
    const auto t0 = std::chrono::steady_clock::now();
    ProcessaRobosVX(e, c, s);
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(e.TotalRobos);
  }
  const double passo = estado.iterations() ? total / static_cast<double>(estado.iterations()) : 0;
  const double laco = MsDoLacoNu(e);
  estado.counters["passo_ms"] = passo;
  estado.counters["laco_nu_ms"] = laco;
  estado.counters["piso_ms"] = kPisoMs;
  estado.counters["passo_sobre_laco"] = laco > 0 ? passo / laco : 0;
  estado.counters["passo_sobre_piso"] = passo / kPisoMs;
}

void BM_PassoSaidasSessentaRobosArmazem(benchmark::State& estado) {
  PreparaArmazem();
  ConfigRobosArmazemVX config;
  PassoSaidas(estado, config);
}
BENCHMARK(BM_PassoSaidasSessentaRobosArmazem)->Unit(benchmark::kMillisecond);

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

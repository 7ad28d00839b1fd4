// One simulation run as a tick of a filter starts it: 2,000 intraday stock
// trades of 10 bars each, their trade list as the window loads it, a stop
// gain and a stop loss typed, one month row ticked, every table written,
// the forecast and the equity figures. Floor: 10 ms a run (a tick must feel
// instant). Beside it, a bare loop of the same re-simulation over the bars
// already parsed into arrays (the least a run must do), and the ratios of
// the run to that loop and to the floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "platform/numeros.h"
#include "simulator/nucleo/rodada_mlp.h"

namespace {

using namespace qv;

constexpr double kPisoMs = 10;
constexpr int kOperacoes = 2000, kBarras = 10;

struct Massa {
  EstadoMLP estado;
  std::vector<double> entrada, saida;
  std::vector<std::vector<BarraMLP>> barras;
};

std::string Dois(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

Massa Monta() {
  Massa m;
  m.estado.LogOperacoes = "PETR4 (5) - Op. Comprado\r\n";
  std::mt19937 g(42);
  std::uniform_int_distribution<int> passo(-30, 30);
  int dia = 1, mes = 1, ano = 2010, minuto = 10 * 60;
  for (int t = 0; t < kOperacoes; ++t) {
    if (minuto > 16 * 60) {
      minuto = 10 * 60;
      if (++dia > 28) dia = 1, mes = mes == 12 ? (++ano, 1) : mes + 1;
    }
    double p = 20 + passo(g) / 10.0;
    const std::string data = Dois(dia) + "/" + Dois(mes) + "/" + Dois(ano % 100);
    const std::string amd = std::to_string(ano) + Dois(mes) + Dois(dia);
    LinhaTabOperMLP l;
    l[0] = data + " " + Dois(minuto / 60) + ":" + Dois(minuto % 60);
    l[1] = TextoNumero(p);
    m.entrada.push_back(p);
    std::vector<BarraMLP> bs;
    for (int b = 0; b < kBarras; ++b) {
      const double a = p + passo(g) / 100.0, c = a + passo(g) / 100.0;
      const double h = std::max(a, c) + 0.05, lo = std::min(a, c) - 0.05;
      bs.push_back({h, lo});
      const int mm = minuto + 5 * b;
      const std::string carimbo = amd + Dois(mm / 60) + Dois(mm % 60);
      const char* marca = b == 0 ? "_E(" : b == kBarras - 1 ? "_S(" : "_M(";
      m.estado.TextoMLP += std::string(marca) + carimbo + ")[" + std::to_string(t + 1) + "]Ma" + TextoNumero(h) + "Mi" +
                           TextoNumero(lo) + (b == kBarras - 1 ? "#" : "");
      p = c;
    }
    const int fim = minuto + 5 * (kBarras - 1);
    l[2] = data + " " + Dois(fim / 60) + ":" + Dois(fim % 60);
    l[3] = TextoNumero(p);
    l[8] = "PETR4";
    m.saida.push_back(p);
    m.barras.push_back(std::move(bs));
    m.estado.TabOperMLP.push_back(l);
    minuto += 5 * kBarras;
  }
  m.estado.ModoDisparo = 1;
  return m;
}

OpcoesMLP Opcoes() {
  OpcoesMLP o;
  o.txtGain = "0,3";
  o.txtLoss = "0,2";
  o.tags[kTabMes] = ".03.";
  o.intervalo = "5";
  o.DataFinal = "31/12/2020";
  return o;
}

double LacoNu(const Massa& m) {
  StopsMLP s;
  s.G = 0.3, s.L = 0.2;
  double total = 0;
  for (size_t t = 0; t < m.entrada.size(); ++t)
    total += ReSimulaOperacaoMLP(m.entrada[t], m.saida[t], m.barras[t].data(), m.barras[t].size(), s).resultado;
  return total;
}

double MsDoLacoNu(const Massa& m) {
  constexpr int kVezes = 200;
  double soma = 0;
  const auto t0 = std::chrono::steady_clock::now();
  for (int n = 0; n < kVezes; ++n) {
    soma += LacoNu(m);
    benchmark::DoNotOptimize(soma);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / kVezes;
}

void RodadaComFiltro(benchmark::State& estado) {
  Massa m = Monta();
  double total = 0;
  for (auto _ : estado) {
    OpcoesMLP o = Opcoes();
    const auto t0 = std::chrono::steady_clock::now();
    ResultadoRodadaMLP r = RodaMLP(m.estado, o);
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(r.Total);
  }
  const double rodada = estado.iterations() ? total / static_cast<double>(estado.iterations()) : 0;
  const double laco = MsDoLacoNu(m);
  estado.counters["rodada_ms"] = rodada;
  estado.counters["laco_nu_ms"] = laco;
  estado.counters["piso_ms"] = kPisoMs;
  estado.counters["rodada_sobre_laco"] = laco > 0 ? rodada / laco : 0;
  estado.counters["rodada_sobre_piso"] = rodada / kPisoMs;
}
BENCHMARK(RodadaComFiltro)->Unit(benchmark::kMillisecond);

}  // namespace

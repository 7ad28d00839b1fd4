// One simulation run as a tick of a filter starts it: 2,000 intraday stock
// trades of 10 bars each, their trade list as the window loads it, a stop
// gain and a stop loss typed, one month row ticked, every table written,
// the forecast and the equity figures. Limit: 10 ms a run (a tick must feel
// instant). Beside it two floors over the same bars already parsed into
// arrays:
// - the plain C++ run (piso_rodada_mlp.h), the same work as the run without
//   any of the core's classification, row or text code: re-simulation,
//   the ticked month left out, every table's sums, the year, year-month and
//   series groups, every row's cells as regional texts, the curve's levels
//   and drawdown; it leaves out the forecast lines, the headers, the rows'
//   unique keys and the chart's segments and regression. The set-up checks
//   that its total equals the run's to the cent and that its rows read as
//   the run's, cell for cell. Goal: the run within 5× of it.
// - the bare re-simulation, the core's own per-trade routine alone, with
//   nothing the user reads: what the trades' stops cost by themselves.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/numeros.h"
#include "simulator/nucleo/rodada_mlp.h"
#include "simulator/piso_rodada_mlp.h"

namespace {

using namespace qv;

constexpr double kPisoMs = 10;  // the limit a run keeps to (counter piso_ms)
constexpr int kOperacoes = 2000, kBarras = 10;

struct Massa {
  EstadoMLP estado;
  std::vector<double> entrada, saida;
  std::vector<std::vector<BarraMLP>> barras;
  piso_mlp::EntradaPiso piso;
};

// The weekday as the run numbers it, worked on its own: 1 Sunday to 6
// Friday, 0 Saturday.
int Semana(int dia, int mes, int ano) {
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int a = mes < 3 ? ano - 1 : ano;
  return ((a + a / 4 - a / 100 + a / 400 + t[mes - 1] + dia) % 7 + 1) % 7;
}

std::string Dois(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

Massa Monta() {
  Massa m;
  m.estado.LogOperacoes = "PETR4 (5) - Op. Comprado\r\n";
  std::mt19937 g(42);
  std::uniform_int_distribution<int> passo(-30, 30);
  int dia = 1, mes = 1, ano = 2010, minuto = 10 * 60;
  // Prices as the trade table and the trade list give them back, so the
  // bare loop and the floor read what the run parses.
  const auto lido = [](double x) { return LeNumero(TextoNumero(x)).value_or(0); };
  for (int t = 0; t < kOperacoes; ++t) {
    if (minuto > 16 * 60) {
      minuto = 10 * 60;
      if (++dia > 28) dia = 1, mes = mes == 12 ? (++ano, 1) : mes + 1;
    }
    double p = lido(20 + passo(g) / 10.0);
    const std::string data = Dois(dia) + "/" + Dois(mes) + "/" + Dois(ano % 100);
    const std::string amd = std::to_string(ano) + Dois(mes) + Dois(dia);
    LinhaTabOperMLP l;
    l[0] = data + " " + Dois(minuto / 60) + ":" + Dois(minuto % 60);
    l[1] = TextoNumero(p);
    m.entrada.push_back(p);
    std::vector<BarraMLP> bs;
    for (int b = 0; b < kBarras; ++b) {
      const double a = lido(p + passo(g) / 100.0), c = lido(a + passo(g) / 100.0);
      const double h = lido(std::max(a, c) + 0.05), lo = lido(std::min(a, c) - 0.05);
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
    piso_mlp::OperacaoPiso po;
    po.entrada = m.entrada.back(), po.saida = p;
    po.ano = ano, po.mes = mes, po.dia = dia, po.semana = Semana(dia, mes, ano);
    po.hora = minuto / 60, po.minuto = minuto % 60, po.amd = (ano * 100 + mes) * 100 + dia;
    po.minutos = fim - minuto;
    m.piso.ops.push_back(po);
    m.barras.push_back(std::move(bs));
    m.estado.TabOperMLP.push_back(l);
    minuto += 5 * kBarras;
  }
  m.estado.ModoDisparo = 1;
  for (size_t t = 0; t < m.barras.size(); ++t) {
    m.piso.ops[t].barras = m.barras[t].data();
    m.piso.ops[t].nBarras = m.barras[t].size();
  }
  m.piso.series = {"PETR4"};
  m.piso.G = 0.3, m.piso.L = 0.2, m.piso.mesMarcado = 3, m.piso.passoBarras = 5;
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

// The run's tables in the floor's text form.
std::string ComoTexto(const TabelaEstatMLP& t) {
  std::string o;
  for (const LinhaTabelaMLP& l : t.linhas) {
    o += l.texto;
    for (const std::string& c : l.celulas) o += "\t" + c;
    o += l.marcada ? "\t1\n" : "\t0\n";
  }
  return o;
}

// Empty when the floor does the run's work: the same total to the cent and
// the same rows.
std::string Diferenca(const ResultadoRodadaMLP& r, const piso_mlp::SaidaPiso& p) {
  if (std::llround(r.Total * 100) != std::llround(p.total * 100))
    return "total " + std::to_string(r.Total) + " / " + std::to_string(p.total);
  for (int t = 0; t <= piso_mlp::kTabelaSQN; ++t) {
    const std::string rodada = ComoTexto(t == piso_mlp::kTabelaSQN ? r.sqn : r.tabelas[static_cast<size_t>(t)]);
    const std::string& piso = p.textos[static_cast<size_t>(t)];
    if (rodada != piso) {
      size_t i = 0;
      while (i < rodada.size() && i < piso.size() && rodada[i] == piso[i]) ++i;
      const size_t de = i > 40 ? i - 40 : 0;
      return "tabela " + std::to_string(t) + ": [" + rodada.substr(de, 80) + "] / [" + piso.substr(de, 80) + "]";
    }
  }
  if (std::fabs(r.evolucao.MaiorDrawDown - p.maiorDrawDown) > 0.005) return "drawdown";
  return {};
}

void RodadaComFiltro(benchmark::State& estado) {
  Massa m = Monta();
  {
    OpcoesMLP o = Opcoes();
    const ResultadoRodadaMLP r = RodaMLP(m.estado, o);
    piso_mlp::SaidaPiso p;
    piso_mlp::RodaPiso(m.piso, p);
    if (const std::string d = Diferenca(r, p); !d.empty()) {
      estado.SkipWithError(("o piso não faz o trabalho da rodada: " + d).c_str());
      return;
    }
  }
  // The run and its floors take turns, so a busy machine weighs on all three
  // alike; the benchmark's own time counts all three, the counters part them.
  double total = 0, totalPiso = 0, totalLaco = 0, soma = 0;
  piso_mlp::SaidaPiso p;
  const auto ms = [](auto t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  };
  for (auto _ : estado) {
    OpcoesMLP o = Opcoes();
    auto t0 = std::chrono::steady_clock::now();
    ResultadoRodadaMLP r = RodaMLP(m.estado, o);
    total += ms(t0);
    benchmark::DoNotOptimize(r.Total);
    t0 = std::chrono::steady_clock::now();
    piso_mlp::RodaPiso(m.piso, p);
    totalPiso += ms(t0);
    benchmark::DoNotOptimize(p.total);
    t0 = std::chrono::steady_clock::now();
    soma += LacoNu(m);
    totalLaco += ms(t0);
    benchmark::DoNotOptimize(soma);
  }
  const double vezes = estado.iterations() ? static_cast<double>(estado.iterations()) : 1;
  const double rodada = total / vezes, piso = totalPiso / vezes, laco = totalLaco / vezes;
  estado.counters["rodada_ms"] = rodada;
  estado.counters["piso_c_ms"] = piso;
  estado.counters["laco_nu_ms"] = laco;
  estado.counters["piso_ms"] = kPisoMs;
  estado.counters["rodada_sobre_piso_c"] = piso > 0 ? rodada / piso : 0;
  estado.counters["rodada_sobre_laco"] = laco > 0 ? rodada / laco : 0;
  estado.counters["rodada_sobre_piso"] = rodada / kPisoMs;
}
BENCHMARK(RodadaComFiltro)->Unit(benchmark::kMillisecond);

}  // namespace

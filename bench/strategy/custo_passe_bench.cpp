// What the strategy costs beside the bare loop of the same rule, on one
// core over the 10,000 daily bars of the price-pane benchmarks; each
// benchmark names its source and prints its floor and the ratio to it.
//
// BM_CaminhoRelatorio: the road of the painted chart, the report and the
// command-line tool: the signal pass with the pass's defaults, then the
// back-test, for a crossing of two simple averages (9 and 21) made by the
// chart's own average function. Arg 1 also asks for the trade-filter
// records, as only a list search writing the simulator's list does. Floor:
// the crossing's trades as a plain loop over the same readings, listing
// the same signals and summing the capital.
//
// BM_OtimizacaoMACD / BM_OtimizacaoMediasEstudoPers: an optimisation of
// 100 parameter sets as the program runs it, over the MACD pane's lines
// (fast, slow, signal periods) and over a custom study crossing two MMS of
// the close (the chart's simple average, periods Var1 and Var2); sets/s is
// items_per_second. Floor: per set, the same rule as a bare loop (the
// averages by running sums or the exponential recurrences, and the trades).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "indicadores/estudo_medias.h"
#include "strategy/backtest/backtest.h"
#include "strategy/corridas/corrida_estrategia.h"
#include "strategy/corridas/fontes_estudos.h"
#include "strategy/corridas/leituras_macd.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "strategy/signals/passe_sinais.h"
#include "support/grafico_diario_bench.h"
#include "support/estudo_pers_cruzamento.h"
#include "support/parametros_corrida.h"

namespace qv {
namespace {

using Cronometro = std::chrono::steady_clock;

// Microseconds per call of `f`, the best of a few rounds.
double MicrossegundosPor(int vezes, const std::function<void()>& f) {
  double melhor = 1e300;
  for (int rodada = 0; rodada < 5; ++rodada) {
    const auto t0 = Cronometro::now();
    for (int k = 0; k < vezes; ++k) f();
    melhor = std::min(melhor, std::chrono::duration<double, std::micro>(Cronometro::now() - t0).count() / vezes);
  }
  return melhor;
}

struct CruzamentoRelatorio {
  SerieBarras serie = bench::SerieDiaria();
  std::vector<std::string> datas;
  std::vector<double> abe, fech;
  std::vector<uint8_t> leitura;  // 0 buy, 1 sell, 2 flat, per bar
  CruzamentoRelatorio() {
    const int n = serie.n();
    std::vector<double> m9(static_cast<size_t>(n) + 1), m21(static_cast<size_t>(n) + 1);
    MediaSimples(serie.Fechs(), 9, 1, n, 1, m9);
    MediaSimples(serie.Fechs(), 21, 1, n, 1, m21);
    leitura.assign(static_cast<size_t>(n) + 1, 2);
    datas.assign(1, "");
    abe.assign(1, 0);
    fech.assign(1, 0);
    for (int i = 1; i <= n; ++i) {
      const auto k = static_cast<size_t>(i);
      if (i >= 21) leitura[k] = m9[k] > m21[k] ? 0 : m9[k] < m21[k] ? 1 : 2;
      datas.push_back(serie.Data(i));
      abe.push_back(serie.Abert(i));
      fech.push_back(serie.Fech(i));
    }
  }
};

const CruzamentoRelatorio& DadosCruzamentoRelatorio() {
  static const CruzamentoRelatorio c;
  return c;
}

double PisoCruzamento(const CruzamentoRelatorio& d, ListaSinaisExecutados& sinais) {
  sinais.clear();
  bool comprado = false;
  uint8_t anterior = 2;
  long long entrada = 0;
  double capital = 10000;
  for (int i = 1; i <= d.serie.n(); ++i) {
    const auto k = static_cast<size_t>(i);
    const uint8_t l = d.leitura[k];
    const bool compra = l == 0 && anterior != 0 && !comprado;
    const bool venda = l == 1 && anterior != 1 && comprado;
    if (compra || venda) {
      comprado = compra;
      SinalExecutado s;
      s.tipo = compra ? TipoSinalExecutado::Compra : TipoSinalExecutado::Venda;
      s.barra = i;
      s.data = d.datas[k];
      s.precoCentavos = std::llrint(d.fech[k] * 100);
      if (compra)
        entrada = s.precoCentavos;
      else
        capital += static_cast<double>(s.precoCentavos - entrada);
      sinais.push_back(std::move(s));
    }
    anterior = l;
  }
  return capital;
}

void BM_CaminhoRelatorio(benchmark::State& estado) {
  const CruzamentoRelatorio& d = DadosCruzamentoRelatorio();
  const SeriePasse serie = PreparaSeriePasse(d.serie, SessaoPregao{});
  ConfiguracaoPasse cfg;
  cfg.Strat = true;
  cfg.registrosMLP = estado.range(0) == 1;
  MCompVend(cfg.mascaras, {false, false, false, true}, {false, false, false, true}, {false, false, false, true},
            {false, false, false, true});
  EntradaBacktest e;
  e.MeuLote = 100;
  e.lblTit = "BENCH - D - MEDIAS";
  const BarrasBacktest barras{d.datas, d.abe, d.fech};
  ServicoPasseSinais nada;
  EstadoPasseSinais ep;
  const int n = d.serie.n();
  ResultadoBacktest r;
  const auto avalia = [&] {
    PasseSinais passe(serie, cfg, nada, ep);
    bool comprado = false, vendido = false, stop = false;
    for (int i = 1; i <= n; ++i) {
      double preco = 0;
      passe.Marca(static_cast<TipoSinalBarra>(d.leitura[static_cast<size_t>(i)]), i, 3, comprado, vendido, stop, preco);
    }
    EstrategiaEm(e, ep.sinais, barras, r);
    benchmark::DoNotOptimize(r.Aplic);
  };
  const auto t0 = Cronometro::now();
  for (auto _ : estado) avalia();
  const double us = std::chrono::duration<double, std::micro>(Cronometro::now() - t0).count() /
                    static_cast<double>(estado.iterations());
  ListaSinaisExecutados sinais;
  const double piso = MicrossegundosPor(200, [&] { benchmark::DoNotOptimize(PisoCruzamento(d, sinais)); });
  estado.counters["operacoes"] = static_cast<double>(r.operacoes.size());
  estado.counters["us_avaliacao"] = us;
  estado.counters["us_piso"] = piso;
  estado.counters["razao_piso"] = us / piso;
  estado.SetLabel(cfg.registrosMLP ? "pass+back-test, trade-filter records on; floor: bare crossing loop"
                                   : "pass defaults + back-test (report road); floor: bare crossing loop");
}
BENCHMARK(BM_CaminhoRelatorio)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// --- Optimisations -------------------------------------------------------

std::vector<double> FechamentosDe(const SerieBarras& s) {
  std::vector<double> f(static_cast<size_t>(s.n()) + 1, 0);
  for (int i = 1; i <= s.n(); ++i) f[static_cast<size_t>(i)] = s.Fech(i);
  return f;
}

// Trades of "bought while a > b": the capital at lot 100.
double TradesAcima(const std::vector<double>& f, const std::vector<double>& a, const std::vector<double>& b,
                   int inicio) {
  bool comprado = false;
  double entrada = 0, capital = 10000;
  for (size_t k = static_cast<size_t>(inicio); k < f.size(); ++k) {
    const bool acima = a[k] > b[k];
    if (acima && !comprado) {
      comprado = true;
      entrada = f[k];
    } else if (!acima && comprado) {
      comprado = false;
      capital += (f[k] - entrada) * 100;
    }
  }
  return capital;
}

double PisoMedias(const std::vector<double>& f, int p1, int p2, std::vector<double>& m1, std::vector<double>& m2) {
  double a = 0, b = 0;
  for (size_t k = 1; k < f.size(); ++k) {
    a += f[k];
    b += f[k];
    if (k > static_cast<size_t>(p1)) a -= f[k - static_cast<size_t>(p1)];
    if (k > static_cast<size_t>(p2)) b -= f[k - static_cast<size_t>(p2)];
    m1[k] = a / p1;
    m2[k] = b / p2;
  }
  return TradesAcima(f, m1, m2, std::max(p1, p2));
}

double PisoMACD(const std::vector<double>& f, int rapida, int lenta, int sinal, std::vector<double>& macd,
                std::vector<double>& linhaSinal) {
  const double ar = 2.0 / (rapida + 1), al = 2.0 / (lenta + 1), as = 2.0 / (sinal + 1);
  double er = f[1], el = f[1], es = 0;
  for (size_t k = 1; k < f.size(); ++k) {
    er += ar * (f[k] - er);
    el += al * (f[k] - el);
    macd[k] = er - el;
    es += as * (macd[k] - es);
    linhaSinal[k] = es;
  }
  return TradesAcima(f, macd, linhaSinal, 1);
}

void OtimizacaoComPiso(benchmark::State& estado, const FonteLeituras& fonte, const char* nome,
                       std::array<int16_t, 4> (*conjunto)(int, int),
                       double (*piso)(const std::vector<double>&, const std::array<int16_t, 4>&, std::vector<double>&,
                                      std::vector<double>&)) {
  EstrategiaCorrida e;
  e.passe.Strat = true;
  MCompVend(e.passe.mascaras, {true, false, false, false}, {true, false, false, false}, {true, false, false, false},
            {true, false, false, false});
  e.backtest.txtAplica = "10000";
  e.estudos = {{0, &fonte}};
  std::vector<SimboloCorrida> lista(1);
  lista[0].simbolo = "SIM";
  lista[0].titulo = "SIM (D) - BENCH";
  lista[0].serie = bench::SerieDiaria();
  std::vector<ConjuntoParametros> grade;
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 10; ++b) {
      ConjuntoParametros c{};
      c[0] = conjunto(a, b);
      grade.push_back(c);
    }
  OpcoesCorrida op;
  op.threads = 1;
  const auto t0 = Cronometro::now();
  for (auto _ : estado) {
    CorridaEstrategia c(TipoCorrida::Otimizacao, e, lista, grade, op);
    c.ExecutaAteOFim();
    benchmark::DoNotOptimize(c.Resultado().relatorio.linhas.data());
  }
  const double usConjunto = std::chrono::duration<double, std::micro>(Cronometro::now() - t0).count() /
                            static_cast<double>(estado.iterations() * grade.size());
  const std::vector<double> f = FechamentosDe(lista[0].serie);
  std::vector<double> m1(f.size()), m2(f.size());
  const double pisoConjunto = MicrossegundosPor(1,
                                                [&] {
                                                  double soma = 0;
                                                  for (const ConjuntoParametros& c : grade)
                                                    soma += piso(f, c[0], m1, m2);
                                                  benchmark::DoNotOptimize(soma);
                                                }) /
                              static_cast<double>(grade.size());
  estado.SetItemsProcessed(estado.iterations() * static_cast<int64_t>(grade.size()));
  estado.counters["conjuntos_s"] = 1e6 / usConjunto;
  estado.counters["piso_conjuntos_s"] = 1e6 / pisoConjunto;
  estado.counters["razao_piso"] = usConjunto / pisoConjunto;
  estado.SetLabel(nome);
}

void BM_OtimizacaoMACD(benchmark::State& s) {
  const LinhasMACD fonte;
  OtimizacaoComPiso(
      s, fonte, "MACD pane lines, 1 core; floor: EMA recurrences + trades",
      [](int a, int b) { return bench::Quatro(5 + a, 20 + b, 9); },
      [](const std::vector<double>& f, const std::array<int16_t, 4>& p, std::vector<double>& m1,
         std::vector<double>& m2) { return PisoMACD(f, p[0], p[1], p[2], m1, m2); });
}

void BM_OtimizacaoMediasEstudoPers(benchmark::State& s) {
  const EstudoPersSemTela e = bench::EstudoPersCruzamentoMedias();
  const SlotCorrida slot = SlotDoEstudo(0, "Cruza", "EstPers " + TextoEstudoPersSemTela(e), 0);
  if (!slot.fonte) return s.SkipWithError("o estudo não se refez do seu ajuste");
  OtimizacaoComPiso(
      s, *slot.fonte, "custom study MMS crossing, 1 core; floor: running sums + trades",
      [](int a, int b) { return bench::Quatro(2 + a, 15 + 2 * b, 0); },
      [](const std::vector<double>& f, const std::array<int16_t, 4>& p, std::vector<double>& m1,
         std::vector<double>& m2) { return PisoMedias(f, p[0], p[1], m1, m2); });
}
BENCHMARK(BM_OtimizacaoMACD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtimizacaoMediasEstudoPers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

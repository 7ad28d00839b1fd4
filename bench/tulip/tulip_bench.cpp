// Each study kernel beside the Tulip Indicators kernel that computes the same
// thing, on the same bars, in one run; both report bars per second, so the
// pairs compare speed and the figures across sizes show whether the cost per
// bar stays flat.
//
// Fair by construction:
// - fresh data: every iteration reads the next of several stretches of one
//   long random walk, the same stretch for both sides. A short series walked
//   again and again lets the branch predictor learn every reversal of a
//   study that branches on the prices (the SAR, the DMI), as a chart never
//   does;
// - interleaved: every iteration of a pair runs both sides on the same
//   stretch, in turns (ours first, then Tulip's first), so a change of the
//   machine's load or clock falls on both, and neither side always finds the
//   stretch left in the cache by the other; each side's time is the median
//   over pairs of its passes, one in each turn, which a burst of load on a
//   shared machine does not move;
// - the same start: the output arrays of both sides are written before
//   timing (no first-touch page fault on one side only), and one untimed
//   pass of each side runs first;
// - the same instructions: this program is built three times, `bench_tulip`
//   with Tulip compiled for baseline x86-64, `bench_tulip_avx2` with Tulip
//   compiled for AVX2 and FMA, the instructions our kernels pick at run
//   time where the processor has them, and `bench_tulip_avx2_sem_fusao`
//   with Tulip compiled for AVX2 and FMA and -ffp-contract=off, as our
//   band, average, volume and HiLo kernels are: there the compiler fuses
//   none of Tulip's products into its sums (the AVX2 copy does, in the
//   exponential average's step, which saves a rounding and its latency and
//   gives other bits).
//
// Our kernels take series indexed by bar number (entry 0 the bar before the
// stretch); Tulip's start at entry 0, so it reads the same bars from entry 1.
// The formulas differ where the chart's own do (momentum divided by its
// period, RSI on plain sums, CCI on the closes' deviation, the stochastics'
// three-bar sums, the DMI in one pass against Tulip's di plus adx): the pairs
// compare the cost of one pass over the same bars.
#include "chart/pintura/media_volume.h"
#include "indicadores/bollinger.h"
#include "indicadores/compostos_kernels.h"
#include "indicadores/somas_em_ordem.h"
#include "indicadores/sinal_contratos_kernel.h"
#include "indicadores/estudo_hilo.h"
#include "indicadores/estudo_medias.h"
#include "indicadores/estudo_sar.h"
#include "indicadores/osc_cci.h"
#include "indicadores/osc_estocastico.h"
#include "indicadores/osc_forca_elder.h"
#include "indicadores/osc_ifr.h"
#include "indicadores/osc_momento.h"
#include "indicadores/osc_obv.h"
#include "indicadores/osciladores_kernels.h"

#include <benchmark/benchmark.h>

extern "C" {
#include "indicators.h"
}

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Daily bars of a price that moves by a random percentage each day (a
// multiplicative random walk, pulled back towards 30 so gently that it
// wanders between about 10 and 90), quoted in two-decimal ticks.
struct Serie {
  std::vector<double> abert, max, min, fech, vol;
};

// About four million bars in all for each size, cut into stretches of n bars:
// 64 stretches of the short sizes, two of a million.
int TrechosDe(int n) { return std::clamp(4000000 / n, 2, 64); }

const Serie& SerieDe(int n) {
  static std::map<int, std::unique_ptr<Serie>> feitas;
  auto& s = feitas[n];
  if (s) return *s;
  s = std::make_unique<Serie>();
  const int total = TrechosDe(n) * n;
  std::mt19937 gerador(11);
  std::normal_distribution<double> retorno(0.0, 0.015);
  std::uniform_real_distribution<double> sombra(0.0, 0.01), volume(0.0, 0.3);
  const double centro = std::log(30.0);
  const auto tick = [](double p) { return std::max(0.01, std::nearbyint(p * 100) / 100); };
  for (auto* v : {&s->abert, &s->max, &s->min, &s->fech, &s->vol}) v->assign(static_cast<size_t>(total) + 1, 0.0);
  double logPreco = centro;
  for (int i = 1; i <= total; ++i) {
    s->abert[i] = tick(std::exp(logPreco));
    logPreco += 0.001 * (centro - logPreco) + retorno(gerador);
    s->fech[i] = tick(std::exp(logPreco));
    s->max[i] = tick(std::max(s->abert[i], s->fech[i]) * (1 + sombra(gerador)));
    s->min[i] = tick(std::min(s->abert[i], s->fech[i]) * (1 - sombra(gerador)));
    s->vol[i] = 1e5 * (1 + volume(gerador));
  }
  return *s;
}

// One stretch of n bars: our kernels read the spans (n + 1 entries, entry 0
// the bar before the stretch), Tulip the pointers (n entries).
struct Trecho {
  int n;
  std::span<const double> abert, max, min, fech, vol;
  const double* t(std::span<const double> s) const { return s.data() + 1; }
};

Trecho TrechoDe(const Serie& s, int n, int k) {
  const size_t de = static_cast<size_t>(k) * n, tam = static_cast<size_t>(n) + 1;
  return {n,
          std::span(s.abert).subspan(de, tam),
          std::span(s.max).subspan(de, tam),
          std::span(s.min).subspan(de, tam),
          std::span(s.fech).subspan(de, tam),
          std::span(s.vol).subspan(de, tam)};
}

// The output arrays, shared by both sides of every pair: each side writes
// into the same pages, already touched (no first-touch fault, and no luck of
// placement, huge pages or not, that falls on one side only).
using L = std::vector<std::span<double>>;
std::shared_ptr<L> Linhas(int n, int quantas) {
  static std::map<int, std::vector<std::vector<double>>> feitas;
  auto& arrays = feitas[n];
  while (static_cast<int>(arrays.size()) < quantas) arrays.emplace_back(static_cast<size_t>(n) + 1, 0.0);
  auto linhas = std::make_shared<L>();
  for (int k = 0; k < quantas; ++k) linhas->push_back(arrays[static_cast<size_t>(k)]);
  return linhas;
}

// A side of a pair: given the size, it makes its outputs and returns the
// pass over one stretch.
using Passo = std::function<void(const Trecho&)>;
using Lado = std::function<Passo(int n)>;

void Roda(benchmark::State& st, const Lado& lado) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  const int trechos = TrechosDe(n);
  const Passo passo = lado(n);
  passo(TrechoDe(s, n, trechos - 1));
  int k = 0;
  for (auto _ : st) {
    passo(TrechoDe(s, n, k));
    k = (k + 1) % trechos;
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

double Mediana(std::vector<double>& v) {
  if (v.empty()) return 0;
  const auto meio = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), meio, v.end());
  return *meio;
}

// Both sides of a pair on the same stretch at every iteration, in turns;
// the counters give each side's median nanoseconds per bar and their ratio
// (ours / Tulip's: above 1, ours is slower). A composite study may bring a
// second floor, the bare window sums its values need bit for bit: it runs
// on the same stretch after the pair, and its time and our ratio to it are
// printed beside Tulip's.
void RodaPar(benchmark::State& st, const Lado& nosso, const Lado& tulip, const Lado& somas) {
  const int n = static_cast<int>(st.range(0));
  const Serie& s = SerieDe(n);
  const int trechos = TrechosDe(n);
  const Passo lados[2] = {nosso(n), tulip(n)};
  const Passo piso = somas ? somas(n) : Passo{};
  for (const auto& p : lados) p(TrechoDe(s, n, trechos - 1));
  if (piso) piso(TrechoDe(s, n, trechos - 1));
  std::vector<double> tempos[2], doPiso;
  const auto cronometra = [](const Passo& p, const Trecho& t, std::vector<double>& tempo) {
    const auto antes = std::chrono::steady_clock::now();
    p(t);
    benchmark::ClobberMemory();
    tempo.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - antes).count());
  };
  int k = 0;
  bool nossoPrimeiro = true;
  for (auto _ : st) {
    const Trecho t = TrechoDe(s, n, k);
    for (int vez = 0; vez < 2; ++vez) {
      const int lado = nossoPrimeiro ? vez : 1 - vez;
      cronometra(lados[lado], t, tempos[lado]);
    }
    if (piso) cronometra(piso, t, doPiso);
    nossoPrimeiro = !nossoPrimeiro;
    k = (k + 1) % trechos;
  }
  // A side's time is the median over pairs of consecutive passes, one in
  // each turn: the side that runs second finds part of the stretch still in
  // the cache, and the median of single passes would pick one of the two
  // turns for one side and the other for the other.
  const auto porPar = [](const std::vector<double>& v) {
    std::vector<double> pares;
    for (size_t j = 0; j + 1 < v.size(); j += 2) pares.push_back((v[j] + v[j + 1]) / 2);
    if (pares.empty()) pares = v;
    return pares;
  };
  std::vector<double> doNosso = porPar(tempos[0]), doTulip = porPar(tempos[1]);
  const double nossoNs = Mediana(doNosso) / n, tulipNs = Mediana(doTulip) / n;
  st.counters["nosso_ns_barra"] = nossoNs;
  st.counters["tulip_ns_barra"] = tulipNs;
  st.counters["razao"] = tulipNs > 0 ? nossoNs / tulipNs : 0;
  if (!piso) return;
  const double pisoNs = Mediana(doPiso) / n;
  st.counters["piso_somas_em_ordem_ns_barra"] = pisoNs;
  st.counters["razao_piso_somas_em_ordem"] = pisoNs > 0 ? nossoNs / pisoNs : 0;
}

// Registers each size of a pair, both sides (and the bare sums' floor, if
// given) in one benchmark; a kernel with no Tulip counterpart alone.
void Par(const std::string& nome, Lado nosso, Lado tulip, Lado somas = {}) {
  for (int n : {1000, 10000, 100000, 1000000}) {
    if (tulip)
      benchmark::RegisterBenchmark(("Par_" + nome).c_str(), RodaPar, nosso, tulip, somas)
          ->Arg(n)
          ->Unit(benchmark::kMicrosecond);
    else
      benchmark::RegisterBenchmark(("Quorvex_" + nome).c_str(), Roda, nosso)->Arg(n)->Unit(benchmark::kMicrosecond);
  }
}

// A Tulip kernel over the named inputs of the stretch, into `saidas` fresh
// output arrays.
using KernelTulip = int (*)(int, const double* const*, const double*, double* const*);
Lado Tulip(KernelTulip kernel, std::vector<std::span<const double> Trecho::*> entradas, std::vector<double> opcoes,
           int saidas) {
  return [=](int n) -> Passo {
    auto linhas = Linhas(n, saidas);
    auto ponteiros = std::make_shared<std::vector<double*>>();
    for (auto& l : *linhas) ponteiros->push_back(l.data());
    // The pass holds the arrays its pointers point into.
    return [=, linhas = linhas](const Trecho& t) {
      std::array<const double*, 5> e{};
      for (size_t i = 0; i < entradas.size(); ++i) e[i] = t.t(t.*entradas[i]);
      kernel(t.n, e.data(), opcoes.data(), ponteiros->data());
      benchmark::DoNotOptimize(ponteiros->front());
    };
  };
}

// Our kernel over a stretch, with outputs of its own.
template <typename Corpo>
Lado Nosso(int saidas, Corpo corpo) {
  return [=](int n) -> Passo {
    auto linhas = Linhas(n, saidas);
    return [=](const Trecho& t) {
      corpo(t, *linhas);
      benchmark::DoNotOptimize(linhas->front().data());
    };
  };
}

constexpr auto kAbert = &Trecho::abert;
constexpr auto kMax = &Trecho::max;
constexpr auto kMin = &Trecho::min;
constexpr auto kFech = &Trecho::fech;
constexpr auto kVol = &Trecho::vol;

// The second floor of a composite study: the bare window sums its values
// need bit for bit and nothing else. Each window added afresh in bar order
// (and its squares, where the study takes a deviation) on the side-by-side
// kernel the study uses, from the first bar whose window lies past bar 0;
// each running sum of whole numbers slid exactly, as a study may slide
// them, over a whole-number series of the stretch's length. Every sum is
// written out, as the study writes its lines.
struct JanelaDoPiso {
  std::span<const double> Trecho::*serie;
  int periodo;
  bool quadrados;
};
Lado PisoDeSomas(std::vector<JanelaDoPiso> janelas, std::vector<int> deslizes) {
  return [=](int n) -> Passo {
    auto linhas = Linhas(n, static_cast<int>(janelas.size() + deslizes.size()) + 1);
    auto inteiros = std::make_shared<std::vector<double>>(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) (*inteiros)[static_cast<size_t>(i)] = i % 7 - 3;
    return [=](const Trecho& t) {
      size_t linha = 0;
      double* quadrados = linhas->back().data();
      for (const JanelaDoPiso& j : janelas) {
        double* somas = (*linhas)[linha++].data();
        if (j.periodo <= t.n)
          SomasDeJanelas((t.*j.serie).data() + 1, j.periodo, t.n - j.periodo + 1, somas + j.periodo,
                         j.quadrados ? quadrados + j.periodo : nullptr);
      }
      for (int periodo : deslizes) {
        double* somas = (*linhas)[linha++].data();
        int64_t soma = 0;
        for (int i = 1; i <= t.n; ++i) {
          soma += static_cast<int64_t>((*inteiros)[static_cast<size_t>(i)]);
          if (i > periodo) soma -= static_cast<int64_t>((*inteiros)[static_cast<size_t>(i - periodo)]);
          somas[i] = static_cast<double>(soma);
        }
      }
      benchmark::DoNotOptimize(linhas->front().data());
    };
  };
}

// The extended Super MMS's floor: its averages are over a series that holds
// a close every `passo` bars (from bar 2 passo - 1) and +0 elsewhere, so the
// sums it needs are those of the last m1 and the last m2 samples, once for
// each sample, added in bar order.
Lado PisoSomasDeAmostras(int passo, int m1, int m2) {
  return [=](int n) -> Passo {
    auto linhas = Linhas(n, 2);
    return [=](const Trecho& t) {
      double* s1 = (*linhas)[0].data();
      double* s2 = (*linhas)[1].data();
      const int primeira = 2 * passo - 1;
      for (int b = primeira; b <= t.n; b += passo) {
        const auto soma = [&](int m) {
          double s = 0;
          for (int k = std::max(primeira, b - (m - 1) * passo); k <= b; k += passo) s += t.fech[k];
          return s;
        };
        s1[b] = soma(m1);
        s2[b] = soma(m2);
      }
      benchmark::DoNotOptimize(s1);
    };
  };
}

[[maybe_unused]] const bool kRegistrados = [] {
  Par("MediaSimples20", Nosso(1, [](const Trecho& t, L& o) { MediaSimples(t.fech, 20, 1, t.n, 1, o[0]); }),
      Tulip(ti_sma, {kFech}, {20}, 1));
  Par("MediaExponencial20", Nosso(1, [](const Trecho& t, L& o) { MediaExponencial(t.fech, 20, t.n, o[0]); }),
      Tulip(ti_ema, {kFech}, {20}, 1));
  for (int p : {20, 200})
    Par("Bollinger" + std::to_string(p),
        Nosso(3, [p](const Trecho& t, L& o) { CalculaBollinger(t.fech, p, 1, t.n, o[0], o[1], o[2]); }),
        Tulip(ti_bbands, {kFech}, {double(p), 2}, 3));
  Par("Sar",
      Nosso(3,
            [](const Trecho& t, L& o) {
              benchmark::DoNotOptimize(CalculaSar(t.max, t.min, t.n, {}, SaidaSarNumerica{o[0], o[1], o[2]}));
            }),
      Tulip(ti_psar, {kMax, kMin}, {0.02, 0.2}, 1));
  // The HiLo Activator of period 3 is the averages of the highs and of the
  // lows, with its walk over them.
  Par("HiLo3",
      Nosso(5,
            [](const Trecho& t, L& o) {
              CalculaHiLo(t.abert, t.max, t.min, t.fech, 1, {3, 1, 0}, false,
                          SaidaHiLoNumerica{o[0], o[1], o[2], o[3], o[4]});
            }),
      [](int n) -> Passo {
        const auto duas = Linhas(n, 2);
        const std::span<double> alta = (*duas)[0], baixa = (*duas)[1];
        return [=](const Trecho& t) {
          const double opcoes[] = {3};
          const double* maximas[] = {t.t(t.max)};
          const double* minimas[] = {t.t(t.min)};
          double* sa[] = {alta.data()};
          double* sb[] = {baixa.data()};
          ti_sma(t.n, maximas, opcoes, sa);
          ti_sma(t.n, minimas, opcoes, sb);
          benchmark::DoNotOptimize(alta.data());
        };
      });
  Par("MediaVolume21",
      Nosso(1, [](const Trecho& t, L& o) { MediaMovelVolume(t.vol, 21, 1, t.n, 3e5, o[0]); }),
      Tulip(ti_ema, {kVol}, {21}, 1));
  Par("Momento10", Nosso(1, [](const Trecho& t, L& o) { CalculaMomento(t.fech, 10, 1, t.n, o[0]); }),
      Tulip(ti_mom, {kFech}, {10}, 1));
  Par("ForcaElder13", Nosso(1, [](const Trecho& t, L& o) { CalculaForcaElder(t.fech, t.vol, 13, 1, o[0]); }), {});
  Par("IFR14", Nosso(1, [](const Trecho& t, L& o) { CalculaIFR(t.fech, 14, o[0]); }),
      Tulip(ti_rsi, {kFech}, {14}, 1));
  Par("CCI20", Nosso(1, [](const Trecho& t, L& o) { CalculaCCI(t.max, t.min, t.fech, 20, o[0]); }),
      Tulip(ti_cci, {kMax, kMin, kFech}, {20}, 1));
  Par("Estocastico14",
      Nosso(3, [](const Trecho& t, L& o) { CalculaEstocastico(t.max, t.min, t.fech, 14, {o[0], o[1], o[2]}); }),
      Tulip(ti_stoch, {kMax, kMin, kFech}, {14, 3, 3}, 2));
  Par("OBV", Nosso(1, [](const Trecho& t, L& o) { CalculaOBV(t.fech, t.vol, o[0]); }),
      Tulip(ti_obv, {kFech, kVol}, {}, 1));
  // Tulip's DMI is two kernels (di gives DI+ and DI-, adx the ADX), timed
  // together against ours, which gives the three lines in one pass.
  Par("DMI14", Nosso(3, [](const Trecho& t, L& o) { CalculaDMI(t.max, t.min, t.fech, 14, o[0], o[1], o[2]); }),
      [](int n) -> Passo {
        auto linhas = Linhas(n, 3);
        return [=](const Trecho& t) {
          const double* e[] = {t.t(t.max), t.t(t.min), t.t(t.fech)};
          const double opcoes[] = {14};
          double* di[] = {(*linhas)[0].data(), (*linhas)[1].data()};
          double* adx[] = {(*linhas)[2].data()};
          ti_di(t.n, e, opcoes, di);
          ti_adx(t.n, e, opcoes, adx);
          benchmark::DoNotOptimize(adx[0]);
        };
      });
  // No study of ours shows the ADX alone, so ours has no one-line path:
  // here its three lines are set beside Tulip's one (DMI14 above is the
  // like-for-like pair).
  Par("ADX14", Nosso(3, [](const Trecho& t, L& o) { CalculaDMI(t.max, t.min, t.fech, 14, o[0], o[1], o[2]); }),
      Tulip(ti_adx, {kMax, kMin, kFech}, {14}, 1));
  Par("Trix14", Nosso(2, [](const Trecho& t, L& o) { CalculaTrix(t.fech, 14, o[0], o[1]); }),
      Tulip(ti_trix, {kFech}, {14}, 1));
  // Ours gives the Trix and its signal, the average of the last nine Trix;
  // Tulip's trix gives the first alone, so the like-for-like floor adds its
  // simple average of nine over that line.
  Par("Trix14ComSinal9", Nosso(2, [](const Trecho& t, L& o) { CalculaTrix(t.fech, 14, o[0], o[1]); }),
      [](int n) -> Passo {
        auto linhas = Linhas(n, 2);
        return [=](const Trecho& t) {
          const double* e[] = {t.t(t.fech)};
          const double periodo[] = {14}, nove[] = {kBarrasSinalTrix};
          double* trix[] = {(*linhas)[0].data()};
          double* sinal[] = {(*linhas)[1].data()};
          ti_trix(t.n, e, periodo, trix);
          const double* deTrix[] = {trix[0]};
          ti_sma(t.n - ti_trix_start(periodo), deTrix, nove, sinal);
          benchmark::DoNotOptimize(sinal[0]);
        };
      });
  Par("MACD12_26_9", Nosso(3, [](const Trecho& t, L& o) { CalculaMACD(t.fech, 12, 26, 9, o[0], o[1], o[2]); }),
      Tulip(ti_macd, {kFech}, {12, 26, 9}, 3));
  Par("OscDidi3_8_20", Nosso(3, [](const Trecho& t, L& o) { CalculaOscDidi(t.fech, 3, 8, 20, o[0], o[1], o[2]); }),
      {});
  // The composite studies against the Tulip kernels of their parts, summed
  // as the floor: the Super Contagem's two averages of N bars; the Super
  // Acumulação Estatística's deviation and average over N1, average of the
  // z-score, deviation over N2 and average over N3.
  Par("SuperContagem10",
      Nosso(4, [](const Trecho& t, L& o) { CalculaSuperContagem(t.abert, t.fech, 10, o[0], o[1], o[2], o[3]); }),
      [](int n) -> Passo {
        auto linhas = Linhas(n, 2);
        return [=](const Trecho& t) {
          const double* e[] = {t.t(t.fech)};
          const double opcoes[] = {10};
          for (auto& l : *linhas) {
            double* s[] = {l.data()};
            ti_sma(t.n, e, opcoes, s);
          }
          benchmark::DoNotOptimize(linhas->front().data());
        };
      },
      PisoDeSomas({}, {10, 10}));
  // The floor of the studies whose two windows of closes share their first
  // bar: both from one chain of sums (SomasEncadeadas, as the studies take
  // them), then the other windows the study sums on their own. The windows
  // of derived lines (the z-scores, the deviations) are taken over the
  // closes: the same additions, in the same number.
  const auto encadeadas = [](int curto, int longo, Lado outras) -> Lado {
    return [=](int n) -> Passo {
      auto linhas = Linhas(n, 4);
      const Passo depois = outras(n);
      return [=](const Trecho& t) {
        double* l[4];
        for (size_t k = 0; k < 4; ++k) l[k] = (*linhas)[k].data();
        const int ambas = std::max(t.n - longo + 1, 0), so = std::max(t.n - curto + 1, 0) - ambas;
        const double* x = t.fech.data() + 1;
        SomasEncadeadas(x, curto, longo, ambas, {l[0] + curto, l[1] + curto}, {l[2] + longo, l[3] + longo});
        SomasDeJanelas(x + ambas, curto, so, l[0] + curto + ambas, l[1] + curto + ambas);
        benchmark::DoNotOptimize(l[0]);
        depois(t);
      };
    };
  };
  Par("SuperAE21_56_10",
      Nosso(6,
            [](const Trecho& t, L& o) {
              CalculaSuperAE(t.fech, t.min, 21, 56, 10, o[0], o[1], o[2], o[3], o[4], o[5]);
            }),
      [](int n) -> Passo {
        auto linhas = Linhas(n, 5);
        return [=](const Trecho& t) {
          const double* e[] = {t.t(t.fech)};
          const double p1[] = {21}, p2[] = {56}, p3[] = {10};
          double* s0[] = {(*linhas)[0].data()};
          double* s1[] = {(*linhas)[1].data()};
          double* s2[] = {(*linhas)[2].data()};
          double* s3[] = {(*linhas)[3].data()};
          double* s4[] = {(*linhas)[4].data()};
          ti_stddev(t.n, e, p1, s0);
          ti_sma(t.n, e, p1, s1);
          const double* z[] = {(*linhas)[1].data()};
          ti_sma(t.n, z, p1, s2);
          ti_stddev(t.n, e, p2, s3);
          ti_sma(t.n, e, p3, s4);
          benchmark::DoNotOptimize(s4[0]);
        };
      },
      encadeadas(21, 56, PisoDeSomas({{kFech, 10, false}, {kFech, 21, false}}, {})));
  // The accumulation family: the z-score's deviation and average and the
  // accumulation's average over N (twice for the Vira-Mão's two chains);
  // the Super MMS: the averages of their closes.
  const auto cadeia = [](std::vector<double> periodos) -> Lado {
    return [=](int n) -> Passo {
      auto linhas = Linhas(n, 3);
      return [=](const Trecho& t) {
        const double* e[] = {t.t(t.fech)};
        for (double p : periodos) {
          const double op[] = {p};
          double* s0[] = {(*linhas)[0].data()};
          double* s1[] = {(*linhas)[1].data()};
          double* s2[] = {(*linhas)[2].data()};
          ti_stddev(t.n, e, op, s0);
          ti_sma(t.n, e, op, s1);
          const double* z[] = {(*linhas)[1].data()};
          ti_sma(t.n, z, op, s2);
        }
        benchmark::DoNotOptimize((*linhas)[2].data());
      };
    };
  };
  const auto medias = [](std::vector<double> periodos) -> Lado {
    return [=](int n) -> Passo {
      const auto uma = Linhas(n, 1);
      const std::span<double> linha = (*uma)[0];
      return [=](const Trecho& t) {
        const double* e[] = {t.t(t.fech)};
        for (double p : periodos) {
          const double op[] = {p};
          double* s[] = {linha.data()};
          ti_sma(t.n, e, op, s);
        }
        benchmark::DoNotOptimize(linha.data());
      };
    };
  };
  Par("AcumulacaoEstatistica21",
      Nosso(3, [](const Trecho& t, L& o) { CalculaAcumulacaoEstatistica(t.fech, t.min, 21, o[0], o[1], o[2]); }),
      cadeia({21}), PisoDeSomas({{kFech, 21, true}, {kFech, 21, false}}, {}));
  Par("SuperSwingTrade17", Nosso(4, [](const Trecho& t, L& o) {
        CalculaSuperSwingTrade(t.abert, t.max, t.min, t.fech, 17, false, o[0], o[1], o[2], o[3]);
      }),
      cadeia({17}), PisoDeSomas({{kFech, 17, true}, {kFech, 17, false}}, {}));
  Par("SuperViraMao18_30", Nosso(8, [](const Trecho& t, L& o) {
        CalculaSuperViraMao(t.fech, t.min, 18, 30, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]);
      }),
      cadeia({18, 30}), encadeadas(18, 30, PisoDeSomas({{kFech, 18, false}, {kFech, 30, false}}, {})));
  Par("SuperMMSSemanal14_8",
      Nosso(3, [](const Trecho& t, L& o) { CalculaSuperMMSSemanal(t.abert, t.fech, 14, 8, o[0], o[1], o[2]); }),
      medias({14, 8}), PisoDeSomas({{kFech, 14, false}, {kFech, 8, false}}, {}));
  Par("SuperMMSEstendida3_7_9",
      Nosso(4, [](const Trecho& t, L& o) { CalculaSuperMMSEstendida(t.fech, 3, 7, 9, o[0], o[1], o[2], o[3]); }),
      medias({27, 63}), PisoSomasDeAmostras(9, 3, 7));
  Par("SuperMMSIntraday56_18", Nosso(4, [](const Trecho& t, L& o) {
        CalculaSuperMMSIntraday(t.abert, t.fech, 56, 18, o[0], o[1], o[2], o[3]);
      }),
      medias({56, 18}), PisoDeSomas({{kFech, 56, false}}, {18}));
  // The candlestick patterns and the feed-free Direz Avara against one
  // read of the four price series (avgprice); the Super Sinal and the Super
  // Agulhadas against the averages and deviations of their parts.
  const Lado mediaPreco = Tulip(ti_avgprice, {kAbert, kMax, kMin, kFech}, {}, 1);
  Par("Candle3em1",
      Nosso(4,
            [](const Trecho& t, L& o) {
              CalculaPadroesCandle({t.abert, t.max, t.min, t.fech}, {true, true, true}, true, 3, o[0], o[1], o[2],
                                   o[3]);
            }),
      mediaPreco);
  // The signal product's futures study: 100 five-minute bars a day from
  // 09:00, the signals on a day in the middle of the series.
  static const std::vector<int64_t> tempos = [] {
    std::vector<int64_t> t(1000002);
    int64_t dia = 20000103;
    for (size_t i = 1; i < t.size(); ++i) {
      const int m = 540 + 5 * static_cast<int>((i - 1) % 100);
      if (i > 1 && (i - 1) % 100 == 0) ++dia;
      if (dia % 100 > 28) dia = dia / 100 * 100 + 101;
      t[i] = dia * 10000 + (m / 60) * 100 + m % 60;
    }
    return t;
  }();
  const auto diaDoMeio = [](int n) { return std::to_string(tempos[static_cast<size_t>(n / 2)] / 10000); };
  Par("SinalContratosAtual", Nosso(2, [=](const Trecho& t, L& o) {
        const std::string dia = diaDoMeio(t.n);
        const std::string compra = dia + "1000", venda = dia + "1300";
        CalculaSinalContratos({t.abert, t.max, t.min, t.fech}, std::span(tempos).first(static_cast<size_t>(t.n) + 1),
                              dia, {"2000", compra, "2100", venda}, false, o[0], o[1]);
      }),
      mediaPreco);
  Par("SinalContratosAntigo", Nosso(3, [=](const Trecho& t, L& o) {
        const std::string dia = diaDoMeio(t.n);
        const std::string S = "20@" + dia + "1000", B = "25@" + dia + "1500";
        CalculaSinalContratosAntigo({t.abert, t.max, t.min, t.fech},
                                    std::span(tempos).first(static_cast<size_t>(t.n) + 1), *LePernaAntigaVX(S),
                                    LePernaAntigaVX(B), true, o[0], o[1], o[2]);
      }),
      mediaPreco);
  Par("IlhaReversao", Nosso(2, [](const Trecho& t, L& o) {
        CalculaIlhaReversao({t.abert, t.max, t.min, t.fech}, o[0], o[1]);
      }),
      mediaPreco);
  Par("SuperSinal21_56_10", Nosso(4, [](const Trecho& t, L& o) {
        CalculaSuperSinal(t.fech, 21, 56, 10, ModoSuperSinal::Sinal, o[0], o[1], o[2], o[3]);
      }),
      [](int n) -> Passo {
        auto linhas = Linhas(n, 3);
        return [=](const Trecho& t) {
          const double* e[] = {t.t(t.fech)};
          const double p1[] = {21}, p2[] = {56}, p3[] = {10};
          double* s0[] = {(*linhas)[0].data()};
          double* s1[] = {(*linhas)[1].data()};
          double* s2[] = {(*linhas)[2].data()};
          ti_sma(t.n, e, p1, s0);
          ti_stddev(t.n, e, p2, s1);
          const double* d[] = {(*linhas)[1].data()};
          ti_sma(t.n, d, p3, s2);
          benchmark::DoNotOptimize(s2[0]);
        };
      },
      encadeadas(21, 56, PisoDeSomas({{kFech, 10, false}}, {})));
  Par("SuperAgulhadas3_8_20", Nosso(4, [](const Trecho& t, L& o) {
        CalculaSuperAgulhadas({t.abert, t.max, t.min, t.fech}, t.vol, 3, 8, 20, o[0], o[1], o[2], o[3]);
      }),
      medias({3, 8, 20, 20, 20}),
      PisoDeSomas({{kFech, 3, false}, {kFech, 8, false}, {kFech, 20, true}, {kVol, 20, false}}, {}));
  return true;
}();

}  // namespace

int main(int argc, char** argv) {
#ifdef QUORVEX_TULIP_AVX2
  // Tulip was built here for AVX2 and FMA: on a processor without them these
  // copies cannot run, and bench_tulip still can.
  if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) {
    std::printf("%s: this processor has no AVX2/FMA; run bench_tulip\n", argv[0]);
    return 0;
  }
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

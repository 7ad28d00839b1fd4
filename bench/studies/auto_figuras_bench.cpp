// The automatic analysis' figure work over 10,000 bars, all shown: every
// window of four and five alternating swing pivots of a random walk is
// handed to the triangle (geometry, drawing on a canvas that draws nothing,
// and the signal pass) and to the head-and-shoulders routine, and every
// window of four to the Fibonacci acceptance, as the scans of one repaint
// would with the widest term.
#include "platform/canvas_nulo.h"
#include "studies/auto_fibo.h"
#include "studies/auto_oco.h"
#include "studies/auto_sinais_triangulo.h"
#include "studies/auto_triangulos.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Times figure detection over sliding windows of pivots taken from one generated price series.
// Caminhada builds the bars, Pivos reduces them to alternating lows and highs, and the benchmark
// passes each window to the triangle, Fibonacci and head-and-shoulders routines. Series, pivots
// and scales are prepared once outside the timed loop, while the two counting receivers are
// rebuilt in each iteration so that no state carries over.
constexpr int kBarrasFiguras = 10000;

SerieBarras Caminhada() {
  SerieBarras s;
  // The fixed seed repeats the same walk on every run, which keeps timings and figure counts
  // comparable.
  std::mt19937 g(7);
  std::normal_distribution<double> passo(0, 0.4);
  double p = 50;
  int32_t dia = 20000103;
  for (int i = 1; i <= kBarrasFiguras; ++i) {
    Barra b;
    b.data = {dia, 0, FormaData::Dia};
    // Months are cut at 28 days, so no calendar is needed: 20000128 is followed by 20000201, and
    // 20001228 by 20010101.
    dia = dia % 100 < 28 ? dia + 1 : (dia / 100 % 100 < 12 ? (dia / 100 + 1) * 100 + 1 : (dia / 10000 + 1) * 10000 + 101);
    const double a = p;
    // The floor of 5 keeps prices positive; with the 0.2 margin below, no low falls under 4.8.
    p = std::max(5.0, p + passo(g));
    b.abert = a;
    b.fech = p;
    b.max = std::max(a, p) + 0.2;
    b.min = std::min(a, p) - 0.2;
    s.Acrescenta(b);
  }
  return s;
}

// Swing pivots of a 3-bar rule on each side, alternating kinds.
std::vector<std::pair<char, PivoFigura>> Pivos(const SerieBarras& s) {
  std::vector<std::pair<char, PivoFigura>> r;
  // The bounds keep j - 3 and j + 3 inside the one-based series; fewer than seven bars yield no
  // pivots.
  for (int j = 4; j <= s.n() - 3; ++j) {
    bool alto = true, baixo = true;
    for (int k = j - 3; k <= j + 3; ++k) {
      if (k == j) continue;
      // A neighbour with an equal extreme does not disqualify the bar.
      alto = alto && s.Max(k) <= s.Max(j);
      baixo = baixo && s.Min(k) >= s.Min(j);
    }
    // Of consecutive pivots of one kind the first is kept, even if a later one is more extreme. A
    // bar that is both gives its low ('0') first, then its high ('1').
    if (baixo && (r.empty() || r.back().first != '0')) r.push_back({'0', {j, s.Min(j)}});
    if (alto && (r.empty() || r.back().first != '1')) r.push_back({'1', {j, s.Max(j)}});
  }
  return r;
}

class RegistroContado : public RegistroSinaisTriangulo {
 public:
  long n = 0;
  void Compra(int, bool& c, bool& v, double) override { ++n, c = true, v = false; }
  void Venda(int, bool& c, bool&, double) override { ++n, c = false; }
  void Zera(int, bool& c, bool& v) override { ++n, c = v = false; }
};

class CamadaContada : public CamadaFiboAuto {
 public:
  long n = 0;
  void Limpa() override {}
  void SubstituiFibo(const PivoAuto&, const PivoAuto&) override { ++n; }
  void Espelha(bool) override {}
  void Leque(bool) override {}
  void ApagaFibo() override {}
  // True from the first replacement onward, since erasing leaves the count alone.
  bool TemFibo() const override { return n > 0; }
};

void BM_FigurasAnaliseAuto(benchmark::State& state) {
  const SerieBarras s = Caminhada();
  const auto pivos = Pivos(s);
  QuadroFiguras q;
  q.serie = &s;
  q.Co = 1;
  q.Dias = kBarrasFiguras;
  // Reversed starting limits let the first bar set both.
  q.escala.Maximo = 0;
  q.escala.Minimo = 1e9;
  for (int i = 1; i <= kBarrasFiguras; ++i) {
    q.escala.Maximo = std::max(q.escala.Maximo, s.Max(i));
    q.escala.Minimo = std::min(q.escala.Minimo, s.Min(i));
  }
  q.simbolo = "PETR4";
  QuadroFiboAuto qf;
  qf.ligada = true;
  qf.ConfigAnal = "A111TT";
  // Copied by value, so the scale loop above must already have run.
  qf.escala = q.escala;
  qf.fechamentoUltimo = s.Fech(kBarrasFiguras);
  CanvasNulo P(1200, 600);
  P.DefineEscalaCantos(0, 110, 100, 0);
  QuadroSinaisTriangulo qs;
  qs.serie = &s;
  long triangulos = 0, ocos = 0;
  for (auto _ : state) {
    RegistroContado r;
    CamadaContada camada;
    // Reset here so the counters report one pass, not the sum of all iterations.
    triangulos = ocos = 0;
    // k is one past the window's end: k = 4 takes pivots 0 to 3, and the five-pivot window at k =
    // 5 takes 0 to 4.
    for (size_t k = 4; k <= pivos.size(); ++k) {
      std::string seq;
      std::array<PivoFigura, 4> p4;
      for (size_t m = 0; m < 4; ++m) seq += pivos[k - 4 + m].first, p4[m] = pivos[k - 4 + m].second;
      const FaixaTriangulo faixa = FaixaDoTriangulo(q, false);
      if (const auto f = FiguraDoTriangulo(q, faixa, seq, p4)) {
        ++triangulos;
        // A pivot needs three bars to its right, so one at bar 50 is known only at 53; Pivos
        // guarantees that this bar exists.
        SinaisTriangulo(*f, p4[3].barra + 3, qs, r);
        DesenhaTriangulo(P, q, faixa, *f, 4, true, true);
      }
      FiboAutomatico(camada, qf, seq, {"", p4[0].preco}, {"", p4[3].preco});
      if (k >= 5) {
        std::array<PivoFigura, 5> p5;
        std::string seq5;
        for (size_t m = 0; m < 5; ++m) seq5 += pivos[k - 5 + m].first, p5[m] = pivos[k - 5 + m].second;
        ocos += TracaOCO(P, q, seq5, p5, 4).has_value();
      }
    }
    benchmark::DoNotOptimize(r.n);
    benchmark::DoNotOptimize(camada.n);
  }
  state.counters["pivos"] = static_cast<double>(pivos.size());
  state.counters["triangulos"] = static_cast<double>(triangulos);
  state.counters["oco"] = static_cast<double>(ocos);
}
BENCHMARK(BM_FigurasAnaliseAuto)->Unit(benchmark::kMillisecond);

}  // namespace

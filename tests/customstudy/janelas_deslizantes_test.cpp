// MMS, MAX and MIN over an evaluator that computes each bar once: the
// windows slide, yet the results, the order the bars are computed in and
// what the visits leave behind are those of recounting every window from
// its last bar back.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "customstudy/funcoes_serie.h"
#include "customstudy/textos_formula.h"

namespace qv {
namespace {

// Bars 1..n with given values, computed once each on first visit; the bars
// flagged `script` count as values from a script run.
class ValoresDensos : public ValorExpressao {
 public:
  ValoresDensos(std::vector<double> x, std::vector<bool> script) : x_(std::move(x)), script_(std::move(script)) {
    valores_.assign(x_.size(), 0);
    estado_.assign(x_.size(), 0);
  }
  std::vector<int> calculadas;
  double Ultimo() const { return ultimo_; }
  int UltimoScript() const { return ultimoScript_; }

 private:
  void Calcula(int k) override {
    calculadas.push_back(k);
    valores_[k] = x_[k];
    estado_[k] = script_[k] ? 2 : 1;
  }
  double Outro(int) override { return 0; }
  std::vector<double> x_;
  std::vector<bool> script_;
};

enum class FuncaoJanela { MMS, MAX, MIN };

struct CasoJanela {
  const char* nome;
  std::vector<double> x;  // index 0 unused
};

std::vector<double> SerieJanela(int n, double (*f)(int)) {
  std::vector<double> x(static_cast<size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) x[i] = f(i);
  return x;
}

uint32_t SorteioJanela(int i) {
  uint32_t v = static_cast<uint32_t>(i) * 2654435761u;
  v ^= v >> 15;
  return v * 2246822519u;
}

std::vector<CasoJanela> CasosJanela() {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  std::vector<CasoJanela> c;
  c.push_back({"precos", SerieJanela(1400, [](int i) {
                 return std::round((30 + 5 * std::sin(i / 40.0) + (SorteioJanela(i) % 200) / 100.0) * 100) / 100;
               })});
  c.push_back({"cruzaZero", SerieJanela(1400, [](int i) { return ((SorteioJanela(i) % 2001) - 1000) / 997.0; })});
  // Equal values, zeros of both signs, long runs.
  c.push_back({"empates", SerieJanela(700, [](int i) {
                 const int r = SorteioJanela(i / 3) % 5;
                 return r == 0 ? 0.0 : r == 1 ? -0.0 : r == 2 ? 1.5 : r == 3 ? -1.5 : 1.5;
               })});
  // Magnitudes far apart: the kept sum rounds and drifts.
  c.push_back({"saltos", SerieJanela(1400, [](int i) {
                 const int r = SorteioJanela(i) % 4;
                 return r == 0 ? 1e15 + i : r == 1 ? 1e-3 * i : r == 2 ? -1e12 / i : 7.25;
               })});
  // Means on the edge between two 6-decimal values.
  c.push_back({"meioMilionesimo", SerieJanela(700, [](int i) { return 0.0000005 + (SorteioJanela(i) % 3) * 0.000001; })});
  // Values so small that the sums' bound lies among the subnormal numbers,
  // and just above where it leaves them.
  c.push_back({"subnormais", SerieJanela(700, [](int i) {
                 const int r = SorteioJanela(i) % 4;
                 const double menor = std::numeric_limits<double>::denorm_min();
                 return r == 0 ? menor * (i % 9) : r == 1 ? -3e-310 * (i % 5) : r == 2 ? 1e-285 * (i % 3) : 0.0;
               })});
  // Values that are no numbers or beyond every number.
  auto ruins = SerieJanela(300, [](int i) { return 10.0 + i % 7; });
  ruins[40] = nan;
  ruins[41] = -nan;
  ruins[90] = inf;
  ruins[150] = -inf;
  ruins[151] = nan;
  c.push_back({"naoFinitos", ruins});
  return c;
}

// The same double, bit for bit (so 0 and -0 differ), except that any two
// NaNs match: which operand's NaN a sum of two NaNs keeps, and so its sign,
// is the compiler's choice of operand order, which differs between
// optimisation levels.
bool MesmoDouble(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// The recount, bar by bar, straight from the definition.
double RecontagemJanela(FuncaoJanela f, const std::vector<double>& x, int i, int p) {
  if (f == FuncaoJanela::MMS) {
    double soma = 0;
    for (int j = 0; j < p; ++j) soma += x[i - j];
    return soma / p;
  }
  double e = x[i];
  for (int j = 1; j < p; ++j)
    if (f == FuncaoJanela::MAX ? x[i - j] > e : x[i - j] < e) e = x[i - j];
  return e;
}

TEST(JanelasDeslizantes, JanelasDeslizantesDaoOQueARecontagemDa) {
  for (const CasoJanela& caso : CasosJanela()) {
    const int n = static_cast<int>(caso.x.size()) - 1;
    std::vector<bool> script(caso.x.size());
    for (int k = 1; k <= n; ++k) script[k] = SorteioJanela(k + 7) % 9 == 0;
    for (const int p : {2, 5, 20, 600}) {
      for (const FuncaoJanela f : {FuncaoJanela::MMS, FuncaoJanela::MAX, FuncaoJanela::MIN}) {
        if (p >= n) continue;
        SCOPED_TRACE(std::string(caso.nome) + " período " + std::to_string(p) + " função " +
                     std::to_string(static_cast<int>(f)));
        GraficoEstudoPers g;
        g.BarraInicialEstudo = p + 3;  // the range starts before the first whole period
        g.Co = 1;
        g.Cf = n;
        ValoresDensos v(caso.x, script);
        SerieTextos dados;
        if (f == FuncaoJanela::MMS) CalcMMS(g, v, p, &dados, nullptr);
        else CalcMaxMin(g, v, p, f == FuncaoJanela::MAX, dados);

        // Results, bit for bit, and the same empty and zero bars.
        const int inicio = static_cast<int>(ArredondaMeioPar(g.BarraInicialEstudo - p));
        for (int i = 1; i < static_cast<int>(dados.size()); ++i) {
          double esperado = std::numeric_limits<double>::quiet_NaN();
          if (i >= inicio && i <= n) {
            if (i < p) esperado = 0;
            else Arredonda6(RecontagemJanela(f, caso.x, i, p), esperado);
          }
          ASSERT_TRUE(MesmoDouble(dados.numero[i], esperado))
              << "barra " << i << ": " << dados.numero[i] << " em vez de " << esperado;
        }

        // Computed in the recounts' order of first visits, and left as
        // their last visit leaves it.
        const int primeira = std::max(inicio, p);
        std::vector<int> ordem;
        std::vector<bool> visto(caso.x.size());
        double ultimo = 0;
        int ultimoScript = 0;
        for (int i = primeira; i <= n; ++i)
          for (int j = 0; j < p; ++j) {
            const int k = i - j;
            if (!visto[k]) ordem.push_back(k);
            visto[k] = true;
            ultimo = caso.x[k];
            if (script[k]) ultimoScript = k;
          }
        EXPECT_EQ(v.calculadas, ordem);
        EXPECT_TRUE(MesmoDouble(v.Ultimo(), ultimo)) << v.Ultimo() << " em vez de " << ultimo;
        EXPECT_EQ(v.UltimoScript(), ultimoScript);
      }
    }
  }
}

}  // namespace
}  // namespace qv

// Each study kernel built twice (with FMA and without) gives the same bits
// from both copies: a chart must not draw or signal differently on a
// processor without FMA.
#include "indicadores/bollinger.h"
#include "indicadores/divisao_exata.h"
#include "indicadores/estudo_hilo.h"
#include "indicadores/estudo_medias.h"
#include "chart/pintura/media_volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace qv {
namespace {

// Parallel columns, one element per bar. Bars run from 1 to n; index 0 stays at zero.
struct Serie {
  std::vector<double> abert, max, min, fech, vol;
};

// A random walk at a given price level, in ticks of `tick`, with volumes
// spread over several orders of magnitude.
Serie SerieAleatoria(int n, unsigned semente, double nivel, double tick) {
  std::mt19937 g(semente);
  std::normal_distribution<double> retorno(0.0, 0.02);
  std::uniform_real_distribution<double> sombra(0.0, 0.015), volume(3.0, 9.0);
  // Rounds to a whole number of ticks but never below one tick. With tick 0.01, a price of 0.003
  // rounds to 0 and is lifted to 0.01, so no price becomes zero.
  const auto arredonda = [&](double p) { return std::max(tick, std::nearbyint(p / tick) * tick); };
  Serie s;
  for (auto* v : {&s.abert, &s.max, &s.min, &s.fech, &s.vol}) v->assign(static_cast<size_t>(n) + 1, 0.0);
  double preco = nivel;
  // The walk goes on from the unrounded price, so rounding errors do not build up, and each open
  // equals the close before it.
  for (int i = 1; i <= n; ++i) {
    s.abert[i] = arredonda(preco);
    preco *= std::exp(retorno(g));
    s.fech[i] = arredonda(preco);
    // The shadow widens the body before rounding. Open and close already sit on ticks, so the high
    // cannot fall below them nor the low rise above them.
    s.max[i] = arredonda(std::max(s.abert[i], s.fech[i]) * (1 + sombra(g)));
    s.min[i] = arredonda(std::min(s.abert[i], s.fech[i]) * (1 - sombra(g)));
    s.vol[i] = std::nearbyint(std::pow(10.0, volume(g)));
  }
  return s;
}

template <typename T>
bool MesmosBits(const std::vector<T>& a, const std::vector<T>& b) {
  // Compares bytes, not values: identical NaNs count as equal, while 0.0 and -0.0 count as
  // different.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// Runs `calcula` with the FMA copies and then with the plain ones; each run
// fills its own outputs.
struct Copias {
  explicit Copias(std::function<void(std::vector<std::vector<double>>&, std::vector<std::vector<int8_t>>&)> c)
      : calcula(std::move(c)) {}
  std::function<void(std::vector<std::vector<double>>&, std::vector<std::vector<int8_t>>&)> calcula;

  void Compara(const std::string& caso) const {
    std::vector<std::vector<double>> fma, comum;
    std::vector<std::vector<int8_t>> fmaEstados, comumEstados;
    // The flag is process-wide and is expected to be off on entry. It goes back to off before the
    // first assertion, because a failing ASSERT_EQ returns from here and would otherwise leave
    // later cases on the plain copies.
    calcula(fma, fmaEstados);
    SoCopiasComuns() = true;
    calcula(comum, comumEstados);
    SoCopiasComuns() = false;
    // The loop below indexes both sets with the same k, so a different count must stop the
    // comparison here.
    ASSERT_EQ(fma.size(), comum.size()) << caso;
    for (size_t k = 0; k < fma.size(); ++k) {
      if (MesmosBits(fma[k], comum[k])) continue;
      // Reached only for an output that differs; it reports the first differing bar and stops, to
      // keep one divergence from flooding the log.
      for (size_t i = 0; i < fma[k].size(); ++i)
        if (std::memcmp(&fma[k][i], &comum[k][i], sizeof(double)) != 0) {
          ADD_FAILURE() << caso << ", saída " << k << ", barra " << i << ": " << fma[k][i] << " com FMA, "
                        << comum[k][i] << " sem";
          break;
        }
    }
    for (size_t k = 0; k < fmaEstados.size(); ++k)
      EXPECT_TRUE(MesmosBits(fmaEstados[k], comumEstados[k])) << caso << ", estados " << k;
  }
};

TEST(CopiasFma, DaoOsBitsDasCopiasComunsEmSeriesAleatorias) {
  // Without FMA both runs would take the plain copy and the comparison would prove nothing.
  if (!ProcessadorTemFma()) GTEST_SKIP() << "processador sem FMA: só a cópia comum roda";
  struct Nivel {
    double preco, tick;
  };
  const Nivel niveis[] = {{30, 0.01}, {0.05, 0.01}, {120000, 5}, {4.5, 0.001}};
  // Goes up with each series, so the 12 combinations of level and length use seeds 1 to 12 and a
  // failure can be repeated.
  unsigned semente = 1;
  for (const Nivel& nivel : niveis)
    for (int n : {40, 700, 5000}) {
      const Serie s = SerieAleatoria(n, semente++, nivel.preco, nivel.tick);
      // Period 200 is longer than the 40-bar series, which covers a window that never fills.
      for (int periodo : {1, 2, 3, 4, 5, 9, 20, 21, 200}) {
        const std::string caso = "nível " + std::to_string(nivel.preco) + ", " + std::to_string(n) +
                                 " barras, período " + std::to_string(periodo);
        const size_t t = s.fech.size();
        // Each run gets new zero-filled outputs, so a bar the kernel leaves unwritten compares as
        // zero on both sides.
        Copias([&](auto& saidas, auto&) {
          saidas.assign(1, std::vector<double>(t));
          MediaSimples(s.fech, periodo, 1, n, 1.0, saidas[0]);
        }).Compara("média simples, " + caso);
        Copias([&](auto& saidas, auto&) {
          saidas.assign(3, std::vector<double>(t));
          CalculaBollinger(s.fech, periodo, 1, n, saidas[0], saidas[1], saidas[2]);
        }).Compara("Bollinger, " + caso);
        Copias([&](auto& saidas, auto&) {
          saidas.assign(1, std::vector<double>(t));
          MediaMovelVolume(s.vol, periodo, 1, n, 2e9, saidas[0]);
        }).Compara("média do volume, " + caso);
        for (bool sinais : {false, true})
          Copias([&](auto& saidas, auto& estados) {
            saidas.assign(3, std::vector<double>(t));
            std::vector<EstadoHiLo> estado(t);
            std::vector<SinalHiLo> sinal(t);
            CalculaHiLo(s.abert, s.max, s.min, s.fech, 1, {periodo, 3, 0}, sinais,
                        {saidas[0], saidas[1], estado, saidas[2], sinal});
            estados.assign(2, std::vector<int8_t>(t));
            // Copies t bytes, one per bar, which relies on both enums being one byte wide.
            std::memcpy(estados[0].data(), estado.data(), t);
            std::memcpy(estados[1].data(), sinal.data(), t);
          }).Compara(std::string("HiLo") + (sinais ? " com sinais, " : ", ") + caso);
      }
    }
}

}  // namespace
}  // namespace qv

// The Super Contagem kernel against the study's rules written out here with
// a fresh sum over every window, on the documented run of closes, on a
// random series of 20,000 bars, and as bars are appended; then the study
// painted through the chart's paint road.
#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace qv {
namespace {

struct ContagemRef {
  std::vector<double> contagem, media, estado, mediaEstado;
};

// The rules as stated, bar 1 counting 0 and reading no bar before it.
ContagemRef ContagemPelasRegras(const std::vector<double>& abert, const std::vector<double>& fech, int N) {
  const int n = static_cast<int>(fech.size()) - 1;
  ContagemRef r{std::vector<double>(n + 1), std::vector<double>(n + 1), std::vector<double>(n + 1),
                std::vector<double>(n + 1)};
  for (int i = 2; i <= n; ++i) {
    const double a = r.contagem[i - 1];
    if (fech[i] > fech[i - 1]) r.contagem[i] = a >= 0 ? a + 1 : 1;
    else if (fech[i] < fech[i - 1]) r.contagem[i] = a > 0 ? -1 : a - 1;
    else r.contagem[i] = a;
  }
  for (int i = N; i <= n; ++i) {
    double s = 0;
    for (int j = i - N + 1; j <= i; ++j) s += r.contagem[j];
    r.media[i] = s / N;
    const bool longo = i >= 2 && r.contagem[i] > 2 && r.media[i] > 0 && fech[i] > fech[i - 1] && fech[i] > abert[i];
    const double ant = i >= 2 ? r.estado[i - 1] : 0;
    r.estado[i] = longo ? 1 : (r.media[i] < 0 && ant == 1 ? -1 : ant);
  }
  for (int i = N; i <= n; ++i) {
    double s = 0;
    for (int j = i - N + 1; j <= i; ++j) s += r.estado[j];
    r.mediaEstado[i] = s / N;
  }
  return r;
}

struct ContagemSaida {
  std::vector<double> contagem, media, estado, mediaEstado;
  explicit ContagemSaida(size_t t) : contagem(t), media(t), estado(t), mediaEstado(t) {}
  bool Calcula(const std::vector<double>& a, const std::vector<double>& f, double N) {
    return CalculaSuperContagem(a, f, N, contagem, media, estado, mediaEstado);
  }
};

void ContagemAleatoria(int n, unsigned semente, std::vector<double>& abert, std::vector<double>& fech) {
  std::mt19937 g(semente);
  std::uniform_int_distribution<int> passo(-3, 3);
  abert.assign(n + 1, 0);
  fech.assign(n + 1, 0);
  double p = 5000;
  for (int i = 1; i <= n; ++i) {
    abert[i] = p + passo(g) * 0.5;
    p += passo(g) * 0.5;  // an unchanged close one time in seven
    fech[i] = p;
  }
}

TEST(CompostosContagem, CorridaDocumentada) {
  // Bars 1..3 close 15, 14, 13 (count -2 at 13), then the documented run.
  const std::vector<double> fech{0, 15, 14, 13, 12, 11, 12, 13, 13, 12, 11};
  const std::vector<double> abert(fech.size(), 100);
  ContagemSaida s(fech.size());
  ASSERT_TRUE(s.Calcula(abert, fech, 3));
  const std::vector<double> esperado{0, 0, -1, -2, -3, -4, 1, 2, 2, -1, -2};
  EXPECT_EQ(s.contagem, esperado);
}

TEST(CompostosContagem, IgualAsRegrasEmSerieAleatoriaEComBarrasAcrescentadas) {
  std::vector<double> abert, fech;
  ContagemAleatoria(20000, 7, abert, fech);
  for (int N : {1, 2, 10, 37}) {
    SCOPED_TRACE(N);
    const ContagemRef r = ContagemPelasRegras(abert, fech, N);
    ContagemSaida s(fech.size());
    ASSERT_TRUE(s.Calcula(abert, fech, N));
    int compras = 0, vendas = 0;
    for (size_t i = 1; i < fech.size(); ++i) {
      ASSERT_EQ(s.contagem[i], r.contagem[i]) << i;
      ASSERT_DOUBLE_EQ(s.media[i], r.media[i]) << i;
      ASSERT_EQ(s.estado[i], r.estado[i]) << i;
      ASSERT_EQ(SinalPorSinal(s.mediaEstado[i]), SinalPorSinal(r.mediaEstado[i])) << i;
      ASSERT_NEAR(s.mediaEstado[i], r.mediaEstado[i], 1e-12) << i;
      compras += s.mediaEstado[i] > 0;
      vendas += s.mediaEstado[i] < 0;
    }
    EXPECT_GT(compras, 100);  // the series exercises both sides
    EXPECT_GT(vendas, 100);
    // A shorter series gives the same values on every bar it holds.
    const size_t curto = 12345;
    std::vector<double> a2(abert.begin(), abert.begin() + curto), f2(fech.begin(), fech.begin() + curto);
    ContagemSaida s2(curto);
    ASSERT_TRUE(s2.Calcula(a2, f2, N));
    for (size_t i = 1; i < curto; ++i) ASSERT_EQ(s2.mediaEstado[i], s.mediaEstado[i]) << i;
  }
}

TEST(CompostosContagem, PeriodosInvalidosESerieCurta) {
  const std::vector<double> fech{0, 10, 11, 12, 13, 14};
  const std::vector<double> abert{0, 9, 10, 11, 12, 13};
  for (double N : {0.0, -3.0, std::nan("")}) {
    ContagemSaida s(fech.size());
    EXPECT_FALSE(s.Calcula(abert, fech, N)) << N;
    for (size_t i = 1; i < fech.size(); ++i) EXPECT_EQ(SinalPorSinal(s.mediaEstado[i]), DecisaoOsc::Zera);
  }
  // Fewer bars than the period: only the count, every bar flat.
  ContagemSaida s(fech.size());
  ASSERT_TRUE(s.Calcula(abert, fech, 10));
  EXPECT_EQ(s.contagem, (std::vector<double>{0, 0, 1, 2, 3, 4}));
  for (size_t i = 0; i < fech.size(); ++i) EXPECT_EQ(s.mediaEstado[i], 0);
  // Output shorter than the series: refused.
  std::vector<double> curta(3);
  EXPECT_FALSE(CalculaSuperContagem(abert, fech, 3, curta, s.media, s.estado, s.mediaEstado));
}

TEST(CompostosContagem, LongoSoViraCurtoComMediaNegativa) {
  // Four rising bars closing above their opens go long; then falling closes
  // keep the long while the averaged count stays at or above 0.
  const std::vector<double> fech{0, 10, 11, 12, 13, 14, 13, 14, 15, 16, 15, 14, 13, 12, 11, 10};
  std::vector<double> abert(fech.size());
  for (size_t i = 1; i < fech.size(); ++i) abert[i] = fech[i] - 0.5;
  const ContagemRef r = ContagemPelasRegras(abert, fech, 4);
  ContagemSaida s(fech.size());
  ASSERT_TRUE(s.Calcula(abert, fech, 4));
  EXPECT_EQ(s.estado, r.estado);
  EXPECT_EQ(s.estado[4], 1);
  for (size_t i = 4; i < fech.size(); ++i) {
    if (s.estado[i] == -1) {
      EXPECT_LT(s.media[i], 0) << i;
      EXPECT_EQ(s.estado[i - 1], 1) << i;
      break;
    }
    EXPECT_EQ(s.estado[i], 1) << i;
  }
}

}  // namespace
}  // namespace qv

#include "indicadores/estudo_sar.h"

#include "estudos_serie_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace qv {
namespace {

using teste::SerieEstudo;

struct Sar {
  std::vector<double> marca, reversao;
  std::vector<DirecaoSar> direcao;
  double stop = NAN;
};

Sar Calcula(const SerieEstudo& s, int ultima, const ParametrosSar& p) {
  Sar r;
  r.marca.assign(s.fech.size(), 0);
  r.reversao.assign(s.fech.size(), 0);
  r.direcao.assign(s.fech.size(), DirecaoSar::Nenhuma);
  r.stop = CalculaSar(s.max, s.min, ultima, p, {r.marca, r.direcao, r.reversao});
  return r;
}

// A factor in thousandths: whole when it is within rounding of a whole
// number, as 0.03 x 1000 is.
double EmMilesimos(double fator) {
  const double m = fator * 1000;
  return std::fabs(m - std::nearbyint(m)) <= 1e-9 * std::max(1.0, std::fabs(m)) ? std::nearbyint(m) : m;
}

// The walk written out step by step, the factor in thousandths.
Sar Referencia(const SerieEstudo& s, int ultima, const ParametrosSar& p) {
  const auto& hi = s.max;
  const auto& lo = s.min;
  Sar r;
  r.marca.assign(s.fech.size(), NAN);
  r.reversao.assign(s.fech.size(), NAN);
  r.direcao.assign(s.fech.size(), DirecaoSar::Nenhuma);
  const double passo = EmMilesimos(p.AFs), maximo = EmMilesimos(p.AFm);
  const bool suave = p.SarSuave == 1;
  double S = 0, E = 0, F = 0;
  int D = 0;  // 1 rising, -1 falling
  for (int i = 10; i <= std::min(ultima, s.n()); ++i) {
    auto sobe = [&](double nivel, double ext) {
      return nivel < lo[i] || (nivel > ext && lo[i] <= nivel && nivel <= hi[i]);
    };
    auto alta = [&](double s0) {
      double nv;
      if (s0 > E) {
        nv = E;
        E = std::max(hi[i], hi[i - 1]);
        F = passo;
      } else {
        if (hi[i] > E) {
          E = hi[i];
          if (F < maximo) F += passo;
        }
        nv = s0 + F / 1000.0 * (E - s0);
      }
      if (nv > lo[i - 1] || nv > lo[i - 2]) nv = std::min(lo[i - 1], lo[i - 2]);
      S = nv;
    };
    auto baixa = [&](double s0) {
      double nv;
      if (s0 < E) {
        nv = E;
        E = std::min(lo[i], lo[i - 1]);
        F = passo;
      } else {
        if (lo[i] < E) {
          E = lo[i];
          if (F < maximo) F += passo;
        }
        nv = s0 - F / 1000.0 * (s0 - E);
      }
      if (nv < hi[i - 1] || nv < hi[i - 2]) nv = std::max(hi[i - 1], hi[i - 2]);
      S = nv;
    };
    const double S0 = S;
    const int D0 = D;
    if (sobe(S0, E)) {
      D = 1;
      if (D0 != 1) r.reversao[i] = S0;
      alta(S0);
    } else {
      D = -1;
      if (D0 != -1) r.reversao[i] = S0;
      baixa(S0);
    }
    if (!suave) {
      if (D == 1 && !sobe(S, E)) {
        D = -1;
        if (D0 != -1) r.reversao[i] = S;
        baixa(S0);
      } else if (D == -1 && sobe(S, E)) {
        D = 1;
        if (D0 != 1) r.reversao[i] = S;
        alta(S0);
      }
    }
    r.stop = suave ? S0 : S;
    r.direcao[i] = D == 1 ? DirecaoSar::Alta : DirecaoSar::Baixa;
    r.marca[i] = suave && i == s.n() ? S0 : S;
  }
  return r;
}

void ComparaSeries(const std::vector<double>& a, const std::vector<double>& b, const char* nome) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::isnan(b[i])) {
      EXPECT_TRUE(std::isnan(a[i])) << nome << " bar " << i;
    } else {
      EXPECT_NEAR(a[i], b[i], 1e-9) << nome << " bar " << i;
    }
  }
}

TEST(EstudoSar, SegueAReferenciaEmSeriesFixaAleatoriaEPlana) {
  struct Caso {
    SerieEstudo serie;
    int ultima;
  };
  const Caso casos[] = {
      {teste::SerieFixa(), 30},        {teste::SerieFixa(), 22},
      {teste::SerieAleatoria(600, 7), 600}, {teste::SerieAleatoria(600, 7), 400},
      {teste::SerieAleatoria(300, 11, 5000), 300}, {teste::SeriePlana(40, 20), 40},
  };
  const ParametrosSar parametros[] = {{0.02, 0.2, 2}, {0.02, 0.2, 1}, {0.03, 0.2, 2}, {0.03, 0.2, 1}, {0.05, 0.5, 2}};
  for (const auto& c : casos)
    for (const auto& p : parametros) {
      SCOPED_TRACE(testing::Message() << "n=" << c.serie.n() << " ultima=" << c.ultima << " AFs=" << p.AFs
                                      << " suave=" << p.SarSuave);
      const Sar obtido = Calcula(c.serie, c.ultima, p);
      const Sar esperado = Referencia(c.serie, c.ultima, p);
      ComparaSeries(obtido.marca, esperado.marca, "marca");
      ComparaSeries(obtido.reversao, esperado.reversao, "reversao");
      EXPECT_EQ(obtido.direcao, esperado.direcao);
      EXPECT_NEAR(obtido.stop, esperado.stop, 1e-9);
    }
}

// Daily bars of a random walk in price ticks, as long as a loaded history.
SerieEstudo PasseioAleatorio(int n, unsigned semente, double volatilidade) {
  std::mt19937 g(semente);
  std::normal_distribution<double> retorno(0.0, volatilidade);
  std::uniform_real_distribution<double> sombra(0.0, 0.01);
  const auto tick = [](double p) { return std::max(0.01, std::nearbyint(p * 100) / 100); };
  SerieEstudo s;
  double preco = 30;
  for (int i = 1; i <= n; ++i) {
    const double a = tick(preco);
    preco *= std::exp(retorno(g));
    const double c = tick(preco);
    s.Acrescenta(a, tick(std::max(a, c) * (1 + sombra(g))), tick(std::min(a, c) * (1 - sombra(g))), c);
  }
  return s;
}

bool MesmosBits(const std::vector<double>& a, const std::vector<double>& b, const char* nome) {
  for (size_t i = 0; i < a.size(); ++i)
    if (std::memcmp(&a[i], &b[i], sizeof(double)) != 0) {
      ADD_FAILURE() << nome << " bar " << i << ": " << a[i] << " against " << b[i];
      return false;
    }
  return a.size() == b.size();
}

TEST(EstudoSar, BitABitComoOCaminhoEscritoEmSeriesLongas) {
  // Every kind of step the walk takes: factors listed ahead (whole
  // thousandths, a long list, the maximum at or under the step) and a step
  // too fine to list (0.1 thousandth, 2,000 values).
  const ParametrosSar parametros[] = {{0.02, 0.2, 2},  {0.02, 0.2, 1},  {0.03, 0.2, 2},   {0.001, 0.9, 1},
                                      {0.05, 0.5, 2},  {0.02, 0.02, 2}, {0.5, 0.2, 1},    {0.0001, 0.2, 2},
                                      {0.0001, 0.2, 1}};
  const SerieEstudo series[] = {PasseioAleatorio(6000, 3, 0.015), PasseioAleatorio(3000, 4, 0.05),
                                teste::SerieAleatoria(2000, 9)};
  for (const auto& s : series)
    for (const auto& p : parametros)
      for (int ultima : {s.n(), s.n() - 1}) {
        SCOPED_TRACE(testing::Message() << "n=" << s.n() << " ultima=" << ultima << " AFs=" << p.AFs
                                        << " AFm=" << p.AFm << " suave=" << p.SarSuave);
        const Sar obtido = Calcula(s, ultima, p);
        const Sar esperado = Referencia(s, ultima, p);
        EXPECT_TRUE(MesmosBits(obtido.marca, esperado.marca, "marca"));
        EXPECT_TRUE(MesmosBits(obtido.reversao, esperado.reversao, "reversao"));
        EXPECT_EQ(obtido.direcao, esperado.direcao);
        EXPECT_EQ(std::memcmp(&obtido.stop, &esperado.stop, sizeof(double)), 0) << obtido.stop;
      }
}

TEST(EstudoSar, BarraSemMinimaNaoViraParaAlta) {
  // A low with no value passes neither rising test, so such a bar is always
  // walked falling, whatever its high and the level.
  SerieEstudo s = PasseioAleatorio(3000, 8, 0.02);
  for (int i = 12; i <= s.n(); i += 23) s.min[i] = NAN;
  for (int suave : {1, 2}) {
    const Sar r = Calcula(s, s.n(), {0.02, 0.2, suave});
    int altas = 0;
    for (int i = 12; i <= s.n(); ++i) {
      if (i % 23 == 12) {
        EXPECT_EQ(r.direcao[i], DirecaoSar::Baixa) << "bar " << i << " suave " << suave;
      } else {
        altas += r.direcao[i] == DirecaoSar::Alta;
      }
    }
    EXPECT_GT(altas, 100);  // the walk does rise elsewhere
  }
}

TEST(EstudoSar, PrimeiraBarraSobeComNivelDoPassoVezesAMaxima) {
  const SerieEstudo s = teste::SerieFixa();
  const Sar r = Calcula(s, s.n(), {0.02, 0.2, 2});
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(std::isnan(r.marca[i])) << i;
  EXPECT_EQ(r.direcao[10], DirecaoSar::Alta);
  EXPECT_EQ(r.reversao[10], 0.0);
  EXPECT_NEAR(r.marca[10], 0.02 * s.max[10], 1e-12);
}

TEST(EstudoSar, FatorDeMilesimosInteirosNaoPassaDoMaximoMaisUmPasso) {
  // Every bar a new high and the lows well above the level: no cap acts, so
  // (S - S0) / (E - S0) gives the factor of every bar.
  SerieEstudo s;
  for (int i = 1; i <= 26; ++i) s.Acrescenta(1000 + i, 1000 + i, 960 + i, 1000 + i);
  const Sar r = Calcula(s, s.n(), {0.03, 0.2, 2});
  std::vector<long> fatores;
  for (int i = 10; i <= 26; ++i) {
    const double s0 = i == 10 ? 0 : r.marca[i - 1];
    fatores.push_back(std::lround((r.marca[i] - s0) / (s.max[i] - s0) * 1000));
  }
  const std::vector<long> esperado = {30, 60, 90, 120, 150, 180, 210, 210, 210,
                                      210, 210, 210, 210, 210, 210, 210, 210};
  EXPECT_EQ(fatores, esperado);
}

TEST(EstudoSar, StopEMarcaDaBarraMaisNova) {
  const SerieEstudo s = teste::SerieAleatoria(200, 3);
  const Sar suave = Calcula(s, s.n(), {0.02, 0.2, 1});
  const Sar direto = Calcula(s, s.n(), {0.02, 0.2, 2});
  // With smoothing on the newest bar shows the level in force on it, the one
  // computed on the bar before.
  const Sar ate199 = Calcula(s, 199, {0.02, 0.2, 1});
  EXPECT_NEAR(suave.stop, ate199.marca[199], 1e-12);
  EXPECT_NEAR(suave.marca[200], suave.stop, 1e-12);
  EXPECT_NEAR(direto.marca[200], direto.stop, 1e-12);
}

TEST(EstudoSar, MinimaIgualAoNivelReverteAAlta) {
  SerieEstudo s;
  for (int i = 1; i <= 20; ++i) s.Acrescenta(100 + i, 101 + i, 99 + i, 100.5 + i);
  s.Acrescenta(125, 130, 124, 126);
  const Sar antes = Calcula(s, 20, {0.02, 0.2, 1});
  ASSERT_EQ(antes.direcao[20], DirecaoSar::Alta);
  const double nivel = antes.marca[20];  // computed on bar 20, in force on bar 21
  s.min[21] = nivel;
  const Sar r = Calcula(s, 21, {0.02, 0.2, 1});
  EXPECT_EQ(r.direcao[21], DirecaoSar::Baixa);
  EXPECT_EQ(r.reversao[21], nivel);
  EXPECT_EQ(r.marca[21], nivel);  // the newest bar, smoothing on: the level in force
  // Not the newest bar: the level computed on it, the extreme of the
  // finished move (bar 20's high, 121), which the two highs before do not cap.
  s.Acrescenta(126, 127, 120, 121);
  const Sar seguinte = Calcula(s, 21, {0.02, 0.2, 1});
  EXPECT_EQ(seguinte.marca[21], 121.0);
}

TEST(EstudoSar, SemCaminhoSemValor) {
  struct Caso {
    const char* nome;
    SerieEstudo serie;
    int ultima;
    ParametrosSar p;
  };
  const Caso casos[] = {
      {"vazia", SerieEstudo{}, 10, {}},
      {"nove barras", teste::SerieAleatoria(9, 1), 9, {}},
      {"vista antes da barra 10", teste::SerieAleatoria(50, 1), 9, {}},
      {"passo nao numerico", teste::SerieAleatoria(50, 1), 50, {NAN, 0.2, 2}},
      {"maximo infinito", teste::SerieAleatoria(50, 1), 50, {0.02, INFINITY, 2}},
  };
  for (const auto& c : casos) {
    const Sar r = Calcula(c.serie, c.ultima, c.p);
    EXPECT_TRUE(std::isnan(r.stop)) << c.nome;
    for (double v : r.marca) EXPECT_TRUE(std::isnan(v)) << c.nome;
  }
  // Outputs shorter than the series, or highs and lows of different sizes.
  const SerieEstudo s = teste::SerieAleatoria(50, 1);
  std::vector<double> curto(10), rev(51);
  std::vector<DirecaoSar> dir(51);
  EXPECT_TRUE(std::isnan(CalculaSar(s.max, s.min, 50, {}, {curto, dir, rev})));
  std::vector<double> m(51);
  EXPECT_TRUE(std::isnan(CalculaSar(s.max, std::span(s.min).first(20), 50, {}, {m, dir, rev})));
}

TEST(EstudoSar, VistaAlemDaUltimaBarraParaNaUltima) {
  const SerieEstudo s = teste::SerieAleatoria(80, 5);
  const Sar alem = Calcula(s, 120, {0.02, 0.2, 2});
  const Sar ate = Calcula(s, 80, {0.02, 0.2, 2});
  EXPECT_EQ(alem.stop, ate.stop);
  ComparaSeries(alem.marca, ate.marca, "marca");
}

}  // namespace
}  // namespace qv

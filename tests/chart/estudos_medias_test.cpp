#include "indicadores/estudo_medias.h"

#include "indicadores/divisao_exata.h"

#include "estudos_serie_teste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace qv {
namespace {

using teste::SerieEstudo;

std::vector<double> Simples(const std::vector<double>& fech, int periodo, int inicio, int ultima, double fator = 1,
                            bool* ok = nullptr) {
  std::vector<double> r(fech.size());
  const bool b = MediaSimples(fech, periodo, inicio, ultima, fator, r);
  if (ok) *ok = b;
  return r;
}

std::vector<double> Exponencial(const std::vector<double>& fech, int periodo, int ultima, bool* ok = nullptr) {
  std::vector<double> r(fech.size());
  const bool b = MediaExponencial(fech, periodo, ultima, r);
  if (ok) *ok = b;
  return r;
}

// The simple mean as written: the sum of Fech(i - P + j), j = 1..P, an index
// of 0 or below taking Fech(1); then the band factor; the line starts from
// the first bar's value, and a bar whose value is 0 is skipped.
std::vector<double> SimplesReferencia(const std::vector<double>& f, int P, int s, int ultima, double fator = 1) {
  std::vector<double> r(f.size(), NAN);
  const int n = static_cast<int>(f.size()) - 1;
  double vAnterior = 0;
  for (int i = s; i <= std::min(ultima, n); ++i) {
    double soma = 0;
    for (int j = 1; j <= P; ++j) soma += i - P + j <= 0 ? f[1] : f[i - P + j];
    const double v = soma / P * fator;
    if (i == s) vAnterior = v;
    if (vAnterior != 0 && v != 0) r[i] = v, vAnterior = v;
  }
  return r;
}

std::vector<double> ExponencialReferencia(const std::vector<double>& f, int P, int ultima) {
  std::vector<double> r(f.size(), NAN);
  const int n = static_cast<int>(f.size()) - 1;
  double v = 0, vAnterior = 0;
  for (int i = P + 1; i <= std::min(ultima, n); ++i) {
    if (i == P + 2) vAnterior = v;
    if (i == P + 1) {
      double soma = 0;
      for (int j = 1; j <= P; ++j) soma += f[i - P + j];
      v = soma / P;
      r[i] = v;  // the seed: a value the line starts from
    } else {
      v = vAnterior + (f[i] - vAnterior) * 2 / (P + 1);
    }
    if (vAnterior != 0 && v != 0) r[i] = v, vAnterior = v;
  }
  if (P + 1 <= std::min(ultima, n) && r[P + 1] == 0) std::fill(r.begin(), r.end(), NAN);
  return r;
}

void Compara(const std::vector<double>& a, const std::vector<double>& b, double tolerancia = 1e-9) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::isnan(b[i]))
      EXPECT_TRUE(std::isnan(a[i])) << "bar " << i << " = " << a[i];
    else
      EXPECT_NEAR(a[i], b[i], tolerancia) << "bar " << i;
  }
}

TEST(EstudoMedias, SimplesSegueAReferencia) {
  const SerieEstudo fixa = teste::SerieFixa(), aleatoria = teste::SerieAleatoria(10000, 4);
  SerieEstudo comZeros = teste::SerieAleatoria(60, 8);
  for (int i = 20; i <= 24; ++i) comZeros.fech[i] = 0;  // missing bars count as 0
  struct Caso {
    const SerieEstudo* s;
    int periodo, inicio, ultima;
    double fator;
  } casos[] = {
      {&fixa, 5, 1, 30, 1},      {&fixa, 5, 0, 30, 1},       {&fixa, 21, 10, 25, 1.1},
      {&fixa, 3, 12, 40, 0.9},   {&fixa, 1, 0, 30, 1},       {&aleatoria, 21, 1, 10000, 1},
      {&aleatoria, 200, 4000, 9999, 1}, {&aleatoria, 9, 0, 10000, 0.9}, {&comZeros, 1, 1, 60, 1},
      {&comZeros, 3, 15, 60, 1}, {&comZeros, 5, 1, 60, 1},  // five zeros: one average of 0 mid-series
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "n=" << c.s->n() << " P=" << c.periodo << " s=" << c.inicio);
    Compara(Simples(c.s->fech, c.periodo, c.inicio, c.ultima, c.fator),
            SimplesReferencia(c.s->fech, c.periodo, c.inicio, c.ultima, c.fator));
  }
}

// Series the sliding window sums must keep exact on: two-decimal quotes
// around 50, index points around 120,000, a price that doubles and halves
// inside a window (differences that round), and one that crosses zero.
std::vector<std::pair<const char*, std::vector<double>>> SeriesDeExatidao() {
  std::vector<std::pair<const char*, std::vector<double>>> series;
  series.emplace_back("cotacoes", teste::SerieAleatoria(5000, 21).fech);
  series.emplace_back("indice", teste::SerieAleatoria(5000, 22, 120000).fech);
  std::vector<double> saltos{0}, cruza{0};
  std::mt19937 rng(23);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int i = 1; i <= 5000; ++i) {
    saltos.push_back((i / 7 % 2 ? 200.0 : 90.0) + u(rng) / 3);
    cruza.push_back(std::sin(i * 0.01) * 40 + u(rng));
  }
  series.emplace_back("saltos", saltos);
  series.emplace_back("cruza zero", cruza);
  return series;
}

TEST(EstudoMedias, SimplesExataComoASomaDaJanelaEmPrecisaoEstendida) {
  for (const auto& [nome, fech] : SeriesDeExatidao()) {
    const int n = static_cast<int>(fech.size()) - 1;
    for (int periodo : {1, 3, 20, 200, 1500}) {
      SCOPED_TRACE(testing::Message() << nome << " P=" << periodo);
      const auto r = Simples(fech, periodo, 1, n);
      for (int i = 1; i <= n; ++i) {
        // Relative to the mean size of the values: a window that sums to
        // about 0 has no digits of its own to keep.
        long double soma = 0, tamanho = 0;
        for (int k = i - periodo + 1; k <= i; ++k) {
          soma += fech[std::max(k, 1)];
          tamanho += std::fabs(fech[std::max(k, 1)]);
        }
        const long double esperado = soma / periodo;
        if (esperado == 0) continue;
        ASSERT_LE(std::fabs(r[i] - esperado) / (tamanho / periodo), 1e-12L) << "bar " << i;
      }
    }
  }
}

TEST(EstudoMedias, SimplesRepeteOPrimeiroFechamentoAntesDaBarra1) {
  const SerieEstudo s = teste::SerieFixa();
  const auto r = Simples(s.fech, 5, 0, 30);
  EXPECT_NEAR(r[3], (3 * s.fech[1] + s.fech[2] + s.fech[3]) / 5, 1e-12);
  EXPECT_EQ(r[0], s.fech[1]);  // bar 0: the first close alone
  // A view starting at bar 20 has no value before it.
  const auto vista = Simples(s.fech, 5, 20, 30);
  EXPECT_TRUE(std::isnan(vista[19]));
  EXPECT_NEAR(vista[20], r[20], 1e-12);
}

TEST(EstudoMedias, SimplesSemValorQuandoComecaEmZero) {
  SerieEstudo s = teste::SerieFixa();
  s.fech[10] = 0;
  const auto r = Simples(s.fech, 1, 10, 30);
  for (double v : r) EXPECT_TRUE(std::isnan(v));
}

TEST(EstudoMedias, ExponencialSegueAReferencia) {
  const SerieEstudo fixa = teste::SerieFixa(), aleatoria = teste::SerieAleatoria(10000, 9);
  SerieEstudo comZeros = teste::SerieAleatoria(60, 8);
  for (int i = 20; i <= 24; ++i) comZeros.fech[i] = 0;
  // One step of 0 (a period of 1 on a close of 0) in the walk's first bars,
  // and one that is, by where the walk ends, each of its last bars.
  SerieEstudo zeroNoInicio = teste::SerieAleatoria(40, 5);
  zeroNoInicio.fech[4] = 0;
  SerieEstudo zeroNoMeio = teste::SerieAleatoria(40, 6);
  zeroNoMeio.fech[30] = 0;
  struct Caso {
    const SerieEstudo* s;
    int periodo, ultima;
  } casos[] = {{&fixa, 3, 30},        {&fixa, 1, 30},          {&fixa, 28, 30},        {&fixa, 29, 30},
               {&fixa, 9, 20},        {&aleatoria, 21, 10000}, {&aleatoria, 200, 8000}, {&comZeros, 1, 60},
               {&comZeros, 4, 60},    {&zeroNoInicio, 1, 40},  {&zeroNoInicio, 1, 5},   {&zeroNoInicio, 1, 4},
               {&zeroNoMeio, 1, 30},  {&zeroNoMeio, 1, 31},    {&zeroNoMeio, 1, 32},    {&zeroNoMeio, 1, 33},
               {&zeroNoMeio, 1, 40}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "n=" << c.s->n() << " P=" << c.periodo << " ultima=" << c.ultima);
    Compara(Exponencial(c.s->fech, c.periodo, c.ultima), ExponencialReferencia(c.s->fech, c.periodo, c.ultima));
  }
}

TEST(EstudoMedias, ExponencialDePeriodo3) {
  const SerieEstudo s = teste::SerieFixa();
  const auto r = Exponencial(s.fech, 3, 30);
  EXPECT_TRUE(std::isnan(r[3]));
  const double semente = (s.fech[2] + s.fech[3] + s.fech[4]) / 3;
  EXPECT_NEAR(r[4], semente, 1e-12);
  EXPECT_NEAR(r[5], semente + (s.fech[5] - semente) * 0.5, 1e-12);
  EXPECT_EQ(InicioMediaExponencial(3), 4);
  // The view does not change it: computed up to bar 20 it matches.
  const auto curta = Exponencial(s.fech, 3, 20);
  for (int i = 4; i <= 20; ++i) EXPECT_EQ(curta[i], r[i]) << i;
  EXPECT_TRUE(std::isnan(curta[21]));
}

TEST(EstudoMedias, ParametrosInvalidosESeriesCurtas) {
  const SerieEstudo s = teste::SerieFixa();
  bool ok = true;
  auto todosSemValor = [](const std::vector<double>& v) {
    for (double x : v)
      if (!std::isnan(x)) return false;
    return true;
  };
  EXPECT_TRUE(todosSemValor(Simples(s.fech, 0, 1, 30, 1, &ok)));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(todosSemValor(Simples(s.fech, 5, -1, 30, 1, &ok)));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(todosSemValor(Simples(s.fech, 5, 1, 30, NAN, &ok)));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(todosSemValor(Simples({0}, 5, 0, 30, 1, &ok)));  // empty series
  EXPECT_FALSE(ok);
  EXPECT_TRUE(todosSemValor(Exponencial(s.fech, 0, 30, &ok)));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(todosSemValor(Exponencial(s.fech, 30, 30, &ok)));  // needs bar 31 for its seed
  EXPECT_TRUE(ok);
  EXPECT_TRUE(todosSemValor(Exponencial({0}, 3, 30, &ok)));
  std::vector<double> curto(3);
  EXPECT_FALSE(MediaSimples(s.fech, 3, 1, 30, 1, curto));
  EXPECT_FALSE(MediaExponencial(s.fech, 3, 30, curto));
  // A flat series gives its price everywhere.
  const SerieEstudo plana = teste::SeriePlana(40, 7.5);
  const auto r = Simples(plana.fech, 10, 1, 40);
  for (int i = 1; i <= 40; ++i) EXPECT_DOUBLE_EQ(r[i], 7.5);
}

// The kernels divide by products and fused multiply-adds where the
// processor has them; the quotient must carry the very bits of a division,
// or a crossing decided by equality could move.
TEST(EstudoMedias, DivisaoPorProdutosDaOsBitsDaDivisao) {
  std::mt19937 rng(31);
  std::uniform_real_distribution<double> u(-1e6, 1e6);
  for (double b : {1.0, 3.0, 7.0, 10.0, 20.0, 21.0, 100.0, 200.0, 1500.0, 0.3, 1e5, 123456.789}) {
    const double inverso = 1.0 / b;
    for (int k = 0; k < 20000; ++k) {
      const double a = k % 3 == 0 ? std::round(u(rng)) : u(rng) / (k % 7 + 1);
      ASSERT_EQ(DivisaoFma::Divide(a, b, inverso), a / b) << a << " / " << b;
    }
  }
}

// After closes from a bar on change (the live quote rewrites the newest),
// the kept averages brought up to date carry the bits of averages computed
// whole over the new closes: where the window is counted afresh, steps that
// give 0, a close that is no number, a view that ends before the change.
TEST(EstudoMedias, RenovadasDepoisDeFechamentosNovosComoAsInteiras) {
  const int n = 1400;
  const SerieEstudo passeio = teste::SerieAleatoria(n, 12);
  SerieEstudo cruzaZero = passeio;  // sums and steps that come out 0, and signs that change
  for (int i = 1; i <= n; ++i) cruzaZero.fech[i] = (i % 2 ? 1.0 : -1.0) * (i % 5 == 0 ? 0.5 : 1.0);
  SerieEstudo semNumero = passeio;
  semNumero.fech[n - 40] = NAN;
  struct Troca {
    const char* nome;
    double (*novo)(double antigo, int barra);
  };
  const Troca trocas[] = {
      {"sobe", [](double a, int) { return a + 0.37; }},
      {"zero", [](double, int) { return 0.0; }},
      {"oposto", [](double a, int) { return -a; }},
  };
  for (const SerieEstudo* serie : std::initializer_list<const SerieEstudo*>{&passeio, &cruzaZero, &semNumero})
    for (const Troca& troca : trocas)
      for (int periodo : {1, 2, 4, 5, 21, 600})
        for (int inicio : {0, 1, 300})
          for (int ultima : {n, n - 3})
            for (int desde : {n, n - 1, inicio + 1, inicio + 513, inicio + 514, periodo + 2, 2}) {
              if (desde < 1 || desde > n) continue;
              SCOPED_TRACE(testing::Message() << troca.nome << " P=" << periodo << " inicio=" << inicio
                                              << " ultima=" << ultima << " desde=" << desde << " serie "
                                              << (serie == &passeio ? 0 : serie == &cruzaZero ? 1 : 2));
              std::vector<double> novos = serie->fech;
              for (int i = desde; i <= n; ++i) novos[i] = troca.novo(novos[i], i);
              std::vector<double> simples = Simples(serie->fech, periodo, inicio, ultima, 1.05);
              RenovaMediaSimples(novos, periodo, inicio, ultima, 1.05, desde, simples);
              const std::vector<double> simplesInteira = Simples(novos, periodo, inicio, ultima, 1.05);
              ASSERT_EQ(std::memcmp(simples.data(), simplesInteira.data(), simples.size() * sizeof(double)), 0);
              std::vector<double> exp = Exponencial(serie->fech, periodo, ultima);
              RenovaMediaExponencial(novos, periodo, ultima, desde, exp);
              const std::vector<double> expInteira = Exponencial(novos, periodo, ultima);
              ASSERT_EQ(std::memcmp(exp.data(), expInteira.data(), exp.size() * sizeof(double)), 0);
            }
}

TEST(EstudoMedias, FatorDoEnvelope) {
  EXPECT_DOUBLE_EQ(FatorEnvelope(10, 1), 1.1);
  EXPECT_DOUBLE_EQ(FatorEnvelope(10, 2), 0.9);
  EXPECT_DOUBLE_EQ(FatorEnvelope(0, 2), 1.0);
}

}  // namespace
}  // namespace qv

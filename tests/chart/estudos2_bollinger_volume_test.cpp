#include "indicadores/bollinger.h"
#include "chart/pintura/media_volume.h"
#include "chart/pintura/volume_histograma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace qv {
namespace {

// Entries 0 to n, entry 0 zero, as the series gives them.
std::vector<double> Serie(std::initializer_list<double> valores) {
  std::vector<double> v{0};
  v.insert(v.end(), valores);
  return v;
}

std::vector<double> SerieAleatoria(int n, uint32_t semente, double base) {
  std::mt19937 gerador(semente);
  std::uniform_real_distribution<double> passo(-1, 1);
  std::vector<double> v{0};
  double x = base;
  for (int i = 1; i <= n; ++i) {
    x = std::max(0.01, x + passo(gerador) * base / 50);
    v.push_back(x);
  }
  return v;
}

void Perto(double a, double b, const std::string& onde) {
  EXPECT_NEAR(a, b, 1e-9 * std::max(1.0, std::fabs(b))) << onde;
}

// Bands straight from the formula: sums of the closes and of their squares
// over the period (bars before 1 add nothing), mean = sum / period, deviation
// = sqrt((period x squares - sum^2) / period^2), 0 when that is negative.
BandaBollinger BandaEsperada(const std::vector<double>& c, int periodo, int i) {
  double s = 0, q = 0;
  for (int j = i - periodo + 1; j <= i; ++j) {
    if (j >= 1) {
      s += c[j];
      q += c[j] * c[j];
    }
  }
  const double var = (periodo * q - s * s) / (static_cast<double>(periodo) * periodo);
  const double d = var > 0 ? std::sqrt(var) : 0;
  const double m = s / periodo;
  return {m + 2 * d, m, m - 2 * d};
}

struct Bandas {
  std::vector<double> sup, media, inf;
  explicit Bandas(size_t n) : sup(n, -1), media(n, -1), inf(n, -1) {}
  // The last bar written, 0 for none.
  int Calcula(const std::vector<double>& fech, int periodo, int de, int ate) {
    if (!CalculaBollinger(fech, periodo, de, ate, sup, media, inf)) return 0;
    return UltimaBarraBollinger(fech.size(), ate, std::min({sup.size(), media.size(), inf.size()}));
  }
};

TEST(Estudos2Bollinger, BandasPelaFormulaEmSeriesFixaEAleatoria) {
  const std::vector<std::vector<double>> series = {
      Serie({10, 11, 12, 11, 13, 14, 13, 15, 16, 15, 17, 18}),
      SerieAleatoria(600, 3, 30),
      SerieAleatoria(600, 4, 90000),
  };
  for (const auto& c : series) {
    const int n = static_cast<int>(c.size()) - 1;
    for (int periodo : {1, 2, 5, 20}) {
      Bandas b(c.size());
      EXPECT_EQ(b.Calcula(c, periodo, 1, n), n);
      for (int i = 1; i <= n; ++i) {
        const BandaBollinger e = BandaEsperada(c, periodo, i);
        const std::string onde = "p" + std::to_string(periodo) + " i" + std::to_string(i);
        Perto(b.sup[i], e.sup, onde);
        Perto(b.media[i], e.media, onde);
        Perto(b.inf[i], e.inf, onde);
      }
    }
  }
}

TEST(Estudos2Bollinger, SomasDaJanelaExatasComoEmPrecisaoEstendida) {
  std::vector<double> saltos{0};
  for (int i = 1; i <= 3000; ++i) saltos.push_back((i / 5 % 2 ? 200.0 : 90.0) + (i % 13) * 0.01);
  const std::vector<std::pair<const char*, std::vector<double>>> series = {
      {"cotacoes", SerieAleatoria(3000, 5, 30)},
      {"indice", SerieAleatoria(3000, 6, 120000)},
      {"saltos", saltos},
  };
  for (const auto& [nome, c] : series) {
    const int n = static_cast<int>(c.size()) - 1;
    for (int periodo : {2, 20, 200}) {
      SCOPED_TRACE(testing::Message() << nome << " P=" << periodo);
      Bandas b(c.size());
      ASSERT_EQ(b.Calcula(c, periodo, 1, n), n);
      for (int i = 1; i <= n; ++i) {
        long double s = 0, q = 0;
        for (int j = std::max(1, i - periodo + 1); j <= i; ++j) {
          s += c[j];
          q += static_cast<long double>(c[j]) * c[j];
        }
        // The mean gives back the sum of the closes, the bands' width (4
        // deviations) and the mean the sum of their squares.
        const long double m = b.media[i];
        const long double d = (static_cast<long double>(b.sup[i]) - b.inf[i]) / 4;
        const long double quadrados = periodo * (d * d + m * m);
        ASSERT_LE(std::fabs(m * periodo - s) / s, 1e-12L) << "bar " << i;
        ASSERT_LE(std::fabs(quadrados - q) / q, 1e-12L) << "bar " << i;
      }
    }
  }
}

TEST(Estudos2Bollinger, PrimeirasBarrasContamZerosESerieLisaFechaAsBandas) {
  const auto c = Serie({25, 25, 25, 25, 25, 25});
  BandaBollinger b;
  // Bar 1 with period 4: closes 0, 0, 0, 25.
  ASSERT_TRUE(BandaBollingerDe(c, 4, 1, b));
  EXPECT_EQ(b.media, 6.25);
  EXPECT_DOUBLE_EQ(b.sup, 6.25 + 2 * std::sqrt(4 * 625.0 - 625.0) / 4);
  // From bar 4 on the period is all 25: the bands meet at the price.
  for (int i = 4; i <= 6; ++i) {
    ASSERT_TRUE(BandaBollingerDe(c, 4, i, b));
    EXPECT_EQ(b.sup, 25);
    EXPECT_EQ(b.media, 25);
    EXPECT_EQ(b.inf, 25);
  }
  EXPECT_EQ(InicioBollinger(20), 1);
  EXPECT_EQ(InicioBollinger(0), 0);
}

TEST(Estudos2Bollinger, ForaDaSerieOuPeriodoInvalidoNaoTemValor) {
  const auto c = Serie({10, 12, 14});
  BandaBollinger b;
  for (auto [periodo, i] : {std::pair{0, 2}, {-3, 2}, {2, 0}, {2, 4}, {2, -1}}) {
    EXPECT_FALSE(BandaBollingerDe(c, periodo, i, b)) << periodo << " " << i;
    EXPECT_TRUE(std::isnan(b.sup) && std::isnan(b.media) && std::isnan(b.inf));
  }
  EXPECT_FALSE(BandaBollingerDe(std::vector<double>{0}, 20, 1, b));
  EXPECT_FALSE(BandaBollingerDe({}, 20, 1, b));

  Bandas s(6);
  EXPECT_EQ(s.Calcula(c, 0, 1, 3), 0);
  EXPECT_EQ(s.media[1], -1);
  // Bar 0 and bars past n are not written; what was written survives a
  // later paint of other bars.
  EXPECT_EQ(s.Calcula(c, 2, 0, 5), 3);
  EXPECT_EQ(s.media[0], -1);
  EXPECT_EQ(s.media[4], -1);
  EXPECT_EQ(s.media[3], 13);
  const auto outra = Serie({1, 1, 1});
  EXPECT_EQ(s.Calcula(outra, 2, 1, 1), 1);
  EXPECT_EQ(s.media[1], 0.5);
  EXPECT_EQ(s.media[3], 13);
  // No element for a bar: not written.
  Bandas curta(3);
  EXPECT_EQ(curta.Calcula(c, 2, 1, 3), 2);
  EXPECT_FALSE(CalculaBollinger(c, 2, 1, 3, curta.sup, curta.media, std::span<double>()));
}

// The volume average straight from its rule, in heights of the band.
std::vector<double> MediaVolumeEsperada(const std::vector<double>& x, int N, int co, int cf, double maxVol) {
  const int n = static_cast<int>(x.size()) - 1;
  const auto s = [&](int j) { return 10 * x[j] / maxVol; };
  std::vector<double> saida(cf - co + 1, NAN);
  double r = 0;
  for (int k = 0; k < N; ++k) {
    const int j = co - N + 1 + k;
    r += s(j < 1 ? 1 : j);
  }
  r = r / N;
  if (r != 0) saida[0] = r;
  for (int i = co + 1; i <= cf && i <= n; ++i) {
    const double v = (1 - 2.0 / (N + 1)) * r + 2.0 / (N + 1) * s(i);
    if (r != 0 && v != 0) {
      saida[i - co] = v;
      r = v;
    }
  }
  return saida;
}

void ConfereMedia(const std::vector<double>& x, int N, int co, int cf, double maxVol) {
  std::vector<double> saida(cf - co + 1, -1);
  ASSERT_EQ(MediaMovelVolume(x, N, co, cf, maxVol, saida), cf - co + 1);
  const auto e = MediaVolumeEsperada(x, N, co, cf, maxVol);
  for (size_t k = 0; k < e.size(); ++k) {
    const std::string onde = "N" + std::to_string(N) + " co" + std::to_string(co) + " k" + std::to_string(k);
    if (std::isnan(e[k])) {
      EXPECT_TRUE(std::isnan(saida[k])) << onde;
    } else {
      Perto(saida[k], e[k], onde);
    }
  }
}

TEST(Estudos2MediaVolume, MediaExponencialSemeadaPelaSimples) {
  const auto fixa = Serie({100, 200, 150, 300, 250, 400, 100, 50, 500, 350, 300, 200});
  ConfereMedia(fixa, 3, 5, 12, 525);
  ConfereMedia(fixa, 3, 0, 12, 525);  // view at the first bar: bar 1 stands in for the seed
  ConfereMedia(fixa, 21, 4, 12, 525);
  const auto aleatoria = SerieAleatoria(3000, 9, 1e6);
  for (int N : {1, 2, 21, 200}) ConfereMedia(aleatoria, N, 2000, 3000, 2.5e6);

  // The first point is the seed average at x = 0: bars 3, 4, 5 with N = 3.
  std::vector<double> saida(8);
  MediaMovelVolume(fixa, 3, 5, 12, 500, saida);
  EXPECT_DOUBLE_EQ(saida[0], 10 * (150 + 300 + 250) / 500.0 / 3);
  // Bar 1 counted N times when the view starts at bar 0.
  std::vector<double> zero(13);
  MediaMovelVolume(fixa, 4, 0, 12, 500, zero);
  EXPECT_DOUBLE_EQ(zero[0], 10 * 100 / 500.0);
  EXPECT_EQ(InicioMediaVolume(21, 5), 5);
  EXPECT_EQ(InicioMediaVolume(0, 5), -1);
}

TEST(Estudos2MediaVolume, PassoQueDaZeroFicaSemPontoEALinhaSegueDoUltimo) {
  // Heights equal the volumes (10 x v / 10). Seed of bars 1-3: 4. Bar 4's
  // volume of -4 brings the step to 0.5 x 4 + 0.5 x -4 = 0: no point; bar 5
  // goes on from 4, not from 0. Bar 6 shows the walk going on after it.
  const auto x = Serie({4, 4, 4, -4, 8, 2});
  std::vector<double> saida(4);
  ASSERT_EQ(MediaMovelVolume(x, 3, 3, 6, 10, saida), 4);
  EXPECT_EQ(saida[0], 4);
  EXPECT_TRUE(std::isnan(saida[1]));
  EXPECT_EQ(saida[2], 6);
  EXPECT_EQ(saida[3], 4);
}

TEST(Estudos2MediaVolume, SemVolumeOuForaDaSerieNaoDesenhaNada) {
  const auto semSemente = Serie({0, 0, 0, 100, 200, 300});
  std::vector<double> saida(6, 7);
  ASSERT_EQ(MediaMovelVolume(semSemente, 3, 3, 6, 300, saida), 4);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(std::isnan(saida[k])) << k;  // a zero seed stays zero
  EXPECT_EQ(saida[4], 7);  // past the range: untouched

  const auto x = Serie({100, 200, 300});
  std::vector<double> s5(5, 7);
  EXPECT_EQ(MediaMovelVolume(x, 2, 1, 3, 0, s5), 0);   // no volume in view
  EXPECT_EQ(MediaMovelVolume(x, 0, 1, 3, 300, s5), 0); // no period
  EXPECT_EQ(MediaMovelVolume(x, 2, 3, 1, 300, s5), 0); // empty range
  EXPECT_EQ(MediaMovelVolume(x, 2, 1, 9, 300, s5), 0); // no room for the range
  EXPECT_EQ(MediaMovelVolume(std::vector<double>{0}, 2, 0, 0, 300, s5), 0);  // empty series
  EXPECT_EQ(s5[0], 7);
  ASSERT_EQ(MediaMovelVolume(x, 2, 2, 5, 300, s5), 4);  // bars past n have no point
  EXPECT_FALSE(std::isnan(s5[1]));
  EXPECT_TRUE(std::isnan(s5[2]));
  EXPECT_TRUE(std::isnan(s5[3]));
}

TEST(Estudos2MediaVolume, MediaSimplesDaCaixaETextosDaTag) {
  const auto x = Serie({10, 20, 30, 40});
  EXPECT_DOUBLE_EQ(*MediaSimplesVolume(x, 2, 4), 35);
  EXPECT_DOUBLE_EQ(*MediaSimplesVolume(x, 6, 4), 100.0 / 6);  // missing bars count as 0
  EXPECT_DOUBLE_EQ(*MediaSimplesVolume(x, 2, 6), 0);
  EXPECT_FALSE(MediaSimplesVolume(x, 0, 4));

  struct Periodo {
    const char* tag;
    std::optional<int> periodo;
  } periodos[] = {{"21", 21}, {"21-1.234", 21}, {"9-R$ 5,00", 9}, {"", {}}, {"abc", {}},
                  {"0", {}},  {"-5", {}},       {"2,5", {}},      {"10001", {}}};
  for (const auto& p : periodos) EXPECT_EQ(PeriodoTagMediaVolume(p.tag), p.periodo) << p.tag;

  struct Tag {
    const char* antes;
    bool reais;
    double media;
    const char* depois;
    const char* caixa;
  } tags[] = {
      {"21", false, 12345.4, "21-12.345", "12.345"},
      {"21-99", false, 2.5, "21-2", "2"},  // halves to even
      {"21-99", false, 3.5, "21-4", "4"},
      {"8", true, 1234567.891, "8-R$ 1.234.567,89", "1.234.568"},
      {"8-R$ 3,00", true, 0.5, "8-R$ 0,50", "0"},
  };
  for (const auto& t : tags) {
    const std::string tag = TagMediaVolume(t.antes, t.reais, t.media);
    EXPECT_EQ(tag, t.depois);
    EXPECT_EQ(TextoCaixaMediaVolume(tag), t.caixa) << tag;
  }
  EXPECT_EQ(TextoCaixaMediaVolume("21"), "");
  EXPECT_EQ(TextoCaixaMediaVolume("21-abc"), "abc");
}

TEST(Estudos2Volume, SerieCoresEAlturas) {
  SerieBarras s;
  Barra b;
  b.data = {20261217, 0, FormaData::Dia};
  b.abert = b.max = b.min = b.fech = 10;
  b.neg = 1;
  b.vol = 2;
  b.reais = 3;
  ASSERT_TRUE(s.Acrescenta(b));
  EXPECT_EQ(SerieDoVolume(s, SerieVolume::Negocios)[1], 1);
  EXPECT_EQ(SerieDoVolume(s, SerieVolume::Quantidade)[1], 2);
  EXPECT_EQ(SerieDoVolume(s, SerieVolume::Reais)[1], 3);
  EXPECT_EQ(SerieDoVolume(s, static_cast<SerieVolume>(-1))[1], 3);  // no entry selected: money
  EXPECT_TRUE(SerieDoVolume(s, SerieVolume::SemVolume).empty());

  EXPECT_EQ(CoresDoVolume(SerieVolume::Negocios).alta, 0xFF0000u);
  EXPECT_EQ(CoresDoVolume(SerieVolume::Negocios).baixa, 0x00FFFFu);
  EXPECT_EQ(CoresDoVolume(SerieVolume::Quantidade).alta, 0xFF00FFu);
  EXPECT_EQ(CoresDoVolume(SerieVolume::Quantidade).baixa, 0xFFAADDu);
  EXPECT_EQ(CoresDoVolume(SerieVolume::Reais).alta, 0x00C000u);
  EXPECT_EQ(CoresDoVolume(SerieVolume::Reais).baixa, 0x0000FFu);
  EXPECT_EQ(CoresDoVolume(static_cast<SerieVolume>(-1)).alta, 0x00C000u);

  EXPECT_EQ(AlturaVolume(500, 500), 10);
  EXPECT_EQ(AlturaVolume(250, 500), 5);
  EXPECT_EQ(AlturaVolume(250, 0), 0);
  EXPECT_EQ(AlturaVolume(250, -1), 0);
}

}  // namespace
}  // namespace qv

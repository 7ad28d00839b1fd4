/*
 * Checks how daily bars are merged in place into weekly and monthly ones, and the small values
 * derived from a finished series: the base text, the lowest low, the date stamp of the last bar
 * and the log multiplier. Fixed cases pin down week and month borders, truncated sums and days
 * without trades. A random history is then grouped a second way, straight from its rows, and
 * compared bar by bar.
 */
#include "chart/carga/agrupa_barras.h"

#include "chart/carga/carimbo_barra.h"
#include "historico_teste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace qv {
namespace {

using teste::DataCurta;
using teste::DiaHistorico;
using teste::GeraHistorico;
using teste::LinhasDe;

Barra Dia(int32_t dia, double abert, double max, double min, double fech, double neg, double vol, double reais) {
  Barra b;
  b.data = {dia, 0, FormaData::Dia};
  b.abert = abert;
  b.max = max;
  b.min = min;
  b.fech = fech;
  b.neg = neg;
  b.vol = vol;
  b.reais = reais;
  return b;
}

SerieBarras Serie(std::initializer_list<Barra> barras) {
  SerieBarras s;
  for (const auto& b : barras) EXPECT_TRUE(s.Acrescenta(b));
  return s;
}

std::vector<std::string> Datas(const SerieBarras& s) {
  std::vector<std::string> v;
  for (int k = 1; k <= s.n(); ++k) v.push_back(s.Data(k));
  return v;
}

TEST(AgrupaBarras, ExemploSemanalEBase) {
  // The merged bar takes the first open (10), the last close (12), the highest high (13), the
  // lowest low (9) and the sums 150, 3000 and 45000. In the base text the close comes before the
  // high and the low.
  auto s = Serie({Dia(20150105, 10, 12, 9, 11, 100, 2000, 30000), Dia(20150106, 11, 13, 10, 12, 50, 1000, 15000)});
  AgrupaBarras(s, Periodo::Semanal);
  ASSERT_EQ(s.n(), 1);
  EXPECT_EQ(s.Data(1), "05/01/15");
  EXPECT_EQ(BaseBarraAgrupada(s), "05-01-15/10/12/13/9/150/3000/45000");
  EXPECT_EQ(MenorMinimo(s, s.n()), 9);
}

TEST(AgrupaBarras, UmaBarraSoTemSomasTruncadas) {
  for (Periodo p : {Periodo::Semanal, Periodo::Mensal}) {
    // A group of one day is truncated too, so 7.9 trades become 7 while the prices stay as they
    // are.
    auto s = Serie({Dia(20240103, 10, 12, 9, 11, 7.9, 20.5, 100.75)});
    AgrupaBarras(s, p);
    ASSERT_EQ(s.n(), 1);
    EXPECT_EQ(s.Neg(1), 7);
    EXPECT_EQ(s.Vol(1), 20);
    EXPECT_EQ(s.Reais(1), 100);
    EXPECT_EQ(s.Fech(1), 11);
  }
  // Truncation is done per day: 100 + 200 = 300. Truncating the sum, 301.25, would give 301.
  auto s = Serie({Dia(20240101, 1, 1, 1, 1, 0, 0, 100.75), Dia(20240102, 1, 1, 1, 1, 0, 0, 200.5)});
  AgrupaBarras(s, Periodo::Semanal);
  EXPECT_EQ(s.Reais(1), 300);
}

TEST(AgrupaBarras, FronteirasDeSemanaEMes) {
  // esperado lists the dates of the merged bars. A bar carries the date of the first day present
  // in its group, not the calendar start of the week: Wednesday 20/03/24 stands for its week.
  struct Caso {
    Periodo periodo;
    std::vector<int32_t> dias;
    std::vector<std::string> esperado;
  } casos[] = {
      {Periodo::Semanal, {20240308, 20240311}, {"08/03/24", "11/03/24"}},            // Friday, Monday
      {Periodo::Semanal, {20240311, 20240312, 20240313}, {"11/03/24"}},              // one week
      {Periodo::Semanal, {20240311, 20240320}, {"11/03/24", "20/03/24"}},            // Monday, next Wednesday
      {Periodo::Semanal, {20240308, 20240309}, {"08/03/24", "09/03/24"}},            // Saturday opens a week
      {Periodo::Semanal, {20240309, 20240310, 20240311}, {"09/03/24"}},              // Sat, Sun, Mon
      {Periodo::Semanal, {20231229, 20240102}, {"29/12/23", "02/01/24"}},            // across the year
      {Periodo::Mensal, {20230110, 20240110}, {"10/01/23", "10/01/24"}},             // same month, next year
      {Periodo::Mensal, {20240130, 20240131, 20240201}, {"30/01/24", "01/02/24"}},
  };
  for (const auto& c : casos) {
    SerieBarras s;
    for (int32_t d : c.dias) ASSERT_TRUE(s.Acrescenta(Dia(d, 1, 1, 1, 1, 1, 1, 1)));
    AgrupaBarras(s, c.periodo);
    EXPECT_EQ(Datas(s), c.esperado) << c.dias.front();
  }
}

TEST(AgrupaBarras, DiasSemNegociosNaoSomamNemDerrubam) {
  Barra v = Dia(20240312, 2, 3, 1, 2, 0, 0, 0);
  // The three marks mean the day has no trade data, which differs from a traded volume of zero.
  v.volMarcado = v.negMarcado = v.reaisMarcado = true;
  auto s = Serie({Dia(20240311, 2, 3, 1, 2, 5, 50, 500), v});
  AgrupaBarras(s, Periodo::Semanal);
  EXPECT_EQ(s.TextoVol(1), "50");
  EXPECT_EQ(s.Reais(1), 500);
  Barra v2 = v;
  v2.data.dia = 20240319;
  auto t = Serie({v, v2});
  // Cuts the series back to its first bar, so the week consists of one marked day and the mark
  // must survive the grouping.
  t.Trunca(1);
  AgrupaBarras(t, Periodo::Semanal);
  EXPECT_EQ(t.TextoVol(1), "V");  // no day of the week had trade data
}

TEST(AgrupaBarras, DiarioEIntradayNaoMudam) {
  auto s = Serie({Dia(20240311, 1, 1, 1, 1, 1, 1, 1), Dia(20240312, 1, 1, 1, 1, 1, 1, 1)});
  const auto antes = s;
  AgrupaBarras(s, Periodo::Diario);
  AgrupaBarras(s, Periodo::Intraday);
  EXPECT_EQ(s, antes);
}

// Weekly and monthly bars of a random history, computed from the rows by
// another road: a week is the Saturday-to-Friday block a day falls in.
TEST(AgrupaBarras, HistoricoAleatorioContraCalculoDireto) {
  const auto hist = GeraHistorico(31, 1500, 20080102, 0.03);
  SerieBarras diaria;
  ASSERT_TRUE(AcrescentaBarrasDiarias(diaria, LinhasDe(hist), {}).ok);
  // Taken before grouping: merging must neither lose nor invent a lowest price, so the grouped
  // series has to give the same value.
  const double menorDiario = MenorMinimo(diaria, diaria.n());

  for (Periodo p : {Periodo::Semanal, Periodo::Mensal}) {
    auto chave = [p](int32_t dia) -> int64_t {
      // Year and month together, so January 2023 and January 2024 stay apart.
      if (p == Periodo::Mensal) return dia / 100;
      const int64_t d = DiasDesdeEpoca(dia / 10000, dia / 100 % 100, dia % 100);
      // Day 2 after the epoch gives 0 and so does day 8, a Friday; day 9, the next Saturday, gives
      // 1.
      return static_cast<int64_t>(std::floor((d - 2) / 7.0));  // 03/01/1970 was a Saturday
    };
    // The map runs through its keys in order, which puts the groups in the order of the bars, so k
    // can simply count up. The pointers refer to hist, which is not changed afterwards.
    std::map<int64_t, std::vector<const DiaHistorico*>> grupos;
    for (const auto& x : hist) grupos[chave(x.dia)].push_back(&x);

    SerieBarras s = diaria;
    AgrupaBarras(s, p);
    ASSERT_EQ(s.n(), static_cast<int>(grupos.size()));
    int k = 0;
    for (const auto& [_, dias] : grupos) {
      ++k;
      SCOPED_TRACE(testing::Message() << "bar " << k);
      int64_t max = 0, min = INT64_MAX, vol = 0, neg = 0;
      double reais = 0;
      bool algum = false;
      for (const auto* x : dias) {
        max = std::max(max, x->max);
        min = std::min(min, x->min);
        // Days without trades still count for the high and the low, but not for the sums. If the
        // whole group has none, the merged bar must be marked.
        if (!x->semNegocios) {
          vol += x->vol;
          neg += x->neg;
          // The amount is cut to whole units day by day, as the grouping does.
          reais += std::floor(x->reais / 100.0);
          algum = true;
        }
      }
      EXPECT_EQ(s.Data(k), DataCurta(dias.front()->dia));
      EXPECT_DOUBLE_EQ(s.Abert(k), dias.front()->abert / 100.0);
      EXPECT_DOUBLE_EQ(s.Fech(k), dias.back()->fech / 100.0);
      EXPECT_DOUBLE_EQ(s.Max(k), max / 100.0);
      EXPECT_DOUBLE_EQ(s.Min(k), min / 100.0);
      EXPECT_EQ(s.Vol(k), static_cast<double>(vol));
      EXPECT_EQ(s.Neg(k), static_cast<double>(neg));
      EXPECT_EQ(s.Reais(k), reais);
      EXPECT_EQ(s.VolMarcado(k), !algum);
    }
    EXPECT_EQ(MenorMinimo(s, s.n()), menorDiario);
  }
}

TEST(CarimboUltimaBarra, FormasDoCarimbo) {
  SerieBarras intra;
  // The intraday stamp adds hour and minute to the date and drops the seconds.
  ASSERT_TRUE(intra.Acrescenta({.data = {20160314, 103500, FormaData::HoraMinuto}}));
  EXPECT_EQ(CarimboUltimaBarra(intra, Periodo::Intraday), "201603141035");

  SerieBarras d;
  EXPECT_EQ(CarimboUltimaBarra(d, Periodo::Diario), "");
  ASSERT_TRUE(d.Acrescenta({.data = {20160314, 0, FormaData::Dia}}));
  EXPECT_EQ(CarimboUltimaBarra(d, Periodo::Diario), "20160314");
  // A bar with a time inside a daily series is still being formed, so the stamp stays on the last
  // bar that has a plain date.
  ASSERT_TRUE(d.Acrescenta({.data = {20160315, 112000, FormaData::HoraMinuto}}));  // live bar
  EXPECT_EQ(CarimboUltimaBarra(d, Periodo::Diario), "20160314");

  // Data() shows two-digit years; the stamp must keep the century on both sides of 2000.
  for (int32_t dia : {19950105, 20050105, 19930105}) {
    SerieBarras s;
    ASSERT_TRUE(s.Acrescenta({.data = {dia, 0, FormaData::Dia}}));
    EXPECT_EQ(CarimboUltimaBarra(s, Periodo::Mensal), std::to_string(dia));
  }
  SerieBarras semana;
  for (int32_t dia : {20160314, 20160315, 20160316}) ASSERT_TRUE(semana.Acrescenta({.data = {dia, 0, FormaData::Dia}}));
  AgrupaBarras(semana, Periodo::Semanal);
  // The weekly stamp is the date the merged bar carries, the first day of the week, not the last
  // day read.
  EXPECT_EQ(CarimboUltimaBarra(semana, Periodo::Semanal), "20160314");
}

// NaN gives 1, as 0 does. For 1e-300 the result stops at 1000000000, the largest power of ten that
// fits an int32_t.
TEST(CarimboUltimaBarra, MultiplicadorLog) {
  const std::pair<double, int32_t> casos[] = {
      {12.5, 1}, {0, 1}, {1, 1}, {-0.5, 10}, {0.5, 10}, {0.05, 100}, {0.005, 100}, {0.0005, 1000},
      {NAN, 1}, {1e-300, 1000000000}};
  for (const auto& [l, tag] : casos) EXPECT_EQ(MultiplicadorLog(l), tag) << l;
}

// The second argument is how many bars to look at, so passing n - 1 leaves out the newest one: low
// 3 instead of 1. Zero bars give 0, and a count past the end is limited to the series.
TEST(CarimboUltimaBarra, MenorMinimoSemABarraViva) {
  SerieBarras s;
  ASSERT_TRUE(s.Acrescenta(Dia(20240311, 5, 6, 4, 5, 1, 1, 1)));
  ASSERT_TRUE(s.Acrescenta(Dia(20240312, 5, 6, 3, 5, 1, 1, 1)));
  ASSERT_TRUE(s.Acrescenta(Dia(20240313, 5, 6, 1, 5, 1, 1, 1)));
  EXPECT_EQ(MenorMinimo(s, 3), 1);
  EXPECT_EQ(MenorMinimo(s, 2), 3);
  EXPECT_EQ(MenorMinimo(s, 0), 0);
  EXPECT_EQ(MenorMinimo(s, 99), 1);
}

}  // namespace
}  // namespace qv

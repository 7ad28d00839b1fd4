/*
 * Feeds daily quote rows as text to AcrescentaBarrasDiarias and checks the bars it adds to a
 * SerieBarras against numbers worked out here. Rows are either written by hand through Linha or
 * generated as history days, which ConfereBarra then compares with the bars field by field. The
 * result separates rows passed over silently, rows skipped with a reason, days replaced, days
 * added and bars dropped for capacity, and a bad row leaves the load itself successful. Bars are
 * numbered from 1 while rows and history days are numbered from 0, so most index arithmetic here
 * shifts by one.
 */
#include "chart/carga/barras_diarias.h"

#include "common/embaralha.h"
#include "historico_teste.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::DataCurta;
using teste::DiaHistorico;
using teste::GeraHistorico;
using teste::LinhaDe;
using teste::LinhasDe;

// The fields are filled by position, with the high before the low and the close after both, and
// all are strings, so two swapped arguments still compile. Prices and money are in hundredths:
// "2850" is 28.50. The rate is left empty, so a dollar load must set Valor afterwards.
LinhaCotacao Linha(const char* data, const char* abert, const char* max, const char* min, const char* fech,
                   const char* reais, const char* vol, const char* neg) {
  return {"PETR4", data, abert, max, min, fech, reais, vol, neg, ""};
}

// The bar a history day stands for, computed straight from its numbers.
void ConfereBarra(const SerieBarras& s, int k, const DiaHistorico& x, double taxa = 0) {
  SCOPED_TRACE(testing::Message() << "bar " << k << " day " << x.dia);
  // A rate of 0 stands for a series in reais. Dividing by 1 then lets the same four price checks
  // serve both currencies.
  const double div = taxa > 0 ? taxa : 1.0;
  EXPECT_EQ(s.Data(k), DataCurta(x.dia));
  EXPECT_DOUBLE_EQ(s.Abert(k), x.abert / 100.0 / div);
  EXPECT_DOUBLE_EQ(s.Max(k), x.max / 100.0 / div);
  EXPECT_DOUBLE_EQ(s.Min(k), x.min / 100.0 / div);
  EXPECT_DOUBLE_EQ(s.Fech(k), x.fech / 100.0 / div);
  // A day without trades keeps the text "V" in volume and trades, so those are compared as text
  // and the money by its flag instead of by value.
  if (x.semNegocios) {
    EXPECT_EQ(s.TextoVol(k), "V");
    EXPECT_EQ(s.TextoNeg(k), "V");
    EXPECT_TRUE(s.ReaisMarcado(k));
  } else {
    EXPECT_EQ(s.TextoVol(k), std::to_string(x.vol));
    EXPECT_EQ(s.TextoNeg(k), std::to_string(x.neg));
    // Money is never divided by the rate, even in a dollar series.
    EXPECT_DOUBLE_EQ(s.Reais(k), x.reais / 100.0);
  }
  // A series in reais reports a factor of 0, not 1, so 0 can be told apart from a real rate.
  if (taxa > 0)
    EXPECT_DOUBLE_EQ(s.FatorDolar(k), taxa);
  else
    EXPECT_EQ(s.FatorDolar(k), 0);
}

TEST(BarrasDiarias, LinhaDoBancoDoPapel) {
  SerieBarras s;
  const LinhaCotacao l = Linha("20240102", "2850", "2910", "2830", "2900", "312300000", "9500000", "15000");
  const auto r = AcrescentaBarrasDiarias(s, std::span(&l, 1), {});
  ASSERT_TRUE(r.ok) << r.motivo;
  ASSERT_EQ(s.n(), 1);
  EXPECT_EQ(s.Data(1), "02/01/24");
  EXPECT_DOUBLE_EQ(s.Abert(1), 28.5);
  EXPECT_DOUBLE_EQ(s.Max(1), 29.1);
  EXPECT_DOUBLE_EQ(s.Min(1), 28.3);
  EXPECT_DOUBLE_EQ(s.Fech(1), 29);
  EXPECT_DOUBLE_EQ(s.Reais(1), 3123000);
  EXPECT_EQ(s.TextoVol(1), "9500000");
  EXPECT_EQ(s.TextoNeg(1), "15000");
}

// What counts as a row without trades depends on the database, so each accepted form is paired
// with one that misses it by a single column. A matching row is only counted in ignoradas. A near
// miss goes on to be parsed, fails on the "V" and is reported in puladas. Neither gives a bar.
TEST(BarrasDiarias, LinhasPuladasPorBanco) {
  struct Caso {
    bool principal;
    LinhaCotacao linha;
    bool fazBarra;
  } casos[] = {
      {false, Linha("20240102", "V", "0", "0", "0", "V", "0", "V"), false},
      {false, Linha("20240102", "V", "0", "0", "0", "V", "V", "V"), true},   // not the skip form
      {true, Linha("20240102", "V", "V", "V", "V", "V", "V", "V"), false},
      {true, Linha("20240102", "V", "V", "V", "V", "V", "0", "V"), true},   // only four "V"
      {false, Linha("202401021030", "1", "1", "1", "1", "1", "1", "1"), false},  // intraday row
  };
  for (const auto& c : casos) {
    SerieBarras s;
    OpcoesBarrasDiarias o;
    o.bancoPrincipal = c.principal;
    const auto r = AcrescentaBarrasDiarias(s, std::span(&c.linha, 1), o);
    EXPECT_TRUE(r.ok);
    if (c.fazBarra) {
      // Not passed over as a no-trade row, and a price "V" is not a price:
      // the row cannot be read.
      ASSERT_EQ(r.puladas.size(), 1u);
      EXPECT_EQ(r.puladas[0].indice, 0);
    } else {
      EXPECT_TRUE(r.puladas.empty());
      EXPECT_EQ(r.ignoradas, 1);
    }
    EXPECT_EQ(s.n(), 0);
  }
}

TEST(BarrasDiarias, LinhaIlegivelEPuladaEAsMaisNovasCarregam) {
  const auto hist = GeraHistorico(3, 10, 20240102);
  const auto linhas = LinhasDe(hist);
  // The reason shows a four-digit year but DataCurta gives two, so the first six characters are
  // kept and the year is appended: 20240110 gives "10/01/" and then "2024".
  const std::string dia6 = teste::DataCurta(hist[6].dia).substr(0, 6) + std::to_string(hist[6].dia / 10000);
  struct Caso {
    const char* campo;
    const char* valor;
    std::string motivo;
  } casos[] = {
      {"Min", "abc", dia6 + " (Min inválido \"abc\")"},
      {"Abert", "", dia6 + " (Abert inválido \"\")"},
      {"Fech", "1,2,3", dia6 + " (Fech inválido \"1,2,3\")"},
      {"Vol", "12x", dia6 + " (Vol inválido \"12x\")"},
      {"Reais", "1.2.3", dia6 + " (Reais inválido \"1.2.3\")"},
      {"Data", "20240230", "data inválida \"20240230\""},
      {"Valor", "0", dia6 + " (cotação do dólar inválida \"0\")"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    // A fresh copy for each case, so that exactly one field of one row is damaged at a time.
    auto v = linhas;
    LinhaCotacao& l = v[6];
    OpcoesBarrasDiarias o;
    // The std::string makes the comparisons below compare text; with the const char* they would
    // compare addresses.
    const std::string campo = c.campo;
    (campo == "Min"     ? l.Min
     : campo == "Abert" ? l.Abert
     : campo == "Fech"  ? l.Fech
     : campo == "Vol"   ? l.Vol
     : campo == "Reais" ? l.Reais
     : campo == "Data"  ? l.Data
                        : l.Valor) = c.valor;
    o.emDolar = campo == "Valor";
    SerieBarras s;
    const auto r = AcrescentaBarrasDiarias(s, v, o);
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(r.puladas.size(), 1u);
    EXPECT_EQ(r.puladas[0].indice, 6);
    EXPECT_EQ(r.puladas[0].motivo, c.motivo);
    // Every other day is there, the newest ones included.
    ASSERT_EQ(s.n(), 9);
    // Bars 1 to 6 are days 0 to 5. Day 6 is missing, so from bar 7 on the bar number equals the
    // day's index.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(s.Dia(k), hist[k <= 6 ? k - 1 : k].dia) << k;
    ConfereBarra(s, 9, hist[9], o.emDolar ? static_cast<double>(hist[9].valorDolar) / 10000 : 0);
  }
  SerieBarras s;
  OpcoesBarrasDiarias o;
  o.emDolar = true;
  o.baseDolar = 0;  // menu "newest rate" with an empty rate table
  // A zero base spoils the whole load, unlike a zero rate in one row, which costs only that row.
  // It is refused with no bar added.
  EXPECT_FALSE(AcrescentaBarrasDiarias(s, linhas, o).ok);
  EXPECT_EQ(s.n(), 0);
}

TEST(BarrasDiarias, FormaDecimalDecididaPelaColuna) {
  // Whole hundredths are the program's own rows. Another tool may write a
  // point as the decimal sign; the other rows of the load tell which form
  // an ambiguous "1.500" was written in.
  struct Caso {
    const char* fechs[3];
    // A 0 marks the row that must be skipped; no readable close in the table is 0.
    double esperado[3];  // the closes as bars (stored number / 100)
    int puladas;
  } casos[] = {
      {{"2850", "2900", "2875"}, {28.5, 29, 28.75}, 0},
      {{"1.500", "2900", "2875"}, {15, 29, 28.75}, 0},            // the program's form: 1500
      {{"1.500", "2850.5", "2875"}, {0.015, 28.505, 28.75}, 0},   // a point form column: 1.5
      {{"2850.5", "1.500", "3000"}, {28.505, 0.015, 30}, 0},
      {{"1.500", "2850,5", "2875"}, {15, 28.505, 28.75}, 0},      // a comma: the program's form
      {{"2850.5", "2850,5", "1.500"}, {28.505, 28.505, 15}, 0},   // both forms present: the program's holds
      {{"2850.5", "1.5.0", "2875"}, {28.505, 0, 28.75}, 1},       // a number in neither form
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fechs[0] + std::string(" ") + c.fechs[1] + " " + c.fechs[2]);
    std::vector<LinhaCotacao> v;
    const char* dias[] = {"20240102", "20240103", "20240104"};
    // The low of 1 and high of 999999999 enclose all the closes in the table, and only the close
    // column carries a point or comma, so nothing but Fech varies between cases.
    for (int i = 0; i < 3; ++i) v.push_back(Linha(dias[i], "1", "999999999", "1", c.fechs[i], "100", "10", "1"));
    SerieBarras s;
    const auto r = AcrescentaBarrasDiarias(s, v, {});
    EXPECT_EQ(static_cast<int>(r.puladas.size()), c.puladas);
    int k = 0;
    for (int i = 0; i < 3; ++i) {
      // k advances only for rows that became bars. In the last case the row at i = 2 is therefore
      // bar 2.
      if (c.esperado[i] == 0) continue;
      ++k;
      ASSERT_LE(k, s.n());
      EXPECT_DOUBLE_EQ(s.Fech(k), c.esperado[i]) << i;
    }
    EXPECT_EQ(s.n(), k);
  }
  // Counts and money follow their own columns.
  std::vector<LinhaCotacao> v{Linha("20240102", "2850", "2910", "2830", "2900", "3123000.5", "9500.0", "15.000"),
                              Linha("20240103", "2850", "2910", "2830", "2900", "1.500", "1.500", "2.000")};
  SerieBarras s;
  ASSERT_TRUE(AcrescentaBarrasDiarias(s, v, {}).puladas.empty());
  // "3123000.5" can only be a decimal, so the money column is in point form and "1.500" below it
  // is 1.5 hundredths, or 0.015. "9500.0" does the same for volume. In the trades column nothing
  // rules out thousands, so "15.000" is 15000.
  EXPECT_DOUBLE_EQ(s.Reais(1), 31230.005);
  EXPECT_DOUBLE_EQ(s.Reais(2), 0.015);
  EXPECT_DOUBLE_EQ(s.Vol(1), 9500);
  EXPECT_DOUBLE_EQ(s.Vol(2), 1.5);
  EXPECT_DOUBLE_EQ(s.Neg(1), 15000);
  EXPECT_DOUBLE_EQ(s.Neg(2), 2000);
}

TEST(BarrasDiarias, HistoricoAleatorioPlanoEmbaralhadoEDolar) {
  const auto hist = GeraHistorico(11, 400, 20100104, 0.05);
  const ParametrosEmbaralha params;

  {  // A symbol's own database, plain.
    SerieBarras s;
    ASSERT_TRUE(AcrescentaBarrasDiarias(s, LinhasDe(hist), {}).ok);
    ASSERT_EQ(s.n(), static_cast<int>(hist.size()));
    for (size_t i = 0; i < hist.size(); ++i) ConfereBarra(s, static_cast<int>(i) + 1, hist[i]);
  }
  {  // The main database: value columns scrambled, markers plain.
    auto linhas = LinhasDe(hist);
    for (auto& l : linhas)
      for (std::string* c : {&l.Abert, &l.Max, &l.Min, &l.Fech, &l.Reais, &l.Vol, &l.Neg})
        if (*c != "V") *c = Embaralha(*c, params);
    // Proves that the scramble changed the text; otherwise this block would pass even if nothing
    // were unscrambled.
    ASSERT_NE(linhas[0].Abert, std::to_string(hist[0].abert));
    SerieBarras s;
    OpcoesBarrasDiarias o;
    o.bancoPrincipal = true;
    o.embaralha = &params;
    ASSERT_TRUE(AcrescentaBarrasDiarias(s, linhas, o).ok);
    ASSERT_EQ(s.n(), static_cast<int>(hist.size()));
    for (size_t i = 0; i < hist.size(); ++i) ConfereBarra(s, static_cast<int>(i) + 1, hist[i]);
  }
  // The divisor is the day's rate over the base. With 10000 a stored 52000 divides by 5.2. With
  // 52345 a day whose own rate is 52345 keeps its price, and other days are scaled relative to it.
  for (double base : {10000.0, 52345.0}) {  // dollars at each day's rate / reais at the newest rate
    SerieBarras s;
    OpcoesBarrasDiarias o;
    o.emDolar = true;
    o.baseDolar = base;
    ASSERT_TRUE(AcrescentaBarrasDiarias(s, LinhasDe(hist), o).ok);
    for (size_t i = 0; i < hist.size(); ++i)
      ConfereBarra(s, static_cast<int>(i) + 1, hist[i], hist[i].valorDolar / base);
  }
}

TEST(BarrasDiarias, ExemploDoDolar) {
  SerieBarras s;
  LinhaCotacao l = Linha("20240102", "2600", "2600", "2600", "2600", "100", "1", "1");
  l.Valor = "52000";
  OpcoesBarrasDiarias o;
  o.emDolar = true;
  ASSERT_TRUE(AcrescentaBarrasDiarias(s, std::span(&l, 1), o).ok);
  // 52000 over the default base of 10000 is 5.2, and 26.00 / 5.2 is 5.
  EXPECT_DOUBLE_EQ(s.FatorDolar(1), 5.2);
  EXPECT_DOUBLE_EQ(s.Abert(1), 5);
  EXPECT_DOUBLE_EQ(s.Reais(1), 1);  // money is not converted
}

TEST(BarrasDiarias, SerieRestauradaMaisLinhasNovasIgualACarregarTudo) {
  const auto hist = GeraHistorico(21, 800);
  const auto linhas = LinhasDe(hist);
  SerieBarras fria;
  ASSERT_TRUE(AcrescentaBarrasDiarias(fria, linhas, {}).ok);

  // The cuts cover a single stored bar, a long overlap and a single new row.
  for (size_t corte : {size_t{1}, size_t{700}, size_t{799}}) {
    SCOPED_TRACE(corte);
    SerieBarras guardada;
    ASSERT_TRUE(AcrescentaBarrasDiarias(guardada, std::span(linhas).first(corte), {}).ok);
    // The main query starts at the newest stored day, which comes again.
    auto s = guardada;
    // Starting at corte - 1 repeats the last stored day. For a cut of 700 that is 101 rows: one
    // replaces its bar and 100 are appended.
    const auto r = AcrescentaBarrasDiarias(s, std::span(linhas).subspan(corte - 1), {});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.substituidas, 1);
    EXPECT_EQ(r.acrescentadas, static_cast<int>(linhas.size() - corte));
    EXPECT_EQ(s, fria);
    // Without that day's row the next day is not lost; older rows change nothing.
    s = guardada;
    ASSERT_TRUE(AcrescentaBarrasDiarias(s, std::span(linhas).subspan(corte), {}).ok);
    EXPECT_EQ(s, fria);
    s = guardada;
    // With a cut of 1 this passes no rows at all, which must also succeed and leave the series as
    // it was.
    ASSERT_TRUE(AcrescentaBarrasDiarias(s, std::span(linhas).first(corte / 2), {}).ok);
    EXPECT_EQ(s, guardada);
  }
  // A stored newest day that the database has since corrected takes the new row.
  SerieBarras s;
  ASSERT_TRUE(AcrescentaBarrasDiarias(s, std::span(linhas).first(10), {}).ok);
  // Same date as bar 10, so the count stays at 10 and only the bar's contents change.
  auto corrigida = linhas[9];
  corrigida.Fech = "1234";
  ASSERT_TRUE(AcrescentaBarrasDiarias(s, std::span(&corrigida, 1), {}).ok);
  EXPECT_EQ(s.n(), 10);
  EXPECT_DOUBLE_EQ(s.Fech(10), 12.34);
}

TEST(BarrasDiarias, CargaGuardaAsDezMilMaisNovas) {
  const auto hist = GeraHistorico(5, kBarrasPorCarga + 7, 19900102);
  SerieBarras s;
  const auto r = AcrescentaBarrasDiarias(s, LinhasDe(hist), {});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.descartadas, 7);
  ASSERT_EQ(s.n(), kBarrasPorCarga);
  // The seven dropped bars are the oldest ones, so bar 1 is day 7 and the last bar is still the
  // newest day.
  ConfereBarra(s, 1, hist[7]);
  ConfereBarra(s, kBarrasPorCarga, hist.back());
  // Exactly the capacity: nothing dropped.
  SerieBarras t;
  EXPECT_EQ(AcrescentaBarrasDiarias(t, LinhasDe(std::vector(hist.begin(), hist.begin() + kBarrasPorCarga)), {})
                .descartadas,
            0);
  EXPECT_EQ(t.n(), kBarrasPorCarga);
}

}  // namespace
}  // namespace qv

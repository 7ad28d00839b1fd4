#include "chart/barras_diarias.h"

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

LinhaCotacao Linha(const char* data, const char* abert, const char* max, const char* min, const char* fech,
                   const char* reais, const char* vol, const char* neg) {
  return {"PETR4", data, abert, max, min, fech, reais, vol, neg, ""};
}

// The bar a history day stands for, computed straight from its numbers.
void ConfereBarra(const SerieBarras& s, int k, const DiaHistorico& x, double taxa = 0) {
  SCOPED_TRACE(testing::Message() << "bar " << k << " day " << x.dia);
  const double div = taxa > 0 ? taxa : 1.0;
  EXPECT_EQ(s.Data(k), DataCurta(x.dia));
  EXPECT_DOUBLE_EQ(s.Abert(k), x.abert / 100.0 / div);
  EXPECT_DOUBLE_EQ(s.Max(k), x.max / 100.0 / div);
  EXPECT_DOUBLE_EQ(s.Min(k), x.min / 100.0 / div);
  EXPECT_DOUBLE_EQ(s.Fech(k), x.fech / 100.0 / div);
  if (x.semNegocios) {
    EXPECT_EQ(s.TextoVol(k), "V");
    EXPECT_EQ(s.TextoNeg(k), "V");
    EXPECT_TRUE(s.ReaisMarcado(k));
  } else {
    EXPECT_EQ(s.TextoVol(k), std::to_string(x.vol));
    EXPECT_EQ(s.TextoNeg(k), std::to_string(x.neg));
    EXPECT_DOUBLE_EQ(s.Reais(k), x.reais / 100.0);
  }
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
    if (c.fazBarra) {
      // Not passed over, and a price "V" is not a price: the row stops the build.
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.linhaRecusada, 0);
    } else {
      EXPECT_TRUE(r.ok);
      EXPECT_EQ(r.ignoradas, 1);
    }
    EXPECT_EQ(s.n(), 0);
  }
}

TEST(BarrasDiarias, LinhaRuimParaNelaSemBarraPelaMetade) {
  auto linhas = LinhasDe(GeraHistorico(3, 10));
  for (const char* campo : {"preco", "data", "vol", "dolar"}) {
    auto v = linhas;
    OpcoesBarrasDiarias o;
    if (std::string(campo) == "preco") v[6].Min = "abc";
    if (std::string(campo) == "data") v[6].Data = "20240230";
    if (std::string(campo) == "vol") v[6].Vol = "12x";
    if (std::string(campo) == "dolar") {
      o.emDolar = true;
      v[6].Valor = "0";
    }
    SerieBarras s;
    const auto r = AcrescentaBarrasDiarias(s, v, o);
    EXPECT_FALSE(r.ok) << campo;
    EXPECT_EQ(r.linhaRecusada, 6) << campo;
    EXPECT_EQ(s.n(), 6) << campo;
    EXPECT_EQ(s.Dia(6), std::stoi(v[5].Data)) << campo;
  }
  SerieBarras s;
  OpcoesBarrasDiarias o;
  o.emDolar = true;
  o.baseDolar = 0;  // menu "newest rate" with an empty rate table
  EXPECT_FALSE(AcrescentaBarrasDiarias(s, linhas, o).ok);
  EXPECT_EQ(s.n(), 0);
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
    ASSERT_NE(linhas[0].Abert, std::to_string(hist[0].abert));
    SerieBarras s;
    OpcoesBarrasDiarias o;
    o.bancoPrincipal = true;
    o.embaralha = &params;
    ASSERT_TRUE(AcrescentaBarrasDiarias(s, linhas, o).ok);
    ASSERT_EQ(s.n(), static_cast<int>(hist.size()));
    for (size_t i = 0; i < hist.size(); ++i) ConfereBarra(s, static_cast<int>(i) + 1, hist[i]);
  }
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
  EXPECT_DOUBLE_EQ(s.FatorDolar(1), 5.2);
  EXPECT_DOUBLE_EQ(s.Abert(1), 5);
  EXPECT_DOUBLE_EQ(s.Reais(1), 1);  // money is not converted
}

TEST(BarrasDiarias, SerieRestauradaMaisLinhasNovasIgualACarregarTudo) {
  const auto hist = GeraHistorico(21, 800);
  const auto linhas = LinhasDe(hist);
  SerieBarras fria;
  ASSERT_TRUE(AcrescentaBarrasDiarias(fria, linhas, {}).ok);

  for (size_t corte : {size_t{1}, size_t{700}, size_t{799}}) {
    SCOPED_TRACE(corte);
    SerieBarras guardada;
    ASSERT_TRUE(AcrescentaBarrasDiarias(guardada, std::span(linhas).first(corte), {}).ok);
    // The main query starts at the newest stored day, which comes again.
    auto s = guardada;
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
    ASSERT_TRUE(AcrescentaBarrasDiarias(s, std::span(linhas).first(corte / 2), {}).ok);
    EXPECT_EQ(s, guardada);
  }
  // A stored newest day that the database has since corrected takes the new row.
  SerieBarras s;
  ASSERT_TRUE(AcrescentaBarrasDiarias(s, std::span(linhas).first(10), {}).ok);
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

// The total rows of the runs' reports against their worked examples.
#include "strategy/corridas/totais_relatorio.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(TotaisRelatorio, TotalDaBusca) {
  // +100,00 over 3 operations and -50,00 over 2, on R$ 400,00 each.
  const LinhaTotal t = TotalDaBusca({{3, 100, 500}, {2, -50, 350}});
  EXPECT_EQ(t.sub[1], "TOTAL");
  EXPECT_EQ(t.sub[2], "5");
  EXPECT_EQ(t.sub[3], "R$ 25,00/Ativo");
  EXPECT_EQ(t.sub[12], "R$ 50,00");
  EXPECT_EQ(t.sub[13], "R$ 10,00/Oper");
  EXPECT_EQ(t.sub[14], "R$ 450,00");
  EXPECT_EQ(t.sub[24], "001000044999");  // 45000 + 999999999
  EXPECT_EQ(t.sub[25], "001000000999");  // 1000 + 999999999
  EXPECT_EQ(t.sub[26], t.sub[24]);

  // An empty report: the divisions leave their cells empty.
  const LinhaTotal vazio = TotalDaBusca({});
  EXPECT_EQ(vazio.sub[1], "TOTAL");
  EXPECT_EQ(vazio.sub[2], "0");
  EXPECT_EQ(vazio.sub[3], "");
  EXPECT_EQ(vazio.sub[12], "R$ 0,00");
  EXPECT_EQ(vazio.sub[13], "");
  EXPECT_EQ(vazio.sub[14], "R$ 0,00");
  EXPECT_EQ(vazio.sub[25], "");

  // Rows without operations: no result per operation; a loss groups and
  // keeps its sign.
  const LinhaTotal sem = TotalDaBusca({{0, -1234.5, 8765.5}});
  EXPECT_EQ(sem.sub[12], "R$ -1.234,50");
  EXPECT_EQ(sem.sub[13], "");
  EXPECT_EQ(sem.sub[14], "R$ 8.765,50");
}

TEST(TotaisRelatorio, TotalDoConjunto) {
  // 2;8;60;860: one set on two symbols of R$ 400,00.
  SomasParametros s;
  s.testes = 2, s.entradas = 8, s.resultado = 60, s.capital = 860;
  const LinhaTotal t = TotalDoConjunto("1(12, 26) 3(5) ", s);
  EXPECT_EQ(t.sub[1], "TOTAL - 1(12, 26) 3(5)");
  EXPECT_EQ(t.sub[2], "8");
  EXPECT_EQ(t.sub[3], "R$ 30,00/Calib");
  EXPECT_EQ(t.sub[12], "R$ 60,00");
  EXPECT_EQ(t.sub[13], "R$ 7,50/Oper");
  EXPECT_EQ(t.sub[14], "R$ 460,00");
  EXPECT_EQ(t.sub[24], "001000045999");
  EXPECT_EQ(t.sub[25], "001000000749");

  CacheParametros cache;
  ResultadoBacktest r;
  r.modo = ModoBacktest::Otimizacao;
  r.TextoParametros = "4(5, 20) ";
  r.AplicInicial = 400, r.Aplic = 430, r.NumEntradas = 4;
  r.Papel = "AAAA3.D - 4(5, 20) ";
  cache.Registra(r, "P");
  r.Papel = "BBBB4.D - 4(5, 20) ";
  r.Aplic = 430, r.NumEntradas = 4;
  cache.Registra(r, "P");
  r.TextoParametros = "4(10, 20) ";
  r.Papel = "AAAA3.D - 4(10, 20) ";
  r.Aplic = 390;
  cache.Registra(r, "P");
  // The grid's order, not the labels' (4(10, 20) sorts first as text); a
  // set without sums (no signals) has no row.
  ConjuntoParametros a{}, b{}, c{};
  a[3] = {5, 20, 0, 0}, b[3] = {7, 20, 0, 0}, c[3] = {10, 20, 0, 0};
  const std::vector<LinhaTotal> todas = TotaisDosConjuntos(cache, {a, b, c}, "P");
  ASSERT_EQ(todas.size(), 2u);
  EXPECT_EQ(todas[1].sub[1], "TOTAL - 4(10, 20)");
  EXPECT_EQ(todas[1].sub[12], "R$ -10,00");
  EXPECT_EQ(todas[0].sub[1], "TOTAL - 4(5, 20)");
  EXPECT_EQ(todas[0].sub[14], "R$ 460,00");
  EXPECT_EQ(todas[0].sub[3], "R$ 30,00/Calib");
}

}  // namespace
}  // namespace qv

// What a typed cell becomes before it is stored, and the grids' order keys.
#include "portfolio/entrada_carteira.h"
#include "portfolio/grade_carteira.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The stored value and the text shown are separate results. "12,3456" in a price column is kept as
// "123456", four decimals without a comma, but shown as "12,35", so rounding for display loses
// nothing in the database. "5/3" has no year and takes it from the last argument: stored
// "20260305", shown "5/3/2026".
TEST(EntradaCarteira, CelulasArmazenadas) {
  struct {
    int coluna;
    const char* texto;
    const char* campo;  // nullptr: refused
    // The side is stored as a bool; dates, times and amounts are stored as text, so the expected
    // value must have the same type.
    Valor valor;
    const char* mostrado;
  } casos[] = {
      {1, "Comprado", "Vendido", false, "Comprado"},
      {1, "", nullptr, {}, ""},
      {1, "x", nullptr, {}, ""},
      {1, "Vendido", "Vendido", true, "Vendido"},
      {2, "", "Corret", "", ""},
      {3, "PETR4", "Ativo", "PETR4", "PETR4"},
      {4, "5/3", "Data1", "20260305", "5/3/2026"},
      {4, "05/03/24", "Data1", "20240305", "05/03/24"},
      {9, "31/12/1999", "Data2", "19991231", "31/12/1999"},
      {9, "29/02/2023", nullptr, {}, ""},
      {4, "10:30", nullptr, {}, ""},
      {4, "5/3/2", nullptr, {}, ""},
      {4, "", nullptr, {}, ""},
      {5, "10:30", "Hora1", "10:30", "10:30"},
      {10, "9:05:59", "Hora2", "9:05:59", "9:05:59"},
      {5, "24:00", nullptr, {}, ""},
      {5, "5/3/2024", nullptr, {}, ""},
      {6, "1.500", "Qtde1", "1500", "1.500"},
      {11, "abc", nullptr, {}, ""},
      {6, "", nullptr, {}, ""},
      {7, "1,5", "Preco1", "15000", "1,50"},
      {12, "12,3456", "Preco2", "123456", "12,35"},
      {7, "12,34567", "Preco1", "123457", "12,35"},
      {14, "-2,5", "Ajuste", "-25000", "-2,50"},
      {8, "10", nullptr, {}, ""},
      {0, "1", nullptr, {}, ""},
      // Amounts are kept in 64 bits: one more is refused, not wrapped.
      {6, "9223372036854775807", "Qtde1", "9223372036854775807", "9.223.372.036.854.775.807"},
      {11, "9223372036854775808", nullptr, {}, ""},
      {6, "1000000000000000000000", nullptr, {}, ""},
      {6, "-9223372036854775808", nullptr, {}, ""},
      {12, "922337203685477,5807", "Preco2", "9223372036854775807", "922.337.203.685.477,58"},
      {7, "922337203685477,5808", nullptr, {}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.coluna) + " '" + c.texto + "'");
    // 2 is the number of decimals shown for prices, 2026 the year for dates typed without one.
    const auto r = ArmazenaCelula(c.coluna, c.texto, 2, 2026);
    // A refused row ends here, because there is no result to read; its last two members are only
    // fillers.
    if (!c.campo) {
      EXPECT_FALSE(r);
      continue;
    }
    ASSERT_TRUE(r);
    EXPECT_STREQ(r->coluna, c.campo);
    EXPECT_EQ(r->valor, c.valor);
    EXPECT_EQ(r->mostrado, c.mostrado);
  }
  // ArmazenaCelula refuses "abc" and an oversized number alike; this call tells them apart, being
  // true for size alone. A date column answers false even for a long number.
  for (int coluna : {6, 7, 11, 12, 14}) {
    EXPECT_TRUE(NumeroGrandeDemais(coluna, "1000000000000000000000")) << coluna;
    EXPECT_FALSE(NumeroGrandeDemais(coluna, "abc")) << coluna;
    EXPECT_FALSE(NumeroGrandeDemais(coluna, "100")) << coluna;
  }
  EXPECT_FALSE(NumeroGrandeDemais(4, "1000000000000000000000"));
  // Day and month are padded and a two-digit year is widened; a text that is no date comes back
  // unchanged.
  EXPECT_EQ(DataReescrita("5/3/24"), "05/03/2024");
  EXPECT_EQ(DataReescrita("05/03/2024"), "05/03/2024");
  EXPECT_EQ(DataReescrita("x"), "x");
}

// The steps form a chain, since each click starts from the keys the previous one left. A new key
// goes to the front and pushes the others down, dropping the third. A click on the first key only
// reverses it. In the fourth step Qtde1 returns from second place: its old entry is blanked after
// the shift, leaving "" third, and "AN Asc" is already gone.
TEST(GradeCarteira, CliquesNoCabecalho) {
  std::array<std::string, 3> k{"AN Asc", "", ""};
  const struct {
    int coluna;
    std::array<std::string, 3> depois;
  } passos[] = {
      {6, {"(1*Qtde1) Asc", "AN Asc", ""}},
      {6, {"(1*Qtde1) Desc", "AN Asc", ""}},
      {2, {"Corret Asc", "(1*Qtde1) Desc", "AN Asc"}},
      {6, {"(1*Qtde1) Asc", "Corret Asc", ""}},
      {1, {"Vendido Desc", "(1*Qtde1) Asc", "Corret Asc"}},
      {0, {"AN Asc", "Vendido Desc", "(1*Qtde1) Asc"}},
      {0, {"AN Desc", "Vendido Desc", "(1*Qtde1) Asc"}},
  };
  for (const auto& p : passos) {
    k = ClicaCabecalho(k, p.coluna);
    EXPECT_EQ(k, p.depois) << "coluna " << p.coluna;
  }
  // The text ends at the first empty key, so "Corret Asc" after a gap is not listed.
  EXPECT_EQ(TextoOrdem({"(1*Qtde1) Asc", "Vendido Desc", ""}), "Ord1 = Qtde1 Asc\nOrd2 = Tipo Desc");
  EXPECT_EQ(TextoOrdem({"", "", "AN Asc"}), "");
  EXPECT_EQ(TextoOrdem({"AN Asc", "", "Corret Asc"}), "Ord1 = AN Asc");
  EXPECT_EQ(TextoOrdem({"DROP TABLE", "", ""}), "");
}

// The sign is that of exit minus entry, reversed when the third argument says sold: 9,00 against
// 10,00 is -1, hence 1 for a sale. An empty entry counts as 0.
TEST(GradeCarteira, CorDoResultado) {
  EXPECT_EQ(CorResultado("10,00", "10,00", false), 0);  // 10 and 10,004 shown alike
  EXPECT_EQ(CorResultado("", "5,00", false), 1);
  EXPECT_EQ(CorResultado("", "5,00", true), -1);
  EXPECT_EQ(CorResultado("10,00", "9,00", true), 1);
  EXPECT_EQ(CorResultado("10,00", "sem cotação", false), std::nullopt);
}

}  // namespace
}  // namespace qv

#include "portfolio/geometria_carteira.h"

namespace qv {
namespace {

TEST(GeometriaCarteira, LembradaCortadaATela) {
  // The order is height, width, left, top, the same as the texts in each row.
  const GeometriaCarteira projeto{5655, 8580, 300, 200};
  struct {
    const char *h, *w, *l, *t;
    GeometriaCarteira esperada;
  } casos[] = {
      {"", "", "", "", projeto},
      {"6000", "9000", "1000", "500", {6000, 9000, 1000, 500}},
      {"0", "20000", "", "", {12000, 18000, 300, 200}},            // not above 0, beyond the screen
      {"", "", "16201", "10801", {5655, 8580, 0, 0}},              // beyond 90 %
      {"", "", "16200", "10800", {5655, 8580, 16200, 10800}},      // exactly 90 % stays
      {"", "", "-15", "-1", {5655, 8580, 0, 0}},
      {"abc", "1.5", "x", "", projeto},                            // not numbers ("1.5" is not one here)
  };
  for (const auto& c : casos) {
    // The screen is 12000 high and 18000 wide, so the 90 % limits are 10800 for the top and 16200
    // for the left. Each measure is judged alone: one bad text leaves the other three as
    // remembered.
    const GeometriaCarteira g = RestauraGeometria(projeto, c.h, c.w, c.l, c.t, 12000, 18000);
    EXPECT_EQ(g.altura, c.esperada.altura) << c.h;
    EXPECT_EQ(g.largura, c.esperada.largura) << c.w;
    EXPECT_EQ(g.esquerda, c.esperada.esquerda) << c.l;
    EXPECT_EQ(g.topo, c.esperada.topo) << c.t;
  }
}

}  // namespace
}  // namespace qv

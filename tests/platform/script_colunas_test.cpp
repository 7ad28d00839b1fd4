// A numeric formula evaluated over columns of slot values gives, bit for
// bit, what one evaluation per row gives, and leaves to the caller exactly
// the rows the one-row evaluation could not answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/script/contexto_script.h"
#include "script_apoio.h"

namespace qv::teste {
namespace {

// Values where the operations part ways: signed zeros, infinities, NaN,
// subnormal and huge numbers, halves, integer edges, values of 15 and 17
// significant digits.
std::vector<double> ValoresDeBorda() {
  const double inf = std::numeric_limits<double>::infinity();
  return {0.0, -0.0, 1.0, -1.0, 2.5, -2.5, 0.5, 3.0, 7.0, -7.0, 0.1 + 0.2, 123456789012345.0,
          1234567890123456.7, 2147483647.0, -2147483648.0, 2147483648.5, 1e-310, -1e-310, 1e300, -1e300,
          1e308, inf, -inf, std::numeric_limits<double>::quiet_NaN(), 20.37, 0.000123456789012345};
}

bool MesmosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ScriptColunas, CadaLinhaDaColunaIgualAUmaAvaliacao) {
  ContextoScript ctx(kRelogioScript);
  const std::vector<std::string> nomes = {"a", "b", "c"};
  const char* formulas[] = {
      "a + b - c",           "a * 2 - b",          "(a + b) / 2 + c * Abs(b)", "a / b",
      "a / 2",               "b / 100 + a",        "a ^ b",                    "a ^ 2 - Sqr(b)",
      "a \\ b + a Mod 3",    "a Mod b",            "(a > b) * 2 + (a = c)",    "(a <> b) - (a <= c) + (b >= c)",
      "-a",                  "-(a - b) * c",       "Int(a) + Fix(b)",          "Sgn(a) * Sgn(b - c)",
      "Log(a) + Exp(b)",     "Sin(a) + Cos(b) - Tan(c) + Atn(a)", "a",         "3",
      "((a + 1) * (b - 1)) / ((c + 2) * (a - 2))",
  };
  const std::vector<double> borda = ValoresDeBorda();
  // Every pair of edge values for a and b, c walking the list: more rows
  // than one block, and a last block that is not full.
  std::vector<double> a, b, c;
  for (size_t i = 0; i < borda.size(); ++i)
    for (size_t j = 0; j < borda.size(); ++j) {
      a.push_back(borda[i]);
      b.push_back(borda[j]);
      c.push_back(borda[(i * 7 + j) % borda.size()]);
    }
  a.push_back(1);
  b.push_back(2);
  c.push_back(3);
  const size_t n = a.size();
  ASSERT_NE(n % 64, 0u);
  const std::vector<const double*> colunas = {a.data(), b.data(), c.data()};
  for (const char* texto : formulas) {
    auto f = FormulaScript::Compila(texto, nomes);
    ASSERT_TRUE(f && f->Numerica()) << texto;
    std::vector<double> saida(n, 42.0);
    std::vector<uint8_t> feito(n, 7);
    ctx.AvaliaFormulaNumeroColunas(*f, colunas, n, saida.data(), feito.data());
    int respondidas = 0;
    for (size_t j = 0; j < n; ++j) {
      const double linha[] = {a[j], b[j], c[j]};
      if (!feito[j]) {
        EXPECT_TRUE(MesmosBits(saida[j], 42.0)) << texto << ": a row left to the caller is not written";
        continue;
      }
      ASSERT_EQ(feito[j], 1) << texto;
      ++respondidas;
      double um = 0;
      ASSERT_TRUE(ctx.AvaliaFormulaNumero(*f, linha, um)) << texto << " a=" << a[j] << " b=" << b[j];
      EXPECT_TRUE(MesmosBits(saida[j], um))
          << texto << " a=" << a[j] << " b=" << b[j] << " c=" << c[j] << ": " << saida[j] << " against " << um;
    }
    EXPECT_GT(respondidas, 0) << texto;
  }
}

// Rows the numeric form cannot answer are exactly those the one-row
// evaluation sends to the general interpreter: an error there (a division
// by zero) is the language's, not a number.
TEST(ScriptColunas, LinhasSemRespostaNumericaFicamParaQuemChama) {
  ContextoScript ctx(kRelogioScript);
  auto f = FormulaScript::Compila("a / b + Sqr(a)", {"a", "b"});
  ASSERT_TRUE(f && f->Numerica());
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> a = {4, 4, -4, inf, 1e300, 9}, b = {2, 0, 2, 1, 1e-300, -0.0};
  const std::vector<const double*> colunas = {a.data(), b.data()};
  std::vector<double> saida(a.size(), 0);
  std::vector<uint8_t> feito(a.size(), 0);
  ctx.AvaliaFormulaNumeroColunas(*f, colunas, a.size(), saida.data(), feito.data());
  EXPECT_EQ(feito, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(saida[0], 4);
  // A global named as a built-in function takes its place: no row is
  // answered by the numeric form then.
  ASSERT_TRUE(ctx.AdicionaCodigo("Function Sqr(x)\nSqr = 1\nEnd Function").ok);
  ctx.AvaliaFormulaNumeroColunas(*f, colunas, a.size(), saida.data(), feito.data());
  EXPECT_EQ(feito, (std::vector<uint8_t>(a.size(), 0)));
  // A formula with no numeric form, or the wrong number of columns, leaves
  // every row.
  std::fill(feito.begin(), feito.end(), 1);
  ctx.AvaliaFormulaNumeroColunas(*f, std::vector<const double*>{a.data()}, a.size(), saida.data(), feito.data());
  EXPECT_EQ(feito, (std::vector<uint8_t>(a.size(), 0)));
}

}  // namespace
}  // namespace qv::teste

// The optimisation grid: the loops' values, the links between variables,
// the set labels and the texts the grid refuses before any set is run.
#include "strategy/corridas/grade_parametros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

struct VarGrade {
  int slot, var;  // from 1
  const char *de, *ate, *passo;
};

FaixasOtimizacao FaixasDaGrade(const std::vector<VarGrade>& vars) {
  FaixasOtimizacao f;
  for (const VarGrade& v : vars) f[v.slot - 1][v.var - 1] = {v.de, v.ate, v.passo};
  return f;
}

std::vector<std::string> RotulosDaGrade(const GradeParametros& g) {
  std::vector<std::string> r;
  for (const ConjuntoParametros& c : g.conjuntos) r.push_back(RotuloConjunto(c));
  return r;
}

TEST(GradeParametros, ValoresLigacoesERotulos) {
  struct Caso {
    const char* nome;
    std::vector<VarGrade> vars;
    std::vector<std::string> rotulos;
  };
  const Caso casos[] = {
      {"the last value is the first to reach or pass the end",
       {{1, 1, "2", "34", "5"}},
       {"1(2) ", "1(7) ", "1(12) ", "1(17) ", "1(22) ", "1(27) ", "1(32) ", "1(37) "}},
      {"a link starts one above the linked variable as it stands",
       {{1, 1, "5", "7", "1"}, {1, 2, ">Var1", "8", "1"}},
       {"1(5, 6) ", "1(5, 7) ", "1(5, 8) ", "1(6, 7) ", "1(6, 8) ", "1(7, 8) "}},
      {"a linked loop that starts past its end gives nothing for that value",
       {{1, 1, "5", "7", "1"}, {1, 2, ">Var1", "6", "1"}},
       {"1(5, 6) "}},
      {"an empty slot between two in use leaves no mark in the label",
       {{1, 1, "9", "9", "1"}, {1, 2, "21", "21", "1"}, {3, 1, "14", "15", "1"}},
       {"1(9, 21) 3(14) ", "1(9, 21) 3(15) "}},
      {"variable 4 of slot 4 changes fastest",
       {{2, 1, "3", "4", "1"}, {4, 4, "1", "2", "1"}},
       {"2(3) 4(1) ", "2(3) 4(2) ", "2(4) 4(1) ", "2(4) 4(2) "}},
      {"a fraction rounds to even; a start on its end gives that one value",
       {{1, 1, "2,5", "2", "1"}, {2, 1, "3,5", "4", "1"}},
       {"1(2) 2(4) "}},
      {"the largest parameter itself is allowed", {{1, 1, "32767", "32767", "1"}}, {"1(32767) "}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const LeituraGrade g = LeGrade(FaixasDaGrade(c.vars));
    ASSERT_TRUE(g.grade) << g.erro;
    EXPECT_EQ(RotulosDaGrade(*g.grade), c.rotulos);
  }
}

TEST(GradeParametros, ValoresDoConjunto) {
  // The values themselves, not only their labels: slot 2's variable 1 and
  // slot 1's variable 3 in the places the back-test reads.
  const LeituraGrade g = LeGrade(FaixasDaGrade({{1, 3, "4", "6", "2"}, {2, 1, "10", "10", "1"}}));
  ASSERT_TRUE(g.grade) << g.erro;
  ASSERT_EQ(g.grade->conjuntos.size(), 2u);
  ConjuntoParametros a{}, b{};
  a[0][2] = 4, a[1][0] = 10;
  b[0][2] = 6, b[1][0] = 10;
  EXPECT_EQ(g.grade->conjuntos[0], a);
  EXPECT_EQ(g.grade->conjuntos[1], b);
}

TEST(GradeParametros, TextosRecusados) {
  struct Caso {
    std::vector<VarGrade> vars;
    const char* erro;
  };
  const Caso casos[] = {
      {{{1, 1, "2", "34", "0"}}, "O Passo 1 do estudo 1 está com valor inválido."},
      {{{2, 3, "abc", "34", "1"}}, "A variável 3 do estudo 2 está com valor inválido."},
      {{{1, 1, "", "", ""}}, "A variável 1 do estudo 1 está com valor inválido."},
      {{{1, 1, "0", "34", "1"}}, "A variável 1 do estudo 1 está com valor inválido."},
      {{{1, 1, "2", "0", "1"}}, "A variável 1 do estudo 1 está com valor inválido."},
      // A link names an earlier variable only, and one the study has.
      {{{1, 1, "2", "3", "1"}, {1, 2, ">Var2", "9", "1"}}, "A variável 2 do estudo 1 está com valor inválido."},
      {{{1, 3, ">Var1", "9", "1"}}, "A variável 3 do estudo 1 está com valor inválido."},
      {{{1, 1, "32760", "32767", "5"}}, "A variável 1 do estudo 1 passa de 32767."},
      {{{1, 1, "10", "5", "1"}}, "A grade de parâmetros não tem nenhum conjunto a testar."},
      // 1,000 x 1,000 x 11 sets: more than a run can hold.
      {{{1, 1, "1", "1000", "1"}, {1, 2, "1", "1000", "1"}, {2, 1, "1", "11", "1"}},
       "A grade de parâmetros tem conjuntos demais."},
      {{}, nullptr},  // all "0": one set of zeros, a run of the strategy as it is
  };
  for (const Caso& c : casos) {
    const LeituraGrade g = LeGrade(FaixasDaGrade(c.vars));
    if (!c.erro) {
      ASSERT_TRUE(g.grade);
      EXPECT_EQ(g.grade->conjuntos.size(), 1u);
      EXPECT_EQ(RotuloConjunto(g.grade->conjuntos[0]), "");
      continue;
    }
    EXPECT_FALSE(g.grade) << c.erro;
    EXPECT_EQ(g.erro, c.erro);
  }
}

}  // namespace
}  // namespace qv

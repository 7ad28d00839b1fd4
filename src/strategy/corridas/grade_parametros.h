#pragma once
// The grid of an optimisation: up to four variables in each of the four
// strategy slots, each walked from its "from" by its step until a value
// reaches or passes its "to" (2 to 34 by 5 ends at 37). A "from" of
// ">Var1" (">Var2", ">Var3") starts one above the slot's variable 1 (2, 3)
// as it stands in the enclosing loops. Slot 1 is outermost, and variable 4
// of slot 4 changes fastest.
//
// The texts are checked whole before any set is made: a grid that is
// refused runs nothing, and one that could not end (a step of 0, a text
// that is not a number) is refused, not walked.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The three texts of one variable as the optimisation front end keeps them.
struct FaixaVariavel {
  std::string De = "0", Ate = "0", Passo = "0";
};

// [slot 0..3][variable 0..3].
using FaixasOtimizacao = std::array<std::array<FaixaVariavel, 4>, 4>;

// The values of one parameter set, [slot][variable]; 0 for a variable the
// slot's study does not have.
using ConjuntoParametros = std::array<std::array<int16_t, 4>, 4>;

// The largest value a parameter may take (16-bit parameters).
inline constexpr int kMaiorParametro = 32767;
// The most sets a grid may hold: each set becomes a job whose result the
// run keeps until its report is made, so a larger grid would exhaust the
// memory (and its counting hold the window) before it ran.
inline constexpr long long kMaiorGrade = 10000000;

struct GradeParametros {
  std::vector<ConjuntoParametros> conjuntos;  // in the order the nested loops give
};

// The grid, or the message that refuses it (in the system's words, naming
// the slot and the variable at fault).
struct LeituraGrade {
  std::optional<GradeParametros> grade;
  std::string erro;
};

// Checks every text, then walks the loops. Refused: a text that is not a
// number (or a link in a "from" where the link names no earlier variable),
// a value or step below 1 where the variable is not "0"/"0"/"0", a value
// walked past 32767, more than kMaiorGrade sets, and a grid without any
// set.
LeituraGrade LeGrade(const FaixasOtimizacao& faixas);

// The set's label: per slot with a value above 0, the slot's number and its
// values above 0 in parentheses, then a blank: "1(9, 21) 3(14) ".
std::string RotuloConjunto(const ConjuntoParametros& c);

// A range text read as a number and rounded to the nearest whole number,
// halves to even; no value for a text that is not a number.
std::optional<double> ValorDaFaixa(const std::string& texto);

}  // namespace qv

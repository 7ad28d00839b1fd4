#pragma once
// The total rows that close a run's report: one for a list search (the
// symbols' rows summed), one per parameter set for a list run with
// optimisation (the set's sums over the symbols). Texts in the regional
// form, as the report shows them; a figure that cannot be worked out (a
// division by zero) leaves its cell empty.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "strategy/backtest/backtest.h"
#include "strategy/backtest/relatorio_conjunto.h"
#include "strategy/corridas/grade_parametros.h"

namespace qv {

// A total row's cells, sub-items 1 to 26 (entry 0 unused); `negrito` marks
// the cells shown in bold (1, 2, 12 and 14).
struct LinhaTotal {
  std::array<std::string, 27> sub;
  // The number each key (24 to 26) stands for, so the table orders it by
  // value.
  std::array<std::optional<double>, 27> valor;
  static constexpr std::array<int, 4> negrito{1, 2, 12, 14};
};

// "R$ " and the amount with two decimals, grouped: "R$ 1.234,50".
std::string TextoReais(double x);
// The sort key of an amount: ZerosValor of x times 100, rounded, plus
// 999999999.
std::string ChaveOrdem(double x);

// What the total of a list search reads of a symbol's row.
struct FiguraLinha {
  long long operacoes = 0;  // sub-item 2
  double resultado = 0;     // sub-item 12: final minus initial capital
  double capital = 0;       // sub-item 14: final capital
};
FiguraLinha FiguraDoResultado(const ResultadoBacktest& r);

// TOTAL, the operations, R / N "/Ativo", R, R / O "/Oper" and the common
// initial capital plus the summed result.
LinhaTotal TotalDaBusca(const std::vector<FiguraLinha>& linhas);

// "TOTAL - " and the set's label, then its sums: R / B "/Calib", R,
// R / O "/Oper", R + (F - R) / B.
LinhaTotal TotalDoConjunto(const std::string& rotulo, const SomasParametros& somas);

// The total rows of the sets a run kept sums of, in the grid's order (the
// order the sets were first tried).
std::vector<LinhaTotal> TotaisDosConjuntos(const CacheParametros& cache, const std::vector<ConjuntoParametros>& grade,
                                           const std::string& prefixo);

}  // namespace qv

#pragma once
// The rows of the run reports frmRelConj (a strategy over a list of symbols)
// and frmRelConjC (the parameter search) as plain values: the texts, colours
// and sort keys of one back-test's row (AddLine), the two-line summary, the
// order of the table by a clicked column, and what a row click takes.
//
// A row has 27 columns: 0 the row number's key, 1 to 14 the shown
// sub-items, 15 to 26 the sort keys of the shown numeric columns. The keys
// are ZerosValor texts; the table orders them by the numbers they stand for,
// so a key outside the 12-digit range (a balance below -9.999.999,99) still
// sorts in its place.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "strategy/backtest/relatorio_conjunto.h"
#include "strategy/corridas/totais_relatorio.h"

namespace qv {

inline constexpr int kColunasRelConj = 27;

enum class TipoRelConj { Conjunto, Calibracao };
enum class CorRelConj : uint8_t { Padrao, Azul, Verde, Vermelho };

struct LinhaRelConj {
  std::array<std::string, kColunasRelConj> texto;  // [0] the item text, [k] sub-item k
  std::array<CorRelConj, kColunasRelConj> cor{};
  std::array<bool, kColunasRelConj> negrito{};
  // The number each key column (15 to 26) stands for; none for an empty key.
  std::array<std::optional<double>, kColunasRelConj> valorChave{};
  bool total = false;  // a run's summary row
};

// Z(n): the 12-digit key of a whole number.
std::string ChaveDoze(long long n);

// The money text: two decimals, grouped, the sign kept ("-1.234,50").
std::string TextoDinheiro(double x);

// One back-test's row, the i-th of its window (i counted from 1).
LinhaRelConj MontaLinhaRelConj(const LinhaRelatorioConjunto& l, double AplicInicial, long long i);

// A run's summary row (the list search's TOTAL, a set's "TOTAL - "), the
// i-th of its window: sub-items 1, 2, 12 and 14 bold.
LinhaRelConj LinhaDoTotal(const LinhaTotal& t, long long i);

// lblDet after the i-th row: the strategy, the count and the capital.
std::string ResumoRelConj(TipoRelConj tipo, const std::string& Nomes, long long i, double AplicInicial);

// The model column a click on shown column k (counted from 1, as the
// headers stand) sorts by: a numeric column's key column, else itself.
int ColunaDeOrdem(int k);

// The row order for model column `coluna`: ascending or descending, rows of
// equal key in the order they were added.
std::vector<int> OrdemRelConj(const std::vector<LinhaRelConj>& linhas, int coluna, bool descendente);

// The row click of frmRelConj: the symbol and the period code of "PETR4.D".
struct SimboloDaLinha {
  std::string simbolo, periodo;
};
SimboloDaLinha DivideSimbolo(const std::string& papel);

// The capital the run stored for its symbol ("LastAplic"), 10000 when none
// or not a number.
double CapitalInicialGuardado(const std::string& simbolo);
// Stores the run's capital once, under the symbol it starts on.
void GuardaCapitalInicial(const std::string& simbolo, double capital);

}  // namespace qv

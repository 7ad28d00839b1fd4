#pragma once
// The portfolio keeps every amount as a whole number at a fixed scale (prices,
// totals, cost, result and tax in ten-thousandths of a real, deposits and
// brokerage in hundredths, returns in hundredths of a percent). These helpers
// convert between those integers, the stored texts and the shown texts, and
// do the few divisions the accounting needs with one rounding each, halves
// away from zero, so no binary fraction creeps into a stored amount.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr int64_t kEscalaValor = 10000;   // prices, totals, cost, result, IR
inline constexpr int64_t kEscalaCentavos = 100;  // deposits, brokerage, IR rates
inline constexpr int64_t kEscalaEmol = 10000;    // exchange fees (ten-thousandths of a percent)

// num / den rounded to a whole number, halves away from zero; den > 0.
int64_t DivideArredondando(__int128 num, __int128 den);

// 10^n for n from 0 to 18.
int64_t PotenciaDez(int n);

// A stored amount: the decimal integer text ("-123456"); blanks around it
// allowed. No value for an empty text or anything else (a stored "abc" is a
// type fault the caller reports).
std::optional<int64_t> LeValorGuardado(std::string_view texto);

// A number the user typed or a cell shows, in the Brazilian form ("1.234,5"),
// as an integer at `escala` (a power of ten), rounded once, halves away from
// zero: ("12,34567", 10000) -> 123457. No value when the text is not such a
// number. With metadeParaPar an exact half goes to the even neighbour
// ("20,125" at 100 -> 2012), as the option settings are stored. No value
// either when the scaled amount does not fit in 64 bits (beyond
// 9.223.372.036.854.775.807 either way).
std::optional<int64_t> LeEscalado(std::string_view texto, int64_t escala, bool metadeParaPar = false);

// True when the text is a number that LeEscalado refuses only for its size,
// so the user can be told so instead of nothing.
bool ForaDaFaixaEscalada(std::string_view texto, int64_t escala);

// v / escala shown with `casas` decimals and "." grouping ("1.234,50"), the
// value rounded once from the exact integer.
std::string FormataEscalado(int64_t v, int64_t escala, int casas, bool agrupa = true);

// v (at `escala`) rounded to `casas` decimals, still at `escala`:
// (123456, 10000, 2) -> 123500.
int64_t ArredondaCasas(int64_t v, int64_t escala, int casas);

}  // namespace qv

#pragma once
// Didi Index needles: a bar whose body holds the three averages (short,
// middle, long) at once is a needle; the next bar, or the one after, confirms
// it when the averages there fan out in one direction and its close reaches
// the needle bar's high (buy) or low (sell). Series are indexed by bar number
// (entry k is bar k, entry 0 the empty bar before the series).
#include <cstdint>
#include <span>

namespace qv {

enum class Agulhada : int8_t { Nenhuma = 0, Compra = 1, Venda = -1 };

// Per-bar outputs, with at least as many entries as the series: the needle
// confirmed at bar i and the needle bar it confirms (0 where none).
struct SaidaDidi {
  std::span<Agulhada> tipo;
  std::span<int> barra;
};

// Scans bars 1..min(ultima, n) of the averages m1, m2, m3 (per bar; NaN
// where an average has no value, which no needle passes). The candidate is
// bar i - 1, else bar i - 2; comparisons include equality, and three equal
// averages at the confirming bar count as a rising fan. False, with the
// outputs cleared, when the sizes do not match.
bool AgulhadasDidi(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                   std::span<const double> fech, std::span<const double> m1, std::span<const double> m2,
                   std::span<const double> m3, int ultima, const SaidaDidi& saida);

// The same scan with the needles as numbers, as the table of studies gives
// them: +1 a buy, -1 a sell and the needle bar's number, NaN where none.
struct SaidaDidiNumerica {
  std::span<double> tipo, barra;
};
bool AgulhadasDidi(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                   std::span<const double> fech, std::span<const double> m1, std::span<const double> m2,
                   std::span<const double> m3, int ultima, const SaidaDidiNumerica& saida);

}  // namespace qv

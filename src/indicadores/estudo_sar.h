#pragma once
// Parabolic SAR of the price pane: a stop-and-reverse level under the bars
// while they rise and over them while they fall, closing in on the move's
// extreme with a factor that grows at every new extreme.
//
// Series are indexed by bar number: entry k is bar k (1..n), entry 0 is the
// empty bar before the series, as SerieBarras gives them.
#include <cstdint>
#include <span>

namespace qv {

struct ParametrosSar {
  double AFs = 0.02;  // step of the factor, and the factor after a reversal
  double AFm = 0.2;   // maximum of the factor
  int SarSuave = 2;   // 1: a bar crossing its level reverses at the next bar; 2: at once
};

enum class DirecaoSar : int8_t { Nenhuma = 0, Alta = 1, Baixa = -1 };

// The walk begins at this bar: bars before it have no level, and a series
// or view that ends before it has none at all.
inline constexpr int kPrimeiraBarraSar = 10;
inline constexpr int InicioSar() { return kPrimeiraBarraSar; }

// Per-bar outputs, each with at least as many entries as the series. Bars
// outside the walk get no value (NaN, Nenhuma).
struct SaidaSar {
  std::span<double> marca;         // level shown at the bar (see CalculaSar)
  std::span<DirecaoSar> direcao;   // direction after the bar
  std::span<double> reversao;      // reversal level set at the bar; NaN where it stays
};

// Walks bars kPrimeiraBarraSar..min(ultima, n). Each bar's mark is the level
// computed on it for the next bar, except the newest loaded bar (n) with
// smoothing on, which shows the level in force on it. Returns the stop the
// legends show (the level in force on the last bar with smoothing on, the
// level computed on it with smoothing off), or NaN when no bar was walked:
// fewer than 10 bars, `ultima` below 10, series of different sizes, outputs
// too short, or a step or maximum that is not a finite number. A smoothing
// value other than 1 counts as 2.
double CalculaSar(std::span<const double> max, std::span<const double> min, int ultima,
                  const ParametrosSar& p, const SaidaSar& saida);

// The same walk with the direction as a number, as the table of studies
// gives it: +1 rising, -1 falling, NaN outside the walk.
struct SaidaSarNumerica {
  std::span<double> marca, direcao, reversao;
};
double CalculaSar(std::span<const double> max, std::span<const double> min, int ultima,
                  const ParametrosSar& p, const SaidaSarNumerica& saida);

}  // namespace qv

#pragma once
// Bollinger bands of the closes: for each bar the mean M of the closes of
// the `periodo` bars ending at it and the population deviation D of the
// same closes; the bands are M + 2D, M and M - 2D.
//
// Bars before bar 1 count as closes of 0 and the sum is still divided by the
// period, so the bands of the first bars are pulled down: that is how the
// chart has always drawn them. Each bar sums its own closes again (no
// running sums), so a flat stretch gives bands that meet exactly at its
// price whatever came before it.
#include <cstdint>
#include <span>
#include <vector>

namespace qv {

// Bars whose bands the window keeps, 1 to this (as the legend reads them).
inline constexpr int kBarrasBandas = 10000;

struct BandaBollinger {
  double sup = 0, media = 0, inf = 0;
};

// First bar with bands: 1, or 0 (none) when the period is below 1.
int InicioBollinger(int periodo);

// Bands of bar i from the closes `fech` (entries 0 to n, entry 0 ignored).
// False (bands left at 0) when the period is below 1 or i is not a bar of
// the series.
bool BandaBollingerDe(std::span<const double> fech, int periodo, int i, BandaBollinger& banda);

// The window's band series, elements 1 to kBarrasBandas by bar number, and
// whether each element holds a computed value. A paint rewrites the bars it
// computes; the others keep what earlier paints left.
struct SeriesBollinger {
  SeriesBollinger();
  double BandaSup(int i) const;
  double BandaMedia(int i) const;
  double BandaInf(int i) const;
  bool Tem(int i) const;

  // Computes and stores bars de to ate (those inside 1 to n and 1 to
  // kBarrasBandas). The number of bars stored; 0 when the period is below 1.
  int Calcula(std::span<const double> fech, int periodo, int de, int ate);

 private:
  BandaBollinger* Elemento(int i);
  const BandaBollinger* Elemento(int i) const;
  std::vector<BandaBollinger> bandas_;
  std::vector<uint8_t> tem_;
};

}  // namespace qv

/*
 * Measures each close against an earlier one and divides by the period, which may be fractional.
 * The single-bar and range functions follow the same base-bar rule, so a change to it must reach
 * the whole-period path too, which does not call BarraBase.
 */
#include "indicadores/osc_momento.h"

#include "indicadores/valores_estudo.h"
#include "indicadores/osc_lote.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

bool PeriodoValido(double periodo) { return std::isfinite(periodo) && periodo > 0; }

// The bar whose close the momentum of bar i measures from.
int BarraBase(double periodo, int i) {
  const double recuo = i - periodo;
  // Tested before the cast, so a huge period never reaches the conversion to int.
  if (!(recuo > 0)) return 1;
  // Halves go to the even bar: period 2.5 gives base 2 at bar 5 and base 4 at bar 6.
  return std::max(1, static_cast<int>(std::nearbyint(recuo)));
}

}  // namespace

int InicioMomento(double periodo) { return PeriodoValido(periodo) ? 1 : 0; }

double MomentoDe(std::span<const double> fech, double periodo, int i) {
  const int n = static_cast<int>(fech.size()) - 1;
  if (!PeriodoValido(periodo) || i < 1 || i > n) return kSemValor;
  return (fech[i] - fech[BarraBase(periodo, i)]) / periodo;
}

bool CalculaMomento(std::span<const double> fech, double periodo, int de, int ate, std::span<double> saida) {
  const int n = static_cast<int>(fech.size()) - 1;
  if (!PeriodoValido(periodo) || saida.size() < fech.size()) {
    std::fill(saida.begin(), saida.end(), kSemValor);
    return false;
  }
  // Entries outside the clamped range keep what the caller had there.
  de = std::max(de, 1);
  ate = std::min(ate, n);
  const double* f = fech.data();
  double* s = saida.data();
  const double inteiro = std::nearbyint(periodo);
  if (inteiro == periodo && periodo < n + 1.0) {
    // A whole period: the base bar is i - p once i passes p, bar 1 before.
    const int p = static_cast<int>(inteiro);
    int i = de;
    // With p = 3, bars 1..3 measure from bar 1 here; bar 4 begins the block path with f[1].
    for (; i <= std::min(ate, p); ++i) s[i] = (f[i] - f[1]) / periodo;
    if (i <= ate) DiferencasDivididas(f + i, f + i - p, periodo, s + i, ate - i + 1);
    return true;
  }
  for (int i = de; i <= ate; ++i) s[i] = (f[i] - f[BarraBase(periodo, i)]) / periodo;
  return true;
}

}  // namespace qv

#pragma once
// Kernels of the composite signal studies (the "Super" studies of the
// super-signals menu). Shaped as the oscillator kernels: series indexed by
// bar number (entry k is bar k, entry 0 the empty bar before the series,
// n = size - 1), outputs at least as long as the inputs, parameters checked
// first (an invalid one fills every output with kSemValor and gives false,
// so every bar reads flat), one pass over the bars, no allocation.
//
// Each study yields the series its pane draws and a state series whose sign
// is the bar's verdict (SinalPorSinal). A bar's values read only that bar
// and earlier ones, so appending bars never changes an earlier verdict.
#include "indicadores/osciladores_kernels.h"
#include "indicadores/valores_estudo.h"

#include <span>

namespace qv {

// The sign form of a study's signal value: above 0 buy, 0 flat, below 0
// sell; no value reads flat.
inline DecisaoOsc SinalPorSinal(double v) {
  if (v > 0) return DecisaoOsc::Compra;
  if (v < 0) return DecisaoOsc::Venda;
  return DecisaoOsc::Zera;
}

// A period parameter as the loops use it: rounded to the nearest whole
// number of bars; 0 when it is not a number or below 1 (invalid).
int PeriodoComposto(double periodo);

// --- Super Contagem ------------------------------------------------------
// contagem: signed length of the run of closes (bar 1 counts 0; an equal
// close keeps the count; a reversal restarts at +1 or -1). From bar N on:
// mediaContagem, the sum of the last N counts divided by the parameter;
// estado, 1 on a count above 2 with a positive averaged count and a close
// above the previous close and above its open, -1 when the averaged count
// is negative while the previous state is 1, else the previous state;
// mediaEstado, the sum of the last N states divided by the parameter (its
// sign is the verdict). Bars before N hold 0 in the last three.
bool CalculaSuperContagem(std::span<const double> abert, std::span<const double> fech, double periodo,
                          std::span<double> contagem, std::span<double> mediaContagem, std::span<double> estado,
                          std::span<double> mediaEstado);
// First bar whose verdict can differ from flat (0: none).
inline int InicioSuperContagem(double periodo) { return PeriodoComposto(periodo); }

}  // namespace qv

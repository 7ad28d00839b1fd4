#pragma once
// The volume histogram under the price bars: which series the volume box
// selects, the colours of its boxes and their heights in the volume band
// (0 to 10 units, the tallest visible bar reaching 10).
#include "chart/serie_barras.h"
#include "platform/canvas.h"

#include <span>

namespace qv {

// List indexes of the volume box (cboVolume).
inline constexpr int kVolumeNegocios = 0;   // "Negócios": Neg
inline constexpr int kVolumeQuantidade = 1; // "Qtde Papel": Vol
inline constexpr int kVolumeReais = 2;      // "R$": Reais
inline constexpr int kSemVolume = 3;        // "Sem Volume!"

// The series the box selects (entries 0 to n); any index but 0, 1 and 3
// selects "R$"; empty for "Sem Volume!".
std::span<const double> SerieVolume(const SerieBarras& serie, int indiceVolume);

struct CoresVolume {
  Cor alta;    // close above the previous close (also the colour without direction colouring)
  Cor baixa;   // close below the previous close
};
CoresVolume CoresDoVolume(int indiceVolume);

// Height of a box: valor x 10 / maxVol; 0 when maxVol is not above 0.
double AlturaVolume(double valor, double maxVol);

}  // namespace qv

#pragma once
// The volume histogram under the price bars: which series the volume box
// selects, the colours of its boxes and their heights in the volume band
// (0 to 10 units, the tallest visible bar reaching 10).
#include "chart/pintura/contexto_pintura.h"
#include "chart/carga/serie_barras.h"
#include "platform/canvas.h"

#include <span>

namespace qv {

// The series the volume box selects (entries 0 to n): "Negócios" Neg,
// "Qtde Papel" Vol, "R$" Reais; a box without a valid entry selects "R$";
// empty for "Sem Volume!".
std::span<const double> SerieDoVolume(const SerieBarras& serie, SerieVolume volume);

struct CoresVolume {
  Cor alta;    // close above the previous close (also the colour without direction colouring)
  Cor baixa;   // close below the previous close
};
CoresVolume CoresDoVolume(SerieVolume volume);

// Height of a box: valor x 10 / maxVol; 0 when maxVol is not above 0.
double AlturaVolume(double valor, double maxVol);

}  // namespace qv

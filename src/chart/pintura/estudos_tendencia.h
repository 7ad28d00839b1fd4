#pragma once
// Lasting state of the trend studies of the price pane (Parabolic SAR, HiLo
// Activator, moving averages with envelopes, Didi needles): the parameters
// the study menus set and the paint re-reads, the period and delay tables of
// the averages, the Didi series of the current paint and the work buffers
// the kernels fill. The values the legends read (SarStop, UltMMS, UltMME)
// live in the window's ResultadosEstudos.
#include "indicadores/estudo_didi.h"
#include "indicadores/estudo_hilo.h"
#include "indicadores/estudo_sar.h"
#include "chart/pintura/medias_guardadas.h"
#include "platform/canvas.h"

#include <array>
#include <vector>

namespace qv {

struct ContextoPintura;

// The strategy's own-signal slot, where the SAR, the HiLo and the Didi
// needles register their signals.
inline constexpr int kSlotSinalProprio = 3;

struct EstadoEstudosTendencia {
  // Parabolic SAR and HiLo Activator, as the study menus set them; the paint
  // replaces them from the settings (or the optimisation's trial values).
  ParametrosSar sar;
  int HiLo = 3;
  int HiLoRomp = 1;

  // Averages 1 to 10 (element 0 unused): periods, delays in bars, and the
  // envelope distance in percent around average 1.
  std::array<int, 11> PMM{0, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31};
  std::array<int, 11> PMME{0, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31};
  std::array<int, 11> CicloMM{}, CicloMMe{};
  int Envelopes = 10;

  // Averages 1, 2 and 3 per bar while a Didi variant is on, filled by the
  // averages step of this paint; NaN where an average has no value.
  std::array<std::vector<double>, 3> SeriesDidi;

  // The averages of the last paint, reused while the closes stay the same.
  MediasGuardadas medias;

  // Work buffers of the kernels, kept to spare an allocation per paint.
  std::vector<double> buf1, buf2, buf3, buf4;
  std::vector<DirecaoSar> direcaoSar;
  std::vector<EstadoHiLo> estadoHiLo;
  std::vector<SinalHiLo> sinalHiLo;
  std::vector<Agulhada> agulhadas;
  std::vector<int> barrasAgulhada;
};

// The window's state (JanelaPintura::estudosTendencia); a paint without it
// is a fault of its wiring.
EstadoEstudosTendencia& EstudosTendencia(ContextoPintura& c);

// The needle marker around bar b: an ellipse of radius 2.5 W (the vertical
// half-axis; the horizontal one is 1.25 W) in the given colour, centred in
// bar b's slot at the middle of its range, width 2, not filled.
void MarcaAgulhada(ContextoPintura& c, int b, double W, Cor cor);

}  // namespace qv

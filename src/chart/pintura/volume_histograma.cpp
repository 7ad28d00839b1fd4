/*
 * Maps the volume choice to its series and box colours, and scales values to the band's 10 units.
 */
#include "chart/pintura/volume_histograma.h"

namespace qv {

std::span<const double> SerieDoVolume(const SerieBarras& serie, SerieVolume volume) {
  switch (volume) {
    case SerieVolume::Negocios: return serie.Negs();
    case SerieVolume::Quantidade: return serie.Vols();
    case SerieVolume::SemVolume: return {};
    // Any value without its own case falls back to Reais.
    default: return serie.ReaisArray();
  }
}

CoresVolume CoresDoVolume(SerieVolume volume) {
  switch (volume) {
    case SerieVolume::Negocios: return {0xFF0000, 0x00FFFF};
    case SerieVolume::Quantidade: return {0xFF00FF, 0xFFAADD};
    default: return {0x00C000, 0x0000FF};
  }
}

// With maxVol 400, a value of 100 stands 2,5 units high.
double AlturaVolume(double valor, double maxVol) { return maxVol > 0 ? valor * 10 / maxVol : 0; }

}  // namespace qv

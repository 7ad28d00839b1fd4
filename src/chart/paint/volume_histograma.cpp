/*
 * Maps the volume box's index to a data series and a colour pair, and scales a value against the
 * maximum the caller supplies.
 */
#include "chart/paint/volume_histograma.h"

namespace qv {

std::span<const double> SerieVolume(const SerieBarras& serie, int indiceVolume) {
  switch (indiceVolume) {
    case kVolumeNegocios: return serie.Negs();
    case kVolumeQuantidade: return serie.Vols();
    case kSemVolume: return {};
    default: return serie.ReaisArray();
  }
}

CoresVolume CoresDoVolume(int indiceVolume) {
  switch (indiceVolume) {
    case kVolumeNegocios: return {0xFF0000, 0x00FFFF};
    case kVolumeQuantidade: return {0xFF00FF, 0xFFAADD};
    default: return {0x00C000, 0x0000FF};
  }
}

// With maxVol 400, a valor of 100 gives 2.5; a NaN maxVol also fails the test and gives 0.
double AlturaVolume(double valor, double maxVol) { return maxVol > 0 ? valor * 10 / maxVol : 0; }

}  // namespace qv

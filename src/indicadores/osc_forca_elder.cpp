/*
 * Smooths volume-weighted close changes in one forward recursion whose start depends on the view.
 * Rescaling is a separate, later step that overwrites its input, so running it twice on one series
 * divides twice.
 */
#include "indicadores/osc_forca_elder.h"

#include "indicadores/valores_estudo.h"

#include <algorithm>
#include <cmath>

namespace qv {

int InicioForcaElder(int periodo, int primeiraVisivel) {
  if (periodo < 1) return 0;
  return std::max(1, primeiraVisivel - periodo);
}

bool CalculaForcaElder(std::span<const double> fech, std::span<const double> vol, int periodo, int primeiraVisivel,
                       std::span<double> forca) {
  const int n = static_cast<int>(fech.size()) - 1;
  if (periodo < 1 || vol.size() < fech.size() || forca.size() < fech.size()) {
    std::fill(forca.begin(), forca.end(), kSemValor);
    return false;
  }
  if (n < 1) return true;
  const int inicio = InicioForcaElder(periodo, primeiraVisivel);
  const double a = 2.0 / (periodo + 1.0);
  const double b = 1.0 - a;
  const double* f = fech.data();
  const double* v = vol.data();
  double* out = forca.data();
  // Caps the fill when the average would start past the last bar: with n = 10 and a start of 15,
  // bars 0..10 get NaN.
  const int fimNada = std::min(inicio, n + 1);
  for (int i = 0; i < fimNada; ++i) out[i] = kSemValor;
  if (inicio > n) return true;
  double anterior = 0;
  int i = inicio;
  // Entry 0 has no real close, and a NaN from it would stay in `anterior` for every later bar.
  if (i == 1) out[i++] = 0;
  for (; i <= n; ++i) {
    const double volume = std::isnan(v[i]) ? 0.0 : v[i];
    anterior = a * (volume * (f[i] - f[i - 1])) + b * anterior;
    out[i] = anterior;
  }
  return true;
}

double ForcaNaEscalaDoPreco(double forca, double fechReferencia) {
  // The negated test also sends a NaN reference here, leaving the force unscaled.
  if (!(fechReferencia > 1)) return forca;
  return std::nearbyint(forca / fechReferencia);
}

void ForcaNaEscalaDoPreco(std::span<double> forca, int de, int ate, double fechReferencia) {
  if (!(fechReferencia > 1)) return;
  de = std::max(de, 0);
  ate = std::min(ate, static_cast<int>(forca.size()) - 1);
  for (int i = de; i <= ate; ++i) forca[i] = std::nearbyint(forca[i] / fechReferencia);
}

}  // namespace qv

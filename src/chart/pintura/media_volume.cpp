#include "chart/pintura/media_volume.h"
#include "indicadores/valores_estudo.h"
#include "indicadores/media_volume.h"

#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

namespace {

// Averages print in whole units with halves to the even unit.
std::string FormataInteiro(double x) { return FormataNumero(std::nearbyint(x), 0, true); }

}  // namespace

int InicioMediaVolume(int periodo, int co) { return InicioMediaMovelSemeada(periodo, co); }

int MediaMovelVolume(std::span<const double> x, int periodo, int co, int cf, double maxVol,
                     std::span<double> saida) {
  const int n = static_cast<int>(x.size()) - 1;
  if (periodo < 1 || !(maxVol > 0) || co < 0 || co > cf || n < 1) return 0;
  const int total = cf - co + 1;
  if (static_cast<int>(saida.size()) < total) return 0;
  if (co > n) {
    std::fill(saida.begin(), saida.begin() + total, kSemValor);
    return total;
  }
  // Bars past the newest one have no value; the average writes the others.
  const int fim = std::min(cf, n);
  std::fill(saida.begin() + (fim - co + 1), saida.begin() + total, kSemValor);
  // The average runs over the heights: each bar's volume scaled to the band
  // (s = 10 x volume / MaxVol), as the line is drawn.
  MediaMovelSemeadaDividida(x, 10, maxVol, periodo, co, fim, saida, co);
  return total;
}

std::optional<double> MediaSimplesVolume(std::span<const double> x, int periodo, int cf) {
  if (periodo < 1) return std::nullopt;
  const int n = static_cast<int>(x.size()) - 1;
  double soma = 0;
  for (int j = cf - periodo + 1; j <= cf; ++j) {
    if (j >= 1 && j <= n) soma += x[j];
  }
  return soma / periodo;
}

std::optional<int> PeriodoTagMediaVolume(std::string_view tag) {
  const auto numero = LeNumero(tag.substr(0, tag.find('-')));
  if (!numero || !(*numero >= 1) || *numero > 10000 || *numero != std::floor(*numero)) return std::nullopt;
  return static_cast<int>(*numero);
}

std::string TagMediaVolume(std::string_view tag, bool reais, double media) {
  const std::string periodo(tag.substr(0, tag.find('-')));
  if (reais) return periodo + "-R$ " + FormataNumero(media, 2, true);
  return periodo + "-" + FormataInteiro(media);
}

std::string TextoCaixaMediaVolume(std::string_view tag) {
  const size_t traco = tag.find('-');
  std::string texto = traco == std::string_view::npos ? std::string() : std::string(tag.substr(traco + 1));
  for (size_t p; (p = texto.find("R$ ")) != std::string::npos;) texto.erase(p, 3);
  if (const auto numero = LeNumero(texto)) return FormataInteiro(*numero);
  return texto;
}

}  // namespace qv

#include "chart/pintura/media_volume.h"
#include "indicadores/valores_estudo.h"
#include "indicadores/divisao_exata.h"
#include "indicadores/media_volume.h"

#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qv {

namespace {



// Averages print in whole units with halves to the even unit.
std::string FormataInteiro(double x) { return FormataNumero(std::nearbyint(x), 0, true); }

}  // namespace

int InicioMediaVolume(int periodo, int co) { return InicioMediaMovelSemeada(periodo, co); }

namespace {

// The heights of the volume band, s = 10 x volume / MaxVol, of bars de..ate.
template <typename Divisao>
void LacoAlturas(std::span<const double> x, int de, int ate, double maxVol, std::span<double> alturas) {
  const double inverso = 1.0 / maxVol;
  for (int j = de; j <= ate; ++j) alturas[j] = Divisao::Divide(10 * x[j], maxVol, inverso);
}

[[gnu::target("fma"), gnu::flatten]] void LacoAlturasFma(std::span<const double> x, int de, int ate, double maxVol,
                                                        std::span<double> alturas) {
  LacoAlturas<DivisaoFma>(x, de, ate, maxVol, alturas);
}

}  // namespace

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
  // first, as the line is drawn.
  // Work series kept between paints (the paint runs on one thread per
  // window; a strategy run's threads each keep their own): only the bars the
  // average reads and writes are ever touched.
  thread_local std::vector<double> alturas, media;
  if (alturas.size() < x.size()) alturas.resize(x.size());
  if (media.size() < x.size()) media.resize(x.size());
  const int primeira = std::max(co - periodo + 1, 1);
  if (ProcessadorTemFma())
    LacoAlturasFma(x, primeira, fim, maxVol, alturas);
  else
    LacoAlturas<DivisaoComum>(x, primeira, fim, maxVol, alturas);
  MediaMovelSemeada(std::span<const double>(alturas).first(x.size()), periodo, co, fim, media);
  std::copy(media.begin() + co, media.begin() + fim + 1, saida.begin());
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

#include "chart/pintura/media_volume.h"
#include "chart/pintura/valores_estudo.h"
#include "chart/pintura/divisao_exata.h"

#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

namespace {



// Averages print in whole units with halves to the even unit.
std::string FormataInteiro(double x) { return FormataNumero(std::nearbyint(x), 0, true); }

}  // namespace

int InicioMediaVolume(int periodo, int co) { return periodo >= 1 && co >= 0 ? co : -1; }

namespace {

template <typename Divisao>
void LacoMediaVolume(std::span<const double> x, int periodo, int co, int cf, double maxVol, std::span<double> saida) {
  const int n = static_cast<int>(x.size()) - 1;
  const double inverso = 1.0 / maxVol;
  const auto altura = [&](int j) { return Divisao::Divide(10 * x[j], maxVol, inverso); };

  double r = 0;
  for (int j = co - periodo + 1; j <= co; ++j) r += altura(std::max(j, 1));
  r /= periodo;
  saida[0] = r != 0 ? r : kSemValor;

  const double alfa = 2.0 / (periodo + 1);
  const int fim = std::min(cf, n);
  if (r != 0) {
    // A step that gives 0 leaves its point out and the line goes on from
    // the last value. On volumes that never happens, so the walk first runs
    // without that test in its chain of steps and only notes whether a step
    // gave 0; a series where one did is walked again below, step by step.
    bool zero = false;
    double anterior = r;
    for (int i = co + 1; i <= fim; ++i) {
      const double v = (1 - alfa) * anterior + alfa * altura(i);
      zero |= v == 0;
      saida[i - co] = v;
      anterior = v;
    }
    if (!zero) [[likely]]
      return;
  }
  for (int i = co + 1; i <= fim; ++i) {
    const double v = (1 - alfa) * r + alfa * altura(i);
    if (r != 0 && v != 0) [[likely]] {
      saida[i - co] = v;
      r = v;
    } else {
      saida[i - co] = kSemValor;
    }
  }
}

[[gnu::target("fma"), gnu::flatten]] void LacoMediaVolumeFma(std::span<const double> x, int periodo, int co, int cf,
                                                            double maxVol, std::span<double> saida) {
  LacoMediaVolume<DivisaoFma>(x, periodo, co, cf, maxVol, saida);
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
  // Bars past the newest one have no value; the loop writes the others.
  std::fill(saida.begin() + (std::min(cf, n) - co + 1), saida.begin() + total, kSemValor);
  if (ProcessadorTemFma())
    LacoMediaVolumeFma(x, periodo, co, cf, maxVol, saida);
  else
    LacoMediaVolume<DivisaoComum>(x, periodo, co, cf, maxVol, saida);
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

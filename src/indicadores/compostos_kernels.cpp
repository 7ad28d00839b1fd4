#include "indicadores/compostos_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qv {

namespace {

void SemValor(std::span<double> s, size_t n) { std::fill_n(s.begin(), std::min(n, s.size()), kSemValor); }

}  // namespace

int PeriodoComposto(double periodo) {
  if (!std::isfinite(periodo) || periodo < 0.5 || periodo > 1e9) return 0;
  return static_cast<int>(std::lround(periodo));
}

bool CalculaSuperContagem(std::span<const double> abert, std::span<const double> fech, double periodo,
                          std::span<double> contagem, std::span<double> mediaContagem, std::span<double> estado,
                          std::span<double> mediaEstado) {
  const size_t tam = fech.size();
  const int N = PeriodoComposto(periodo);
  if (abert.size() < tam || contagem.size() < tam || mediaContagem.size() < tam || estado.size() < tam ||
      mediaEstado.size() < tam)
    return false;
  if (N == 0) {
    for (auto s : {contagem, mediaContagem, estado, mediaEstado}) SemValor(s, tam);
    return false;
  }
  if (tam == 0) return true;
  const int n = static_cast<int>(tam) - 1;
  // Counts and states are whole numbers: their window sums are exact, so
  // running them gives what a fresh sum of each window gives.
  double somaContagem = 0, somaEstado = 0;
  for (int i = 0; i <= n; ++i) {
    double c = 0;
    if (i >= 2) {
      const double ant = contagem[i - 1];
      if (fech[i] > fech[i - 1]) c = ant >= 0 ? ant + 1 : 1;
      else if (fech[i] < fech[i - 1]) c = ant > 0 ? -1 : ant - 1;
      else c = ant;
    }
    contagem[i] = c;
    if (i >= 1) somaContagem += c;
    if (i - N >= 1) somaContagem -= contagem[i - N];
    if (i < N || i < 1) {
      mediaContagem[i] = estado[i] = mediaEstado[i] = 0;
      continue;
    }
    const double media = somaContagem / periodo;
    mediaContagem[i] = media;
    // Bar 1 has no previous close nor state: its tests are false.
    const double estadoAnt = i >= 2 ? estado[i - 1] : 0;
    double e = estadoAnt;
    if (i >= 2 && c > 2 && media > 0 && fech[i] > fech[i - 1] && fech[i] > abert[i]) e = 1;
    else if (media < 0 && estadoAnt == 1) e = -1;
    estado[i] = e;
    somaEstado += e;
    if (i - N >= 1) somaEstado -= estado[i - N];
    mediaEstado[i] = somaEstado / periodo;
  }
  return true;
}

}  // namespace qv

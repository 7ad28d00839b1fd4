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

double DesvioPadraoSomas(int n, double soma, double somaQuadrados) {
  if (n == 0) return 0;
  const double nn = static_cast<double>(n);
  const double r = (nn * somaQuadrados - soma * soma) / (nn * nn);
  if (!(r >= 0)) return 0;
  return std::sqrt(r);
}

double SeisCasas(double v) { return std::isfinite(v) ? std::nearbyint(v * 1e6) / 1e6 : v; }

int InicioSuperAE(double n1, double n2, double n3) {
  const int N1 = PeriodoComposto(n1), N2 = PeriodoComposto(n2), N3 = PeriodoComposto(n3);
  if (N1 == 0 || N2 == 0 || N3 == 0) return 0;
  return std::max(2 * N1, N2 + N3 + 1);
}

bool CalculaSuperAE(std::span<const double> fech, std::span<const double> min, double n1, double n2, double n3,
                    std::span<double> z, std::span<double> acumulacao, std::span<double> volatilidade,
                    std::span<double> mediaVol, std::span<double> regime, std::span<double> estado) {
  const size_t tam = fech.size();
  for (auto s : {z, acumulacao, volatilidade, mediaVol, regime, estado})
    if (s.size() < tam) return false;
  if (min.size() < tam) return false;
  const int N1 = PeriodoComposto(n1), N2 = PeriodoComposto(n2), N3 = PeriodoComposto(n3);
  if (N1 == 0 || N2 == 0 || N3 == 0) {
    for (auto s : {z, acumulacao, volatilidade, mediaVol, regime, estado}) SemValor(s, tam);
    return false;
  }
  const int n = static_cast<int>(tam) - 1;
  const int inicio = InicioSuperAE(n1, n2, n3);
  // Windows summed in bar order, one value after the other.
  auto somas = [&](int b, int periodo, double& s, double& q) {
    s = 0;
    q = 0;
    for (int k = b - periodo + 1; k <= b; ++k) {
      s += fech[k];
      q += fech[k] * fech[k];
    }
  };
  for (int b = 0; b <= n; ++b) {
    z[b] = acumulacao[b] = volatilidade[b] = mediaVol[b] = regime[b] = estado[b] = 0;
    if (b < 1) continue;
    double media = 0;
    if (b >= N1) {
      double s, q;
      somas(b, N1, s, q);
      const double desvio = SeisCasas(DesvioPadraoSomas(N1, s, q));
      media = s / n1;
      if (desvio != 0) z[b] = (fech[b] - media) / desvio;
    }
    if (b >= N2) {
      double s, q;
      somas(b, N2, s, q);
      volatilidade[b] = SeisCasas(DesvioPadraoSomas(N2, s, q));
    }
    if (b >= N2 + N3) {
      double s = 0;
      for (int k = b - N3 + 1; k <= b; ++k) s += volatilidade[k];
      mediaVol[b] = s / n3;
    }
    if (b >= 2 * N1) {
      double s = 0;
      for (int k = b - N1 + 1; k <= b; ++k) s += z[k];
      acumulacao[b] = s / n1;
    }
    if (b < inicio) continue;
    const double D = volatilidade[b], E = mediaVol[b], F = fech[b];
    double V = regime[b - 1];
    if (D < E && F > media) V = 1;
    else if (D > E && F < media) V = -1;
    regime[b] = V;
    const double A = acumulacao[b], ant = estado[b - 1];
    double S = ant;
    if (V != 1 && V != -1) S = 0;
    else if (A > 0 && F >= fech[b - 1] && min[b] >= min[b - 1]) S = V == 1 ? 1 : ant;
    else if (A < 0 && F <= fech[b - 1] && min[b] <= min[b - 1]) S = V == -1 ? -1 : ant;
    estado[b] = S;
  }
  return true;
}

}  // namespace qv

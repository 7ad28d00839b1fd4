#include "indicadores/media_volume.h"

#include "indicadores/divisao_exata.h"
#include "indicadores/valores_estudo.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The values the average runs over: the series' own, or each one times a
// factor and divided (correctly rounded) by a divisor, made as the walk
// reads it.
struct ValorProprio {
  const double* x;
  double operator()(size_t i) const { return x[i]; }
};
template <typename Divisao>
struct ValorDividido {
  const double* x;
  double fator, divisor, inverso;
  double operator()(size_t i) const { return Divisao::Divide(fator * x[i], divisor, inverso); }
};

// Bars de..fim (parameters checked by the caller).
template <typename Valor>
void LacoMediaSemeada(Valor valor, int periodo, int de, int fim, std::span<double> saida, int primeiraSaida) {
  const auto em = [&](int i) -> double& { return saida[static_cast<size_t>(i - primeiraSaida)]; };
  double r = 0;
  for (int j = de - periodo + 1; j <= de; ++j) r += valor(static_cast<size_t>(std::max(j, 1)));
  r /= periodo;
  em(de) = r != 0 ? r : kSemValor;

  const double alfa = 2.0 / (periodo + 1);
  if (r != 0) {
    // A step that gives 0 leaves its point out and the line goes on from
    // the last value. On volumes that never happens, so the walk first runs
    // without that test in its chain of steps and only notes whether a step
    // gave 0; a series where one did is walked again below, step by step.
    // The note is the smallest magnitude seen (a NaN never lowers it): an
    // operation of the floating-point unit like the step itself, where a
    // comparison per bar would hand a flag to the integer unit.
    double menor = 1;
    double anterior = r;
    for (int i = de + 1; i <= fim; ++i) {
      const double v = (1 - alfa) * anterior + alfa * valor(static_cast<size_t>(i));
      menor = std::min(menor, std::fabs(v));
      em(i) = v;
      anterior = v;
    }
    if (menor != 0) [[likely]]
      return;
  }
  for (int i = de + 1; i <= fim; ++i) {
    const double v = (1 - alfa) * r + alfa * valor(static_cast<size_t>(i));
    if (r != 0 && v != 0) [[likely]] {
      em(i) = v;
      r = v;
    } else {
      em(i) = kSemValor;
    }
  }
}

[[gnu::target("fma"), gnu::flatten]] void LacoMediaDivididaFma(ValorDividido<DivisaoFma> valor, int periodo, int de,
                                                              int fim, std::span<double> saida, int primeiraSaida) {
  LacoMediaSemeada(valor, periodo, de, fim, saida, primeiraSaida);
}

// The checks both averages share; the last bar to walk, or -1.
int FimDaMediaSemeada(std::span<const double> x, int periodo, int de, int ate, std::span<double> saida,
                      int primeiraSaida) {
  const int n = static_cast<int>(x.size()) - 1;
  if (periodo < 1 || n < 1 || de < 0 || de > n || ate < de || primeiraSaida < 0 || primeiraSaida > de) return -1;
  const int fim = std::min(ate, n);
  if (saida.size() < static_cast<size_t>(fim - primeiraSaida + 1)) return -1;
  return fim;
}

}  // namespace

int InicioMediaMovelSemeada(int periodo, int de) { return periodo >= 1 && de >= 0 ? de : -1; }

bool MediaMovelSemeada(std::span<const double> x, int periodo, int de, int ate, std::span<double> saida) {
  return saida.size() >= x.size() && MediaMovelSemeada(x, periodo, de, ate, saida, 0);
}

bool MediaMovelSemeada(std::span<const double> x, int periodo, int de, int ate, std::span<double> saida,
                       int primeiraSaida) {
  const int fim = FimDaMediaSemeada(x, periodo, de, ate, saida, primeiraSaida);
  if (fim < 0) return false;
  LacoMediaSemeada(ValorProprio{x.data()}, periodo, de, fim, saida, primeiraSaida);
  return true;
}

bool MediaMovelSemeadaDividida(std::span<const double> x, double fator, double divisor, int periodo, int de, int ate,
                               std::span<double> saida, int primeiraSaida) {
  const int fim = FimDaMediaSemeada(x, periodo, de, ate, saida, primeiraSaida);
  if (fim < 0 || !(divisor > 0)) return false;
  const double inverso = 1.0 / divisor;
  if (ProcessadorTemFma())
    LacoMediaDivididaFma({x.data(), fator, divisor, inverso}, periodo, de, fim, saida, primeiraSaida);
  else
    LacoMediaSemeada(ValorDividido<DivisaoComum>{x.data(), fator, divisor, inverso}, periodo, de, fim, saida,
                     primeiraSaida);
  return true;
}

}  // namespace qv

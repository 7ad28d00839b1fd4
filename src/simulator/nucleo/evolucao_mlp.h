#pragma once
// The equity chart's figures: what the window paints in its picture box,
// computed without drawing. The horizontal axis counts the charted trades
// (points 1 to P, point 0 the start), the vertical axis is the accumulated
// result; the scale runs from the highest result down to a fifth of the
// range below the lowest, where the drawdown bars stand.
#include <string>
#include <vector>

#include "simulator/nucleo/modelo_mlp.h"

namespace qv {

struct SegmentoMLP {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  CorMLP cor;
};

// A change of year at a point: a white line at x from the top to the bottom,
// the new year's text at (x + 0.25, bottom) and the previous year's final
// result at (x + 0.25, yValor) with its top there.
struct SeparadorAnoMLP {
  double x = 0;
  int ano = 0;
  double valorAnterior = 0;
  std::string textoValor;
};

struct FigurasEvolucaoMLP {
  int P = 0;                        // charted trades
  double Maximo = 0, Minimo = 0, Total = 0;
  // The user scale; a curve without height gets one unit above and below.
  double esquerda = 0, direita = 1, topo = 0, base = 0;
  std::vector<int> PontoOper;       // trade number (1-based) of point k at [k]; [0] = 0
  std::vector<double> nivel;        // accumulated result at point k; [0] = 0
  std::vector<double> DrawDownPonto;  // drawdown at point k; [0] = 0
  std::vector<SegmentoMLP> curva;   // green above 0, red at or below
  std::vector<SeparadorAnoMLP> anos;
  double MaiorDrawDown = 0;         // the largest fall below the running high, the start level included
  // Least-squares line over the points (x = k, y = the level): y = a + b x.
  double a = 0, b = 0, r2 = 0;
  bool temRegressao = false;        // fewer than two points or a flat curve: no line is fitted
  double R2Evolucao = 0;            // r² rounded to 3 decimals, negative when the total is
  std::string textoMaximo, textoMinimo, textoTotal, textoDrawDown;  // two decimals, regional form
  std::string textoRegressao;       // "Y = a + b . X     R2 = r²"
};

// `acumulado` and `charted` per trade (index 0 to n - 1): the accumulated
// result after the trade and whether the chart shows it (excluded trades
// and trades after the cut date are not shown); `datas`: each trade's entry
// date text.
FigurasEvolucaoMLP DesenhaEvolucaoMLP(const std::vector<double>& acumulado, const std::vector<bool>& mostrada,
                                      const std::vector<std::string>& datas, double Maximo, double Minimo,
                                      double Total);

// The same with each trade's entry year (a run has them already).
FigurasEvolucaoMLP DesenhaEvolucaoMLP(const std::vector<double>& acumulado, const std::vector<bool>& mostrada,
                                      const std::vector<int>& anos, double Maximo, double Minimo, double Total);

// The readout under the pointer at (X, Y) in the chart's units: the value,
// then "Total = ", "DrawDown = ", the weekday and the date of the trade at
// the nearest point, CR LF between lines, numbers with `decimais` decimals.
// Empty over no point.
std::string LeituraEvolucaoMLP(const FigurasEvolucaoMLP& f, const std::vector<std::string>& datas, double X,
                               double Y, int decimais);

}  // namespace qv

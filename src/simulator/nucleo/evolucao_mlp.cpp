/*
 * Turns a run's accumulated results into the numbers and texts of its equity chart, and reads them
 * back under the pointer. The overload that takes date texts reduces them to years and hands over
 * to the other, which walks the trades once and fills curve, year changes, drawdowns and
 * regression sums together. LeituraEvolucaoMLP needs the figures from that walk: PontoOper, nivel
 * and DrawDownPonto share one index, the chart point, and PontoOper leads from it back to the
 * trade's date.
 */
#include "simulator/nucleo/evolucao_mlp.h"

#include <cmath>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "simulator/nucleo/textos_mlp.h"

namespace qv {

FigurasEvolucaoMLP DesenhaEvolucaoMLP(const std::vector<double>& acumulado, const std::vector<bool>& mostrada,
                                      const std::vector<std::string>& datas, double Maximo, double Minimo,
                                      double Total) {
  std::vector<int> anos(acumulado.size(), 0);
  for (size_t i = 0; i < anos.size() && i < datas.size(); ++i)
    anos[i] = static_cast<int>(LeInteiro(DataHoraParaAMDHM(datas[i]).substr(0, 4)).value_or(0));
  return DesenhaEvolucaoMLP(acumulado, mostrada, anos, Maximo, Minimo, Total);
}

FigurasEvolucaoMLP DesenhaEvolucaoMLP(const std::vector<double>& acumulado, const std::vector<bool>& mostrada,
                                      const std::vector<int>& anos, double Maximo, double Minimo, double Total) {
  FigurasEvolucaoMLP f;
  f.Maximo = Maximo;
  f.Minimo = Minimo;
  f.Total = Total;
  const size_t n = acumulado.size();
  for (size_t i = 0; i < n; ++i) f.P += i < mostrada.size() && mostrada[i];
  const double R = Maximo - Minimo;
  f.esquerda = 0;
  f.direita = f.P + 1;
  f.topo = Maximo;
  // With a maximum of 100 and a minimum of -50, R is 150 and the base -80.
  f.base = Minimo - 0.2 * R;
  // A curve without height (every result 0) still gets a scale: one unit
  // above and below its level.
  if (!(R > 0)) {
    f.topo = Maximo + 1;
    f.base = Minimo - 1;
  }
  const auto pontos = static_cast<size_t>(f.P);
  f.PontoOper.reserve(pontos + 1);
  f.nivel.reserve(pontos + 1);
  f.DrawDownPonto.reserve(pontos + 1);
  f.curva.reserve(pontos);
  // Point 0 exists before the loop, so nivel.back() has a value for the first segment and size()
  // gives the next point's number.
  f.PontoOper.assign(1, 0);
  f.nivel.assign(1, 0);
  f.DrawDownPonto.assign(1, 0);
  double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
  // The running high starts at the starting level, so a loss at the very
  // start counts as a drawdown.
  double pico = 0;
  int anoAnterior = 0;
  for (size_t i = 0; i < n; ++i) {
    const double y = acumulado[i];
    double dd = 0;
    if (y > pico) pico = y;
    else dd = pico - y;
    if (dd > f.MaiorDrawDown) f.MaiorDrawDown = dd;
    const int ano = i < anos.size() ? anos[i] : 0;
    if (anoAnterior == 0) anoAnterior = ano;
    // Hidden trades stop here, after they have moved the running high and the largest drawdown;
    // they get no point and stay out of the fit.
    if (!(i < mostrada.size() && mostrada[i])) continue;
    const double k = static_cast<double>(f.PontoOper.size());
    const double yAnterior = f.nivel.back();
    f.curva.push_back({k - 1, yAnterior, k, y, y > 0 ? CorMLP{0, 255, 0} : CorMLP{255, 0, 0}});
    if (ano != anoAnterior) {
      // The level comes from the trade just before in the run, even a hidden one, while x is the
      // last charted point.
      const double anterior = i > 0 ? acumulado[i - 1] : 0;
      f.anos.push_back({k - 1, ano, anterior, Formatado(anterior, 2)});
    }
    anoAnterior = ano;
    f.PontoOper.push_back(static_cast<int>(i) + 1);
    f.nivel.push_back(y);
    f.DrawDownPonto.push_back(dd);
    sx += k;
    sy += y;
    sxx += k * k;
    syy += y * y;
    sxy += k * y;
  }
  const double m = f.P;
  const double den = m * sxx - sx * sx;
  if (m >= 2 && den != 0) {
    // Levels 1 and 3 at points 1 and 2 give den = 2 * 5 - 9 = 1, b = 2 * 7 - 4 * 3 = 2 and a = (4
    // - 3 * 2) / 2 = -1; point 0 is not in the sums.
    f.b = (m * sxy - sy * sx) / den;
    f.a = (sy - sx * f.b) / m;
    const double vy = syy - sy * sy / m;
    // A flat curve has no fit: its spread is only the sums' rounding noise.
    if (std::fabs(vy) > 1e-12 * std::fabs(syy) && vy > 0) {
      f.r2 = (sxx - sx * sx / m) * f.b * f.b / vy;
      f.temRegressao = true;
    } else {
      f.b = 0;
      f.a = 0;
    }
  }
  f.R2Evolucao = ArredondaMLP(f.r2, 3);
  if (Total < 0) f.R2Evolucao = -f.R2Evolucao;
  f.textoMaximo = Formatado(Maximo, 2);
  f.textoMinimo = Formatado(Minimo, 2);
  f.textoTotal = Formatado(Total, 2);
  f.textoDrawDown = Formatado(-f.MaiorDrawDown, 2);
  f.textoRegressao = "Y = " + TextoNumero(ArredondaMLP(f.a, 1)) + " + " + TextoNumero(ArredondaMLP(f.b, 1)) +
                     " . X     R2 = " + TextoNumero(ArredondaMLP(f.r2, 3));
  return f;
}

std::string LeituraEvolucaoMLP(const FigurasEvolucaoMLP& f, const std::vector<std::string>& datas, double X,
                               double Y, int decimais) {
  const double kr = ArredondaMLP(X, 0);
  // NaN and out-of-range positions are turned away while still a double, before the cast to an
  // index.
  if (!(kr >= 1) || kr >= static_cast<double>(f.PontoOper.size())) return {};
  const auto k = static_cast<size_t>(kr);
  const int t = f.PontoOper[k];
  double valor = Y;
  if (!(Y > f.Minimo)) {
    // At or below the minimum the pointer reads the drawdown scale: with fundo at -80 and a
    // largest drawdown of 40, Y = -60 gives -30.
    const double fundo = f.Minimo - 0.2 * (f.Maximo - f.Minimo);
    valor = fundo != 0 ? -(Y * f.MaiorDrawDown) / fundo : 0;
  }
  const std::string data = t >= 1 && static_cast<size_t>(t) <= datas.size() ? datas[static_cast<size_t>(t) - 1] : "";
  std::string dia;
  if (const auto amd = DataParaAMD(data)) {
    // Weekday 0 is written as 7; an unreadable date leaves the number out.
    if (const auto w = DiaSemanaAMD(*amd)) dia = std::to_string(*w == 0 ? 7 : *w);
  }
  return FormataNumero(valor, decimais, true) + "\r\n\r\nTotal = " + FormataNumero(f.nivel[k], decimais, true) +
         "\r\nDrawDown = " + FormataNumero(-f.DrawDownPonto[k], decimais, true) + "\r\n" + dia + "ª - " + data;
}

}  // namespace qv

#include "strategy/execucao/stops_saida.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

double Centesimo(double v) { return std::nearbyint(v * 100) / 100; }

}  // namespace

SaidaDoStop AvaliaStopsSaida(const RegrasStop& r, const TradeDoStop& t, const BarraDoStop& b) {
  SaidaDoStop s;
  if (!r.booStop) return s;
  if (r.StopBarras && t.barrasDesdeEntrada == r.StopBarrasN) {
    s.resultado = ResultadoStop::BarrasOuAnterior;
    s.preco = Centesimo(b.abert);
    return s;
  }
  const bool vendido = t.vendido;
  const double maxima = Centesimo(b.maxima), minima = Centesimo(b.minima);
  // Against the trade: the range reaches the level on the losing side; in
  // its favour: on the winning side. A bar that opens beyond fills at its
  // open.
  auto contra = [&](double nivel, double& saida) {
    const double n2 = Centesimo(nivel);
    if (!std::isfinite(n2)) return false;
    if (!vendido ? n2 < minima : n2 > maxima) return false;
    saida = Centesimo(!vendido ? std::min(nivel, b.abert) : std::max(nivel, b.abert));
    return true;
  };
  auto aFavor = [&](double nivel, double& saida) {
    const double n2 = Centesimo(nivel);
    if (!std::isfinite(n2)) return false;
    if (!vendido ? n2 > maxima : n2 < minima) return false;
    saida = Centesimo(!vendido ? std::max(nivel, b.abert) : std::min(nivel, b.abert));
    return true;
  };
  const double lado = vendido ? -1 : 1;  // +1 bought: a gain lies above the entry
  const bool pr = r.booStopPR;
  auto nivel = [&](double base, double distancia, double sentido) {
    return pr ? base + sentido * distancia : base * (1 + sentido * distancia / 100);
  };
  const double E = t.entrada;

  if (t.temDia) {
    const double X = t.resultadoDia;
    // The exit price at which the day, this trade included, ends even.
    const double base = vendido ? E + X : E - X;
    auto percentual = [&](double& v) {
      if (base == 0) return false;
      v = 100 * X / base;
      return true;
    };
    auto diario = [&](bool perda) {
      double pct = 0;
      if (!pr && !percentual(pct)) return false;
      const double medida = pr ? X : pct;
      const double pula = perda ? medida - r.StopDiario1 : r.StopDiario0 - medida;
      if (perda ? (r.booStopL && pula > r.Stop1) : (r.booStopG && pula > r.Stop0)) return false;
      double saida = 0;
      const bool dispara = perda ? contra(nivel(base, r.StopDiario1, -lado), saida)
                                 : aFavor(nivel(base, r.StopDiario0, lado), saida);
      if (!dispara) return false;
      s = {perda ? ResultadoStop::Perda : ResultadoStop::Ganho, saida, true};
      return true;
    };
    if (r.booStopDiarioL && diario(true)) return s;
    if (r.booStopDiarioG && diario(false)) return s;
  }

  double saida = 0;
  if (r.opStop == 0) {
    bool ganhoNaAbertura = false;
    if (r.booStopG) {
      const double alvo = nivel(E, r.Stop0, lado);
      if (aFavor(alvo, saida)) {
        s = {ResultadoStop::Ganho, saida, false};
        const double a2 = Centesimo(b.abert), alvo2 = Centesimo(alvo);
        ganhoNaAbertura = !vendido ? a2 > alvo2 : a2 < alvo2;
      }
    }
    // Both reached within the bar: which came first is unknown, and the
    // loss is taken. A bar that opened beyond the target was out at its
    // first price, before any later move could reach the loss.
    if (r.booStopL && !ganhoNaAbertura && contra(nivel(E, r.Stop1, -lado), saida))
      s = {ResultadoStop::Perda, saida, false};
  } else if (r.opStop == 1 && b.temAnterior) {
    const double anterior = vendido ? b.maxAnterior : b.minAnterior;
    if (contra(nivel(anterior, r.Stop2, -lado), saida)) s = {ResultadoStop::BarrasOuAnterior, saida, false};
  }
  return s;
}

}  // namespace qv

/*
 * Converts prices to pane heights and back in two steps: price to scale value, linear or
 * logarithmic, then scale value to y. The logarithmic side rests on LogComFator and ExpComFator,
 * whose missing results their callers here turn into 0. The tick functions at the end stand apart
 * and move futures prices onto their contract's step.
 */
#include "chart/escala/escala_preco.h"

#include "platform/numeros.h"

#include <cctype>
#include <cmath>
#include <string>

namespace qv {

EscalaPreco EscalaDaVisao(const VisaoGrafico& visao, bool log, int32_t chkLogTag) {
  return EscalaPreco{.Minimo = visao.Minimo, .Maximo = visao.Maximo, .Fator = visao.Fator,
                     .log = log, .chkLogTag = chkLogTag};
}

double FatorEscala(double maximo, double minimo) {
  const double span = maximo - minimo;
  // Written as a negation so that a NaN span also lands here; span <= 0 would let it through. A
  // range from 30 to 50 gives 100 / 20 = 5.
  if (!(span > 0) || std::isinf(span)) return 100;
  return 100 / span;
}

double ArredondaCasas(double x, int casas) {
  if (!std::isfinite(x) || casas < 0 || casas > 15) return x;
  const double escala = std::pow(10.0, casas);
  const double ampliado = x * escala;
  // From 2^52 up a double holds no fraction: the decimals asked for are
  // beyond its precision already.
  if (!std::isfinite(ampliado) || std::fabs(ampliado) >= 4503599627370496.0) return x;
  // nearbyint follows the current rounding mode, by default halves to even: 0.125 at 2 decimals
  // becomes 12.5, then 12, then 0.12.
  return std::nearbyint(ampliado) / escala;
}

std::optional<double> LogComFator(double valor, double multiplicador) {
  const double p = valor * multiplicador;
  if (!(p > 0) || std::isinf(p)) return std::nullopt;
  return ArredondaCasas(std::log(p), 14);
}

std::optional<double> ExpComFator(double valor, double multiplicador) {
  if (multiplicador == 0 || std::isnan(multiplicador)) return std::nullopt;
  const double e = std::exp(valor);
  if (!std::isfinite(e)) return std::nullopt;
  const double r = e / multiplicador;
  if (!std::isfinite(r)) return std::nullopt;
  return ArredondaCasas(r, 2);
}

double LogEscala(double valor, int32_t chkLogTag) { return LogComFator(valor, chkLogTag).value_or(0); }

double ExpEscala(double valor, int32_t chkLogTag) { return ExpComFator(valor, chkLogTag).value_or(0); }

double PrecoParaEscala(double preco, const EscalaPreco& escala) {
  return escala.log ? LogEscala(preco, escala.chkLogTag) : preco;
}

double EscalaParaPreco(double valor, const EscalaPreco& escala) {
  return escala.log ? ExpEscala(valor, escala.chkLogTag) : valor;
}

double PrecoParaYEm(double minimo, double fator, double preco, const EscalaPreco& escala) {
  return YDaEscala(PrecoParaEscala(preco, escala), minimo, fator, preco);
}

double InterpolaY(double y1, double y2, double t, const EscalaPreco& escala) {
  if (escala.Fator == 0 || !std::isfinite(escala.Fator)) return y1 + t * (y2 - y1);
  // Undoes the y formula to get both prices, interpolates between them and converts back. On a log
  // scale with multiplier 1, halfway between 10 and 40 is 25, while the pane's midpoint stands for
  // 20. PrecoParaY keeps this result at 10 or above; the early return has no such floor.
  const double p1 = EscalaParaPreco(escala.Minimo + (y1 - 10) / escala.Fator, escala);
  const double p2 = EscalaParaPreco(escala.Minimo + (y2 - 10) / escala.Fator, escala);
  return PrecoParaY(p1 + t * (p2 - p1), escala);
}

double PrecoParaYEscala(double valor, bool valorLog, bool escalaLog, double topo, double base,
                        double multiplicador) {
  double v = valor;
  if (escalaLog && !valorLog) {
    v = LogComFator(valor, multiplicador).value_or(0);
  } else if (!escalaLog && valorLog) {
    v = ExpComFator(valor, multiplicador).value_or(0);
  }
  // A flat scale (topo = base) would divide by zero: it is placed with the
  // factor the price pane uses for a flat range.
  const double span = topo - base;
  const double fator = span == 0 ? 100 : 100 / span;
  const double r = 10 + fator * (v - base);
  return std::isfinite(r) ? r : 0;
}

std::optional<double> LeValorEscala(std::string_view texto) {
  if (texto.empty()) return 0.0;
  return LeNumero(texto);
}

std::optional<double> ArredondaTickFuturo(double preco, std::string_view simbolo) {
  const bool indice = simbolo.starts_with("IND") || simbolo.starts_with("WIN");
  const bool dolar = simbolo.starts_with("DOL") || simbolo.starts_with("WDO");
  if (!indice && !dolar) return std::nullopt;
  if (!std::isfinite(preco)) return 0.0;
  if (indice) return std::round(preco / 5) * 5;
  // Counts half-point steps: 5432.3 gives 10864.6, rounded to 10865, which is 5432.5.
  return std::round(preco * 10 / 5) * 0.5;
}

double ArredondaTick(double preco, std::string_view simbolo) {
  if (simbolo.size() != 6) return preco;
  std::string maiusculo(simbolo.substr(0, 3));
  // The cast matters because toupper is undefined for negative char values, which accented bytes
  // can be.
  for (char& c : maiusculo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ArredondaTickFuturo(preco, maiusculo).value_or(preco);
}

}  // namespace qv

#pragma once
// What the option calculator shows, as plain computation: the next standard
// expiry (the third Monday of a month), the business days to an expiry
// (weekdays; holidays count as business days), the model-to-market
// difference label and the Greeks' text block.
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

struct Data {
  int ano = 0, mes = 0, dia = 0;
  bool operator==(const Data&) const = default;
};

int64_t DiasDe(const Data& d);
Data DataDe(int64_t dias);

// The third Monday of the month of `hoje` when it is after `hoje`,
// otherwise that of the next month (on a third Monday itself, the next
// month's).
Data ProximoVencimento(const Data& hoje);

// Weekdays from `inicio`, itself included, up to `vencimento`, not
// included; 0 when the expiry is on or before the start.
int ContaDiasUteis(const Data& inicio, const Data& vencimento);

// x rounded to `casas` decimals, halves to even, the scaled value taken at
// 15 significant digits (the Greeks as the calculator shows them).
double ArredondaGrega(double x, int casas);

// The difference label: (model - market) * 100 / market with 2 decimals and
// " %", green above, blue equal, red below. No value when the market price
// is zero or either is missing.
struct DiferencaModelo {
  std::string texto;
  uint32_t cor = 0;  // 0xRRGGBB
};
std::optional<DiferencaModelo> DiferencaDoModelo(std::optional<double> modelo, std::optional<double> mercado);

// The five Greeks' block: "Gregas:", two line breaks, then one line each
// ("Delta: ", "Gama:  ", "Vega:  ", "Theta: ", "Rho:   "), the value
// right-aligned to four whole digits with blanks. Values are scaled and
// rounded as shown (delta and gamma x 100 with "%", vega and theta x 0.01,
// rho x 0.001); a Greek without value shows 0. Lines end with CR LF.
struct Gregas {
  std::optional<double> delta, gama, vega, theta, rho;
};
std::string TextoGregas(const Gregas& g);

// One line's value text, as TextoGregas writes it after the label: the
// blanks, then the rounded number without trailing zeros.
std::string ValorGrega(double valorArredondado);

}  // namespace qv

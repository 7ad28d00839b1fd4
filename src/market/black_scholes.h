#pragma once
// Option prices by the Black-Scholes formulas with a continuous dividend
// yield q, the five Greeks and the implied volatility of a market price.
// Plain computation: the calculator window reads its boxes into numbers and
// calls these.
//
// Units: prices in currency units; sigma, r and q as fractions per year
// (0.35 for 35 %); T in years. Values are returned unscaled.
//
// N(z) is the cumulative standard normal rounded to 9 decimals (what the
// old normal table gave), exactly 1 above 6.11, 0 below -6.11 and 0.5 at 0.
//
// With sigma·√T not positive (T <= 0 or sigma <= 0) an option is worth its
// limit, max(S·e^(-qT) - K·e^(-rT), 0) for a call and max(K·e^(-rT) -
// S·e^(-qT), 0) for a put, and the Greeks have no value. Where ln(S / K)
// cannot be formed (K = 0, S / K not positive) d1 counts as 0 and d2 as
// -sigma·√T, and every formula is worked from them (S 100, K 0: a call of
// 50, delta 0.5); a formula that divides by 0 has no value. Inputs that are
// no finite number have no value.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class TipoOpcao { Call, Put };

// Exactly "call" is a call; any other text (also "Call" or "") a put.
TipoOpcao TipoDoTexto(std::string_view tipo);

struct EntradaOpcao {
  double S = 0, K = 0, sigma = 0, r = 0, T = 0, q = 0;
  TipoOpcao tipo = TipoOpcao::Call;
};

// n(x) with pi as 3.14159265358979.
double DensidadeNormal(double x);
// N(z) as above.
double DistNormal(double z);

// The price and the five Greeks of one option at once (what the calculator
// shows), each shared term computed once.
struct AvaliacaoOpcao {
  std::optional<double> preco, delta, gama, theta, vega, rho;
};
AvaliacaoOpcao AvaliaOpcao(const EntradaOpcao& e);

// The price alone: the implied-volatility search calls it at every trial.
std::optional<double> PrecoBlackScholes(const EntradaOpcao& e);
std::optional<double> DeltaBS(const EntradaOpcao& e);
std::optional<double> GamaBS(const EntradaOpcao& e);
std::optional<double> ThetaBS(const EntradaOpcao& e);  // per year of elapsed time
std::optional<double> VegaBS(const EntradaOpcao& e);   // per unit of sigma
std::optional<double> RhoBS(const EntradaOpcao& e);    // per unit of r

// The option's value as sigma tends to 0 (or at expiry): the lower bound of
// every price the model gives.
std::optional<double> LimitePreco(const EntradaOpcao& e);

// The message of a market price the search cannot reproduce.
inline constexpr std::string_view kMsgMaximoIteracoes = "Número Máximo de Iteracões Atingido";

// A volatility, the message (`mensagem` true), or neither (the price is no
// number, or the inputs have no price).
struct VolatilidadeResultado {
  std::optional<double> valor;
  bool mensagem = false;
};

// Bisection on sigma between 0 and 2 to within 10^-5 currency units, at
// most 100 halvings, the first trial 1. `e.sigma` is not read. A price
// below the limit, above the bound of its kind (S·e^(-qT) for a call,
// K·e^(-rT) for a put) or above the price at sigma = 2 gives the message at
// once, as does a search that runs out of halvings.
VolatilidadeResultado VolatilidadeImplicita(std::optional<double> preco, EntradaOpcao e);

}  // namespace qv

#include "market/black_scholes.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kLimiteTabela = 6.11;

bool Finito(const EntradaOpcao& e) {
  return std::isfinite(e.S) && std::isfinite(e.K) && std::isfinite(e.sigma) && std::isfinite(e.r) &&
         std::isfinite(e.T) && std::isfinite(e.q);
}

// A price and a strike the model's logarithm takes.
bool Positivos(const EntradaOpcao& e) { return e.S > 0 && e.K > 0; }

// d1 and d2, or nothing when sigma·√T is not positive.
struct Ds {
  double d1, d2, raizT;
};
std::optional<Ds> FormaDs(const EntradaOpcao& e) {
  if (!Finito(e) || e.T <= 0 || e.sigma <= 0) return std::nullopt;
  const double raizT = std::sqrt(e.T);
  const double sr = e.sigma * raizT;
  // Without the logarithm (a strike of 0, a price or strike that leaves
  // S / K not positive) or when it overflows, d1 counts as 0, and d2 is
  // then -sigma·√T: a strike of 0 prices a call at half the price.
  double d1 = 0;
  if (e.K != 0 && e.S / e.K > 0) {
    const double d = (std::log(e.S / e.K) + (e.r - e.q + e.sigma * e.sigma / 2) * e.T) / sr;
    if (std::isfinite(d)) d1 = d;
  }
  return Ds{d1, d1 - sr, raizT};
}

std::optional<double> SeFinito(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

}  // namespace

TipoOpcao TipoDoTexto(std::string_view tipo) { return tipo == "call" ? TipoOpcao::Call : TipoOpcao::Put; }

double DensidadeNormal(double x) { return std::exp(-x * x / 2) / std::sqrt(2 * kPi); }

double DistNormal(double z) {
  if (std::isnan(z)) return 0;
  if (z > kLimiteTabela) return 1;
  if (z < -kLimiteTabela) return 0;
  if (z == 0) return 0.5;
  // The rounding to 9 decimals goes half to even under the default
  // rounding mode.
  return std::nearbyint(0.5 * std::erfc(-z / std::sqrt(2.0)) * 1e9) / 1e9;
}

std::optional<double> LimitePreco(const EntradaOpcao& e) {
  if (!Finito(e)) return std::nullopt;
  const double s = e.S * std::exp(-e.q * e.T), k = e.K * std::exp(-e.r * e.T);
  return SeFinito(std::max(e.tipo == TipoOpcao::Call ? s - k : k - s, 0.0));
}

AvaliacaoOpcao AvaliaOpcao(const EntradaOpcao& e) {
  AvaliacaoOpcao a;
  const auto d = FormaDs(e);
  if (!d) {
    a.preco = LimitePreco(e);
    return a;
  }
  // Each exponential, logarithm and N(.) once for the price and all five
  // Greeks.
  const double eq = std::exp(-e.q * e.T), er = std::exp(-e.r * e.T);
  const double s = e.S * eq, k = e.K * er;
  const double n1 = DensidadeNormal(d->d1);
  const bool call = e.tipo == TipoOpcao::Call;
  const double Nd1 = DistNormal(call ? d->d1 : -d->d1), Nd2 = DistNormal(call ? d->d2 : -d->d2);
  const double decaimento = -e.S * n1 * e.sigma * eq / (2 * d->raizT);
  if (call) {
    a.preco = SeFinito(s * Nd1 - k * Nd2);
    a.delta = SeFinito(eq * Nd1);
    a.theta = SeFinito(decaimento + e.q * s * Nd1 - e.r * k * Nd2);
    a.rho = SeFinito(e.T * k * Nd2);
  } else {
    // Nd1 and Nd2 are N(-d1) and N(-d2) here; N(d1) - 1 is -N(-d1) but
    // for the rounding of the table.
    a.preco = SeFinito(k * Nd2 - s * Nd1);
    a.delta = SeFinito(eq * (DistNormal(d->d1) - 1));
    a.theta = SeFinito(decaimento - e.q * s * Nd1 + e.r * k * Nd2);
    a.rho = SeFinito(-e.T * k * Nd2);
  }
  a.gama = SeFinito(eq * n1 / (e.S * e.sigma * d->raizT));
  a.vega = SeFinito(s * n1 * d->raizT);
  return a;
}

std::optional<double> PrecoBlackScholes(const EntradaOpcao& e) {
  const auto d = FormaDs(e);
  if (!d) return LimitePreco(e);
  const double s = e.S * std::exp(-e.q * e.T), k = e.K * std::exp(-e.r * e.T);
  if (e.tipo == TipoOpcao::Call) return SeFinito(s * DistNormal(d->d1) - k * DistNormal(d->d2));
  return SeFinito(k * DistNormal(-d->d2) - s * DistNormal(-d->d1));
}

std::optional<double> DeltaBS(const EntradaOpcao& e) { return AvaliaOpcao(e).delta; }
std::optional<double> GamaBS(const EntradaOpcao& e) { return AvaliaOpcao(e).gama; }
std::optional<double> ThetaBS(const EntradaOpcao& e) { return AvaliaOpcao(e).theta; }
std::optional<double> VegaBS(const EntradaOpcao& e) { return AvaliaOpcao(e).vega; }
std::optional<double> RhoBS(const EntradaOpcao& e) { return AvaliaOpcao(e).rho; }

VolatilidadeResultado VolatilidadeImplicita(std::optional<double> preco, EntradaOpcao e) {
  if (!preco || !std::isfinite(*preco)) return {};
  const double P = *preco;
  const auto limite = LimitePreco(e);
  if (!limite) return {};
  const double teto = e.tipo == TipoOpcao::Call ? e.S * std::exp(-e.q * e.T) : e.K * std::exp(-e.r * e.T);
  auto precoEm = [&e](double sigma) {
    e.sigma = sigma;
    return PrecoBlackScholes(e).value_or(0);
  };
  constexpr double kTolerancia = 1e-5;
  // Prices the model cannot reach: the search would only run out of halvings.
  // The bounds hold where the price rises with sigma from its limit, that
  // is with a positive price and strike; otherwise the search itself says.
  if (Positivos(e) &&
      (P < *limite - kTolerancia || P > teto + kTolerancia || P > precoEm(2) + kTolerancia))
    return {{}, true};
  double baixo = 0, alto = 2;
  double sigma = (baixo + alto) / 2;
  double diff = P - precoEm(sigma);
  int contador = 1;
  while (contador <= 100 && std::fabs(diff) > kTolerancia) {
    if (diff > 0)
      baixo = sigma;
    else
      alto = sigma;
    sigma = (baixo + alto) / 2;
    diff = P - precoEm(sigma);
    ++contador;
  }
  if (contador > 100) return {{}, true};
  return {sigma, false};
}

}  // namespace qv

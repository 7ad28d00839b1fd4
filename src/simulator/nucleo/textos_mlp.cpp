#include "simulator/nucleo/textos_mlp.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "strategy/backtest/backtest.h"

namespace qv {

double ArredondaMLP(double x, int casas) { return ArredondaPar(x, casas); }

namespace {

constexpr double kPotencias[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
constexpr long long kPotenciasInteiras[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// x in whole units of 10^-casas, halves to the even neighbour, as the
// rounding of ArredondaPar does it; false when the number route does not
// apply (more decimals, or too large to keep every digit: the general
// routes take those).
bool Unidades(double x, int casas, long long& m) {
  if (casas < 0 || casas > 6) return false;
  const double u = std::nearbyint(x * kPotencias[casas]);
  if (!(std::fabs(u) < 1e12)) return false;
  m = static_cast<long long>(u);
  return true;
}

// The text of m units of 10^-casas, |m| below 10^12: sign, grouped whole
// part, "," and the decimals, into t (32 characters); its length.
size_t EscreveUnidades(char* t, long long m, int casas) {
  char d[20];
  const auto n = static_cast<size_t>(std::to_chars(d, d + sizeof d, m < 0 ? -m : m).ptr - d);
  const auto c = static_cast<size_t>(casas);
  const size_t total = n > c ? n : c + 1, zeros = total - n, inteiros = total - c;
  size_t k = 0;
  if (m < 0) t[k++] = '-';
  for (size_t i = 0; i < total; ++i) {
    if (i == inteiros) t[k++] = ',';
    else if (i > 0 && i < inteiros && (inteiros - i) % 3 == 0) t[k++] = '.';
    t[k++] = i < zeros ? '0' : d[i - zeros];
  }
  return k;
}

// Counts round to whole numbers: their digits as they stand, into t (24
// characters); 0 when x does not round to a whole number within reach.
size_t EscreveInteiro(char* t, double x, int casas) {
  long long m = 0;
  if (!Unidades(x, casas, m) || m % kPotenciasInteiras[casas] != 0) return 0;
  return static_cast<size_t>(std::to_chars(t, t + 24, m / kPotenciasInteiras[casas]).ptr - t);
}

}  // namespace

// A table writes thousands of cells a run: a value within 10^12 units of
// its last decimal goes from its rounded whole number of units straight to
// its digits, the same digits as rounding to the decimals and formatting
// the rounded value.
std::string Formatado(double x, int casas) {
  if (!std::isfinite(x)) return {};
  long long m = 0;
  if (!Unidades(x, casas, m)) return FormataNumero(ArredondaPar(x, casas), casas, true);
  char t[32];
  return std::string(t, EscreveUnidades(t, m, casas));
}

std::string Arredondado(double x, int casas) {
  if (!std::isfinite(x)) return {};
  char t[24];
  if (const size_t k = EscreveInteiro(t, x, casas)) return std::string(t, k);
  return TextoNumero(ArredondaPar(x, casas));
}

void AcrescentaFormatado(std::vector<std::string>& celulas, double x, int casas) {
  long long m = 0;
  char t[32];
  if (std::isfinite(x) && Unidades(x, casas, m)) celulas.emplace_back(t, EscreveUnidades(t, m, casas));
  else celulas.push_back(Formatado(x, casas));
}

void AcrescentaArredondado(std::vector<std::string>& celulas, double x, int casas) {
  char t[24];
  const size_t k = std::isfinite(x) ? EscreveInteiro(t, x, casas) : 0;
  if (k > 0) celulas.emplace_back(t, k);
  else celulas.push_back(Arredondado(x, casas));
}

std::string Digitos(long long n, int largura) {
  // The usual key: the last `largura` digits of a number of 0 or more.
  if (n >= 0 && largura > 0 && largura <= 19) {
    char d[19];
    for (int i = largura; i-- > 0; n /= 10) d[i] = static_cast<char>('0' + n % 10);
    return std::string(d, static_cast<size_t>(largura));
  }
  std::string t = std::to_string(n);
  const auto w = static_cast<size_t>(largura);
  if (t.size() < w) t.insert(0, w - t.size(), '0');
  return t.substr(t.size() - w);
}

std::string TextoSerieMLP(const std::string& s) {
  const std::string raiz = s.substr(0, 3);
  const bool futuro = raiz == "WIN" || raiz == "IND" || raiz == "DOL" || raiz == "WDO";
  if (!futuro || s.size() < 3) return s;
  const size_t n = s.size();
  return s.substr(n - 2) + "." + s.substr(n - 3, 1) + "." + raiz;
}

double DesvioMLP(double qtd, double soma, double quadrados) {
  const double r = ArredondaPar(qtd, 0);
  if (!(r >= -32768 && r <= 32767)) return 0;
  const int n = static_cast<int>(r);
  const double dentro = n * quadrados - soma * soma;
  if (std::fabs(dentro) <= 1e-12 * std::fabs(n * quadrados)) return 0;
  return DesvioPadrao(n, soma, quadrados);
}

int Posicao(std::string_view palheiro, std::string_view agulha) {
  const size_t p = palheiro.find(agulha);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

}  // namespace qv

#include "simulator/nucleo/textos_mlp.h"

#include <cmath>
#include <cstdint>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "strategy/backtest/backtest.h"

namespace qv {

double ArredondaMLP(double x, int casas) { return ArredondaPar(x, casas); }

std::string Formatado(double x, int casas) {
  if (!std::isfinite(x)) return {};
  return FormataNumero(ArredondaPar(x, casas), casas, true);
}

std::string Arredondado(double x, int casas) {
  if (!std::isfinite(x)) return {};
  return TextoNumero(ArredondaPar(x, casas));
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

#include "strategy/execucao/registro_sinal.h"

#include <cmath>
#include <cstdint>

namespace qv {

std::string TextoRegistroSinal(bool venda, std::string_view dataBarra, bool saidaStop, double preco) {
  std::string t = venda ? "Venda-" : "Compra-";
  t += dataBarra;
  t += saidaStop ? "-True-" : "-False-";
  // The two-decimal price without its separators: 0.50 gives 050.
  const double centavos = std::nearbyint(preco * 100);
  if (!std::isfinite(centavos) || std::fabs(centavos) > 1e17) return t + "0";
  const auto c = static_cast<long long>(centavos);
  std::string digitos = std::to_string(c < 0 ? -c : c);
  while (digitos.size() < 3) digitos.insert(digitos.begin(), '0');
  if (c < 0) t += '-';
  return t + digitos;
}

LeituraRegistroSinal LePrecoRegistro(std::string_view r) {
  LeituraRegistroSinal l;
  size_t p = 0;
  for (int k = 0; k < 3; ++k) {
    const size_t traco = r.find('-', p);
    if (traco == std::string_view::npos) {
      l.erro = r.size();
      return l;
    }
    p = traco + 1;
  }
  bool negativo = false;
  if (p < r.size() && r[p] == '-') negativo = true, ++p;
  if (p >= r.size()) {
    l.erro = r.size();
    return l;
  }
  int64_t v = 0;
  for (size_t k = p; k < r.size(); ++k) {
    const char c = r[k];
    // Fifteen digits are kept exactly by a double; more are no price.
    if (c < '0' || c > '9' || k - p >= 15) {
      l.erro = k;
      return l;
    }
    v = v * 10 + (c - '0');
  }
  l.ok = true;
  l.preco = static_cast<double>(negativo ? -v : v) / 100;
  l.erro = r.size();
  return l;
}

}  // namespace qv

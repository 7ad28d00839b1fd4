#include "strategy/execucao/registro_sinal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv {

std::string TextoRegistroSinal(bool venda, std::string_view dataBarra, bool saidaStop, double preco) {
  std::string t;
  TextoRegistroSinalEm(t, venda, dataBarra, saidaStop, preco);
  return t;
}

void TextoRegistroSinalEm(std::string& t, bool venda, std::string_view dataBarra, bool saidaStop, double preco) {
  // Made at every executed signal of every job of a run: built in one
  // string, its room taken once.
  const std::string_view lado = venda ? "Venda-" : "Compra-";
  const std::string_view stop = saidaStop ? "-True-" : "-False-";
  t.clear();
  t.reserve(lado.size() + dataBarra.size() + stop.size() + 21);
  t += lado;
  t += dataBarra;
  t += stop;
  // The two-decimal price without its separators: 0.50 gives 050.
  const double centavos = std::nearbyint(preco * 100);
  if (!std::isfinite(centavos) || std::fabs(centavos) > 1e17) {
    t += '0';
    return;
  }
  const auto c = static_cast<long long>(centavos);
  if (c < 0) t += '-';
  char digitos[24];
  unsigned long long v = c < 0 ? 0ULL - static_cast<unsigned long long>(c) : static_cast<unsigned long long>(c);
  int k = sizeof digitos;
  do {
    digitos[--k] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (sizeof digitos - static_cast<size_t>(k) < 3) digitos[--k] = '0';
  t.append(digitos + k, sizeof digitos - static_cast<size_t>(k));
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

LeituraRegistroSinal LeituraDoRegistroSinal(bool venda, std::string_view dataBarra, bool saidaStop, double preco) {
  // The record's third "-" is the one before its price when the date holds
  // none; a price of up to fifteen digits then reads back as its
  // hundredths. Anything else is read from the text itself.
  const double centavos = std::nearbyint(preco * 100);
  if (dataBarra.find('-') == std::string_view::npos && std::isfinite(centavos) && std::fabs(centavos) < 1e15) {
    const auto c = static_cast<long long>(centavos);
    unsigned long long v = c < 0 ? 0ULL - static_cast<unsigned long long>(c) : static_cast<unsigned long long>(c);
    size_t digitos = 0;
    do {
      ++digitos;
      v /= 10;
    } while (v != 0);
    LeituraRegistroSinal l;
    l.ok = true;
    l.preco = static_cast<double>(c) / 100;
    l.erro = (venda ? 6 : 7) + dataBarra.size() + (saidaStop ? 6 : 7) + (c < 0 ? 1 : 0) + std::max<size_t>(digitos, 3);
    return l;
  }
  return LePrecoRegistro(TextoRegistroSinal(venda, dataBarra, saidaStop, preco));
}

}  // namespace qv

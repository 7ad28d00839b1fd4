#include "common/numero_local.h"

#include <charconv>
#include <cmath>

namespace qv {

std::optional<double> LeNumeroLocal(std::string_view texto) {
  auto branco = [](char c) { return c == ' ' || c == '\t'; };
  while (!texto.empty() && branco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && branco(texto.back())) texto.remove_suffix(1);

  // Rebuilt in the C form that from_chars reads, whatever the process locale.
  std::string c;
  c.reserve(texto.size());
  size_t i = 0;
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
    if (texto[i] == '-') c.push_back('-');
    ++i;
  }
  int digitos = 0;
  for (; i < texto.size(); ++i) {
    const char ch = texto[i];
    if (ch >= '0' && ch <= '9') {
      c.push_back(ch);
      ++digitos;
    } else if (ch == '.' && digitos > 0) {
      continue;  // thousands separator
    } else {
      break;
    }
  }
  if (i < texto.size() && texto[i] == ',') {
    c.push_back('.');
    for (++i; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
      c.push_back(texto[i]);
      ++digitos;
    }
  }
  if (digitos == 0) return std::nullopt;
  if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
    c.push_back('e');
    ++i;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) c.push_back(texto[i++]);
    const size_t inicio = i;
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) c.push_back(texto[i]);
    if (i == inicio) return std::nullopt;
  }
  if (i != texto.size()) return std::nullopt;

  double valor = 0;
  const auto [fim, erro] = std::from_chars(c.data(), c.data() + c.size(), valor);
  if (erro != std::errc() || fim != c.data() + c.size() || !std::isfinite(valor)) {
    return std::nullopt;
  }
  return valor;
}

std::string FormataNumeroLocal(double valor) {
  if (!std::isfinite(valor)) return {};
  if (valor == 0) return "0";  // also for -0
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, 15);
  std::string texto(buf, r.ptr);
  for (char& ch : texto) {
    if (ch == '.') ch = ',';
    if (ch == 'e') ch = 'E';
  }
  return texto;
}

}  // namespace qv

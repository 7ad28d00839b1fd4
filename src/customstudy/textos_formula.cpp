#include "customstudy/textos_formula.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {

std::string TextoValor(double x) {
  // The general text of up to 15 significant digits, written from the
  // shortest digits that read back as x: the same text as TextoNumero (the
  // digits are those of the 15-digit rounding whenever the shortest form
  // has 15 or fewer), built without the slower fixed-precision conversion.
  // Subnormal numbers carry fewer digits than 15: their shortest form may
  // differ from the 15-digit one.
  if (!std::isfinite(x) || std::fabs(x) < std::numeric_limits<double>::min()) return TextoNumero(x);
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  // buf: [-]d[.ddd]e(+|-)XX
  const char* p = buf;
  const bool negativo = *p == '-';
  if (negativo) ++p;
  char digitos[24];
  int nd = 0;
  const char* e = p;
  for (; e < r.ptr && *e != 'e'; ++e)
    if (*e >= '0' && *e <= '9') digitos[nd++] = *e;
  if (nd > 15 || e >= r.ptr) return TextoNumero(x);
  int expoente = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, expoente);
  while (nd > 1 && digitos[nd - 1] == '0') --nd;
  std::string t;
  if (negativo) t.push_back('-');
  if (expoente < -4 || expoente >= 15) {
    t.push_back(digitos[0]);
    if (nd > 1) {
      t.push_back(',');
      t.append(digitos + 1, static_cast<size_t>(nd - 1));
    }
    t.push_back('E');
    t.push_back(expoente < 0 ? '-' : '+');
    const int a = expoente < 0 ? -expoente : expoente;
    if (a < 10) t.push_back('0');
    t += std::to_string(a);
  } else if (expoente < 0) {
    t += "0,";
    t.append(static_cast<size_t>(-expoente - 1), '0');
    t.append(digitos, static_cast<size_t>(nd));
  } else {
    const int inteiros = expoente + 1;
    for (int k = 0; k < inteiros; ++k) t.push_back(k < nd ? digitos[k] : '0');
    if (nd > inteiros) {
      t.push_back(',');
      t.append(digitos + inteiros, static_cast<size_t>(nd - inteiros));
    }
  }
  return t;
}

std::optional<double> LeValor(std::string_view texto) { return LeNumero(texto); }

double Arredonda6(double x) {
  if (!std::isfinite(x)) return x;
  const double escalado = x * 1e6;
  // Beyond 2^52 a double has no fraction left to round.
  if (std::fabs(escalado) >= 4503599627370496.0) return x;
  const double r = std::nearbyint(escalado) / 1e6;
  return r == 0 ? 0 : r;
}

double Arredonda15(double x) {
  if (!std::isfinite(x) || x == 0) return x == 0 ? 0 : x;
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, x);
  int digitos = 0;
  bool inicio = true;
  for (char* p = buf; p < r.ptr && *p != 'e'; ++p) {
    if (*p < '0' || *p > '9') continue;
    if (inicio && *p == '0') continue;
    inicio = false;
    ++digitos;
  }
  // The shortest text that reads back as x has at most 15 digits: x is
  // already what its 15-digit text reads as.
  if (digitos <= 15) return x;
  r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  double v = x;
  std::from_chars(buf, r.ptr, v);
  return v;
}

double ArredondaMeioPar(double x) { return std::nearbyint(x); }

std::string LeDefLinha(std::string_view definicao, int parte) {
  static constexpr std::string_view kMarcas[] = {":Linha:", ":Tipo:",   ":Func:",
                                                 ":Cor:",   ":Estilo:", ":Espessura:"};
  if (parte < 1 || parte > 6) return {};
  const std::string_view marca = kMarcas[parte - 1];
  std::string resto;
  const size_t p = definicao.find(marca);
  if (p == std::string_view::npos) {
    resto = std::string(definicao);
  } else {
    resto = Substitui(definicao.substr(p + marca.size()), marca, "");
  }
  const size_t fim = resto.find(':');
  if (fim != std::string::npos) resto.resize(fim);
  return resto;
}

}  // namespace qv

#include "customstudy/textos_formula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/numeros.h"
#include "platform/textos.h"

namespace qv {

namespace {

// The significant digits of x rounded to 15 (trailing zeros dropped) and
// the decimal exponent of the first one: what the general 15-digit text of
// x shows. Taken from the shortest digits that read back as x, which, for
// a normal double, round to the same 15 digits as its exact value: no
// 16-digit midpoint can lie between the two, or the shortest form would be
// that midpoint. The one case left open, a shortest form of 16 digits
// ending in 5 (itself a midpoint), and subnormal numbers, answer false.
struct Digitos15 {
  bool negativo = false;
  char d[20];
  int n = 0;
  int expoente = 0;
  bool arredondado = false;  // the shortest digits were more than 15
};

bool Decompoe15(double x, Digitos15& r) {
  if (!std::isfinite(x) || std::fabs(x) < std::numeric_limits<double>::min()) return false;
  char buf[48];
  const auto fim = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific).ptr;
  const char* p = buf;
  r.negativo = *p == '-';
  if (r.negativo) ++p;
  char todos[24];
  int n = 0;
  for (; p < fim && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') todos[n++] = *p;
  if (p >= fim || n == 0 || n > 17) return false;
  int expoente = 0;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), fim, expoente);
  const bool arredondado = n > 15;
  if (arredondado) {
    const char d16 = todos[15];
    const bool alem = n == 17 && todos[16] != '0';
    if (d16 == '5' && !alem) return false;  // a midpoint: only the exact value decides
    n = 15;
    if (d16 > '5' || (d16 == '5' && alem)) {
      int k = 14;
      while (k >= 0 && todos[k] == '9') todos[k--] = '0';
      if (k < 0) {
        todos[0] = '1';
        ++expoente;
      } else {
        ++todos[k];
      }
    }
  }
  while (n > 1 && todos[n - 1] == '0') --n;
  std::copy(todos, todos + n, r.d);
  r.arredondado = arredondado;
  r.n = n;
  r.expoente = expoente;
  return true;
}

}  // namespace

namespace {

std::string Escreve15(const Digitos15& g) {
  const char* digitos = g.d;
  const int nd = g.n, expoente = g.expoente;
  std::string t;
  if (g.negativo) t.push_back('-');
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

// Exact powers of ten: every one up to 10^22 is a double.
constexpr double kPotencias10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double Le15(const Digitos15& g, double x) {
  // At most 15 digits make a whole number below 2^53, a double; times or
  // over an exact power of ten, one correctly rounded operation gives the
  // double nearest to the decimal, as reading its text does.
  const int escala = g.expoente - (g.n - 1);
  if (escala >= -22 && escala <= 22) {
    uint64_t digitos = 0;
    for (int k = 0; k < g.n; ++k) digitos = digitos * 10 + static_cast<uint64_t>(g.d[k] - '0');
    const double inteiro = static_cast<double>(digitos);
    const double v = escala >= 0 ? inteiro * kPotencias10[escala] : inteiro / kPotencias10[-escala];
    return g.negativo ? -v : v;
  }
  char buf[48];
  char* p = buf;
  if (g.negativo) *p++ = '-';
  std::copy(g.d, g.d + g.n, p);
  p += g.n;
  *p++ = 'e';
  p = std::to_chars(p, buf + sizeof buf, g.expoente - (g.n - 1)).ptr;
  double v = x;
  std::from_chars(buf, p, v);
  return v;
}

double Le15Lento(double x) {
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
  double v = x;
  std::from_chars(buf, r.ptr, v);
  return v;
}

// The decades 10^-6 to 10^9, as doubles.
constexpr double kDecadas[] = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1,
                               1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9};

// Prices, counts and most values derived from them (sums and differences
// of prices carry a few units of error in the last place): when x lies
// within 0.4 of a 15th-digit unit of a decimal D / 10^6, that decimal is
// its 15-digit rounding, and the double D / 10^6 (one correctly rounded
// division of exact doubles) is what the text reads back as. Below 10^9 a
// 15th-digit unit is at most 10^-6, so D / 10^6 is a multiple of it; the
// distance is taken exactly by the fused multiply-add. False when x is not
// that close or when its decade is in doubt (next to a power of ten).
bool Arredonda15SeisCasas(double x, double& r) {
  const double a = std::fabs(x);
  if (!(a >= kDecadas[0] && a < kDecadas[15])) return false;
  int e = 0;  // index of x's decade
  while (a >= kDecadas[e + 1]) ++e;
  if (a < kDecadas[e] * (1 + 1e-12) || a > kDecadas[e + 1] * (1 - 1e-12)) return false;
  const double inteiro = std::nearbyint(x * 1e6);
  // 0.4 of the 15th-digit unit 10^(decade - 14), counted in millionths.
  if (!(std::fabs(std::fma(x, 1e6, -inteiro)) < kDecadas[e] * 4e-9)) return false;
  r = inteiro / 1e6;
  return true;
}

}  // namespace

std::string TextoValor(double x) {
  // The same text as TextoNumero, built from the shortest digits instead of
  // the slower fixed-precision conversion.
  Digitos15 g;
  if (x == 0 || !Decompoe15(x, g)) return TextoNumero(x);
  return Escreve15(g);
}

std::string TextoValor(double x, double& numero) {
  Digitos15 g;
  if (x == 0 || !Decompoe15(x, g)) {
    numero = Arredonda15(x);
    return TextoNumero(x);
  }
  numero = g.arredondado ? Le15(g, x) : x;
  return Escreve15(g);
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
  double r;
  if (Arredonda15SeisCasas(x, r)) return r;
  Digitos15 g;
  if (!Decompoe15(x, g)) return Le15Lento(x);
  // The shortest digits read back as x; when they fit in 15, so does x.
  return g.arredondado ? Le15(g, x) : x;
}

double Arredonda6(double x, double& numero) {
  numero = x;
  if (!std::isfinite(x)) return x;
  const double escalado = x * 1e6;
  if (std::fabs(escalado) >= 4503599627370496.0) {
    numero = Arredonda15(x);
    return x;
  }
  const double inteiro = std::nearbyint(escalado);
  const double r = inteiro / 1e6;
  // The double nearest to a decimal of at most 6 places and 15 digits reads
  // back from its 15-digit text as itself.
  numero = std::fabs(inteiro) < 1e15 ? r : Arredonda15(r);
  if (r == 0) numero = 0;
  return r == 0 ? 0 : r;
}

double ArredondaMeioPar(double x) { return std::nearbyint(x); }

std::optional<int> LeInteiro16(std::string_view texto) {
  const auto v = LeValor(texto);
  if (!v) return std::nullopt;
  const double r = ArredondaMeioPar(*v);
  if (!(r >= -32768 && r <= 32767)) return std::nullopt;
  return static_cast<int>(r);
}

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

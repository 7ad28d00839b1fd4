#include "customstudy/textos_formula.h"

#include <algorithm>
#include <bit>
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

// x rounded to 15 significant digits on the number itself: scaled by an
// exact power of ten to between 10^14 and 10^15, where the fused
// multiply-add gives the product's exact remainder, so that the nearest
// whole number N is known exactly; N times or over the power of ten, one
// correctly rounded operation, is the double the 15-digit text reads back
// as. False (the text decides) outside 10^-8 to 10^15, next to the decade's
// ends and for an exact tie.
bool Arredonda15PeloNumero(double x, double& r) {
  const double a = std::fabs(x);
  if (!(a >= 1e-8 && a < 1e15)) return false;
  const int binario = static_cast<int>((std::bit_cast<uint64_t>(a) >> 52) & 0x7ff) - 1023;  // a is normal
  int k = 14 - ((binario * 1233) >> 12);  // 14 less the decade, or one more
  if (k < 0 || k > 22) return false;
  double p = a * kPotencias10[k];
  if (p >= 1e15) {
    if (--k < 0) return false;
    p = a * kPotencias10[k];
  }
  double resto = std::fma(a, kPotencias10[k], -p);  // a * 10^k = p + resto, exactly
  if (!(p > 1e14 && p < 1e15)) return false;
  // Below 2^52 adding and taking away 2^52 rounds to a whole number, a half
  // to the even one, as nearbyint does.
  double n = (p + 4503599627370496.0) - 4503599627370496.0;
  const double fracao = p - n;  // exact; a multiple of p's last place
  if (fracao == 0.5 || fracao == -0.5) {
    if (resto == 0) return false;  // an exact tie
    n = p + (resto > 0 ? 0.5 : -0.5);
  }
  const double v = n / kPotencias10[k];
  r = x < 0 ? -v : v;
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
  if (Arredonda15PeloNumero(x, r)) return r;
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

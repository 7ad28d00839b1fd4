#include "platform/numeros.h"

#include "platform/textos.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>

namespace qv {
namespace {

constexpr int kDigitosSignificativos = 15;

bool Digito(char c) { return c >= '0' && c <= '9'; }

// The whole text, already in the form from_chars reads, as a finite value.
std::optional<double> ValorFinito(std::string_view texto) {
  double valor = 0;
  const auto res = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (res.ec != std::errc() || res.ptr != texto.data() + texto.size() || !std::isfinite(valor))
    return std::nullopt;
  return valor;
}

// The text of N (its `tam` digits, casas + 1 of them at least when
// padded here) with `casas` decimals: sign, grouped whole part, "," and the
// decimals.
std::string Escreve(const char* digitos, size_t tam, int casas, bool sinal, bool agrupa) {
  const auto c = static_cast<size_t>(casas);
  char saida[1024];
  size_t k = 0;
  if (sinal) saida[k++] = '-';
  const size_t falta = tam < c + 1 ? c + 1 - tam : 0;  // zeros in front
  const size_t total = tam + falta, inteiros = total - c;
  auto digito = [&](size_t i) { return i < falta ? '0' : digitos[i - falta]; };
  for (size_t i = 0; i < inteiros; ++i) {
    if (agrupa && i > 0 && (inteiros - i) % 3 == 0) saida[k++] = '.';
    saida[k++] = digito(i);
  }
  if (c > 0) {
    saida[k++] = ',';
    for (size_t i = inteiros; i < total; ++i) saida[k++] = digito(i);
  }
  return std::string(saida, k);
}

}  // namespace

std::string FormataNumero(double x, int casas, bool agrupa) {
  if (!std::isfinite(x)) return {};
  casas = std::clamp(casas, 0, kDigitosSignificativos);
  const bool negativo = std::signbit(x);

  // N = |x| x 10^casas rounded half away from zero on the value's 15
  // significant digits. Below 10^12 those digits lie within 0.005 of |x| x
  // 10^casas (and the product within 0.0002 of its exact value), so away
  // from a half the nearest whole number is N: tables format thousands of
  // such cells a run. Near a half, the digits decide, below.
  static constexpr double kPotencias[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  if (casas <= 6) {
    const double escalado = std::fabs(x) * kPotencias[casas];
    if (escalado < 1e12) {
      const double inteira = std::floor(escalado), fracao = escalado - inteira;
      if (std::fabs(fracao - 0.5) > 0.01) {
        const auto N = static_cast<uint64_t>(inteira) + (fracao > 0.5 ? 1 : 0);
        char d[32];
        const auto fim = std::to_chars(d, d + sizeof d, N).ptr;
        return Escreve(d, static_cast<size_t>(fim - d), casas, negativo && N != 0, agrupa);
      }
    }
  }

  // The 15 significant digits d1..d15 and the exponent: |x| = d1.d2...d15 x 10^exp.
  // Worked in fixed buffers as well.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                 std::chars_format::scientific, kDigitosSignificativos - 1);
  const std::string_view texto(buf, static_cast<size_t>(res.ptr - buf));
  char digitos[kDigitosSignificativos];
  digitos[0] = texto[0];
  std::copy_n(texto.data() + 2, kDigitosSignificativos - 1, digitos + 1);
  int exp = 0;
  const size_t e = texto.find('e');
  std::from_chars(texto.data() + e + (texto[e + 1] == '+' ? 2 : 1), texto.data() + texto.size(),
                  exp);

  // N as decimal digits: at most 309 + 15 of them and one carried.
  char n0[400];
  size_t tam = 0;
  const int corte = exp + 1 + casas;  // digits of `digitos` that stay
  if (corte >= 0) {
    const auto fica = static_cast<size_t>(std::min(corte, kDigitosSignificativos));
    std::copy_n(digitos, fica, n0);
    tam = fica;
    if (corte > kDigitosSignificativos) {
      std::fill_n(n0 + tam, corte - kDigitosSignificativos, '0');
      tam += static_cast<size_t>(corte - kDigitosSignificativos);
    }
    if (corte < kDigitosSignificativos && digitos[corte] >= '5') {
      if (tam == 0) n0[tam++] = '0';
      // Adds one: "199" -> "200", "99" -> "100".
      size_t i = tam;
      while (i > 0 && n0[i - 1] == '9') n0[--i] = '0';
      if (i > 0) {
        ++n0[i - 1];
      } else {
        std::copy_backward(n0, n0 + tam, n0 + tam + 1);
        n0[0] = '1';
        ++tam;
      }
    }
  }
  const char* n = n0;
  while (tam > 0 && *n == '0') ++n, --tam;
  const bool zero = tam == 0;
  return Escreve(n, tam, casas, negativo && !zero, agrupa);
}

std::string DoisDigitos(int n) {
  std::string s = std::to_string(n);
  if (n >= 0 && n < 10) s.insert(0, 1, '0');
  return s;
}

std::string TextoNumero(double x) {
  if (!std::isfinite(x)) return {};
  if (x == 0) return "0";
  char buf[64];
  // A whole number below 10^15 is its own digits: counts, the usual case,
  // skip the general conversion.
  if (std::fabs(x) < 1e15 && x == std::trunc(x)) {
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(x));
    return std::string(buf, r.ptr);
  }
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general,
                                 kDigitosSignificativos);
  std::string saida(buf, res.ptr);
  for (char& c : saida) {
    if (c == '.') c = ',';
    if (c == 'e') c = 'E';
  }
  return saida;
}

std::optional<double> LeNumero(std::string_view texto) {
  // Most texts have no blank at either end: the trim is only called for those that do.
  const auto branco = [](char c) { return c == ' ' || c == '\t'; };
  if (!texto.empty() && (branco(texto.front()) || branco(texto.back()))) texto = AparaBrancos(texto);

  // Rebuilt in the form from_chars reads: [-]digits[.digits][e[-]digits].
  // It is never longer than the text; short ones, the usual, stay on the stack.
  char curto[64];
  std::string longo;
  char* normal = curto;
  if (texto.size() > sizeof curto) {
    longo.resize(texto.size());
    normal = longo.data();
  }
  size_t n = 0;
  size_t i = 0;
  bool negativo = false;
  // The digits as a whole number too, while they stay exact in a double.
  uint64_t mantissa = 0;
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
    negativo = texto[i] == '-';
    if (negativo) normal[n++] = '-';
    ++i;
  }
  int digitosInteiros = 0, noGrupo = 0;
  bool agrupado = false;
  for (; i < texto.size(); ++i) {
    const char c = texto[i];
    if (Digito(c)) {
      normal[n++] = c;
      mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
      ++digitosInteiros;
      ++noGrupo;
    } else if (c == '.') {
      // A dot only groups: 1 to 3 digits before the first, 3 after each.
      if (noGrupo == 0 || noGrupo > 3 || (agrupado && noGrupo != 3)) return std::nullopt;
      agrupado = true;
      noGrupo = 0;
    } else {
      break;
    }
  }
  if (agrupado && noGrupo != 3) return std::nullopt;
  int digitosDecimais = 0;
  if (i < texto.size() && texto[i] == ',') {
    normal[n++] = '.';
    for (++i; i < texto.size() && Digito(texto[i]); ++i) {
      normal[n++] = texto[i];
      mantissa = mantissa * 10 + static_cast<uint64_t>(texto[i] - '0');
      ++digitosDecimais;
    }
  }
  if (digitosInteiros + digitosDecimais == 0) return std::nullopt;
  const bool expoente = i < texto.size() && (texto[i] == 'E' || texto[i] == 'e');
  if (expoente) {
    normal[n++] = 'e';
    ++i;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
      if (texto[i] == '-') normal[n++] = '-';
      ++i;
    }
    const size_t inicio = i;
    for (; i < texto.size() && Digito(texto[i]); ++i) normal[n++] = texto[i];
    if (i == inicio) return std::nullopt;
  }
  if (i != texto.size()) return std::nullopt;

  // Up to 15 digits without exponent, the usual shown number: the whole
  // number and the power of ten are exact, so one division rounds exactly
  // as from_chars does.
  if (!expoente && digitosInteiros + digitosDecimais <= kDigitosSignificativos) {
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double v = static_cast<double>(mantissa) / kPotencias[digitosDecimais];
    return negativo ? -v : v;
  }
  return ValorFinito(std::string_view(normal, n));
}

std::optional<double> LeNumeroPonto(std::string_view texto) {
  texto = AparaBrancos(texto);
  if (!texto.empty() && texto.front() == '+') {
    texto.remove_prefix(1);
    if (!texto.empty() && texto.front() == '-') return std::nullopt;
  }

  // The form is checked here: from_chars alone would also take "inf" and "nan".
  size_t i = texto.empty() || texto.front() != '-' ? 0 : 1;
  size_t digitos = 0;
  for (; i < texto.size() && Digito(texto[i]); ++i) ++digitos;
  if (i < texto.size() && texto[i] == '.')
    for (++i; i < texto.size() && Digito(texto[i]); ++i) ++digitos;
  if (digitos == 0) return std::nullopt;
  if (i < texto.size() && (texto[i] == 'E' || texto[i] == 'e')) {
    ++i;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) ++i;
    const size_t inicio = i;
    while (i < texto.size() && Digito(texto[i])) ++i;
    if (i == inicio) return std::nullopt;
  }
  if (i != texto.size()) return std::nullopt;

  return ValorFinito(texto);
}

std::optional<long long> LeInteiro(std::string_view texto) {
  if (!texto.empty() && texto.front() == '+') {
    texto.remove_prefix(1);
    if (!texto.empty() && texto.front() == '-') return std::nullopt;
  }
  if (texto.empty()) return std::nullopt;
  long long valor = 0;
  const auto res = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (res.ec != std::errc() || res.ptr != texto.data() + texto.size()) return std::nullopt;
  return valor;
}

}  // namespace qv

#include "portfolio/dinheiro_carteira.h"

#include "platform/numeros.h"
#include "platform/textos.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace qv {

namespace {

// num / den rounded, halves away from zero, kept at 128 bits; den > 0.
__int128 DivideArredondando128(__int128 num, __int128 den) {
  const bool negativo = num < 0;
  const __int128 a = negativo ? -num : num;
  __int128 q = a / den;
  if ((a % den) * 2 >= den) ++q;
  return negativo ? -q : q;
}

constexpr __int128 kMaiorGuardado = INT64_MAX;

}  // namespace

int64_t DivideArredondando(__int128 num, __int128 den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  if (den == 0) return 0;
  return static_cast<int64_t>(DivideArredondando128(num, den));
}

int64_t PotenciaDez(int n) {
  int64_t p = 1;
  for (int i = 0; i < n && i < 18; ++i) p *= 10;
  return p;
}

std::optional<int64_t> LeValorGuardado(std::string_view texto) {
  const std::string_view t = AparaBrancos(texto);
  if (const auto n = LeInteiro(t)) return static_cast<int64_t>(*n);
  // A column an older writer filled with a plain number ("1500.0").
  if (const auto x = LeNumeroPonto(t); x && std::fabs(*x) < 9e15) return std::llround(*x);
  return std::nullopt;
}

std::optional<int64_t> LeEscalado(std::string_view texto, int64_t escala, bool metadeParaPar) {
  const std::string_view t = AparaBrancos(texto);
  const auto x = LeNumero(t);
  if (!x || !std::isfinite(*x)) return std::nullopt;
  // Exact digits when the text is plain (sign, grouped digits, decimals):
  // the double is used only for the exponent form.
  std::string_view s = t;
  bool negativo = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negativo = s[0] == '-';
    s.remove_prefix(1);
  }
  // Every amount is kept in 64 bits: a whole part that already needs more
  // is out of range, whatever its decimals.
  __int128 inteiro = 0, frac = 0, denFrac = 1;
  bool virgula = false, simples = true, grande = false, restoAlem = false;
  for (char c : s) {
    if (c == '.' && !virgula) continue;
    if (c == ',' && !virgula) {
      virgula = true;
      continue;
    }
    if (c < '0' || c > '9') {
      simples = false;
      break;
    }
    if (!virgula) {
      if (!grande) inteiro = inteiro * 10 + (c - '0');
      grande = grande || inteiro > kMaiorGuardado;
    } else if (denFrac < static_cast<__int128>(1000000000000000000LL)) {
      frac = frac * 10 + (c - '0');
      denFrac *= 10;
    } else {
      // Decimals beyond the 18th only tell an exact half from one above it.
      restoAlem = restoAlem || c != '0';
    }
  }
  if (!simples) {
    if (!(std::fabs(*x) * static_cast<double>(escala) <= 9e18)) return std::nullopt;
    const double y = *x * static_cast<double>(escala);
    return metadeParaPar ? static_cast<int64_t>(std::nearbyint(y)) : std::llround(y);
  }
  if (grande || escala <= 0 || escala > kMaiorGuardado) return std::nullopt;
  // inteiro and escala are below 2^63 and frac below 10^18: no product here
  // passes 2^127.
  const __int128 num = frac * escala;
  __int128 v = inteiro * escala + DivideArredondando128(num, denFrac);
  // An exact half went up; to the even neighbour it goes down when odd.
  if (metadeParaPar && !restoAlem && (num % denFrac) * 2 == denFrac && (v & 1)) --v;
  if (v > kMaiorGuardado) return std::nullopt;
  return static_cast<int64_t>(negativo ? -v : v);
}

bool ForaDaFaixaEscalada(std::string_view texto, int64_t escala) {
  return LeNumero(AparaBrancos(texto)).has_value() && !LeEscalado(texto, escala);
}

int64_t ArredondaCasas(int64_t v, int64_t escala, int casas) {
  const int64_t p = PotenciaDez(casas < 0 ? 0 : casas);
  if (p >= escala) return v;
  const int64_t unidade = escala / p;
  return DivideArredondando(v, unidade) * unidade;
}

std::string FormataEscalado(int64_t v, int64_t escala, int casas, bool agrupa) {
  const bool negativo = v < 0;
  const __int128 a = negativo ? -static_cast<__int128>(v) : static_cast<__int128>(v);
  // Rounded once to `casas` decimals from the exact integer.
  const __int128 alvo = PotenciaDez(casas);
  const __int128 r = DivideArredondando128(a * alvo, escala);
  const __int128 ip = r / alvo;
  const __int128 fp = r % alvo;
  std::string inteiro;
  {
    __int128 x = ip;
    do {
      inteiro.insert(inteiro.begin(), static_cast<char>('0' + static_cast<int>(x % 10)));
      x /= 10;
    } while (x > 0);
  }
  if (agrupa)
    for (int i = static_cast<int>(inteiro.size()) - 3; i > 0; i -= 3) inteiro.insert(static_cast<size_t>(i), ".");
  std::string texto = inteiro;
  if (casas > 0) {
    std::string f = std::to_string(static_cast<long long>(fp));
    texto += "," + std::string(static_cast<size_t>(casas) - f.size(), '0') + f;
  }
  if (negativo && r != 0) texto.insert(texto.begin(), '-');
  return texto;
}

}  // namespace qv

#include "common/embaralha.h"

#include "common/chaves_config.h"
#include "common/gerador_rnd.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "platform/armazem_config.h"
#include "platform/codec_ansi.h"
#include "platform/textos.h"

#include <optional>
#include <vector>

namespace qv {
namespace {

constexpr int kPrimeiroImprimivel = 32;
constexpr int kUltimoImprimivel = 126;
constexpr int kImprimiveis = kUltimoImprimivel - kPrimeiroImprimivel + 1;  // 95

// "seed,stepA,boundA,stepB,boundB"
std::optional<ParametrosEmbaralha> LeParametros(std::string_view texto) {
  std::vector<long long> v;
  size_t inicio = 0;
  while (true) {
    const size_t fim = texto.find(',', inicio);
    std::string_view campo = texto.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio);
    campo = AparaEspacos(campo);
    auto n = LeInteiro(campo);
    if (!n) return std::nullopt;
    v.push_back(*n);
    if (fim == std::string_view::npos) break;
    inicio = fim + 1;
  }
  if (v.size() != 5) return std::nullopt;
  for (long long x : v)
    if (x < -32768 || x > 65535) return std::nullopt;
  ParametrosEmbaralha p{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                        static_cast<int>(v[3]), static_cast<int>(v[4])};
  if (!ParametrosValidos(p)) return std::nullopt;
  return p;
}

// The generator as it stands after the seeding that opens every call:
// reset with -1, then Randomize with the folded seed text.
GeradorRnd GeradorSemeado(const ParametrosEmbaralha& p) {
  GeradorRnd g;
  const int32_t s = CalculaSemente(std::to_string(p.semente), p);
  g.Sorteia(-1.0f);
  g.Randomiza(static_cast<double>(s));
  return g;
}

// The settings are read once: the seed is fixed for the life of the data,
// and the quote loader scrambles and unscrambles millions of values.
const GeradorRnd& GeradorDoProcesso() {
  static const GeradorRnd gerador = GeradorSemeado(ConfigEmbaralha());
  return gerador;
}

// Text as Windows-1252 bytes; plain ASCII needs no conversion.
std::string_view BytesAnsi(std::string_view texto, std::string& guarda) {
  for (char c : texto) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      guarda = TextoParaAnsi(texto);
      return guarda;
    }
  }
  return texto;
}

template <bool kEmbaralhar>
std::string Aplica(std::string_view texto, GeradorRnd g) {
  std::string guarda;
  const std::string_view bytes = BytesAnsi(texto, guarda);
  std::string saida;
  saida.reserve(bytes.size());
  for (char ch : bytes) {
    const int c = static_cast<unsigned char>(ch);
    if (c < kPrimeiroImprimivel || c > kUltimoImprimivel) continue;
    // 96 possible values against a modulus of 95: r = 95 shifts like r = 0.
    const int r = static_cast<int>(g.Sorteia() * 96.0f);
    int d;
    if constexpr (kEmbaralhar) {
      d = (c - kPrimeiroImprimivel + r) % kImprimiveis;
    } else {
      d = (c - kPrimeiroImprimivel - r) % kImprimiveis;
      if (d < 0) d += kImprimiveis;
    }
    saida.push_back(static_cast<char>(d + kPrimeiroImprimivel));
  }
  return saida;
}

std::string ZeroSeVazio(std::string s) { return s.empty() ? std::string("0") : s; }

}  // namespace

bool ParametrosValidos(const ParametrosEmbaralha& p) {
  return p.semente >= -32768 && p.semente <= 32767 && p.passoA >= 0 && p.passoA <= 255 &&
         p.passoB >= 0 && p.passoB <= 255 && p.limiteA >= 1 && p.limiteA <= 24 &&
         p.limiteB >= 1 && p.limiteB <= 24;
}

ParametrosEmbaralha ConfigEmbaralha() {
  return LeParametros(LeConfig(kAplicacao, kSecaoCodigos, "SementeEmbaralha"))
      .value_or(ParametrosEmbaralha{});
}

int32_t CalculaSemente(std::string_view texto, const ParametrosEmbaralha& p) {
  std::string guarda;
  const std::string_view bytes = BytesAnsi(texto, guarda);
  uint32_t r = 0;
  int a = 0, b = 0;
  for (char ch : bytes) {
    const uint32_t c = static_cast<unsigned char>(ch);
    r ^= (c << a) ^ (c << b);
    a = (a + p.passoA) % p.limiteA;
    b = (b + p.passoB) % p.limiteB;
  }
  return static_cast<int32_t>(r);
}

std::string Embaralha(std::string_view texto) {
  return Aplica<true>(texto, GeradorDoProcesso());
}

std::string Desembaralha(std::string_view texto) {
  return ZeroSeVazio(Aplica<false>(texto, GeradorDoProcesso()));
}

std::string Embaralha(std::string_view texto, const ParametrosEmbaralha& p) {
  if (!ParametrosValidos(p)) return Embaralha(texto, ParametrosEmbaralha{});
  return Aplica<true>(texto, GeradorSemeado(p));
}

std::string Desembaralha(std::string_view texto, const ParametrosEmbaralha& p) {
  if (!ParametrosValidos(p)) return Desembaralha(texto, ParametrosEmbaralha{});
  return ZeroSeVazio(Aplica<false>(texto, GeradorSemeado(p)));
}

}  // namespace qv

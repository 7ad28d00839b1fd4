#include "common/base64.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/codec_ansi.h"

#include <array>

namespace qv {
namespace {

constexpr std::string_view kPadrao =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kCaracteresPorLinha = 64;

using TabelaInversa = std::array<signed char, 256>;

TabelaInversa Inversa(std::string_view alfabeto) {
  TabelaInversa t;
  t.fill(-1);
  for (size_t i = 0; i < alfabeto.size(); ++i)
    t[static_cast<unsigned char>(alfabeto[i])] = static_cast<signed char>(i);
  return t;
}

const TabelaInversa& InversaPadrao() {
  static const TabelaInversa t = Inversa(kPadrao);
  return t;
}

// Alphabet and its inverse, read once per process: the own code binds this
// program to the services, so the value cannot change while it runs.
struct AlfabetoPronto {
  std::string simbolos;
  TabelaInversa inversa;
  explicit AlfabetoPronto(std::string s) : simbolos(std::move(s)), inversa(Inversa(simbolos)) {}
};

const AlfabetoPronto& AlfabetoDoProcesso() {
  static const AlfabetoPronto a(ConfigAlfabetoProprio());
  return a;
}

std::string CodificaProprio(std::string_view texto, std::string_view alfabeto) {
  const std::string bytes = TextoParaAnsi(texto);
  std::string saida;
  saida.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const unsigned c1 = static_cast<unsigned char>(bytes[i]);
    const bool tem2 = i + 1 < bytes.size(), tem3 = i + 2 < bytes.size();
    const unsigned c2 = tem2 ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    const unsigned c3 = tem3 ? static_cast<unsigned char>(bytes[i + 2]) : 0;
    saida.push_back(alfabeto[c1 >> 2]);
    saida.push_back(alfabeto[((c1 & 3) << 4) | (c2 >> 4)]);
    if (tem2) saida.push_back(alfabeto[((c2 & 15) << 2) | (c3 >> 6)]);
    if (tem3) saida.push_back(alfabeto[c3 & 63]);
  }
  return saida;
}

std::string DecodificaProprio(std::string_view codigo, const TabelaInversa& inversa) {
  const std::string bytes = TextoParaAnsi(codigo);
  auto valor = [&](size_t i) -> int {
    return i < bytes.size() ? inversa[static_cast<unsigned char>(bytes[i])] : -1;
  };
  std::string saida;
  saida.reserve(bytes.size() / 4 * 3 + 3);
  // A symbol outside the alphabet, or missing at the end, counts as -1 in the
  // byte formulas; the low 8 bits of the two's-complement result are kept.
  auto anexa = [&](int v) { saida.push_back(static_cast<char>(static_cast<unsigned>(v) & 0xFF)); };
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const int s1 = valor(i), s2 = valor(i + 1), s3 = valor(i + 2), s4 = valor(i + 3);
    if (s2 >= 0) anexa(4 * s1 + (s2 >> 4));
    if (s3 >= 0) anexa(16 * s2 + (s3 >> 2));
    if (s4 >= 0) anexa(64 * s3 + s4);
  }
  return AnsiParaTexto(saida);
}

}  // namespace

const std::string_view kAlfabetoProprioPadrao =
    "pkceEK-8jbCiYudR9ISqnNoZ42g0fGl6hyPAUM1vLF5xWaDHmT_sOBV73wtXJzQr";

std::string CodificaBase64(std::string_view texto) {
  const std::string bytes = TextoParaAnsi(texto);
  std::string saida;
  saida.reserve((bytes.size() + 2) / 3 * 4 * 66 / 64 + 2);
  int naLinha = 0;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t resto = bytes.size() - i;
    const unsigned c1 = static_cast<unsigned char>(bytes[i]);
    const unsigned c2 = resto > 1 ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    const unsigned c3 = resto > 2 ? static_cast<unsigned char>(bytes[i + 2]) : 0;
    const unsigned grupo = (c1 << 16) | (c2 << 8) | c3;
    saida.push_back(kPadrao[(grupo >> 18) & 63]);
    saida.push_back(kPadrao[(grupo >> 12) & 63]);
    saida.push_back(resto > 1 ? kPadrao[(grupo >> 6) & 63] : '=');
    saida.push_back(resto > 2 ? kPadrao[grupo & 63] : '=');
    naLinha += 4;
    if (naLinha == kCaracteresPorLinha) {
      saida += "\r\n";
      naLinha = 0;
    }
  }
  return saida;
}

std::string DecodificaBase64(std::string_view base64) {
  std::string limpo;
  limpo.reserve(base64.size());
  for (char c : base64)
    if (c != '\r' && c != '\n' && c != '\t' && c != ' ') limpo.push_back(c);
  while (limpo.size() % 4 != 0) limpo.push_back('=');

  const TabelaInversa& inversa = InversaPadrao();
  std::string saida;
  saida.reserve(limpo.size() / 4 * 3);
  for (size_t i = 0; i < limpo.size(); i += 4) {
    int v[4];
    int iguais = 0;
    bool valido = true;
    for (int k = 0; k < 4; ++k) {
      const char c = limpo[i + static_cast<size_t>(k)];
      if (c == '=') {
        v[k] = 0;
        ++iguais;
      } else {
        v[k] = inversa[static_cast<unsigned char>(c)];
        // A symbol after "=" or outside the alphabet ends the decoding.
        if (v[k] < 0 || iguais > 0) valido = false;
      }
    }
    if (!valido || iguais > 2) break;
    const unsigned grupo = (static_cast<unsigned>(v[0]) << 18) | (static_cast<unsigned>(v[1]) << 12) |
                           (static_cast<unsigned>(v[2]) << 6) | static_cast<unsigned>(v[3]);
    saida.push_back(static_cast<char>((grupo >> 16) & 0xFF));
    if (iguais < 2) saida.push_back(static_cast<char>((grupo >> 8) & 0xFF));
    if (iguais < 1) saida.push_back(static_cast<char>(grupo & 0xFF));
  }
  return AnsiParaTexto(saida);
}

bool AlfabetoValido(std::string_view alfabeto) {
  if (alfabeto.size() != 64) return false;
  std::array<bool, 256> visto{};
  for (char ch : alfabeto) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 33 || c > 126 || visto[c]) return false;
    visto[c] = true;
  }
  return true;
}

std::string ConfigAlfabetoProprio() {
  std::string alfabeto = LeConfig(kAplicacao, kSecaoCodigos, "AlfabetoProprio");
  return AlfabetoValido(alfabeto) ? alfabeto : std::string(kAlfabetoProprioPadrao);
}

std::string CodificaB64Prop(std::string_view texto) {
  return CodificaProprio(texto, AlfabetoDoProcesso().simbolos);
}

std::string DecodificaB64Prop(std::string_view codigo) {
  return DecodificaProprio(codigo, AlfabetoDoProcesso().inversa);
}

std::string CodificaB64Prop(std::string_view texto, std::string_view alfabeto) {
  if (!AlfabetoValido(alfabeto)) alfabeto = kAlfabetoProprioPadrao;
  return CodificaProprio(texto, alfabeto);
}

std::string DecodificaB64Prop(std::string_view codigo, std::string_view alfabeto) {
  if (!AlfabetoValido(alfabeto)) alfabeto = kAlfabetoProprioPadrao;
  return DecodificaProprio(codigo, Inversa(alfabeto));
}

}  // namespace qv

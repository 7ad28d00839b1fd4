#include "common/base64.h"
#include "platform/armazem_config.h"
#include "platform/codec_ansi.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

std::string SemQuebras(std::string s) {
  std::erase(s, '\r');
  std::erase(s, '\n');
  return s;
}

// The characters of bytes inicio .. inicio + n - 1 (cycling over 1..255) as
// UTF-8 text: every character of the code page.
std::string Caracteres(size_t inicio, size_t n) {
  std::string bytes;
  for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<char>(1 + (inicio + i) % 255));
  return AnsiParaTexto(bytes);
}

TEST(Base64, IgualAoBase64DoCoreutils) {
  // Expected: printf '%s' TEXT | iconv -f utf-8 -t cp1252 | base64 -w 0
  struct Caso {
    std::string texto;
    std::string base64;
  };
  const std::string raposa = "The quick brown fox jumps over the lazy dog, então ação ";
  const std::vector<Caso> casos = {
      {"", ""},
      {"a", "YQ=="},
      {"ab", "YWI="},
      {"abc", "YWJj"},
      {"Ação", "Qefjbw=="},
      {"São Paulo – R$ 1.234,56 € ÿ", "U+NvIFBhdWxvIJYgUiQgMS4yMzQsNTYggCD/"},
      {raposa + raposa + raposa,
       "VGhlIHF1aWNrIGJyb3duIGZveCBqdW1wcyBvdmVyIHRoZSBsYXp5IGRvZywgZW50428gYefjbyBUaGUgcXVpY2sgYnJv"
       "d24gZm94IGp1bXBzIG92ZXIgdGhlIGxhenkgZG9nLCBlbnTjbyBh5+NvIFRoZSBxdWljayBicm93biBmb3gganVtcHMg"
       "b3ZlciB0aGUgbGF6eSBkb2csIGVudONvIGHn428g"},
  };
  for (const auto& c : casos) {
    const std::string codificado = CodificaBase64(c.texto);
    EXPECT_EQ(SemQuebras(codificado), c.base64) << c.texto;
    // CR LF after every 64 symbols, the last group included.
    size_t pos = 0, simbolos = 0;
    while (pos < codificado.size()) {
      const size_t quebra = codificado.find("\r\n", pos);
      const size_t linha = (quebra == std::string::npos ? codificado.size() : quebra) - pos;
      simbolos += linha;
      if (quebra == std::string::npos) {
        EXPECT_LT(linha, 64u) << c.texto;
        break;
      }
      EXPECT_EQ(linha, 64u) << c.texto;
      pos = quebra + 2;
    }
    EXPECT_EQ(simbolos, c.base64.size());
    EXPECT_EQ(DecodificaBase64(codificado), c.texto);
  }
}

TEST(Base64, QuebraDeLinhaNoFim) {
  const std::string de48 = CodificaBase64(std::string(48, 'x'));
  EXPECT_EQ(de48.size(), 66u);
  EXPECT_EQ(de48.substr(64), "\r\n");
  EXPECT_EQ(CodificaBase64(std::string(49, 'y')),
            "eXl5eXl5eXl5eXl5eXl5eXl5eXl5eXl5eXl5eXl5eXl5eXl5eXl5eXl5eXl5eXl5\r\neQ==");
  EXPECT_EQ(CodificaBase64(std::string(96, 'z')).size(), 2 * 66u);
}

TEST(Base64, DecodificaIgnorandoBrancosEParandoNoGrupoInvalido) {
  struct Caso {
    const char* base64;
    const char* texto;
  };
  const Caso casos[] = {
      {"YWJj", "abc"},
      {" Y W\tJ j\r\nYQ = =\n", "abca"},
      {"YWI", "ab"},     // unpadded: completed with "="
      {"YQ", "a"},       // one character, no zeros after it
      {"YWJjYQ", "abca"},
      {"YWJj*WJj", "abc"},   // invalid symbol in the second group
      {"=WJjYWJj", ""},      // "=" first
      {"Y=JjYWJj", ""},      // "=" second
      {"YWJjYW=j", "abc"},   // "=" third followed by a symbol
      {"YWJjY", "abc"},      // a lone last symbol is not a group
      {"YWJj====", "abc"},
      {"YWJjYQ==YWI=", "abcaab"},  // padded groups in the middle still count
      {"Qefjbw==", "Ação"},
      {"YWJjw6M=", "abcÃ£"},  // bytes are Windows-1252 characters
  };
  for (const auto& c : casos) EXPECT_EQ(DecodificaBase64(c.base64), c.texto) << c.base64;
}

TEST(Base64, TodosOsCaracteresVaoEVoltam) {
  const std::string todos = Caracteres(0, 255);
  EXPECT_EQ(DecodificaBase64(CodificaBase64(todos)), todos);
  for (size_t n = 0; n < 70; ++n) {
    const std::string t = Caracteres(n * 7, n);
    EXPECT_EQ(DecodificaBase64(SemQuebras(CodificaBase64(t))), t);
  }
}

TEST(B64Prop, MesmoLayoutDoBase64ComOutroAlfabeto) {
  teste::PastaTemporaria pasta;
  EXPECT_TRUE(AlfabetoValido(kAlfabetoProprioPadrao));
  EXPECT_EQ(ConfigAlfabetoProprio(), kAlfabetoProprioPadrao);
  const std::string_view padrao =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (size_t n = 0; n < 40; ++n) {
    const std::string t = Caracteres(n * 11, n);
    const std::string proprio = CodificaB64Prop(t);
    // Translated symbol by symbol, it is standard Base64 without padding.
    std::string traduzido;
    for (char c : proprio) traduzido.push_back(padrao[kAlfabetoProprioPadrao.find(c)]);
    std::string esperado = SemQuebras(CodificaBase64(t));
    std::erase(esperado, '=');
    EXPECT_EQ(traduzido, esperado) << n;
    EXPECT_EQ(DecodificaB64Prop(proprio), t) << n;
  }
  EXPECT_EQ(CodificaB64Prop("a").size(), 2u);
  EXPECT_EQ(CodificaB64Prop("ab").size(), 3u);
  EXPECT_EQ(CodificaB64Prop("abc").size(), 4u);
  EXPECT_EQ(CodificaB64Prop(""), "");
}

TEST(B64Prop, DecodificaSemValidar) {
  teste::PastaTemporaria pasta;
  const std::string_view a = kAlfabetoProprioPadrao;
  auto simbolo = [&](int v) { return std::string(1, a[static_cast<size_t>(v)]); };
  // A symbol outside the alphabet counts as -1 in the byte formulas.
  EXPECT_EQ(DecodificaB64Prop("*" + simbolo(16)), "ý");  // 4 * -1 + 1 = -3 -> 0xFD
  EXPECT_EQ(DecodificaB64Prop(simbolo(0) + "*" + simbolo(4)), "ñ");  // 16 * -1 + 1 -> 0xF1
  EXPECT_EQ(DecodificaB64Prop("**"), "");
  EXPECT_EQ(DecodificaB64Prop(simbolo(5)), "");  // a lone symbol gives nothing
  // A non-ASCII character is one position, as one byte of the code page.
  EXPECT_EQ(DecodificaB64Prop("é" + simbolo(16)), "ý");
}

TEST(B64Prop, AlfabetoDaConfiguracao) {
  teste::PastaTemporaria pasta;
  const std::string outro = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#";
  ASSERT_TRUE(AlfabetoValido(outro));
  ASSERT_TRUE(GravaConfig("Quorvex", "Codigos", "AlfabetoProprio", outro));
  EXPECT_EQ(ConfigAlfabetoProprio(), outro);
  EXPECT_EQ(CodificaB64Prop("abc", outro), "OM9Z");  // 0x616263 -> 24 22 9 35
  EXPECT_EQ(DecodificaB64Prop("OM9Z", outro), "abc");

  for (std::string invalido : {outro.substr(1), outro.substr(0, 63) + "0", outro.substr(0, 63) + " ",
                               std::string()}) {
    ASSERT_TRUE(GravaConfig("Quorvex", "Codigos", "AlfabetoProprio", invalido));
    EXPECT_EQ(ConfigAlfabetoProprio(), kAlfabetoProprioPadrao) << invalido;
    EXPECT_EQ(CodificaB64Prop("abc", invalido), CodificaB64Prop("abc", kAlfabetoProprioPadrao));
  }
}

}  // namespace
}  // namespace qv

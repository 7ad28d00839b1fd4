/*
 * Checks the two text conversions used around web pages: CodificaURL, which writes characters as
 * percent escapes of their Windows-1252 codes, and DecodificaHTML, which turns named Latin-1
 * entities into UTF-8. Both are driven by tables of input and expected text, plus a sweep over the
 * upper Latin-1 range.
 */
#include "data/codifica_url.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace qv {
namespace {

// With the flag true only the listed punctuation and the space are escaped; with false letters are
// escaped too, while digits stay in both modes.
TEST(CodificaURL, TabelaDeCasos) {
  struct Caso {
    std::string texto;
    bool somenteEspeciais;
    std::string esperado;
  };
  const std::vector<Caso> casos = {
      {"abc", false, "%61%62%63"},
      {"abc", true, "abc"},
      {"a.b", true, "a%2Eb"},
      {"a.b", false, "%61%2E%62"},  // the "E" of an escape is never encoded again
      {"100%", true, "100%25"},
      {"100%", false, "100%25"},
      {"[x]", true, "%5Bx%5D"},
      {"ção", false, "%E7%E3%6F"},
      {"ção", true, "ção"},
      {"{|}~", false, "%7B%7C%7D%7E"},
      {"{|}~", true, "{|}~"},
      {"€ –", false, "%80%20%96"},  // Windows-1252 codes, not Unicode ones
      {"\xC2\x81", false, "%81"},   // U+0081 keeps its code
      {"\x7F", false, "%7F"},
      {"a\tb\n", false, "%61\t%62\n"},  // control characters stay
      {"日", false, "日"},                // no Windows-1252 code: stays
      {" !\"#$&'()*+,-./:;<=>?@\\^_`", true,
       "%20%21%22%23%24%26%27%28%29%2A%2B%2C%2D%2E%2F%3A%3B%3C%3D%3E%3F%40%5C%5E%5F%60"},
      {"0123456789", false, "0123456789"},
      {"", false, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CodificaURL(c.texto, c.somenteEspeciais), c.esperado)
        << c.texto << " flag " << c.somenteEspeciais;
}

// Starts at 0xA0 because below it, from 0x80, Windows-1252 and Unicode give different characters
// to the same code.
TEST(CodificaURL, TodoCaractereLatin1SaiComSeuCodigo) {
  for (char32_t c = 0xA0; c <= 0xFF; ++c) {
    // Builds the two-byte UTF-8 form by hand: for 0xE9 the bytes are 0xC3 and 0xA9, and the
    // expected escape is %E9.
    std::string utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    // Room for the percent sign, two hex digits and the terminating null.
    char esperado[4];
    std::snprintf(esperado, sizeof esperado, "%%%02X", static_cast<unsigned>(c));
    EXPECT_EQ(CodificaURL(utf8, false), esperado);
    EXPECT_EQ(CodificaURL(utf8, true), utf8);
  }
}

// Markup entities such as &amp; and numeric ones stay as written, so decoding never yields a new
// "<" or "&".
TEST(DecodificaHTML, EntidadesLatin1) {
  struct Caso {
    std::string texto, esperado;
  };
  const std::vector<Caso> casos = {
      {"a&eacute;&atilde;o", "aéão"},
      {"&nbsp;", "\xC2\xA0"},  // the no-break space, not a blank
      {"&yuml;&Agrave;&AElig;&frac34;&iquest;", "ÿÀÆ¾¿"},
      {"&amp;eacute; &lt;b&gt; &quot;x&quot;", "&amp;eacute; &lt;b&gt; &quot;x&quot;"},
      {"&#233; &#xE9;", "&#233; &#xE9;"},
      {"&EACUTE; &Eacute; &eacute", "&EACUTE; É &eacute"},  // exact case; ";" needed
      {"&&ccedil;;", "&ç;"},
      {"&desconhecido; & ; &;", "&desconhecido; & ; &;"},
      {"", ""},
  };
  for (const auto& c : casos) {
    // A copy is needed because the function changes its argument and the table is const.
    std::string texto = c.texto;
    EXPECT_EQ(DecodificaHTML(texto), c.esperado) << c.texto;
    EXPECT_EQ(texto, c.esperado) << "the argument holds the decoded text";
  }
}

}  // namespace
}  // namespace qv

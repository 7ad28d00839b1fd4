/*
 * Checks the conversion between UTF-8 text and a single-byte ANSI page in both directions, by
 * whole strings and by single characters. Together the cases fix two rules: each of the 256 bytes
 * survives the round trip, and what the page cannot hold becomes a question mark.
 */
#include "platform/codec_ansi.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CodecAnsi, TodoByteVaiEVolta) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
  const std::string texto = AnsiParaTexto(todos);
  EXPECT_EQ(TextoParaAnsi(texto), todos);
}

TEST(CodecAnsi, CaracteresConhecidos) {
  struct Caso {
    const char* utf8;
    std::string ansi;
  };
  const Caso casos[] = {
      {"ã", "\xE3"},        {"€", "\x80"},          {"ç", "\xE7"},
      {"É", "\xC9"},        {"“x”", "\x93x\x94"}, {"Š", "\x8A"},
      {"\u0081", "\x81"},   {"\u009D", "\x9D"},     {"abc", "abc"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TextoParaAnsi(c.utf8), c.ansi) << c.utf8;
    EXPECT_EQ(AnsiParaTexto(c.ansi), c.utf8) << c.utf8;
  }
  // The explicit length keeps the zero byte; built from the bare literal, the string would end
  // after "a".
  EXPECT_EQ(TextoParaAnsi(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(CodecAnsi, ForaDaPaginaViraInterrogacao) {
  // One mark per character, not per byte: these two take three bytes each and give two marks.
  EXPECT_EQ(TextoParaAnsi("日本"), "??");
  EXPECT_EQ(TextoParaAnsi("a😀b"), "a?b");
  // Invalid UTF-8: each bad byte counts as one unknown character.
  EXPECT_EQ(TextoParaAnsi("a\xE3z"), "a?z");
  EXPECT_EQ(TextoParaAnsi("\xC3"), "?");
  EXPECT_EQ(TextoParaAnsi("\xC0\xAF"), "??");  // overlong '/'
  EXPECT_EQ(TextoParaAnsi("\xED\xA0\x80"), "???");  // surrogate
}

TEST(CodecAnsi, CodigoECaractere) {
  EXPECT_EQ(CodigoAnsi(U'€'), 0x80);
  EXPECT_EQ(CodigoAnsi(U'ÿ'), 0xFF);
  EXPECT_EQ(CodigoAnsi(U'Ω'), -1);
  EXPECT_EQ(CaractereAnsi(0x80), U'€');
  EXPECT_EQ(CaractereAnsi(0x8F), char32_t{0x8F});
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(CodigoAnsi(CaractereAnsi(static_cast<unsigned char>(b))), b);
}

}  // namespace
}  // namespace qv

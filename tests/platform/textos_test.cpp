#include "platform/textos.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct CasoApara {
  std::string_view texto, espacos, brancos, todos;
};

// The three trims differ only in which bytes count as blank; a tab or a line
// end kept by the narrower ones is what stored texts and peers rely on.
TEST(Textos, AsTresAparasDiferemSoNoQueEBranco) {
  const CasoApara casos[] = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {"  PETR4  ", "PETR4", "PETR4", "PETR4"},
      {"a b", "a b", "a b", "a b"},
      {"\tx\t", "\tx\t", "x", "x"},
      {" \t x \t ", "\t x \t", "x", "x"},
      {"12\r\n", "12\r\n", "12\r\n", "12"},
      {"\r\n 7 \n", "\r\n 7 \n", "\r\n 7 \n", "7"},
      {"\v\fz\f", "\v\fz\f", "\v\fz\f", "z"},
      {"\xC2\xA0" "a" "\xC2\xA0", "\xC2\xA0" "a" "\xC2\xA0", "\xC2\xA0" "a" "\xC2\xA0", "\xC2\xA0" "a" "\xC2\xA0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.texto)));
    EXPECT_EQ(AparaEspacos(c.texto), c.espacos);
    EXPECT_EQ(AparaBrancos(c.texto), c.brancos);
    EXPECT_EQ(AparaTodosBrancos(c.texto), c.todos);
  }
}

TEST(Textos, SubstituiCadaOcorrenciaSemReprocurarOQueEntrou) {
  struct Caso {
    std::string_view texto, de, para, esperado;
  } casos[] = {
      {"a;b;c", ";", ",", "a,b,c"},
      {"aaa", "a", "aa", "aaaaaa"},
      {"aaaa", "aa", "a", "aa"},
      {"x\r\ny\r\n", "\r\n", "", "xy"},
      {"abc", "", "-", "abc"},  // nothing to look for: unchanged, and no endless loop
      {"", "a", "b", ""},
      {"abc", "abcd", "z", "abc"},
      {"%25%", "%", "%25", "%2525%25"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.texto)) + " " + std::string(c.de));
    EXPECT_EQ(Substitui(c.texto, c.de, c.para), c.esperado);
  }
}

TEST(Textos, ContemEIguaisSemCaixa) {
  EXPECT_TRUE(Contem("Livro de Ofertas", "de"));
  EXPECT_TRUE(Contem("abc", ""));
  EXPECT_FALSE(Contem("abc", "C"));

  struct Caso {
    std::string_view a, b;
    bool iguais;
  } casos[] = {
      {"Content-Length", "content-length", true}, {"TRUE", "True", true},   {"", "", true},
      {"abc", "abcd", false},                     {"a-b", "A_B", false},    {"[", "{", false},
      {"\xC3\xA9", "\xC3\x89", false},  // é vs É: only ASCII letters fold
  };
  for (const auto& c : casos) EXPECT_EQ(IguaisSemCaixa(c.a, c.b), c.iguais) << c.a << " / " << c.b;

  EXPECT_EQ(MaiusculasAscii("rzq.exe \xC3\xA9"), "RZQ.EXE \xC3\xA9");
  EXPECT_EQ(MinusculasAscii("WAV Ogg"), "wav ogg");
}

}  // namespace
}  // namespace qv

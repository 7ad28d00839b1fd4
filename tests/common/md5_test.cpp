#include "common/md5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

TEST(CalculaMD5, IgualAoMd5sumDosBytesAnsi) {
  // Expected digests: printf '%s' TEXT | iconv -f utf-8 -t cp1252 | md5sum
  struct Caso {
    std::string texto;
    const char* md5;
  };
  const std::vector<Caso> casos = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"ã", "69b7a7308ee1b065aa308e63c44ae0f3"},  // the byte 0xE3, not its UTF-8 form
      {"Ação", "daf4aafc372034ac811a65ef08fb86e0"},
      {"São Paulo – R$ 1.234,56 €", "79049d3ca93baf9e9c4962da2498e27f"},
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},  // one block
      {std::string(56, 'b'), "b9d955696c7654cd20086bec31670b11"},  // two blocks
      {std::string(64, 'c'), "bcd5708ed79b18f0f0aaa27fd0056d86"},
      {"日", "d1457b72c3fb323a2671125aef3eab5d"},  // outside the code page: "?"
  };
  for (const auto& c : casos) EXPECT_EQ(CalculaMD5(c.texto), c.md5) << c.texto;
  EXPECT_NE(CalculaMD5("ã"), "a7724e99891bdfd71c41aa4b5d2dab78");  // md5 of UTF-8 "ã"
}

TEST(CalculaMD5, BytesComoEstao) {
  const std::vector<unsigned char> abc = {97, 98, 99};
  EXPECT_EQ(CalculaMD5(abc), CalculaMD5("abc"));
  const std::vector<unsigned char> utf8 = {0xC3, 0xA3};
  EXPECT_EQ(CalculaMD5(utf8), "a7724e99891bdfd71c41aa4b5d2dab78");
  // Long input across many blocks: RFC 1321's last test value.
  std::string digitos;
  for (int i = 0; i < 8; ++i) digitos += "1234567890";
  EXPECT_EQ(CalculaMD5(digitos), "57edf4a22be3c955ac49da2e2107b67a");
}

}  // namespace
}  // namespace qv

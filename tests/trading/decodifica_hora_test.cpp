#include "trading/decodifica_hora.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Each character's number is its code minus 33, two digits, between the
// form's separators.
std::string Esperado(std::string_view carimbo, bool longo) {
  const char* seps[6] = {"/", longo ? "/20" : "/", " ", ":", ":", ""};
  std::string t;
  for (int i = 0; i < 6; ++i) {
    const int c = static_cast<unsigned char>(carimbo[i]);
    if (c >= 33 && c <= 93) t += std::to_string((c - 33) / 10) + std::to_string((c - 33) % 10);
    t += seps[i];
  }
  return t;
}

TEST(CarimboCompacto, FormasCurtaELonga) {
  struct Caso {
    std::string carimbo;
    const char *curta, *longa;
  };
  for (const Caso& c : {Caso{"0-;+&*", "15/12/26 10:05:09", "15/12/2026 10:05:09"},
                        Caso{"!!!!!!", "00/00/00 00:00:00", "00/00/2000 00:00:00"},
                        Caso{"0-;+&*123", "15/12/26 10:05:09", "15/12/2026 10:05:09"},  // the rest is not read
                        Caso{"$#8+?!", "03/02/23 10:30:00", "03/02/2023 10:30:00"},
                        Caso{"!]!!!!", "00/60/00 00:00:00", "00/60/2000 00:00:00"},  // no field is checked
                        Caso{"      ", "// ::", "//20 ::"},
                        Caso{" -;+&*", "/12/26 10:05:09", "/12/2026 10:05:09"}}) {
    SCOPED_TRACE(c.carimbo);
    EXPECT_EQ(DecodificaHora(c.carimbo, false), c.curta);
    EXPECT_EQ(DecodificaHora(c.carimbo, true), c.longa);
    EXPECT_EQ(*DecodificaHora(c.carimbo, false), Esperado(c.carimbo, false));
  }
  EXPECT_EQ(DecodificaHora("0-;+&", false), std::nullopt);
  EXPECT_EQ(DecodificaHora("", true), std::nullopt);
}

}  // namespace
}  // namespace qv

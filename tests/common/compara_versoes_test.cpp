#include "common/compara_versoes.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ComparaVersoes, PartePorParteComNumerosInteiros) {
  struct Caso {
    const char *a, *b;
    int esperado;
  };
  for (const Caso& c : {Caso{"10.0", "9.0", 1},   // as numbers, not as text
                        Caso{"2.6", "2.6", 0},
                        Caso{"2.4", "2.6", -1},
                        Caso{"2.10.4", "2.9", 1},
                        Caso{"1.0", "1.0.1", -1},  // fewer parts is below
                        Caso{"01.2", "1.2", 0},
                        Caso{"", "0", -1},
                        Caso{"", "", 0},
                        Caso{"1.0b", "1.0a", 1},  // a part that is not a number compares as text
                        Caso{"99999999999999999999.1", "99999999999999999998.9", 1}}) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(ComparaVersoes(c.a, c.b), c.esperado);
    EXPECT_EQ(ComparaVersoes(c.b, c.a), -c.esperado);
  }
}

}  // namespace
}  // namespace qv

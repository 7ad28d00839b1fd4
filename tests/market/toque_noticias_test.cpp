// When the news window rings, and the filter it sends.
#include "market/lista_noticias.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ToqueNoticias, FiltroNovoNuncaTocaEDepoisTocaNoTopoNovo) {
  ToqueNoticias t;
  // The filter changed (from nothing): this load never rings.
  EXPECT_FALSE(t.Toca(t.PodeTocar(true, true, "petro"), "A"));
  // Same filter, same first row: no ring; a new first row rings.
  EXPECT_FALSE(t.Toca(t.PodeTocar(true, true, "petro"), "A"));
  EXPECT_TRUE(t.Toca(t.PodeTocar(true, true, "petro"), "B"));
  // An empty list, then the row shown before it: new again, it rings.
  EXPECT_FALSE(t.Toca(t.PodeTocar(true, true, "petro"), ""));
  EXPECT_TRUE(t.Toca(t.PodeTocar(true, true, "petro"), "B"));
  // Filter off, or alarm off: never.
  EXPECT_FALSE(t.Toca(t.PodeTocar(false, true, "petro"), "C"));
  EXPECT_FALSE(t.Toca(t.PodeTocar(true, false, "petro"), "D"));
}

TEST(ToqueNoticias, FiltroDasPalavrasOuDaFrase) {
  EXPECT_EQ(FiltroNoticias("lucro petrobras", true), "lucro\xC2\xA3petrobras");
  EXPECT_EQ(FiltroNoticias("lucro petrobras", false), "lucro petrobras");
}

}  // namespace
}  // namespace qv

#include "chart/pintura/estados_partes.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::teste {
namespace {

struct EstadoA {
  int valor = 0;
};
struct EstadoB {
  std::string texto;
};

// Each type has one object per set, made by its first De(); Procura finds
// it afterwards (and nothing before), whichever other types came between.
TEST(EstadosDasPartes, UmObjetoPorTipoEncontradoDepoisDeFeito) {
  EstadosDasPartes e;
  EXPECT_EQ(e.Procura<EstadoA>(), nullptr);
  EstadoA& a = e.De<EstadoA>();
  a.valor = 7;
  EXPECT_EQ(e.Procura<EstadoB>(), nullptr);
  EstadoB& b = e.De<EstadoB>();
  b.texto = "b";
  for (int vez = 0; vez < 3; ++vez) {
    EXPECT_EQ(&e.De<EstadoA>(), &a);
    EXPECT_EQ(e.Procura<EstadoA>(), &a);
    EXPECT_EQ(&e.De<EstadoB>(), &b);
    EXPECT_EQ(e.Procura<EstadoB>(), &b);
  }
  EXPECT_EQ(e.Procura<EstadoA>()->valor, 7);
  EXPECT_EQ(e.Procura<EstadoB>()->texto, "b");
  // Another set keeps its own.
  EstadosDasPartes outro;
  EXPECT_EQ(outro.Procura<EstadoA>(), nullptr);
  EXPECT_NE(&outro.De<EstadoA>(), &a);
  EXPECT_EQ(outro.De<EstadoA>().valor, 0);
}

}  // namespace
}  // namespace qv::teste

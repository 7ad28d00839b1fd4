/*
 * Checks how the run's section becomes a set of values and how the request to stop is written back
 * to that section.
 */
#include "progress_tool/secao_tarimba.h"

#include <gtest/gtest.h>

#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// "NI" and "niPap" differ by more than case, so each fills its own field; a key not given leaves
// its field empty.
TEST(SecaoTarimba, LeChavesSemCaixaEIgnoraAsOutras) {
  const ValoresSecao v = ValoresDaLista({{"left", "1470"}, {"TOP", "900"}, {"NI", "3"}, {"niPap", "2"},
                                         {"Tarimba", "PETR4 - 1"}, {"Outra", "x"}, {"fecha", "S"}});
  EXPECT_EQ(v.Left, "1470");
  EXPECT_EQ(v.Top, "900");
  EXPECT_EQ(v.Ni, "3");
  EXPECT_EQ(v.NiPap, "2");
  EXPECT_EQ(v.Tarimba, "PETR4 - 1");
  EXPECT_EQ(v.Fecha, "S");
  EXPECT_EQ(v.NiT, "");
}

// The second section shows that reading and writing keep to the object's own id. Two pairs at the
// end, Ni and STOP, show that nothing else was written.
TEST(SecaoTarimba, LeASecaoDaExecucaoEGravaSoOPedido) {
  teste::PastaTemporaria pasta;
  GravaConfig("TarimbaID", "20261219.1", "Ni", "4");
  GravaConfig("TarimbaID", "20261219.2", "Ni", "9");
  SecaoTarimbaConfig secao("20261219.1");
  EXPECT_EQ(secao.Le().Ni, "4");
  ASSERT_TRUE(secao.PedeParada());
  EXPECT_EQ(LeConfig("TarimbaID", "20261219.1", "STOP"), "S");
  EXPECT_EQ(LeConfig("TarimbaID", "20261219.2", "STOP"), "");
  EXPECT_EQ(ListaConfig("TarimbaID", "20261219.1").size(), 2u);
}

}  // namespace
}  // namespace qv

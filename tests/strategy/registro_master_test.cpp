// The master robot's signal record: its seven fields, the key per window
// and study, and what "_A" and "_B" hold after a paint's records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/carga/limpa_barras.h"
#include "strategy/registro_sinais.h"

namespace qv {
namespace {

TEST(RegistroMaster, CamposDoRegistro) {
  struct Caso {
    const char* tipo;
    const char* titulo;
    bool nova, entr, ultima;
    double preco;
    const char* data;
    const char* registro;
  };
  for (const Caso& k : std::vector<Caso>{
           {"C", "PETR4 (D) - PETROBRAS PN - Quorvex", false, false, true, 25.5, "05/03/25",
            "C;PETR4.D;MACD[12_26_9];Falso.Falso;N;2550;202503050000"},
           {"V", "WINJ25 (5) - IBOVESPA 16/04/25 (BMF) - Quorvex", true, false, false, 12.34, "05/03/25 10:35",
            "V;WINJ25.5;MACD[12_26_9];Verdadeiro.Falso;I;1234;202503051035"},
           {"Z", "SEMPARENTESE", true, true, false, 0.5, "", "Z;SEMPARENTESE;MACD[12_26_9];Verdadeiro.Verdadeiro;I;50;000000000000"},
       }) {
    EXPECT_EQ(RegistroSinalMaster(k.tipo, k.titulo, "MACD[12_26_9]", k.nova, k.entr, k.ultima, k.preco, k.data),
              k.registro);
  }
}

TEST(RegistroMaster, ChavesEHistoricoDeUmaPintura) {
  EXPECT_EQ(ChaveSinalRobo(7, 3, 'A'), "G007_3_A");
  EXPECT_EQ(ChaveSinalRobo(12, 0, 'B'), "G012_0_B");
  // The day's first record: "_B" gets the empty "_A".
  RegistrosMaster r = AplicaRegistrosMaster({}, {"r1"});
  EXPECT_EQ(r.a, "r1");
  EXPECT_EQ(r.b, "");
  // The same record again leaves "_B" as it was.
  r = AplicaRegistrosMaster({"r1", "r0"}, {"r1"});
  EXPECT_EQ(r.b, "r0");
  // Several records in one paint: the last and the one it pushed.
  r = AplicaRegistrosMaster({"r0", "x"}, {"r1", "r2", "r2"});
  EXPECT_EQ(r.a, "r2");
  EXPECT_EQ(r.b, "r1");
}

}  // namespace
}  // namespace qv

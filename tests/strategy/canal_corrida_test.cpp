// The progress channel as the progress tool reads it: every key goes
// through tarimba55's own reader of the run's section.
#include "strategy/corridas/canal_corrida.h"

#include <gtest/gtest.h>

#include "platform/armazem_config.h"
#include "progress_tool/secao_tarimba.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

DataHora Momento(int h, int m, int s, int ms) { return DataHora{2026, 3, 9, h, m, s, ms}; }

TEST(CanalCorrida, IdEPosicaoDaFerramenta) {
  struct Caso {
    DataHora agora;
    const char* id;
  };
  const Caso casos[] = {
      {Momento(10, 20, 45, 600), "20260309.372456"},
      {Momento(0, 0, 0, 40), "20260309.0"},       // nothing but that digit after the period
      {Momento(0, 0, 0, 50), "20260309.0"},       // 0,5 tenth: halves to even
      {Momento(0, 0, 0, 150), "20260309.2"},      // 1,5 tenths: to even
      {Momento(23, 59, 59, 900), "20260309.863999"},
  };
  for (const Caso& c : casos) EXPECT_EQ(IdDaCorrida(c.agora), c.id);

  // Width / 2 + left - 4530 and height / 2 + top - 3600, in twips.
  const struct {
    double esq, topo, larg, alt;
    const char *left, *top;
  } posicoes[] = {{0, 0, 12000, 9000, "1470", "900"}, {1500, 300, 9000, 6000, "1470", "-300"},
                  {15, 15, 12345, 9001, "1657,5", "915,5"}};
  for (const auto& p : posicoes) {
    const PosicaoTarimba t = PosicaoDaTarimba(p.esq, p.topo, p.larg, p.alt);
    EXPECT_EQ(t.Left, p.left);
    EXPECT_EQ(t.Top, p.top);
  }
}

TEST(CanalCorrida, AberturaPassosParadaEFim) {
  teste::PastaTemporaria pasta;
  CanalCorrida canal;
  const DataHora agora = Momento(9, 5, 7, 300);
  ASSERT_TRUE(canal.Abre(agora, PosicaoDaTarimba(0, 0, 12000, 9000), 1));
  EXPECT_EQ(canal.Id(), "20260309.327073");
  SecaoTarimbaConfig ferramenta(canal.Id());
  ValoresSecao v = ferramenta.Le();
  EXPECT_EQ(v.Left, "1470");
  EXPECT_EQ(v.Top, "900");
  EXPECT_EQ(v.Inicio, "09/03/2026 09:05:07");
  EXPECT_EQ(v.sAPN, "1");
  EXPECT_EQ(ListaConfig(kAplicacaoCanal, canal.Id()).front().first, "Left");

  // A second run opened in the same tenth gets the next one.
  CanalCorrida outro;
  ASSERT_TRUE(outro.Abre(agora, PosicaoDaTarimba(0, 0, 12000, 9000), 2));
  EXPECT_EQ(outro.Id(), "20260309.327074");
  EXPECT_EQ(SecaoTarimbaConfig(outro.Id()).Le().sAPN, "2");
  EXPECT_EQ(ferramenta.Le().sAPN, "1");

  // At most one write every 100 ms, and always the last one.
  PassoCanal p{"PETR4.D - 1(5, 6) ", "False", "6", "1", "1", "1", "250", "0"};
  EXPECT_TRUE(canal.Publica(p, 1000));
  p.Ni = "2";
  EXPECT_FALSE(canal.Publica(p, 1099));
  EXPECT_EQ(ferramenta.Le().Ni, "1");
  EXPECT_TRUE(canal.Publica(p, 1100));
  EXPECT_EQ(ferramenta.Le().Ni, "2");
  p.Ni = "6";
  p.Tarimba = "PETR4.D - 1(7, 8) ";
  EXPECT_TRUE(canal.Publica(p, 1101, true));
  v = ferramenta.Le();
  EXPECT_EQ(v.Ni, "6");
  EXPECT_EQ(v.NiT, "6");
  EXPECT_EQ(v.NiPap, "1");
  EXPECT_EQ(v.NroPap, "1");
  EXPECT_EQ(v.Conj, "False");
  EXPECT_EQ(v.Tarimba, "PETR4.D - 1(7, 8) ");
  EXPECT_EQ(v.TiT, "250");

  // Only exactly "S" stops.
  for (const char* quase : {"s", "S ", "N", ""}) {
    GravaConfig(kAplicacaoCanal, canal.Id(), "STOP", quase);
    EXPECT_FALSE(canal.PedidaParada()) << '"' << quase << '"';
  }
  ASSERT_TRUE(ferramenta.PedeParada());
  EXPECT_TRUE(canal.PedidaParada());
  EXPECT_FALSE(outro.PedidaParada());

  canal.PedeFechamento();
  EXPECT_EQ(ferramenta.Le().Fecha, "S");
  canal.Encerra();
  EXPECT_FALSE(canal.Aberto());
  EXPECT_TRUE(ListaConfig(kAplicacaoCanal, "20260309.327073").empty());
  // Nothing is written once the run is closed.
  EXPECT_FALSE(canal.Publica(p, 5000, true));
  canal.PedeFechamento();
  EXPECT_TRUE(ListaConfig(kAplicacaoCanal, "20260309.327073").empty());
  EXPECT_EQ(SecaoTarimbaConfig(outro.Id()).Le().sAPN, "2");
}

}  // namespace
}  // namespace qv

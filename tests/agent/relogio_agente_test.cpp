#include "agent/relogio_agente.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace qv {
namespace {

// Minutes to Monday 18:00 written out from the weekday, as the service's
// clock is read: hours and minutes to 18:00 of the same day, plus one day
// from a Sunday, two from a Saturday.
int MinutosEsperados(int hora, int minuto, int diasAteSegunda) { return (18 * 60 - (hora * 60 + minuto)) + diasAteSegunda * 1440; }

TEST(RelogioAgente, EsperaAteAsDezoitoHoras) {
  struct {
    const char* resposta;
    std::optional<int> minutos;
  } casos[] = {
      {"20261218|17:45:00-18/12/2026", 15},                            // Friday
      {"20261219|10:15:00-19/12/2026", 3345},                          // Saturday
      {"20261220|09:00:00-20/12/2026", 1980},                          // Sunday
      {"20261216|19:30:00-16/12/2026", std::nullopt},                  // after 18:00: nothing
      {"20261216|18:00:00-16/12/2026", std::nullopt},
      {"20261216|17:29:00-16/12/2026", 31},
      {"", std::nullopt},                                              // no clock
      {"lixo|ab:cd-xx", std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(MinutosAteNoite(LeRelogioServidor(c.resposta)), c.minutos) << c.resposta;
  EXPECT_EQ(3345, MinutosEsperados(10, 15, 2));
  EXPECT_EQ(1980, MinutosEsperados(9, 0, 1));
  EXPECT_EQ(15, MinutosEsperados(17, 45, 0));
}

TEST(RelogioAgente, RespostaLida) {
  const RelogioServidor r = LeRelogioServidor("20240103|14:05:09-03/01/2024\r\n");
  EXPECT_EQ(r.carimbo8, "20240103");
  EXPECT_TRUE(r.horaLida);
  EXPECT_TRUE(r.dataLida);
  EXPECT_EQ(r.hora, 14);
  EXPECT_EQ(r.minuto, 5);
  EXPECT_EQ(r.dia, 3);
  EXPECT_EQ(r.mes, 1);
  EXPECT_EQ(r.ano, 2024);
  // The date part missing: the time still counts, without the weekend.
  const RelogioServidor s = LeRelogioServidor("20240106|10:00");
  EXPECT_TRUE(s.horaLida);
  EXPECT_FALSE(s.dataLida);
  EXPECT_EQ(MinutosAteNoite(s), 480);
}

// The reply written back reads as the one read, whatever bytes its stamp
// holds (the stamp goes into the release marker as it came).
TEST(RelogioAgente, EscritaLidaDeNovo) {
  for (const std::string& resposta : {std::string("20240103|14:05:09-03/01/2024"),
                                      std::string("2024\0" "103|14:05:09-03/01/2024", 28),
                                      std::string("\0\0\0\0\0\0\0\0|00:00-01/01/1901", 25)}) {
    SCOPED_TRACE(resposta);
    const RelogioServidor r = LeRelogioServidor(resposta);
    ASSERT_TRUE(r.horaLida && r.dataLida);
    ASSERT_EQ(r.carimbo8.size(), 8u);
    const RelogioServidor v = LeRelogioServidor(EscreveRelogioServidor(r));
    EXPECT_EQ(v.carimbo8, r.carimbo8);
    EXPECT_TRUE(v.horaLida && v.dataLida);
    EXPECT_EQ(std::tie(v.hora, v.minuto, v.dia, v.mes, v.ano), std::tie(r.hora, r.minuto, r.dia, r.mes, r.ano));
  }
}

TEST(RelogioAgente, ContagemDeNoveMinutos) {
  struct {
    const char* tag;
    const char* depois;
    bool inicia;
  } casos[] = {{"1", "2", false}, {"7", "8", false}, {"8", "9", false}, {"9", "1", true}, {"", "1", true},
               {"x", "1", true},  {"10", "1", true}};
  for (const auto& c : casos) {
    const PassoContagem p = AvancaContagem(c.tag);
    EXPECT_EQ(p.tag, c.depois) << c.tag;
    EXPECT_EQ(p.iniciaVerificacao, c.inicia) << c.tag;
  }
  // From a reset to "1" the check starts at the ninth tick.
  std::string tag = "1";
  int ticks = 0;
  for (bool inicia = false; !inicia; ++ticks) {
    const PassoContagem p = AvancaContagem(tag);
    tag = p.tag;
    inicia = p.iniciaVerificacao;
  }
  EXPECT_EQ(ticks, 9);
}

}  // namespace
}  // namespace qv

/*
 * Pins how the raw bytes of an agent command become text and then a command value, and how pending
 * commands wait in a queue. Text ends at a NUL or at 255 bytes before it is classified, and the
 * queue is first in, first out, with a fixed capacity.
 */
#include "agent/comandos_agente.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ComandosAgente, ComparadosExatamente) {
  // Matching is exact and case-sensitive, except that MonitorLiga goes by the "QM-" prefix. The
  // explicit length 6 keeps the NUL inside the string, so the junk after it does reach
  // TextoComandoAgente.
  struct {
    std::string bytes;
    ComandoAgente esperado;
  } casos[] = {
      {"Sair", ComandoAgente::Sair},
      {"sair", ComandoAgente::Nenhum},
      {"Sair ", ComandoAgente::Nenhum},
      {"2", ComandoAgente::Procura},
      {std::string("2\0lixo", 6), ComandoAgente::Procura},
      {"BaseOK", ComandoAgente::BaseOK},
      {"QM-PETR4", ComandoAgente::MonitorLiga},
      {"QM-", ComandoAgente::MonitorLiga},
      {"QMoff", ComandoAgente::MonitorDesliga},
      {"QMOFF", ComandoAgente::Nenhum},
      {"", ComandoAgente::Nenhum},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ClassificaComandoAgente(TextoComandoAgente(c.bytes)), c.esperado) << c.bytes;
}

TEST(ComandosAgente, TextoGuardaNoMaximo255Bytes) {
  const std::string longo(400, 'a');
  EXPECT_EQ(TextoComandoAgente(longo), std::string(255, 'a'));
  // A NUL past the 255 bytes is never reached.
  std::string comNul(300, 'b');
  comNul[299] = '\0';
  EXPECT_EQ(TextoComandoAgente(comNul), std::string(255, 'b'));
}

TEST(ComandosAgente, FilaNaoPerdeComandoEGuardaAOrdem) {
  FilaComandosAgente f;
  EXPECT_TRUE(f.Chega("Sair"));
  EXPECT_TRUE(f.Chega("2"));
  EXPECT_EQ(f.Proximo(), "Sair");
  EXPECT_EQ(f.Proximo(), "2");
  EXPECT_TRUE(f.Vazia());
  for (size_t i = 0; i < kMaxComandosPendentes; ++i) EXPECT_TRUE(f.Chega("2"));
  EXPECT_FALSE(f.Chega("Sair"));  // bounded: a flood does not grow without end
}

}  // namespace
}  // namespace qv

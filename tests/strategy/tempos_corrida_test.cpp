// The optimisation's time texts against their worked examples.
#include "strategy/corridas/tempos_corrida.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(TemposCorrida, TempoDeExecucao) {
  const std::pair<double, const char*> casos[] = {
      {45, "45 s"},   {60, "60 s"},     {90, "1,5 min"}, {75, "1,2 min"}, {3700, "1 h"},
      {0.5, "0 s"},   {1.5, "2 s"},     {5400, "1,5 h"}, {3600, "60 min"}};
  for (const auto& [s, texto] : casos) EXPECT_EQ(TextoTempoExecucao(s), texto) << s;
}

TEST(TemposCorrida, PerguntaSemAFerramenta) {
  EXPECT_EQ(PerguntaTempoCalibracao(10, 100, 0),
            "Esta simulação pode demorar aproximadamente 10,0 minutos. Deseja continuar?");
  EXPECT_EQ(PerguntaTempoCalibracao(90, 100, 0),
            "Esta simulação pode demorar aproximadamente 1,8 horas. Deseja continuar?");
  EXPECT_FALSE(PerguntaTempoCalibracao(1, 100, 0));   // 50 s
  EXPECT_FALSE(PerguntaTempoCalibracao(1.2, 100, 0)); // 60 s
  // A list run of 15 symbols: 1 s x 100 / 2 x 15 = 750 s, 15 minutes.
  EXPECT_EQ(PerguntaTempoCalibracao(1, 100, 15),
            "Esta simulação pode demorar aproximadamente 15,0 minutos (15 ativos na lista). Deseja continuar?");
}

}  // namespace
}  // namespace qv

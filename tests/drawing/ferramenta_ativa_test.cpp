/*
 * Checks how a chart window's separate tool flags come down to one armed tool. The arming
 * functions clear the other tools and toggle their own, while FerramentaArmada picks one by rank
 * if several flags are set. DesarmaTudo also drops a pending first point, a grab or a waiting
 * parallel.
 */
#include "drawing/ferramenta_ativa.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(FerramentaAtiva, ArmingOneToolDisarmsTheOthersAndASecondCallDisarmsIt) {
  FerramentaAtiva f;
  f.Reta = true;
  ArmaReta(f);
  EXPECT_EQ(FerramentaArmada(f), Ferramenta::Reta);
  ArmaTexto(f);
  EXPECT_EQ(FerramentaArmada(f), Ferramenta::Texto);
  EXPECT_FALSE(f.linhaTendencia);
  EXPECT_FALSE(f.Reta) << "a pending first point survived choosing another tool";
  f.Reta = true;
  ArmaTexto(f);
  EXPECT_EQ(FerramentaArmada(f), Ferramenta::Nenhuma);
  EXPECT_FALSE(f.Reta) << "disarming a tool leaves no first point to join";
  ArmaFibo(f);
  ArmaHorizontal(f);
  EXPECT_EQ(FerramentaArmada(f), Ferramenta::Horizontal);
  EXPECT_FALSE(f.tracarFibo);
}

TEST(FerramentaAtiva, TextWinsThenTrendLineThenHorizontalThenFibonacci) {
  FerramentaAtiva f;
  // Flags are set by hand here, since the arming functions would leave only one on.
  f.tracarFibo = f.linhaHorizontal = true;
  EXPECT_EQ(FerramentaArmada(f), Ferramenta::Horizontal);
  f.linhaTendencia = true;
  EXPECT_EQ(FerramentaArmada(f), Ferramenta::Reta);
  f.texto = true;
  EXPECT_EQ(FerramentaArmada(f), Ferramenta::Texto);
}

TEST(FerramentaAtiva, EscDisarmsEveryToolAndEndsTheGrab) {
  // The state of window 7 lasts as long as the process, so this reference and the later lookups
  // reach the same object.
  FerramentaAtiva& f = FerramentasDaJanela(7);
  f.linhaTendencia = f.Reta = true;
  f.Reto = "LinhA0001";
  DesarmaTudo(FerramentasDaJanela(7));
  EXPECT_EQ(FerramentaArmada(FerramentasDaJanela(7)), Ferramenta::Nenhuma);
  EXPECT_FALSE(f.Reta);
  EXPECT_TRUE(f.Reto.empty());
  EXPECT_TRUE(f.linhasMagneticas);
  EXPECT_EQ(&FerramentasDaJanela(8) == &f, false);
}

// Esc gives up a parallel waiting to be placed: the magnet it switched off
// comes back, and one switched off by the user stays off.
TEST(FerramentaAtiva, EscDesisteDaParalelaEDevolveOIma) {
  for (const bool imaAntes : {true, false}) {
    FerramentaAtiva f;
    f.Paralela = true;
    f.ParalelaN = 2;
    // `ParalB` holds the magnet's setting from before the parallel; Esc puts it back and clears
    // the copy.
    f.ParalB = imaAntes;
    f.linhasMagneticas = false;
    DesarmaTudo(f);
    EXPECT_FALSE(f.Paralela);
    EXPECT_EQ(f.linhasMagneticas, imaAntes);
    EXPECT_FALSE(f.ParalB);
  }
}

}  // namespace
}  // namespace qv

/*
 * Checks the text SubstituiSeries returns when it swaps the names in a formula line for their
 * values at one bar. Each of its tests builds an EstudoTeste, sets the inputs in e.g, e.motor or
 * e.dias that the names depend on, and compares the whole returned text. The tests with day names
 * load e.dias from the series first. One test calls AvaliaGlobais instead, to follow the folder
 * setting that a line leaves in e.motor for the Integra names.
 */
#include "customstudy/substitui_series.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "customstudy/textos_formula.h"
#include "estudo_teste.h"
#include "platform/numeros.h"
#include "support/pasta_temporaria.h"
#include "common/conversoes.h"

namespace qv {
namespace {

using teste::EstudoTeste;

struct Caso {
  std::string texto;
  // Bars count from 1 and a _B name reads barra - 1, so rows at bar 1 or 0 test what happens
  // without an earlier bar.
  int barra;
  std::string esperado;
};

TEST(SubstituiSeries, FamiliasDeNomes) {
  // 15/03/2024 is a Friday: weekday 6; the chart is daily.
  EstudoTeste e(teste::SerieCaminhada(12, 2, false, 4, 20240311));
  const SerieBarras& s = e.serie;
  // The literal dates and weekdays below hold only if bar 5 is this day: five daily bars from
  // Monday 20240311 end on Friday.
  ASSERT_EQ(s.Dia(5), 20240315);
  e.g.fVar = {0.5, 21, 0, 0};
  e.dias.Carrega(s, e.ultDataPivot);
  e.g.ValoresL[1].assign(kPosicoesEstudo, "");
  // Indexes start at 0, so this is L2 at bar 4, which L2_B reads from bar 5; the empty text at
  // position 0 gives "0" at bar 1.
  e.g.ValoresL[1][4] = "7,25";
  e.g.ValoresGLOB[2].assign(kPosicoesEstudo, 0);
  for (auto& v : e.g.ValoresGLOB) v.assign(kPosicoesEstudo, 0);
  // Set after the loop, which would wipe it.
  e.g.ValoresGLOB[2][4] = 1.5;
  e.g.ValoresGLOB[2][5] = 3;
  const auto T = [](double x) { return TextoNumero(x); };
  const Caso casos[] = {
      {"Var1 + Var2", 5, "0,5 + 21"},
      {"Fe_A Ab_A Ma_A Mi_A", 5, T(s.Fech(5)) + " " + T(s.Abert(5)) + " " + T(s.Max(5)) + " " + T(s.Min(5))},
      {"Vo_A Ne_A RS_A", 5, T(s.Vol(5)) + " " + T(s.Neg(5)) + " " + T(s.Reais(5))},
      {"Fe_B Ab_B Vo_B", 5, T(s.Fech(4)) + " " + T(s.Abert(4)) + " " + T(s.Vol(4))},
      {"Fe_B + Vo_B", 1, " + "},  // position 0 is empty
      // A daily chart: the day is the bar; the day before is the bar before,
      // except on the first day, where the names stay.
      {"Fe_DA Fe_A", 5, T(s.Fech(5)) + " " + T(s.Fech(5))},
      {"Ma_DB Mi_DB Ab_DB", 5, T(s.Max(4)) + " " + T(s.Min(4)) + " " + T(s.Abert(4))},
      {"Fe_DB", 1, "Fe_DB"},
      {"L2_B L1_B", 5, "7,25 0"},
      {"L2_B", 1, "0"},
      {"Dt_A Dt_B", 5, "20240315 20240314"},
      {"Dt_B", 1, ""},
      {"DS_A DS_B", 5, "6 5"},
      {"DS_B", 1, "DS_B"},
      {"Hr_A Hr_B", 5, "0000 0000"},
      {"GLOB3_A GLOB3_B GLOB1_A", 5, "3 1,5 0"},
      {"GLOB3_B", 0, "GLOB3_B"},  // bar -1 cannot be read: the step is skipped
      {"x = 1\r\nFunc = \r\n", 5, "x = 1\r\nFunc = 0\r\n"},
      {"Func = Fe_A", 5, "Func = " + T(s.Fech(5))},
      {"fe_a Fe_AX", 5, "fe_a " + T(s.Fech(5)) + "X"},  // exact case, also inside a word
  };
  for (const Caso& c : casos) EXPECT_EQ(SubstituiSeries(e.g, c.texto, c.barra), c.esperado) << c.texto;
}

TEST(SubstituiSeries, DiariosNoIntraday) {
  EstudoTeste e(teste::SerieCaminhada(12, 3, true, 4));
  const SerieBarras& s = e.serie;
  e.dias.Carrega(s, e.ultDataPivot);
  // Bars 5 to 8 are the second day: every one sees the whole day.
  double mx = 0;
  // The expected high spans the whole day, so at bar 5 Ma_DA already includes bars 6 to 8.
  for (int i = 5; i <= 8; ++i) mx = std::max(mx, s.Max(i));
  for (int i = 5; i <= 8; ++i) {
    EXPECT_EQ(SubstituiSeries(e.g, "Fe_DA|Ma_DA|Ab_DA", i),
              TextoNumero(s.Fech(8)) + "|" + TextoNumero(mx) + "|" + TextoNumero(s.Abert(5)));
    EXPECT_EQ(SubstituiSeries(e.g, "Fe_DB", i), TextoNumero(s.Fech(4)));
  }
  EXPECT_EQ(SubstituiSeries(e.g, "Hr_A Hr_B", 6), "1015 1000");
  EXPECT_EQ(SubstituiSeries(e.g, "Hr_B", 1), "0000");
}

TEST(SubstituiSeries, Integra) {
  teste::PastaTemporaria pasta;
  EstudoTeste e(4);
  e.g.pastaIntegra = pasta.Caminho() + "/Integra";
  std::filesystem::create_directories(e.g.pastaIntegra + "/Sub");
  const std::string base = e.g.pastaIntegra + "/PETR4.C_" + std::to_string(e.serie.Dia(2)) + "0000.int";
  std::ofstream(base) << "2 5 0\r\n";
  // The file's existence gives "X"; its content is no price, so Integra_PrV falls back to the
  // close of bar 3.
  std::ofstream(e.g.pastaIntegra + "/PETR4.V_" + std::to_string(e.serie.Dia(3)) + "0000.int") << "abc";
  std::ofstream(e.g.pastaIntegra + "/Sub/PETR4.C_" + std::to_string(e.serie.Dia(1)) + "0000.int") << "1";
  const std::string fech3 = TextoNumero(e.serie.Fech(3));
  EXPECT_EQ(SubstituiSeries(e.g, "Integra_C Integra_V Integra_PrC", 2), "\"X\" \"N\" 2,5");
  EXPECT_EQ(SubstituiSeries(e.g, "Integra_PrV Integra_V", 3), fech3 + " \"X\"");
  // Bar 1 has its file only in Sub, so it is found once PastaIntegra names that folder.
  EXPECT_EQ(SubstituiSeries(e.g, "Integra_C", 1), "\"N\"");
  e.motor.PastaIntegra = "Sub\\";
  EXPECT_EQ(SubstituiSeries(e.g, "Integra_C", 1), "\"X\"");
  // A sub-folder leading out of the Integra folder finds nothing.
  e.motor.PastaIntegra = "..\\";
  EXPECT_EQ(SubstituiSeries(e.g, "Integra_C Integra_PrC", 2),
            "\"N\" " + TextoNumero(e.serie.Fech(2)));
}

TEST(SubstituiSeries, PastaIntegraDaLinhaValeParaASeguinte) {
  EstudoTeste e(3);
  AvaliaGlobais(e.g, "PastaIntegra = \"Sub\"\r\nFunc = 1", 2);
  EXPECT_EQ(e.motor.PastaIntegra, "Sub\\");
  // A line without the assignment leaves the folder empty, so the setting does not outlast the
  // next line.
  AvaliaGlobais(e.g, "Func = 1 + 1", 2);
  EXPECT_EQ(e.motor.PastaIntegra, "");
}

TEST(SubstituiSeries, Solvane) {
  EstudoTeste e(teste::SerieCaminhada(6, 4, true, 4));
  std::vector<std::string> pedidos;
  std::string resposta = "12345";
  // The stub captures resposta by reference, so later changes to it alter the reply.
  e.g.BuscaSolvane = [&](int16_t intervalo, std::string_view item, std::string_view estampa) {
    pedidos.push_back(std::to_string(intervalo) + "|" + std::string(item) + "|" + std::string(estampa));
    return resposta;
  };
  const std::string chamada = "Solvane[5; C;PRECO] + 1";
  EXPECT_EQ(SubstituiSeries(e.g, chamada, 1), chamada);  // bar 1: stays
  EXPECT_EQ(SubstituiSeries(e.g, chamada, 2), "0 + 1");  // not WIN/IND: zero
  e.g.simbolo = "WINJ24";
  e.g.titulo = "MINI INDICE (BMF) - Quorvex";
  EXPECT_EQ(SubstituiSeries(e.g, chamada, 2), "12345 + 1");
  // The calls at bar 1 and for the other symbol never reached BuscaSolvane.
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0], "5|C;PRECO|" + DataHoraParaAMDHM(e.serie.Data(2)));
  // Interval 0 or "X" take the chart's interval, which a daily chart has not.
  EXPECT_EQ(SubstituiSeries(e.g, "Solvane[X; C;DATA]", 2), "Solvane[X; C;DATA]");
  e.g.periodo = "Intraday";
  e.g.intervalo = "15";
  pedidos.clear();
  // The interval may be an expression: Var1 is 0 here, so Var1 + 2 asks for 2.
  EXPECT_EQ(SubstituiSeries(e.g, "Solvane[0; C;DATA] Solvane[Var1 + 2; V;DATA]", 2), "12345 12345");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].substr(0, 3), "15|");
  EXPECT_EQ(pedidos[1].substr(0, 2), "2|");
  // Outside data is a value, never code.
  resposta = "1\" + Chr(34)";
  // A reply that is not a number becomes one string literal with its inner quotes doubled, while
  // 12,5 below goes in bare.
  EXPECT_EQ(SubstituiSeries(e.g, "Solvane[5; C;PRECO]", 2), "\"1\"\" + Chr(34)\"");
  resposta = "12,5";
  EXPECT_EQ(SubstituiSeries(e.g, "Solvane[5; C;PRECO]", 2), "12,5");
}

}  // namespace
}  // namespace qv

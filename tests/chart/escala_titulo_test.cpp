/*
 * Checks the frame, title and value legends of a study panel, and the placing of the automatic
 * analysis button. A recording canvas keeps each drawing call as text, so both the calls and their
 * order are compared. The title sets titX, the place where the first legend starts, and each
 * legend then moves it on for the next. Tests clear the recorded calls between steps to look at
 * one step alone.
 */
#include "chart/visao/posiciona_controles.h"
#include "chart/legendas/titulo_estudo.h"

#include "platform/canvas_gravador.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qv {
namespace {

// The x of every dotted grid line drawn.
std::vector<std::string> LinhasGrade(const CanvasGravador& c) {
  // Each entry kept is the whole text of the line call. It is looked up two entries after the
  // dotted style because the pen colour is set in between.
  std::vector<std::string> xs;
  const auto& ch = c.Chamadas();
  for (size_t i = 0; i + 1 < ch.size(); ++i)
    if (ch[i] == "DefineEstiloTraco(Pontilhado)" && ch[i + 2].starts_with("Linha(")) xs.push_back(ch[i + 2]);
  return xs;
}

TEST(TituloEstudo, BarrasDaGrade) {
  // The bars are sixths of the total with halves rounded to even: 17.5 becomes 18 and 52.5 becomes
  // 52. With few bars this produces zeros and repeats, which the drawing below must skip.
  EXPECT_EQ(BarrasGrade(105), (std::array<int, 6>{18, 35, 52, 70, 88, 105}));
  EXPECT_EQ(BarrasGrade(3), (std::array<int, 6>{0, 1, 2, 2, 2, 3}));
  EXPECT_EQ(BarrasGrade(0), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));

  CanvasGravador c;
  RotuloPainel r;
  double titX = 0;
  TituloEstudo(c, r, "Trix (9)", {.Dias = 105}, titX);
  EXPECT_EQ(LinhasGrade(c).size(), 6u);
  c.ApagaChamadas();
  // Each line goes through the middle of its bar, so bar 1 of 3 is at 0.5 x 100 / 3 = 16.6667.
  TituloEstudo(c, r, "Trix (9)", {.Dias = 3}, titX);
  // Bars 1, 2 and 3, each once.
  EXPECT_EQ(LinhasGrade(c),
            (std::vector<std::string>{"Linha(16.6667,0,16.6667,100)", "Linha(50,0,50,100)",
                                      "Linha(83.3333,0,83.3333,100)"}));
}

TEST(TituloEstudo, PainelInteiroNoEsquemaClaro) {
  CanvasGravador c;
  RotuloPainel r;
  r.legenda = "antes";
  double titX = 42;
  // With these margins the view runs from x -1 to 110 and from y 110 down to -20; the negative
  // height makes y grow upwards. The single bar is centred at x 50.
  TituloEstudo(c, r, "Trix (9)", {.xMax = 10, .yMax = 20, .zqBlack = 0, .Dias = 1}, titX);
  EXPECT_EQ(c.Texto(),
            "Limpa()\n"
            "DefineEscala(-1,110,111,-130)\n"
            "DefinePontoAtualX(-0.5)\n"
            "DefinePontoAtualY(107)\n"
            "DefineNegrito(1)\n"
            "DefineCorCaneta(&H000000)\n"
            "DefineNegrito(0)\n"
            "DefineCorCaneta(&H000000)\n"
            "Linha(100,0,100,100)\n"
            "Linha(0,0,100,0)\n"
            "DefineEstiloTraco(Solido)\n"
            "Linha(50,0,50,-1,&H000000)\n"
            "DefineEstiloTraco(Pontilhado)\n"
            "DefineCorCaneta(&HC0C0C0)\n"
            "Linha(50,0,50,100)\n"
            "DefineCorCaneta(&H000000)\n"
            "DefineEstiloTraco(InternoSolido)\n");
  EXPECT_EQ(r.legenda, "  Trix (9)");
  EXPECT_EQ(r.corTexto, 0x000000u);
  EXPECT_EQ(r.corFundo, 0xFFFFFFu);
  c.DefineNegrito(true);
  // The advance is measured in bold and without the legend's two leading spaces, so bold must be
  // on while the test measures. The label's own width below is in normal weight with those spaces,
  // in twips.
  EXPECT_DOUBLE_EQ(titX, -0.5 + 1.05 * c.LarguraTexto("Trix (9)"));
  c.DefineNegrito(false);
  EXPECT_DOUBLE_EQ(r.largura, c.EscalaX(c.LarguraTexto("  Trix (9)"), Unidade::Usuario, Unidade::Twip));
  EXPECT_GT(r.altura, 0);
  // Bold has to be off again, since the canvas font is shared with whatever is drawn next.
  EXPECT_FALSE(c.FonteAtual().negrito);
}

TEST(TituloEstudo, DidiVazioEEsquemaEscuro) {
  // The three numbers are read and written back in one format: spaces inside a number vanish, so
  // "2 0" becomes 20, and a missing or unreadable number becomes 0.
  const std::tuple<const char*, const char*> didi[] = {
      {"Osc Didi (3, 8, 20)", "Osc Didi (3, 8, 20)"},
      {"Osc Didi (3,8,20)", "Osc Didi (3, 8, 20)"},
      {"Osc Didi (3, x, 20)", "Osc Didi (3, 0, 20)"},
      {"Osc Didi ( 3 , 8 , 2 0 )", "Osc Didi (3, 8, 20)"},
      {"Osc Didi ()", "Osc Didi (0, 0, 0)"},
  };
  for (const auto& [titulo, esperado] : didi) {
    CanvasGravador c;
    RotuloPainel r;
    double titX = 42;
    TituloEstudo(c, r, titulo, {.zqBlack = 0xFFFFFF, .Dias = 10}, titX);
    EXPECT_EQ(r.legenda, std::string("  ") + esperado) << titulo;
    EXPECT_EQ(titX, 42) << titulo;  // a Didi title leaves the legends' place
    EXPECT_EQ(r.corTexto, 0xFFFFFFu);
    EXPECT_EQ(r.corFundo, 0x000000u);
    EXPECT_NE(c.Texto().find("DefineCorCaneta(&H404040)"), std::string::npos);
  }

  CanvasGravador c;
  RotuloPainel r;
  double titX = 42;
  // An empty title has no width, so titX ends at the starting x of -0.5, and with zero bars there
  // is nothing to divide the grid by.
  TituloEstudo(c, r, "", {.Dias = 0}, titX);
  EXPECT_EQ(r.legenda, "  ");
  EXPECT_DOUBLE_EQ(titX, -0.5);
  EXPECT_GT(r.largura, 0);
}

TEST(EscreveValorEstudo, LegendasLadoALado) {
  // Two decimals with a comma, and a dot for thousands. A small negative that rounds to zero loses
  // its sign.
  const std::pair<double, const char*> textos[] = {
      {1234.5, "  L1= 1.234,50  "}, {-0.5, "  L1= -0,50  "}, {0.004, "  L1= 0,00  "}, {-0.004, "  L1= 0,00  "},
      {12.345678, "  L1= 12,35  "},
  };
  for (const auto& [v, texto] : textos) EXPECT_EQ(TextoValorEstudo(1, v), texto) << v;

  CanvasGravador c;
  RotuloPainel r;
  double titX = 0;
  TituloEstudo(c, r, "MACD (12,26,9)", {.xMax = 8, .yMax = 15, .Dias = 50}, titX);
  const double inicio = titX;
  c.ApagaChamadas();
  // Set by the caller: the legend call records no colour of its own and prints in the current pen
  // colour.
  c.DefineCorCaneta(0x0000FF);
  EscreveValorEstudo(c, 1, 1.5, titX);
  // This measuring is recorded too, which is why a bold on and off pair without text stands
  // between the two legends in the expected list.
  c.DefineNegrito(true);
  const double largura1 = c.LarguraTexto("  L1= 1,50  ");
  c.DefineNegrito(false);
  const double depois1 = titX;
  // The next legend starts 1.02 bold text widths further on, leaving a small gap.
  EXPECT_DOUBLE_EQ(depois1, inicio + 1.02 * largura1);
  EscreveValorEstudo(c, 2, -3, titX);
  const auto& ch = c.Chamadas();
  const std::vector<std::string> esperado = {
      "DefineCorCaneta(&H0000FF)",
      "DefinePontoAtualX(" + NumeroGravado(inicio) + ")",
      "DefinePontoAtualY(107)",
      "DefineNegrito(1)",
      "Imprime(\"  L1= 1,50  \")",
      "DefineNegrito(0)",
      "DefineNegrito(1)",
      "DefineNegrito(0)",
      "DefinePontoAtualX(" + NumeroGravado(depois1) + ")",
      "DefinePontoAtualY(107)",
      "DefineNegrito(1)",
      "Imprime(\"  L2= -3,00  \")",
      "DefineNegrito(0)",
  };
  EXPECT_EQ(ch, esperado);
  EXPECT_GT(titX, depois1);
}

// The item picks the top, 9.8 for kItemSemVolume and -0.2 for the others tested. Comparing yMax
// with three header lines picks the height, and the analysis flag picks the colour.
TEST(PosicionaControles, BotaoDaAnaliseAutomatica) {
  // Header line of 300 twips in a pane of 4000: three lines are 0.225 of it.
  const std::tuple<int, double, bool, double, double, Cor> casos[] = {
      {kItemSemVolume, 100 * 0.225, true, 9.8, 8.9, 0xFFFFC0},
      {0, 100 * 0.225, false, -0.2, 8.9, 0xC0E0FF},
      {1, 22.5000001, true, -0.2, 4.9, 0xFFFFC0},
      {2, 23.25, false, -0.2, 4.9, 0xC0E0FF},
  };
  // A match gives height 8.9, and 22.5000001 is already enough for 4.9. The match is written as
  // 100 * 0.225 because it depends on the exact double.
  for (const auto& [item, yMax, analise, topo, altura, cor] : casos) {
    const PosicaoBotaoAuto b = PosicionaControles(item, yMax, 300, 4000, analise);
    EXPECT_EQ(b.esquerda, 0);
    EXPECT_EQ(b.topo, topo) << item;
    EXPECT_EQ(b.altura, altura) << yMax;
    EXPECT_EQ(b.corFundo, cor);
    EXPECT_TRUE(b.visivel);
  }
  // Three decimals, halves to the even one: 3 x 1 / 8 = 0.375 stays, and
  // 3 x 1 / 2400 = 0.00125 -> 0.001.
  EXPECT_EQ(PosicionaControles(0, 37.5, 1, 8, false).altura, 8.9);
  EXPECT_EQ(PosicionaControles(0, 100 * 0.001, 1, 2400, false).altura, 8.9);
  // A pane with no height.
  EXPECT_EQ(PosicionaControles(0, 0, 300, 0, false).altura, 4.9);
  // Zero over zero must not count as a match with yMax 0, so the smaller height is still expected.
  EXPECT_EQ(PosicionaControles(0, 0, 0, 0, false).altura, 4.9);
}

}  // namespace
}  // namespace qv

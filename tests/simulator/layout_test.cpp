// The simulator window's layout in twips, cases worked from the rules: the
// frame never below 25100 x 12500 (plus its 255 border), a scroll bar over
// each dimension the window lacks, the quality frame beside the tables only
// when it fits strictly.
#include "simulator/nucleo/layout_mlp.h"

#include <gtest/gtest.h>

namespace qv {
namespace layout_teste {

EntradaLayoutMLP Janela(int W, int H) {
  EntradaLayoutMLP e;
  e.W = W;
  e.H = H;
  e.larguraSQN = 10200;
  e.topoEvo = 10800;
  e.larguraScrV = 255;
  e.alturaScrH = 255;
  return e;
}

TEST(LayoutMLP, BarrasNasBordasDoMinimo) {
  struct Caso {
    int W, H;
    int larguraFra, alturaFra;
    bool h, v;
    int maxH, pequenaH, grandeH, maxV, pequenaV, grandeV;
  };
  for (const Caso& c : {
           Caso{25099, 14000, 25355, 14255, true, false, 256, 26, 130, 0, 0, 0},
           Caso{25100, 14000, 25355, 14255, false, false, 0, 0, 0, 0, 0, 0},
           Caso{30000, 12000, 30255, 12755, false, true, 0, 0, 0, 755, 76, 380},
           Caso{20000, 10000, 25355, 12755, true, true, 5355, 536, 2680, 2755, 276, 1380},
           Caso{30000, 12500, 30255, 12755, false, false, 0, 0, 0, 0, 0, 0},
       }) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
    const LayoutMLP l = CalculaLayoutMLP(Janela(c.W, c.H));
    EXPECT_EQ(l.larguraFra, c.larguraFra);
    EXPECT_EQ(l.alturaFra, c.alturaFra);
    EXPECT_EQ(l.scrH.visivel, c.h);
    EXPECT_EQ(l.scrV.visivel, c.v);
    EXPECT_EQ(l.scrH.maximo, c.maxH);
    EXPECT_EQ(l.scrH.pequena, c.pequenaH);
    EXPECT_EQ(l.scrH.grande, c.grandeH);
    EXPECT_EQ(l.scrV.maximo, c.maxV);
    EXPECT_EQ(l.scrV.pequena, c.pequenaV);
    EXPECT_EQ(l.scrV.grande, c.grandeV);
    // Every layout starts a shown bar at 0: the frame at its corner.
    EXPECT_EQ(l.scrH.valor, 0);
    EXPECT_EQ(l.scrV.valor, 0);
    EXPECT_EQ(l.esquerdaFra, 0);
    EXPECT_EQ(l.topoFra, 0);
  }
}

TEST(LayoutMLP, BarraHorizontalSobreABase) {
  const LayoutMLP l = CalculaLayoutMLP(Janela(20000, 10000));
  EXPECT_EQ(l.scrH.esquerda, 0);
  EXPECT_EQ(l.scrH.largura, 20000 - 255 - 100);
  EXPECT_EQ(l.scrH.topo, 10000 - 255 - 400);
  EXPECT_EQ(l.scrV.topo, 0);
  EXPECT_EQ(l.scrV.altura, 10000 - 255 - 400);
  EXPECT_EQ(l.scrV.esquerda, 20000 - 255 - 130);
}

TEST(LayoutMLP, QualidadeAoLadoSoQuandoCabe) {
  struct Caso {
    int W;
    bool largo;
    int esquerda, topo;
  };
  for (const Caso& c : {Caso{10200 + 14640, false, 120, 3960}, Caso{10200 + 14641, true, 14700, 120},
                        Caso{20000, false, 120, 3960}}) {
    SCOPED_TRACE(c.W);
    const LayoutMLP l = CalculaLayoutMLP(Janela(c.W, 14000));
    EXPECT_EQ(l.sqnLargo, c.largo);
    EXPECT_EQ(l.esquerdaSQN, c.esquerda);
    EXPECT_EQ(l.topoSQN, c.topo);
  }
}

TEST(LayoutMLP, GraficoEImagemSeguemAJanela) {
  EntradaLayoutMLP e = Janela(30000, 15000);
  e.larguraImgTG = 2000;
  LayoutMLP l = CalculaLayoutMLP(e);
  EXPECT_EQ(l.alturaEvo, 15000 - 10800 - 750);
  EXPECT_EQ(l.larguraEvo, 30000 - 150);
  EXPECT_EQ(l.esquerdaImgTG, 14000);
  // Below the least area the chart fills the frame's least area.
  l = CalculaLayoutMLP(Janela(20000, 10000));
  EXPECT_EQ(l.alturaEvo, 12500 - 10800 - 750);
  EXPECT_EQ(l.larguraEvo, 25100 - 150);
}

TEST(LayoutMLP, DeslocamentoDaBarraEm16Bits) {
  EXPECT_EQ(DeslocamentoBarraMLP(0), 0);
  EXPECT_EQ(DeslocamentoBarraMLP(256), -256);
  EXPECT_EQ(DeslocamentoBarraMLP(40000), -32767);
}

}  // namespace
}  // namespace qv

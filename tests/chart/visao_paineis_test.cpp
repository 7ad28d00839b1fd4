/*
 * Checks the arithmetic that splits a chart window, measured in twips, between the main chart, up
 * to three lower panes, a ribbon, a news bar and a side book. Each test fills an input struct,
 * changes the fields it is about and compares the returned rectangles with literal numbers. The
 * result depends on the input alone, so one struct can be altered and passed in again within a
 * test. The main chart takes the height that the other parts leave, so a change to one part's size
 * shows up in its expected rectangle too.
 */
#include "chart/visao/organiza_paineis.h"

#include <gtest/gtest.h>

#include <array>

namespace qv::teste {
namespace {

// A window of 12000 x 9000 twips whose header and tool bar end at 900.
EntradaPaineis Janela(int layout) {
  EntradaPaineis e;
  e.largura = 12000;
  e.altura = 9000;
  e.topo = 900;
  e.layout = layout;
  return e;
}

// Expected value of a pane the layout does not use: no size, not visible, and parked at a top that
// the strip check below expects to be negative.
constexpr Retangulo kParado{0, kTopoEstacionado, 0, 0, false};

TEST(OrganizaPaineis, CadaLayout) {
  struct Caso {
    int layout;
    int h;
    Retangulo P;
    std::array<Retangulo, 3> P2;
  };
  // Heights must add up to the 8100 twips between 900 and 9000. Layout 5 stacks two panes of 1700,
  // so the chart keeps 8100 - 3400 = 4700 and the panes start at 5600 and 7300. Layouts 8 and 9
  // set panes side by side, so only one row of 2550 is taken off and the width is shared: 12000 /
  // 3 = 4000.
  const Caso casos[] = {
      {0, 0, {0, 900, 12000, 8100, true}, {kParado, kParado, kParado}},
      {1, 1275, {0, 900, 12000, 6825, true}, {{{0, 7725, 12000, 1275, true}, kParado, kParado}}},
      {2, 1700, {0, 900, 12000, 6400, true}, {{{0, 7300, 12000, 1700, true}, kParado, kParado}}},
      {3, 2550, {0, 900, 12000, 5550, true}, {{{0, 6450, 12000, 2550, true}, kParado, kParado}}},
      {4, 0, {0, 900, 12000, 8100, true}, {kParado, kParado, kParado}},
      {5, 1700, {0, 900, 12000, 4700, true},
       {{{0, 5600, 12000, 1700, true}, {0, 7300, 12000, 1700, true}, kParado}}},
      {6, 1700, {0, 900, 12000, 3000, true},
       {{{0, 3900, 12000, 1700, true}, {0, 5600, 12000, 1700, true}, {0, 7300, 12000, 1700, true}}}},
      {7, 0, {0, 900, 12000, 8100, true}, {kParado, kParado, kParado}},
      {8, 2550, {0, 900, 12000, 5550, true},
       {{{0, 6450, 6000, 2550, true}, {6000, 6450, 6000, 2550, true}, kParado}}},
      {9, 2550, {0, 900, 12000, 5550, true},
       {{{0, 6450, 4000, 2550, true}, {4000, 6450, 4000, 2550, true}, {8000, 6450, 4000, 2550, true}}}},
      {10, 0, {0, 900, 12000, 8100, true}, {kParado, kParado, kParado}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.layout);
    const PaineisOrganizados r = OrganizaPaineis(Janela(c.layout));
    EXPECT_EQ(r.h, c.h);
    EXPECT_EQ(r.P, c.P);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(r.P2[k], c.P2[k]) << k;
      // Upright strips at the right edge of every shown pane.
      if (c.P2[k].Visible) {
        const Retangulo& p = c.P2[k];
        // The strips are placed but not yet visible. For the left pane of layout 8 this gives 0 +
        // 6000 - 255 = 5745; the second strip starts 530 lower, 20 below the end of the first.
        EXPECT_EQ(r.picFech[k], (Retangulo{p.Left + p.Width - 255, p.Top, 255, 510, false}));
        EXPECT_EQ(r.picReload[k], (Retangulo{p.Left + p.Width - 255, p.Top + 530, 255, 255, false}));
      } else {
        EXPECT_LT(r.picFech[k].Top, 0);
      }
    }
  }
}

TEST(OrganizaPaineis, PainelReduzido) {
  // Stacked: the reduced pane is two strip rows high, its strip lies flat.
  EntradaPaineis e = Janela(6);
  e.reduzido[1] = true;
  PaineisOrganizados r = OrganizaPaineis(e);
  // The chart gains what the reduced pane gives up: 8100 - 3910 = 4190. The last pane therefore
  // still starts at 7300 and ends at the window's bottom.
  EXPECT_EQ(r.P, (Retangulo{0, 900, 12000, 8100 - 1700 - 510 - 1700, true}));
  EXPECT_EQ(r.P2[1], (Retangulo{0, 900 + 4190 + 1700, 12000, 510, true}));
  EXPECT_EQ(r.P2[2].Top, r.P2[1].Top + 510);
  EXPECT_EQ(r.picFech[1], (Retangulo{12000 - 510, r.P2[1].Top, 510, 255, false}));
  EXPECT_EQ(r.picReload[1], (Retangulo{12000 - 510 - 20 - 255, r.P2[1].Top, 255, 255, false}));
  EXPECT_EQ(r.picFech[0].Height, 510);  // the others stand upright

  // Side by side: reduced panes keep their size and upright strips.
  e = Janela(8);
  e.reduzido[0] = true;
  r = OrganizaPaineis(e);
  EXPECT_EQ(r.P2[0], (Retangulo{0, 6450, 6000, 2550, true}));
  EXPECT_EQ(r.picFech[0], (Retangulo{6000 - 255, 6450, 255, 510, false}));
}

TEST(OrganizaPaineis, FitaNoticiasELivro) {
  EntradaPaineis e = Janela(1);
  e.fita = true;
  e.noticias = true;
  e.livro = true;
  e.larguraLivro = 3000;
  PaineisOrganizados r = OrganizaPaineis(e);
  EXPECT_EQ(r.Ti, (Retangulo{0, 900, 12000 - 255 - 60, 375, true}));
  EXPECT_EQ(r.Fechar, (Retangulo{12000 - 255 - 60, 900, 255, 345, true}));
  EXPECT_EQ(r.News, (Retangulo{0, 9000 - 750, 12000, 750, true}));
  // Chart area 1275..8250 beside a 3000-twip book.
  EXPECT_EQ(r.fraBook, (Retangulo{9000, 1275, 3000, 6975, true}));
  // The ribbon moves the chart's top from 900 to 1275, and the book narrows both the chart and the
  // pane under it to 12000 - 3000 = 9000.
  EXPECT_EQ(r.P, (Retangulo{0, 1275, 9000, 6975 - 1275, true}));
  EXPECT_EQ(r.P2[0], (Retangulo{0, 1275 + 5700, 9000, 1275, true}));
  EXPECT_TRUE(r.timerBook);
  EXPECT_EQ(r.tagVerBook, "F");
  EXPECT_EQ(r.dicaVerBook, "Fechar BOOK");
  EXPECT_FALSE(r.limpaLivro);

  e.livro = false;
  r = OrganizaPaineis(e);
  EXPECT_FALSE(r.fraBook.Visible);
  EXPECT_FALSE(r.timerBook);
  EXPECT_EQ(r.tagVerBook, "");
  EXPECT_EQ(r.dicaVerBook, "Mostrar BOOK");
  EXPECT_TRUE(r.limpaLivro);
  EXPECT_EQ(r.P.Width, 12000);
  // Clearing the book is asked for only while the chart is visible; here the book is closed as
  // before.
  e.graficoVisivel = false;
  EXPECT_FALSE(OrganizaPaineis(e).limpaLivro);
}

TEST(OrganizaPaineis, JanelaPequenaNaoDaAlturaNegativa) {
  EntradaPaineis e = Janela(6);
  // Only 600 twips remain under the tool bar, less than the 375 of the ribbon plus the 750 of the
  // news, before three panes of 1700 are counted.
  e.altura = 1500;
  e.fita = true;
  e.noticias = true;
  const PaineisOrganizados r = OrganizaPaineis(e);
  EXPECT_GE(r.P.Height, 0);
  for (const Retangulo& p : r.P2) EXPECT_GE(p.Height, 0);
  EXPECT_GE(r.News.Height, 0);
}

}  // namespace
}  // namespace qv::teste

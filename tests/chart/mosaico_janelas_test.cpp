/*
 * Checks how monitors are measured in twips, how a window's rectangle is judged against them, and
 * how charts are tiled over them. ContMonitores fills a table from a monitor layout;
 * CalculaMosaico turns that table into a rectangle for the calling window and numbered cells for
 * the others; PlanejaMosaico turns the cells into steps, depending on which windows run. Most
 * tests feed hand-made tables to these stages, and the last one runs the whole path through
 * AbreGrafsQt on a Qt widget, reading the stored configuration to see what each window was told.
 */
#include "chart/janela/arquivo_jan.h"
#include "chart/janela/mosaico_janelas.h"
#include "chart/janela/mosaico_janelas_qt.h"
#include "chart/janela/janelas_monitores.h"
#include "chart/janela/janelas_monitores_qt.h"
#include "app/instancias.h"
#include "common/frm_tela1.h"
#include "common/monitores_qt.h"
#include "janelas_teste.h"
#include "margem_guardada.h"
#include "platform/armazem_config.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <set>
#include "support/graficos_falsos.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::PastaTemporaria;

MonitorDisposto Monitor(Hmonitor h, RetanguloPixels tela, RetanguloPixels trabalho) {
  return MonitorDisposto{h, tela, trabalho};
}

// Measuring also writes the process-wide MargemMoldura, so a test that calls this holds a
// MargemGuardada to put the old value back.
TabelaMonitores Mede(const DisposicaoMonitores& d) {
  TabelaMonitores t;
  ContMonitores(t, clsMonitors(d));
  return t;
}

// Monitors as the table holds them: left, top, width, height in twips.
TabelaMonitores Tabela(std::vector<std::array<int32_t, 4>> monitores, int meuMonitor = 0) {
  TabelaMonitores t;
  t.Monitores = static_cast<int32_t>(monitores.size());
  for (size_t i = 0; i < monitores.size(); ++i) {
    const auto [l, tp, w, h] = monitores[i];
    // Rows count from 1, as the monitor numbers do, so vector entry i goes to row i + 1.
    t.MonLeft[i + 1] = l;
    t.MonTop[i + 1] = tp;
    t.MonWidth[i + 1] = w;
    t.MonHeight[i + 1] = h;
    // The extent is the furthest right and bottom edge, not a sum of sizes. A monitor at left
    // -20000 with width 20000 ends at 0 and adds nothing to it.
    t.ExtensaoLargura = std::max(t.ExtensaoLargura, l + w);
    t.ExtensaoAltura = std::max(t.ExtensaoAltura, tp + h);
  }
  t.MMWidth = t.MonWidth[1];
  t.MMHeight = t.MonHeight[1];
  t.MeuMonitor = meuMonitor;
  return t;
}

TEST(JanelasMonitores, MedeAreaDeTrabalhoDeUmOuVariosMonitores) {
  const teste::MargemGuardada margem;
  // One monitor with a taskbar at the bottom: the work area, in twips.
  TabelaMonitores um = Mede(DisposicaoMonitores({Monitor(7, {0, 0, 1920, 1080}, {0, 0, 1920, 1040})}));
  EXPECT_EQ(um.Monitores, 1);
  // At 15 twips to the pixel, 1920 becomes 28800 and the work area's 1040 becomes 15600; the full
  // screen height of 1080 would have given 16200.
  EXPECT_EQ(um.MonWidth[1], 28800);
  EXPECT_EQ(um.MonHeight[1], 15600);
  EXPECT_EQ(um.ExtensaoLargura, 28800);
  EXPECT_EQ(um.ExtensaoAltura, 15600);
  EXPECT_EQ(um.MMWidth, 28800);
  EXPECT_EQ(um.lstMonitors, (std::vector<std::string>{"7"}));
  // The frame allowance follows the sizing frame of the measurement.
  DisposicaoMonitores largo({Monitor(7, {0, 0, 1920, 1080}, {0, 0, 1920, 1040})});
  largo.DefineMoldura(8);
  Mede(largo);
  EXPECT_DOUBLE_EQ(MargemMoldura, 200.4);
  // Measuring again with the default frame must bring the allowance down, which shows that each
  // measurement replaces the value instead of keeping the largest.
  Mede(DisposicaoMonitores({Monitor(7, {0, 0, 1920, 1080}, {0, 0, 1920, 1040})}));
  EXPECT_DOUBLE_EQ(MargemMoldura, 100.2);

  // Two side by side, the right one taller and lower.
  TabelaMonitores t = Mede(DisposicaoMonitores({Monitor(1, {0, 0, 1920, 1080}, {0, 0, 1920, 1040}),
                                                Monitor(2, {1920, 100, 3200, 1124}, {1920, 100, 3200, 1124})}));
  EXPECT_EQ(t.Monitores, 2);
  EXPECT_EQ(t.MonLeft[2], 28800);
  EXPECT_EQ(t.MonTop[2], 1500);
  // The right edge is 3200 x 15 = 48000. The bottom comes from the lower monitor, 1124 x 15 =
  // 16860, although monitor 1 ends at 15600.
  EXPECT_EQ(t.ExtensaoLargura, 48000);
  EXPECT_EQ(t.ExtensaoAltura, 16860);

  // A later measurement with one monitor fewer takes the extent down too;
  // the row of the monitor that went stays as it was.
  ContMonitores(t, clsMonitors(DisposicaoMonitores({Monitor(1, {0, 0, 1920, 1080}, {0, 0, 1920, 1040}),
                                                    Monitor(3, {-1280, 0, 0, 1024}, {-1280, 0, 0, 1024})})));
  // Two monitors remain, but the new one lies left of the origin and ends at 0, so the extent
  // falls back to monitor 1's 1920 x 15 = 28800. An extent carried over from the earlier
  // measurement would still read 48000.
  EXPECT_EQ(t.Monitores, 2);
  EXPECT_EQ(t.ExtensaoLargura, 28800);
  EXPECT_EQ(t.ExtensaoAltura, 15600);
  EXPECT_EQ(t.lstMonitors.size(), 2u);
}

TEST(JanelasMonitores, MonitMyEMeuMon) {
  TabelaMonitores t;
  EXPECT_EQ(MonitMy(t, 0, 0, 100, 100), 1) << "before any measurement";
  t = Tabela({{0, 0, 28800, 15600}, {30000, 0, 28800, 15600}});
  EXPECT_EQ(MonitMy(t, 1000, 1000, 2000, 2000), 1);
  EXPECT_EQ(MonitMy(t, 30000, 0, 9000, 6000), 2);
  // The centre decides which monitor a window is on: 28000 + 2000 / 2 = 29000 falls between 28800,
  // where monitor 1 ends, and 30000, where monitor 2 begins. The answer 0 means no monitor.
  EXPECT_EQ(MonitMy(t, 28000, 0, 2000, 2000), 0) << "centre in the gap";
  EXPECT_EQ(MonitMy(t, 90000, 0, 100, 100), 0);
  // The index here counts from 0, one less than the table's row, so index 1 reads row 2 and its
  // left of 30000. Indices beyond the monitors give 0.
  EXPECT_EQ(MeuMonWidth(t, 0), 28800);
  EXPECT_EQ(MeuMonLeft(t, 1), 30000);
  EXPECT_EQ(MeuMonTop(t, -1), 0);
  EXPECT_EQ(MeuMonWidth(t, 100), 0);
  EXPECT_EQ(MeuMonHeight(t, 99), 0);
}

TEST(JanelasMonitores, JanelaDentroDaAreaDeTrabalho) {
  const RetanguloPixels area{0, 0, 1600, 1000};
  struct Caso {
    RetanguloPixels janela, esperado;
  };
  // A window that fits keeps its size and is only moved: {1200, 800, 2000, 1400} is 800 by 600, so
  // it slides back 400 in both directions. Only a dimension larger than the area is cut: the 1030
  // high window becomes 1000 high, and its left edge stays at 4.
  const Caso casos[] = {
      {{100, 100, 900, 700}, {100, 100, 900, 700}},     // inside: untouched
      {{4, 0, 1596, 1030}, {4, 0, 1596, 1000}},         // 30 px of frame below the screen
      {{-50, 20, 750, 620}, {0, 20, 800, 620}},         // off the left edge: moved
      {{1200, 800, 2000, 1400}, {800, 400, 1600, 1000}},
      {{-10, -10, 3000, 2000}, {0, 0, 1600, 1000}},     // larger than the area
  };
  for (const Caso& c : casos) EXPECT_EQ(DentroDaArea(c.janela, area), c.esperado) << c.janela.Left << "," << c.janela.Top;
  // A second monitor's area to the right.
  EXPECT_EQ(DentroDaArea({1700, 50, 2500, 650}, {1600, 0, 3520, 1080}), (RetanguloPixels{1700, 50, 2500, 650}));
}

TEST(JanelasMonitores, RetanguloGuardadoUtil) {
  const std::vector<RetanguloPixels> areas{{0, 0, 1600, 1000}, {1600, 0, 3520, 1080}};
  // The stored rectangle is top, left, height, width in twips, while the areas are left, top,
  // right, bottom in pixels. For {0, 30000, 9000, 15000} the centre is (30000 + 7500) / 15 = 2500
  // pixels across and 300 down, inside the second area.
  EXPECT_TRUE(RetanguloUtil({1500, 3000, 6000, 9000}, areas));
  EXPECT_TRUE(RetanguloUtil({0, 30000, 9000, 15000}, areas)) << "on the second monitor";
  EXPECT_FALSE(RetanguloUtil({0, 60000, 9000, 15000}, areas)) << "on a monitor no longer there";
  EXPECT_FALSE(RetanguloUtil({-9000, 0, 9000, 15000}, areas)) << "centre above the screens";
  EXPECT_FALSE(RetanguloUtil({0, 0, 300, 300}, areas)) << "too small to use";
  EXPECT_FALSE(RetanguloUtil({1500, 3000, 6000, 9000}, {}));
}

TEST(JanelasMonitores, ChangeHeightAbreALista) {
  QComboBox combo;
  // With 120 items the list is far longer than 300 pixels can show, so the height sets the number
  // of rows, not the item count.
  for (int i = 1; i <= 120; ++i) combo.addItem(QString::number(i));
  ASSERT_TRUE(ChangeHeight(&combo, 300));
  const int linha = combo.view()->sizeHintForRow(0);
  EXPECT_GT(combo.maxVisibleItems(), 1);
  // Together these two checks pin the largest row count that fits: the closed box plus the rows
  // stays within 300 pixels, and one more row would pass it.
  EXPECT_LE(combo.sizeHint().height() + combo.maxVisibleItems() * linha, 300);
  EXPECT_GT(combo.sizeHint().height() + (combo.maxVisibleItems() + 1) * linha, 300);
  EXPECT_FALSE(ChangeHeight(nullptr, 300));
}

TEST(MosaicoJanelas, Disposicoes) {
  const TabelaMonitores um = Tabela({{0, 0, 24000, 18000}});
  const TabelaMonitores dois = Tabela({{0, 0, 24000, 18000}, {24000, 0, 30000, 16000}});
  const TabelaMonitores tres = Tabela({{0, 0, 24000, 18000}, {24000, 0, 30000, 16000}, {-20000, 0, 20000, 15000}});
  struct Caso {
    const char* nome;
    TabelaMonitores tabela;
    int num;
    bool vertical;
    // Equals num in all of these cases; the grid test below has a request of 99 replaced by the
    // number of windows that fit.
    int numDepois;
    // Empty when the chosen monitor is not in the table, in which case nothing is to be moved or
    // opened.
    std::optional<RetanguloJanela> chamadora;
    std::vector<CelulaMosaico> celulas;  // {n, {top, left, height, width}}
  };
  auto com = [](TabelaMonitores t, int meu) {
    // MeuMonitor is a table row here, counted from 1; the 0 left by Tabela means that no single
    // monitor was chosen and all of them are tiled.
    t.MeuMonitor = meu;
    return t;
  };
  // Cells are numbered down each column before the next one starts. Four windows on 24000 x 18000
  // make cells of 12000 x 9000, with window 2 below window 1 and window 3 at the top of the second
  // column. Six make three columns of two rows, 10000 x 8000 on monitor 2, offset by its left of
  // 24000. Without a chosen monitor the layout repeats on each one, so two stacked on two monitors
  // need windows up to 4. A count of -1 gives one window per monitor, and 0 gives the calling
  // window the whole extent, 54000 x 18000.
  const Caso casos[] = {
      {"2 empilhados", um, 2, false, 2, RetanguloJanela{0, 0, 24000, 9000}, {{2, {9000, 0, 9000, 24000}}}},
      {"2 lado a lado", um, 2, true, 2, RetanguloJanela{0, 0, 12000, 18000}, {{2, {0, 12000, 18000, 12000}}}},
      {"4: colunas primeiro", um, 4, false, 4, RetanguloJanela{0, 0, 12000, 9000},
       {{2, {9000, 0, 9000, 12000}}, {3, {0, 12000, 9000, 12000}}, {4, {9000, 12000, 9000, 12000}}}},
      {"6 no monitor 2 apenas", com(tres, 2), 6, false, 6, RetanguloJanela{24000, 0, 10000, 8000},
       {{2, {8000, 24000, 8000, 10000}}, {3, {0, 34000, 8000, 10000}}, {4, {8000, 34000, 8000, 10000}},
        {5, {0, 44000, 8000, 10000}}, {6, {8000, 44000, 8000, 10000}}}},
      {"2 empilhados em dois monitores", dois, 2, false, 2, RetanguloJanela{0, 0, 24000, 9000},
       {{2, {9000, 0, 9000, 24000}}, {3, {0, 24000, 8000, 30000}}, {4, {8000, 24000, 8000, 30000}}}},
      {"um por monitor, três monitores", tres, -1, false, -1, RetanguloJanela{0, 0, 24000, 18000},
       {{2, {0, 24000, 16000, 30000}}, {3, {0, -20000, 15000, 20000}}}},
      {"um por monitor, um monitor", um, -1, false, -1, RetanguloJanela{0, 0, 24000, 18000}, {}},
      {"área estendida", tres, 0, false, 0, RetanguloJanela{0, 0, 54000, 18000}, {}},
      {"monitor escolhido que não existe", com(dois, 3), 4, false, 4, std::nullopt, {}},
      // Halves round to the even neighbour; the calling window keeps them.
      {"meios", Tabela({{0, 0, 24001, 18000}}), 2, true, 2, RetanguloJanela{0, 0, 12000.5, 18000},
       {{2, {0, 12000, 18000, 12000}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const Mosaico m = CalculaMosaico(c.tabela, c.num, c.vertical);
    EXPECT_EQ(m.num, c.numDepois);
    EXPECT_EQ(m.chamadora, c.chamadora);
    EXPECT_EQ(m.celulas, c.celulas);
  }
}

TEST(MosaicoJanelas, GradeDoMonitor1) {
  // 29040 x 15840 twips: 3 rows of 5280, 5 columns of 5808.
  TabelaMonitores t = Tabela({{0, 0, 29040, 15840}, {29040, 0, 29040, 15840}});
  Mosaico m = CalculaMosaico(t, 99, false);
  // 29040 / 5000 = 5.8 leaves 5 whole columns, and 5 x 3 rows make 15 windows. The calling window
  // has the first cell, so 14 are left in the list.
  EXPECT_EQ(m.num, 15);
  EXPECT_EQ(m.chamadora, (RetanguloJanela{0, 0, 5808, 5280}));
  ASSERT_EQ(m.celulas.size(), 14u) << "only monitor 1 is filled";
  auto celula = [&](int n) {
    for (const auto& c : m.celulas)
      if (c.janela == n) return c.retangulo;
    // No real cell has negative sizes, so a missing window number fails the comparison instead of
    // matching by chance.
    return RetanguloTwips{-1, -1, -1, -1};
  };
  EXPECT_EQ(celula(2), (RetanguloTwips{5280, 0, 5280, 5808}));
  EXPECT_EQ(celula(4), (RetanguloTwips{0, 5808, 5280, 5808}));
  // Window 15 is the last of the fifth column: left 4 x 5808 = 23232, top 2 x 5280 = 10560.
  EXPECT_EQ(celula(15), (RetanguloTwips{10560, 23232, 5280, 5808}));

  // Wide enough for 12 columns: every column gets its cells.
  m = CalculaMosaico(Tabela({{0, 0, 60000, 4000}}), 99, false);
  EXPECT_EQ(m.num, 12);
  EXPECT_EQ(m.celulas.back(), (CelulaMosaico{12, {0, 55000, 4000, 5000}}));

  // Too small for one cell (4900 / 5000 rounds down to 0 columns; 4999
  // would show as 1,00 and count as one): the window takes the whole
  // desktop instead.
  m = CalculaMosaico(Tabela({{0, 0, 4900, 18000}, {4900, 0, 20000, 18000}}), 99, false);
  // The result is the same as for the extended-area layout: num is 0 and the width is the extent
  // of both monitors, 4900 + 20000 = 24900.
  EXPECT_EQ(m.num, 0);
  EXPECT_EQ(m.chamadora, (RetanguloJanela{0, 0, 24900, 18000}));
  EXPECT_TRUE(m.celulas.empty());
}

TEST(MosaicoJanelas, CelulasDeJanelasQueRodamViramPedidos) {
  const Mosaico m = CalculaMosaico(Tabela({{0, 0, 24000, 18000}}), 4, false);
  const RetanguloTwips esqBaixo{9000, 0, 9000, 12000}, dirCima{0, 12000, 9000, 12000},
      dirBaixo{9000, 12000, 9000, 12000};
  // The predicate settles each cell's step: a running window gets PedeLugar, any other gets
  // AbreJanela. The order of the cells is kept, so whole lists can be compared.
  const std::set<int> rodam{1, 3};
  auto roda = [&](int n) { return rodam.count(n) > 0; };
  using enum AcaoMosaico;
  // From window 1: window 3 moves, 2 and 4 are started.
  EXPECT_EQ(PlanejaMosaico(m.celulas, 1, roda),
            (std::vector<PassoMosaico>{{AbreJanela, 2, esqBaixo}, {PedeLugar, 3, dirCima}, {AbreJanela, 4, dirBaixo}}));
  // From window 3: it took the first cell, so its own cell goes to window 1.
  EXPECT_EQ(PlanejaMosaico(m.celulas, 3, roda),
            (std::vector<PassoMosaico>{{AbreJanela, 2, esqBaixo}, {PedeLugar, 1, dirCima}, {AbreJanela, 4, dirBaixo}}));
}

TEST(MosaicoJanelas, SeisGraficosPedemLargura) {
  TabelaMonitores t = Tabela({{0, 0, 28800, 15600}, {28800, 0, 14985, 15600}});
  // With no monitor chosen the width passed in decides, and 15000 is enough where 14985 is not.
  // Once a monitor is chosen its own width counts instead: monitor 2 refuses even when 28800 is
  // passed, and monitor 1 accepts even when 100 is.
  EXPECT_TRUE(SeisGraficosCabem(t, 15000));
  EXPECT_FALSE(SeisGraficosCabem(t, 14985));
  t.MeuMonitor = 2;
  EXPECT_FALSE(SeisGraficosCabem(t, 28800));
  t.MeuMonitor = 1;
  EXPECT_TRUE(SeisGraficosCabem(t, 100));
}

TEST(MosaicoJanelas, IndicesDosMenus) {
  const std::pair<int, std::optional<int>> indices[] = {{0, 2}, {1, 4}, {2, 6}, {3, 0}, {4, -1}, {99, 99}, {5, std::nullopt}};
  for (const auto& [indice, num] : indices) EXPECT_EQ(DisposicaoDoIndice(indice), num) << indice;
  // The caption settles the result, not the position alone: position 1 gives 4 or 99 depending on
  // its text, so rewording a menu entry affects this lookup.
  EXPECT_EQ(IndiceDaAreaEstendida(0, "Visualizar 1 Gráfico em toda área de trabalho estendida"), 3);
  EXPECT_EQ(IndiceDaAreaEstendida(1, "Visualizar 1 Gráfico em cada monitor"), 4);
  EXPECT_EQ(IndiceDaAreaEstendida(1, "Abrir o máximo de gráficos possível neste monitor"), 99);
  EXPECT_EQ(AvisoMonitoresDetectados(3),
            "Foram detectados 3 monitores.\n\nClique novamente neste menu para\nescolher as opções que deseja.");
}

// The calling window lands in the first cell of the Qt screen; the running
// window is asked to move; the others are started behind placeholders.
TEST(MosaicoJanelas, AbreGrafsNaTelaQt) {
  PastaTemporaria pasta;
  DefineProgramaJanelas(teste::ProgramaQueSai());
  GravaBatimento(teste::RelogioDaMaquina(), 1);
  GravaBatimento(teste::RelogioDaMaquina(), 3);  // this process stands in for windows 1 and 3

  QWidget janela;
  janela.show();
  TabelaMonitores tabela;
  int num = 4;
  const MonitoresQt qt;
  const Mosaico m = AbreGrafsQt(teste::RelogioDaMaquina(), teste::GraficosFalsos{}, &janela, tabela, num, false, 1, qt);
  ASSERT_TRUE(m.chamadora);
  EXPECT_EQ(num, 4);
  const QRect quadro = janela.frameGeometry();
  EXPECT_EQ(quadro.x(), PixelsDeTwips(m.chamadora->Left));
  EXPECT_EQ(quadro.y(), PixelsDeTwips(m.chamadora->Top));
  EXPECT_EQ(quadro.width(), PixelsDeTwips(m.chamadora->Width));
  EXPECT_EQ(quadro.height(), PixelsDeTwips(m.chamadora->Height));
  // Four windows make two columns, so the calling window takes half of monitor 1's width, whatever
  // screen the test runs on.
  EXPECT_EQ(m.chamadora->Width * 2, tabela.MonWidth[1]);

  ASSERT_EQ(m.celulas.size(), 3u);
  // The cells belong to windows 2, 3 and 4 in that order. Running window 3 finds its new place
  // under REDIM, while 2 and 4 find theirs under JN_Janela when they start, so window 2 must have
  // no REDIM entry.
  EXPECT_EQ(LeConfig("Quorvex", "REDIM", "3"), TextoRetangulo(m.celulas[1].retangulo));
  EXPECT_EQ(LeConfig("Quorvex", "REDIM", "2"), "");
  EXPECT_EQ(LeConfig("Quorvex", "JN_Janela", "2"), TextoRetangulo(m.celulas[0].retangulo));
  EXPECT_EQ(LeConfig("Quorvex", "JN_Janela", "4"), TextoRetangulo(m.celulas[2].retangulo));
  EXPECT_EQ(ListaConfig("Quorvex", "TelaAbre").size(), 2u);
  int telas = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* tela = qobject_cast<frmTela1*>(w); tela && tela->isVisible()) {
      ++telas;
      // Each placeholder is unloaded as it is counted, so none stays on screen for the tests that
      // follow.
      tela->Descarrega();
    }
  EXPECT_EQ(telas, 2);
  DefineProgramaJanelas("");
}

}  // namespace
}  // namespace qv

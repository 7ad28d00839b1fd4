// The chart's paint with a custom study in every pane: a repaint with
// nothing changed evaluates nothing, a changed or new newest bar is
// evaluated again, and the values it then shows are those of a fresh full
// evaluation of the same bars.
#include "customstudy/grafico_estudos_pers.h"
#include "customstudy/runner/reuso.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::GraficoEstudosPers;

// The results text each pane's study left, panes 0 to 3.
std::array<std::string, 4> Resultados() {
  std::array<std::string, 4> r;
  for (int k = 0; k < 4; ++k) r[static_cast<size_t>(k)] = LeConfig(kAplicacao, kSecaoResultadosEstPers, ChavePainel(1, k));
  return r;
}

// What a window that never painted these bars shows for them.
std::array<std::string, 4> ResultadosDeUmaAvaliacaoNova(const SerieBarras& barras, int visiveis) {
  GraficoEstudosPers novo(2, visiveis);
  novo.j.grafico.serie = barras;
  novo.Visao(visiveis);
  novo.Pinta();
  EXPECT_EQ(novo.Avaliacoes().completas, 4);
  return Resultados();
}

TEST(PinturaEstudosPers, RepinturaSemMudancaNaoAvaliaEBarraMudadaAvaliaDeNovo) {
  teste::PastaTemporaria pasta;
  std::array<std::string, 4> viu, esperado;
  SerieBarras barras;
  {
    GraficoEstudosPers g(400, 120);
    g.Pinta();
    EXPECT_EQ(g.Avaliacoes().rodadas, 4);
    EXPECT_EQ(g.Avaliacoes().completas, 4);
    // Every study was run and painted in its pane: its menu item carries the
    // pane, no pane waits, each pane kept values.
    for (size_t i = 1; i <= 4; ++i) {
      const ItemMenu& item = g.j.menus.mnuEstPers[3][i];
      EXPECT_TRUE(item.marcado) << item.legenda;
      EXPECT_EQ(item.tag, std::to_string(i - 1)) << item.legenda;
    }
    for (const std::string& marca : g.sinaisGrafico.marcaRecarga) EXPECT_EQ(marca, "");
    for (const std::string& r : Resultados()) EXPECT_GT(r.size(), 400u);

    const std::array<std::string, 4> antes = Resultados();
    g.Pinta();
    g.Pinta();
    EXPECT_EQ(g.Avaliacoes().rodadas, 4) << "uma repintura sem mudança avaliou um estudo";
    EXPECT_EQ(Resultados(), antes);

    // The live bar moves: each study runs again, from near the newest bar.
    g.MudaBarraAoVivo(0.37);
    g.Pinta();
    EXPECT_EQ(g.Avaliacoes().rodadas, 8);
    EXPECT_EQ(g.Avaliacoes().completas, 4);
    EXPECT_NE(Resultados(), antes);
    g.Pinta();
    EXPECT_EQ(g.Avaliacoes().rodadas, 8);

    // A new bar: run again, still without a full evaluation.
    g.AcrescentaBarra(g.j.grafico.serie.Fech(g.j.grafico.serie.n()) + 0.5);
    g.Pinta();
    EXPECT_EQ(g.Avaliacoes().rodadas, 12);
    EXPECT_EQ(g.Avaliacoes().completas, 4);
    viu = Resultados();
    barras = g.j.grafico.serie;
  }
  esperado = ResultadosDeUmaAvaliacaoNova(barras, 120);
  EXPECT_EQ(viu, esperado);
}

}  // namespace
}  // namespace qv

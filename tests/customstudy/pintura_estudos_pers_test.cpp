// The chart's paint with a custom study in every pane: a repaint with
// nothing changed evaluates nothing and draws what the paint before drew; a
// changed or new newest bar is evaluated again, and the chart then shows
// and draws what a fresh full evaluation of the same bars gives.
#include "customstudy/grafico_estudos_pers.h"
#include "customstudy/runner/reuso.h"
#include "platform/canvas_gravador.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace qv {
namespace {

using teste::GraficoEstudosPers;

// What one paint left: each pane's results text and what was drawn in
// the price pane and in each auxiliary pane.
struct Pintado {
  std::array<std::string, 4> resultados;
  std::array<std::vector<std::string>, 4> desenho;
  bool operator==(const Pintado&) const = default;
};

Pintado Pinta(GraficoEstudosPers& g) {
  std::array<CanvasGravador, 4> telas{CanvasGravador(1600, 700), CanvasGravador(1600, 150),
                                      CanvasGravador(1600, 150), CanvasGravador(1600, 150)};
  for (size_t k = 0; k < 3; ++k) g.j.P2[k] = &telas[k + 1];
  g.Pinta(&telas[0]);
  for (size_t k = 0; k < 3; ++k) g.j.P2[k] = &g.P2[k];
  Pintado p;
  for (int k = 0; k < 4; ++k)
    p.resultados[static_cast<size_t>(k)] = LeConfig(kAplicacao, kSecaoResultadosEstPers, ChavePainel(1, k));
  // Of the price pane, its lines and pens: the study's lines among the
  // bars' (a first paint draws boxes of its own that later ones do not).
  for (const std::string& chamada : telas[0].Chamadas())
    if (chamada.rfind("Linha(", 0) == 0 || chamada.rfind("DefineCorCaneta(", 0) == 0)
      p.desenho[0].push_back(chamada);
  for (size_t k = 1; k < 4; ++k) p.desenho[k] = telas[k].Chamadas();
  return p;
}

// The first difference between two paints, "" when none.
std::string Diferenca(const Pintado& a, const Pintado& b) {
  for (size_t k = 0; k < 4; ++k) {
    if (a.resultados[k] != b.resultados[k]) return "resultados do painel " + std::to_string(k);
    const auto& x = a.desenho[k];
    const auto& y = b.desenho[k];
    for (size_t i = 0; i < std::min(x.size(), y.size()); ++i)
      if (x[i] != y[i]) return "painel " + std::to_string(k) + ", chamada " + std::to_string(i) + ": " + x[i] + " / " + y[i];
    if (x.size() != y.size())
      return "painel " + std::to_string(k) + ": " + std::to_string(x.size()) + " / " + std::to_string(y.size()) + " chamadas";
  }
  return "";
}

// What a window that never painted these bars shows for them.
// `textoPainel0`: another pane study text for pane 0.
Pintado PinturaDeUmaAvaliacaoNova(const SerieBarras& barras, int visiveis, const std::string& textoPainel0 = "") {
  GraficoEstudosPers novo(2, visiveis);
  if (!textoPainel0.empty()) GravaConfig(kAplicacao, "P2(0)", "1-1", textoPainel0);
  novo.j.grafico.serie = barras;
  novo.Visao(visiveis);
  Pintado p = Pinta(novo);
  EXPECT_EQ(novo.Avaliacoes().completas, 4);
  return p;
}

TEST(PinturaEstudosPers, RepinturaSemMudancaNaoAvaliaEBarraMudadaAvaliaDeNovo) {
  teste::PastaTemporaria pasta;
  Pintado aoVivo, barraNova;
  SerieBarras barrasAoVivo, barrasComANova;
  {
    GraficoEstudosPers g(400, 120);
    const Pintado primeira = Pinta(g);
    EXPECT_EQ(g.Avaliacoes().rodadas, 4);
    EXPECT_EQ(g.Avaliacoes().completas, 4);
    // Every study was run and painted in its pane: its menu item carries the
    // pane, no pane waits, each pane kept values and drew its lines.
    for (size_t i = 1; i <= 4; ++i) {
      const ItemMenu& item = g.j.menus.mnuEstPers[3][i];
      EXPECT_TRUE(item.marcado) << item.legenda;
      EXPECT_EQ(item.tag, std::to_string(i - 1)) << item.legenda;
    }
    for (const std::string& marca : g.sinaisGrafico.marcaRecarga) EXPECT_EQ(marca, "");
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_GT(primeira.resultados[k].size(), 400u) << k;
      EXPECT_GT(primeira.desenho[k].size(), 200u) << k;
    }

    EXPECT_EQ(Diferenca(Pinta(g), primeira), "");
    EXPECT_EQ(Diferenca(Pinta(g), primeira), "");
    EXPECT_EQ(g.Avaliacoes().rodadas, 4) << "uma repintura sem mudança avaliou um estudo";

    // The live bar moves: each study runs again, from near the newest bar.
    g.MudaBarraAoVivo(0.37);
    aoVivo = Pinta(g);
    EXPECT_EQ(g.Avaliacoes().rodadas, 8);
    EXPECT_EQ(g.Avaliacoes().completas, 4);
    for (size_t k = 0; k < 4; ++k) EXPECT_NE(aoVivo.resultados[k], primeira.resultados[k]) << k;
    EXPECT_EQ(Diferenca(Pinta(g), aoVivo), "");
    EXPECT_EQ(g.Avaliacoes().rodadas, 8);
    barrasAoVivo = g.j.grafico.serie;

    // A new bar: run again, still without a full evaluation.
    g.AcrescentaBarra(g.j.grafico.serie.Fech(g.j.grafico.serie.n()) + 0.5);
    barraNova = Pinta(g);
    EXPECT_EQ(g.Avaliacoes().rodadas, 12);
    EXPECT_EQ(g.Avaliacoes().completas, 4);
    EXPECT_EQ(Diferenca(Pinta(g), barraNova), "");
    barrasComANova = g.j.grafico.serie;
  }
  EXPECT_EQ(Diferenca(PinturaDeUmaAvaliacaoNova(barrasAoVivo, 120), aoVivo), "");
  EXPECT_EQ(Diferenca(PinturaDeUmaAvaliacaoNova(barrasComANova, 120), barraNova), "");
}

// A live feed: many ticks on the newest bar and new bars among them, each
// painted as it comes, each continuing from the last; then the averages'
// periods change in one pane. The chart always shows what a window that
// evaluates the same bars afresh shows.
TEST(PinturaEstudosPers, MuitosTicksEUmaMudancaDePeriodoMostramOQueUmaAvaliacaoNovaMostra) {
  teste::PastaTemporaria pasta;
  GraficoEstudosPers g(300, 100);
  Pinta(g);
  for (int tick = 1; tick <= 30; ++tick) {
    if (tick % 10 == 0) g.AcrescentaBarra(g.j.grafico.serie.Fech(g.j.grafico.serie.n()) - 0.3);
    else g.MudaBarraAoVivo(tick % 3 == 0 ? -0.41 : 0.23);
    Pinta(g);
  }
  EXPECT_EQ(g.Avaliacoes().completas, 4) << "um tick avaliou um estudo do início";
  EXPECT_EQ(Diferenca(Pinta(g), PinturaDeUmaAvaliacaoNova(g.j.grafico.serie, 100)), "");

  // Other periods for the convergence's averages: a full evaluation of that
  // pane, the same as a fresh window's with those periods.
  const std::string outros = ": Convergencia{[8_21_5_0_0_0_0]}";
  GravaConfig(kAplicacao, "P2(0)", "1-1", outros);
  const Pintado mudado = Pinta(g);
  EXPECT_EQ(g.Avaliacoes().completas, 5);
  EXPECT_EQ(Diferenca(mudado, PinturaDeUmaAvaliacaoNova(g.j.grafico.serie, 100, outros)), "");
}

// What the stages keep per pane goes with the window's studies (a symbol
// load) and with the window itself, and only that window's: memory would
// otherwise grow with every window opened. The next paint is the same.
TEST(PinturaEstudosPers, LimparOuFecharAJanelaLargaOQueGuardavaDelaSo) {
  teste::PastaTemporaria pasta;
  GraficoEstudosPers g(200, 80);
  const Pintado primeira = Pinta(g);
  const size_t guardados = g.etapas.PaineisGuardados();
  EXPECT_GE(guardados, 4u);
  EXPECT_EQ(g.estudosPers.Janelas(), 1u);

  for (auto outra : {&EstudosPersDaJanela::LimpaEstPers, &EstudosPersDaJanela::JanelaFechada}) {
    (g.estudosPers.*outra)(2);
    EXPECT_EQ(g.etapas.PaineisGuardados(), guardados);
    EXPECT_EQ(g.estudosPers.Janelas(), 1u);
  }

  g.estudosPers.LimpaEstPers(1);
  EXPECT_EQ(g.etapas.PaineisGuardados(), 0u);
  EXPECT_EQ(Diferenca(Pinta(g), primeira), "");
  EXPECT_EQ(g.etapas.PaineisGuardados(), guardados);

  g.estudosPers.JanelaFechada(1);
  EXPECT_EQ(g.etapas.PaineisGuardados(), 0u);
  EXPECT_EQ(g.estudosPers.Janelas(), 0u);
  EXPECT_EQ(Diferenca(Pinta(g), primeira), "");
  EXPECT_EQ(g.Avaliacoes().completas, 4) << "as avaliações guardadas ainda servem à janela";
}

// A study whose code never ends (each call runs to its step budget) in
// auxiliary pane 1: the paint ends within the deadline, not after a budget
// per bar; the pane shows its waiting message with no reload mark, so the
// housekeeping timer does not keep the window busy running it; the other
// panes paint as ever. Repaints do not run it again; the reload button does,
// bounded again; a study that ends is painted once more.
TEST(PinturaEstudosPers, EstudoSemFimTemPrazoEEsperaSemPrenderAJanela) {
  using Relogio = std::chrono::steady_clock;
  teste::PastaTemporaria pasta;
  // Three years of daily bars, each turn of the loop much work for one step
  // (a study that rebuilds a text): its step budget per bar alone would
  // hold the chart for minutes.
  GraficoEstudosPers g(753, 120);
  const std::string estocastico = LeConfig(kAplicacao, kSecaoDefinicoesEstPers, "Estocastico");
  GravaConfig(kAplicacao, kSecaoDefinicoesEstPers, "Estocastico",
              "@Graf@2@@Linha1@" + teste::LinhaFuncao("Volta", "Func = Fe_A\r\nDo\r\nx = Replace(Space(250); \" \"; \"ab\")\r\nLoop", "Azul") + "@");
  const auto inicio = Relogio::now();
  const Pintado primeira = Pinta(g);
  const auto gasto = Relogio::now() - inicio;
  EXPECT_LT(gasto, kPrazoAvaliacaoEstudo * 3);
  EXPECT_EQ(g.Avaliacoes().rodadas, 4);
  const auto& tela = primeira.desenho[2];
  EXPECT_NE(std::find(tela.begin(), tela.end(), "Imprime(\"Recarregue o Estudo...\")"), tela.end());
  for (const std::string& marca : g.sinaisGrafico.marcaRecarga) EXPECT_EQ(marca, "");
  for (size_t k : {0u, 1u, 3u}) EXPECT_GT(primeira.desenho[k].size(), 200u) << k;

  const auto repinta = Relogio::now();
  EXPECT_EQ(Diferenca(Pinta(g), primeira), "");
  EXPECT_LT(Relogio::now() - repinta, kPrazoAvaliacaoEstudo);
  EXPECT_EQ(g.Avaliacoes().rodadas, 4) << "uma repintura avaliou de novo o estudo sem fim";

  GravaConfig(kAplicacao, kSecaoParamEstPers, ChavePainel(1, 1), std::string(kParamRecarregar));
  const auto recarga = Relogio::now();
  EXPECT_EQ(Diferenca(Pinta(g), primeira), "");
  EXPECT_LT(Relogio::now() - recarga, kPrazoAvaliacaoEstudo * 3);
  EXPECT_EQ(g.Avaliacoes().rodadas, 5);

  GravaConfig(kAplicacao, kSecaoDefinicoesEstPers, "Estocastico", estocastico);
  const Pintado depois = Pinta(g);
  EXPECT_GT(depois.desenho[2].size(), 200u);
  EXPECT_GT(depois.resultados[1].size(), 400u);
}

}  // namespace
}  // namespace qv

// The study sections of the legend pass over a recording canvas: which
// lines come, on which bands, in which colours, what the alarms and the
// spreadsheet receive.
#include "chart/legendas/legendas.h"
#include "chart/pintura/parametros_estrategia.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/legendas/planilha_link.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/estudos_volume.h"
#include "pintura_teste.h"
#include "sinal_teste.h"
#include "platform/canvas_gravador.h"
#include "platform/numeros.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace qv::teste {
namespace {

struct JanelaLegendas2 : JanelaTeste {
  explicit JanelaLegendas2(SerieBarras serie = SerieDiaria(30)) {
    j.grafico.serie = std::move(serie);
    Visao(0, j.grafico.serie.n());
    j.estudosTendencia = &tendencia;
    P.DefineEscala(-1, 111, 101, -121);
    P.DefineEstiloPreench(EstiloPreenchimento::Solido);
    e.estudos = &d;
    e.mnuMostrarParam = true;
    // The chart window hands its paint a signal program: an alarm's sound
    // is queued through it.
    DefineProgramaDaJanela(j.partes, sinal.programa);
  }
  void Passa() {
    ContextoPintura c(j, P);
    EscreveLegendas(c, e);
  }
  double H() { return P.AlturaTexto("M"); }

  // (band, text) of every print, the band read from the print position.
  std::vector<std::pair<int, std::string>> Impressos() {
    std::vector<std::pair<int, std::string>> r;
    const double h = H();
    double y = 0;
    for (const std::string& s : P.Chamadas()) {
      if (s.starts_with("DefinePontoAtualY(")) y = std::stod(s.substr(18));
      if (s.starts_with("Imprime(\"")) {
        const int banda = static_cast<int>(std::lround((y - 110) / h));
        r.emplace_back(banda, s.substr(9, s.size() - 11));
      }
    }
    return r;
  }
  bool Chamou(const std::string& linha) {
    const auto& ch = P.Chamadas();
    return std::find(ch.begin(), ch.end(), linha) != ch.end();
  }
  std::string Caixa(int banda, double largura, int bandas, Cor cor) {
    const double h = H();
    return "Caixa(0," + NumeroGravado(110 + banda * h) + "," + NumeroGravado(largura) + "," +
           NumeroGravado(110 + (banda + bandas) * h) + "," + CorGravada(cor) + ",B)";
  }

  EstadoEstudosTendencia tendencia;
  SinalDoTeste sinal;
  DadosLegendasEstudos d;
  CanvasGravador P;
  EstadoLegendas e;
};

// Analysis, SAR, HiLo, pivots, Bollinger, Didi, three averages, the volume
// average, GAP and tops and bottoms, in that order on consecutive bands.
void LigaMuitosEstudos(JanelaLegendas2& w) {
  auto& m = w.j.menus;
  m.mnuEstudos[0] = true;
  w.d.ConfigAnal = "1000";
  m.mnuEstudos[9] = true;
  w.tendencia.sar = {0.02, 0.2, 2};
  w.j.resultados.SarStop = 21.456;
  m.mnuEstudos[10] = true;
  w.tendencia.HiLo = 10;
  w.tendencia.HiLoRomp = 1;
  m.mnuEstudos[8] = true;
  w.j.resultados.niveisPivot = {20, 21, 22, 23, 19, 18, 17};
  m.mnuBBand = true;
  const int n = w.j.grafico.serie.n();
  w.j.resultados.BandaSup.assign(n + 1, NAN);
  w.j.resultados.BandaMedia.assign(n + 1, NAN);
  w.j.resultados.BandaInf.assign(n + 1, NAN);
  w.j.resultados.BandaSup[n] = 25.314;
  w.j.resultados.BandaMedia[n] = 24.1;
  w.j.resultados.BandaInf[n] = 22.886;
  m.mnuDidi[1] = true;
  m.mnuMA[2] = m.mnuMA[5] = m.mnuME[1] = true;
  w.j.resultados.UltMMS[2] = 12.5;
  w.j.resultados.UltMMS[5] = 0.75;
  w.j.resultados.UltMME[1] = 1234.567;
  m.mnuMMVol = true;
  m.TagMMVol = "20-1.500";
  m.mnuEstudos[6] = true;
  m.mnuEstudos[7] = true;
  w.d.TopFund = 12;
}

TEST(Legendas2Passagem, EstudosEmFaixasSeguidas) {
  JanelaLegendas2 w;
  LigaMuitosEstudos(w);
  w.Passa();

  const double fech = w.j.grafico.serie.Fech(30);
  const auto piv = LinhasPivot(w.j.resultados.niveisPivot, fech);
  const auto bol = TextosBollinger(20, 25.314, 24.1, 22.886, fech);
  const std::vector<std::pair<int, std::string>> esperado = {
      {1, "Auto Análise"},
      {2, "Parabolico - Passo: 0,02  Max: 0,2"},
      {3, "Parabolico Stop:      21,46"},
      {4, "HiLo Activator (10, 1)"},
      {5, piv[0].texto}, {6, piv[1].texto}, {7, piv[2].texto}, {8, piv[3].texto},
      {9, piv[4].texto}, {10, piv[5].texto}, {11, piv[6].texto},
      {12, "Bollinger (20) - BB1: 25,31 - "}, {12, "BB2: 24,10 "}, {12, "- BB3: 22,89"},
      {13, *bol.texto2},
      {14, "Didi Index"}, {14, "   Agulhadas"},
      {15, "MMS 2 (7) - 12,50"},
      {16, "MMS 5 (16) - 0,75"},
      {17, "MME 1 (4) - 1.234,57"},
      {18, "MM Volume (20) - 1.500"},
      {19, "GAP"},
      {20, "Topos e Fundos (12)"},
  };
  EXPECT_EQ(w.Impressos(), esperado) << w.P.Texto();

  // The SAR's two rows share one box; the pivot block has one box of seven bands.
  EXPECT_TRUE(w.Chamou(w.Caixa(2, w.P.LarguraTexto("Parabolico  S Passo: 0,02  Max: 0,2"), 2, kCorLegCaixa)));
  EXPECT_TRUE(w.Chamou(w.Caixa(5, w.P.LarguraTexto(TextoCaixaPivot(20)), 7, kCorLegCaixa)));
  // Fixed-width boxes of the GAP and tops-and-bottoms lines, with their dots.
  EXPECT_TRUE(w.Chamou(w.Caixa(19, w.P.LarguraTexto("GAP"), 1, kCorLegCaixa)));
  EXPECT_TRUE(w.Chamou(w.Caixa(20, w.P.LarguraTexto("Topos e Fundos (XX)"), 1, kCorLegCaixa)));
  const double meio20 = 110 + 20.5 * w.H();
  EXPECT_TRUE(w.Chamou("Circulo(" + NumeroGravado(w.P.LarguraTexto("Topos e Fundos (XX)   ")) + "," +
                       NumeroGravado(meio20) + ",0.6," + CorGravada(0xFFFFC0) + ",1)"))
      << w.P.Texto();
  // The Didi line's box is only as wide as its name.
  EXPECT_TRUE(w.Chamou(w.Caixa(14, w.P.LarguraTexto("Didi Index"), 1, kCorLegCaixa)));
  // The lblConfig label sits one blank after the analysis text on band 1.
  EXPECT_TRUE(w.e.lblConfigVisivel);
  EXPECT_DOUBLE_EQ(w.e.lblConfigX, w.P.LarguraTexto(" Auto Análise"));
  EXPECT_DOUBLE_EQ(w.e.lblConfigY, 110 + w.H());
}

TEST(Legendas2Passagem, FormaCurtaSoAlarmes) {
  JanelaLegendas2 w;
  LigaMuitosEstudos(w);
  w.e.mnuMostrarParam = false;
  // MMS 2 at 12.5 under the close: the alarm "price > average" fires.
  w.config[JanelaTeste::Chave("Quorvex", "Média Móvel Simples 2", "Status")] = "ON";
  w.config[JanelaTeste::Chave("Quorvex", "Média Móvel Simples 2", "Operador")] = "> (Maior)";
  w.Passa();
  EXPECT_TRUE(w.Impressos().empty()) << w.P.Texto();
  EXPECT_EQ(w.config[JanelaTeste::Chave("Quorvex", "Média Móvel Simples 2", "Disparo")], "ON");
  // With the automatic analysis on, only the CONFIG label shows, on band 1.
  EXPECT_TRUE(w.e.lblConfigVisivel);
}

TEST(Legendas2Passagem, AlarmeDaMediaDeVolumeUsaASerieEscolhida) {
  // Average 1.500; the newest bar has 80 trades and about 20.000 in money.
  struct Caso {
    SerieVolume serie;
    std::string disparo;
  };
  for (const Caso& k : {Caso{SerieVolume::Negocios, "ON"}, Caso{SerieVolume::Reais, ""}, Caso{SerieVolume::SemVolume, ""}}) {
    JanelaLegendas2 w;
    w.e.mnuMostrarParam = false;
    w.j.menus.mnuMMVol = true;
    w.j.menus.TagMMVol = "20-1.500";
    w.j.controles.cboVolume = k.serie;
    w.config[JanelaTeste::Chave("Quorvex", "Média Móvel Simples para Volume", "Status")] = "ON";
    w.config[JanelaTeste::Chave("Quorvex", "Média Móvel Simples para Volume", "Operador")] = "< (Menor)";
    w.Passa();
    EXPECT_EQ(w.config[JanelaTeste::Chave("Quorvex", "Média Móvel Simples para Volume", "Disparo")], k.disparo)
        << static_cast<int>(k.serie);
  }
}

TEST(Legendas2Passagem, BandaVaziaNaoDeslocaAsSeguintes) {
  JanelaLegendas2 w;
  w.j.menus.mnuSSFut[0].marcado = true;
  w.config[JanelaTeste::Chave("Quorvex", "P2(3)", "1-1")] = ". IFR{[14_0_0_]}";
  w.j.menus.mnuEstudos[10] = true;
  // A chart in dollars never shows the evolution summary.
  w.j.grafico.tagTicker = "PETR4$";
  w.d.mnuDesenhar0 = true;
  w.Passa();
  const std::vector<std::pair<int, std::string>> esperado = {{2, "HiLo Activator (3, 1)"}};
  EXPECT_EQ(w.Impressos(), esperado) << w.P.Texto();
  EXPECT_FALSE(w.d.mnuDesenhar0);

  w.P.ApagaChamadas();
  w.config[JanelaTeste::Chave("Quorvex", "P2(3)", "1-1")] = ". Direz Avara{[12_30_30_6_0_0_]}";
  w.d.FiltraSI = true;
  w.Passa();
  const std::vector<std::pair<int, std::string>> comDirez = {
      {1, "Direz Avara (12, 30, 30, 6) com FILTRO QD2"}, {2, "HiLo Activator (3, 1)"}};
  EXPECT_EQ(w.Impressos(), comDirez);
}

TEST(Legendas2Passagem, ResumoDaEvolucao) {
  JanelaLegendas2 w(SerieDiaria(300));
  w.d.mnuDesenhar0 = true;
  w.d.mnuUltMaxMin = true;
  w.j.grafico.visao.Cf = 290;  // scrolled back: the last candle is bar Cf
  w.Passa();
  const SerieBarras& s = w.j.grafico.serie;
  std::vector<std::pair<int, std::string>> esperado = {
      {1, TextoUltimoCandle(s.Max(290), s.Min(290))},
      {2, "Resumo da evolução de PETR4 (Corrigido)"},
      {3, "(dia/semana/mês/semestre/ano)"},
  };
  int banda = 4;
  for (int recuo : kRecuosResumo)
    esperado.emplace_back(banda++, TextoResumoLinha(s.Data(300 - recuo), s.Fech(300 - recuo), s.Fech(300)));
  EXPECT_EQ(w.Impressos(), esperado) << w.P.Texto();
  // Rows in regular weight between bold lines: bold goes back on after each
  // of the five rows (and once at the start of the full form).
  const auto& ch = w.P.Chamadas();
  EXPECT_EQ(std::count(ch.begin(), ch.end(), "DefineNegrito(1)"), 6) << w.P.Texto();
}

TEST(Legendas2Passagem, EstrategiaComFiltrosEDayTrade) {
  JanelaLegendas2 w(SerieIntraday(2, 20));
  const SerieBarras& s = w.j.grafico.serie;
  const int n = s.n();
  ParametrosDe(w.j.partes).Strat = true;
  w.d.filtros.SemanasFiltradas = "2-6-";
  w.d.filtros.HorasFiltradas = "10-";
  w.d.filtros.booDayTrade = true;
  w.d.filtros.OperDia = true;
  w.d.filtros.OperDiaN = 5;
  const int dia = *IndiceDia(s.Dia(n));
  w.d.ResultadoDia[dia] = -30;
  w.d.OperacoesDia[dia] = 2;
  const double fech = s.Fech(n);
  // Bought 10 below the close: the open result is +10.
  ListaSinaisDe(w.j.partes) = "Comp-" + s.Data(n - 3) + "-" + std::to_string(std::lround((fech - 10) * 100)) + "_";
  w.d.PreEnvio = "ENV";
  w.Passa();

  const auto im = w.Impressos();
  ASSERT_EQ(im.size(), 6u) << w.P.Texto();
  EXPECT_EQ(im[0], (std::pair<int, std::string>{1, "Estratégia Ligada - Excluindo Dias da Semana: 2 / 6 "}));
  EXPECT_EQ(im[1].first, 2);
  EXPECT_EQ(im[2].first, 3);
  EXPECT_EQ(im[3].first, 4);
  EXPECT_TRUE(im[3].second.starts_with("ESTRATÉGIA = COMPRADO em ")) << im[3].second;
  EXPECT_TRUE(im[3].second.ends_with(" (+10) & Acum.Dia -20,00")) << im[3].second;
  EXPECT_EQ(im[4], (std::pair<int, std::string>{5, "Limite Nº de Operações = 2 de 5"}));
  EXPECT_EQ(im[5], (std::pair<int, std::string>{6, "Ordem de Saída Pré-Envio enviada"}));
  // The status box is red over three bands; the position box green.
  EXPECT_TRUE(w.Chamou(w.Caixa(1, w.P.LarguraTexto(std::string(35, ' ') + "Encerra Day-Trade na última barra do dia"),
                               3, kCorLegVermelho)))
      << w.P.Texto();
  EXPECT_TRUE(w.Chamou(w.Caixa(4, w.P.LarguraTexto(im[3].second), 1, kCorLegVerdeVivo)));
}

TEST(Legendas2Passagem, CelulasDaPlanilha) {
  PastaTemporaria pasta;
  LinkPlanilhas link(pasta.Caminho() + "/planilhas.sqlite", pasta.Caminho() + "/Planilhas");
  JanelaLegendas2 w;
  LigaMuitosEstudos(w);
  w.e.mnuMostrarParam = false;  // the link alone asks for the full form
  w.e.linkPlanilha = true;
  w.e.PlanilhaDDE = "Plan1";
  w.e.planilhas = &link;
  w.Passa();
  link.Descarrega(10'000'000);
  const std::string csv = LeArquivo(link.ArquivoPlanilha("Plan1"));
  std::vector<std::vector<std::string>> linhas;
  std::istringstream in(csv);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    std::vector<std::string> campos;
    std::string campo;
    std::istringstream lc(l);
    while (std::getline(lc, campo, ';')) campos.push_back(campo);
    linhas.push_back(campos);
  }
  auto celula = [&](int r, int c) -> std::string {
    if (r > static_cast<int>(linhas.size()) || c > static_cast<int>(linhas[r - 1].size())) return "";
    return linhas[r - 1][c - 1];
  };
  // The pivot block on legend line 5 fills rows 23 to 29, values without marks.
  EXPECT_EQ(celula(23, 1), "Pivot R3");
  EXPECT_EQ(celula(23, 2), "23,00");
  EXPECT_EQ(celula(26, 1), "Pto Pivot");
  EXPECT_EQ(celula(26, 2), "20,00");
  EXPECT_EQ(celula(29, 1), "Pivot S3");
  // Bollinger: two rows with the same label; Didi; averages; volume average.
  EXPECT_EQ(celula(30, 1), "Bollinger (20)");
  EXPECT_EQ(celula(30, 2), "BB1: 25,31 - BB2: 24,10 - BB3: 22,89");
  EXPECT_EQ(celula(31, 1), "Bollinger (20)");
  EXPECT_EQ(celula(32, 2), "Agulhadas");
  EXPECT_EQ(celula(33, 1), "MMS 2 (7)");
  EXPECT_EQ(celula(33, 2), "12,50");
  EXPECT_EQ(celula(36, 1), "MM Volume (20)");
  EXPECT_EQ(celula(36, 2), "1.500");
  // SAR and HiLo send nothing.
  EXPECT_EQ(celula(20, 1), "");
  EXPECT_EQ(celula(22, 1), "");
}

// The cells the auxiliary panes' oscillators left go to rows 16 + k, in the
// two columns of the window: window 3 with a study in pane 1 fills row 17,
// columns 5 and 6; a hidden pane sends nothing.
TEST(Legendas2Passagem, CelulasDosPaineisAuxiliares) {
  PastaTemporaria pasta;
  LinkPlanilhas link(pasta.Caminho() + "/planilhas.sqlite", pasta.Caminho() + "/Planilhas");
  JanelaLegendas2 w;
  w.j.grafico.valores.janela = 3;
  w.e.linkPlanilha = true;
  w.e.PlanilhaDDE = "Plan1";
  w.e.planilhas = &link;
  w.j.controles.p2Mostrado = {false, true, false};
  w.j.escalaP2[0].celulaTitulo = "Trix (14)";  // pane 0 is not shown
  w.j.escalaP2[1].celulaTitulo = "Movimento Direcional - DMI (14)";
  w.j.escalaP2[1].celulaValor = "DI+: 20,5 - DI-: 10,25 - ADX: 30";
  w.Passa();
  link.Descarrega(10'000'000);
  const std::string csv = LeArquivo(link.ArquivoPlanilha("Plan1"));
  std::vector<std::string> linhas;
  std::istringstream in(csv);
  for (std::string l; std::getline(in, l);) linhas.push_back(l.substr(0, l.find('\r')));
  ASSERT_GE(linhas.size(), 17u);
  // Every row holds the sheet's columns; the pane's two cells are 5 and 6.
  EXPECT_TRUE(linhas[16].starts_with(";;;;Movimento Direcional - DMI (14);DI+: 20,5 - DI-: 10,25 - ADX: 30;"))
      << linhas[16];
  EXPECT_EQ(linhas[15].find("Trix"), std::string::npos);
}

// The price pane's custom study fills row 19 of the window's two columns,
// even with all three auxiliary panes open (whose blanking starts there);
// with the switch on and no sheet name nothing is sent.
TEST(Legendas2Passagem, CelulasDoEstudoDoPainelDePreco) {
  for (bool comPlanilha : {true, false}) {
    PastaTemporaria pasta;
    LinkPlanilhas link(pasta.Caminho() + "/planilhas.sqlite", pasta.Caminho() + "/Planilhas");
    JanelaLegendas2 w;
    w.j.grafico.valores.janela = 2;
    w.e.linkPlanilha = true;
    w.e.PlanilhaDDE = comPlanilha ? "Plan1" : "";
    w.e.planilhas = &link;
    w.j.controles.p2Mostrado = {true, true, true};
    w.j.resultados.celulaTituloPreco = "Meu Estudo (14, 2,5)";
    w.j.resultados.celulaValorPreco = " - L2: 5";
    w.Passa();
    link.Descarrega(10'000'000);
    if (!comPlanilha) {
      const std::string pastaPlanilhas = pasta.Caminho() + "/Planilhas";
      EXPECT_TRUE(!std::filesystem::exists(pastaPlanilhas) || std::filesystem::is_empty(pastaPlanilhas));
      continue;
    }
    const std::string csv = LeArquivo(link.ArquivoPlanilha("Plan1"));
    std::vector<std::string> linhas;
    std::istringstream in(csv);
    for (std::string l; std::getline(in, l);) linhas.push_back(l.substr(0, l.find('\r')));
    ASSERT_GE(linhas.size(), 19u);
    EXPECT_TRUE(linhas[18].starts_with(";;Meu Estudo (14, 2,5); - L2: 5")) << linhas[18];
  }
}

}  // namespace
}  // namespace qv::teste

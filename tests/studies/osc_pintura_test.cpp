// The momentum, Elder force, RSI, CCI, stochastic and OBV panes painted
// through the chart's paint road: one registration per bar for the level
// oscillators and none for the others, the same signals with pane surfaces
// and without, titles and modes, each pane's own range, the parameter slot
// and levels, the oscillator series, the spreadsheet cells, and pictures of
// each pane compared pixel by pixel with stored ones (tests/studies/golden;
// QUORVEX_REGENERA_GOLDEN=1 rewrites them).
#include "chart/janela/parte_janela.h"
#include "chart/imagem_teste.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura_teste.h"
#include "platform/aplicacao.h"
#include "platform/canvas_qt.h"
#include "platform/numeros.h"
#include "platform/registro.h"
#include "strategy/liga_strategy.h"
#include "studies/niveis_paineis.h"
#include "indicadores/osc_estocastico.h"
#include "indicadores/osc_ifr.h"
#include "studies/osciladores_quadro.h"
#include "studies/estudos_do_painel.h"
#include "studies/fonte_sinais_produto.h"
#include "chart/pintura/estudo_do_painel.h"
#include "studies/passo_compostos.h"
#include "studies/texto_estudo_painel.h"
#include "niveis_guardados.h"
#include "chart/pintura/parametros_estrategia.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

constexpr int kLarguraP = 480, kAlturaP = 320, kAlturaP2 = 140;

// The live-data folder's signal feed before anything arrived.
class SemSinaisProduto : public FonteSinaisProduto {
 public:
  SinaisProduto Le() const override { return {}; }
  void LigaTabela() override {}
  void AcertaFluxoAntigo() override {}
};

struct Janela {
  teste::NiveisGuardados niveis;
  teste::JanelaTeste t;
  EstadoSinaisGrafico sinais;
  // The program's pane studies and steps of the road (the composite
  // studies among them).
  Registro estudos;
  SemSinaisProduto sinaisProduto;
  std::array<QImage, 3> imagem;
  std::array<std::unique_ptr<CanvasQt>, 3> canvas;

  explicit Janela(int barras = 120, int co = 60) {
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    t.j.sinaisGrafico = &sinais;
    t.j.partes.De<RegistroSinais>();
    LigaStrategy(estudos);
    LigaPassoCompostos(estudos);
    estudos.Registra<FonteSinaisProduto>(sinaisProduto);
    t.j.passos = PassosDasPartes(estudos);
    t.j.grafico.serie = teste::SerieDiaria(barras);
    t.Visao(co, barras);
    t.j.controles.cboVolume = SerieVolume::SemVolume;
  }
  void Estudo(int k, const std::string& nome, std::array<double, 4> var, int sv = 0, int sc = 0) {
    EstudoPainel e;
    e.nome = nome;
    e.var = var;
    e.nivelSV = sv;
    e.nivelSC = sc;
    t.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(k), ChaveEstudoPainel(t.j.grafico.valores.janela))] =
        EscreveEstudoPainel(e);
    t.j.controles.p2Mostrado[static_cast<size_t>(k)] = true;
  }
  void Superficies() {
    for (size_t k = 0; k < 3; ++k) {
      imagem[k] = QImage(kLarguraP, kAlturaP2, QImage::Format_RGB32);
      imagem[k].fill(Qt::magenta);
      canvas[k] = std::make_unique<CanvasQt>(&imagem[k]);
      t.j.P2[k] = canvas[k].get();
    }
  }
  void PintaNaTela() {
    Superficies();
    QImage p(kLarguraP, kAlturaP, QImage::Format_RGB32);
    CanvasQt P(&p);
    ASSERT_TRUE(DisplayGrap(t.j, P).pintou);
    for (auto& c : canvas) c->Conclui();
  }
  void PintaSemTela() {
    t.j.P2 = {};
    ASSERT_TRUE(PinturaSemTela(t.j, kLarguraP, kAlturaP).pintou);
  }
  void Estrategia() {
    ParametrosDe(t.j.partes).Strat = true;
    auto& m = t.j.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra = {1, 2, 2, 2};
    m.MascaraVenda = {1, 2, 2, 2};
    m.NumEstratCompra = m.NumEstratVenda = 1;
  }
};

struct Caso {
  const char* nome;
  std::array<double, 4> var;
  int sv, sc;
  const char* titulo;
  const char* tag;
  bool registra;
};

const Caso kCasos[] = {
    {"Momento", {10, 0, 0, 0}, 0, 0, "MOMENTO (10)", "Momento", false},
    {"Índice de Força (Elder)", {13, 0, 0, 0}, 0, 0, "ÍNDICE DE FORÇA - ELDER (13)", "IF Elder", false},
    {"Índice de Força Relativa - IFR", {10, 0, 0, 0}, 20, 80, "IFR (10) - SV: 20% - SC: 80%", "IFR", true},
    // The test series swings gently: levels of 50 let the index cross them.
    {"Commodity Channel Index (CCI)", {20, 0, 0, 0}, -50, 50,
     "Commodity Channel Index (20) - SV: -50 - SC: 50", "CCI", true},
    {"Estocástico Rápido", {14, 1, 0, 0}, 20, 80, "ERL (14) - SV: 20% - SC: 80%", "Est. Rápido + Lento", true},
    {"Estocástico Rápido", {14, 0, 0, 0}, 20, 80, "ER (14) - SV: 20% - SC: 80%", "Est. Rápido", true},
    {"Estocástico Lento", {9, 0, 0, 0}, 20, 80, "EL (9) - SV: 20% - SC: 80%", "Est. Lento", true},
    {"On Balance Volume - OBV", {0, 0, 0, 0}, 0, 0, "OBV", "OBV", false},
};

TEST(OscPintura, TitlesTagsAndOneRegistrationPerBarTheSameWithoutSurfaces) {
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.titulo);
    Janela tela, semTela;
    for (Janela* w : {&tela, &semTela}) {
      w->Estudo(0, caso.nome, caso.var, caso.sv, caso.sc);
      w->Estrategia();
    }
    tela.PintaNaTela();
    semTela.PintaSemTela();
    EXPECT_EQ(tela.t.j.controles.tituloP2[0], caso.titulo);
    EXPECT_EQ(tela.t.j.controles.tagP2[0], caso.tag);
    const int n = tela.t.j.grafico.serie.n();
    EXPECT_EQ(tela.t.j.leituras.registrosPainel[0], caso.registra ? n : 0);
    EXPECT_EQ(semTela.t.j.leituras.registrosPainel[0], tela.t.j.leituras.registrosPainel[0]);
    EXPECT_EQ(SinaisDaPintura(tela.t.j.partes).marcas, SinaisDaPintura(semTela.t.j.partes).marcas);
    EXPECT_EQ(ListaSinaisDe(tela.t.j.partes), ListaSinaisDe(semTela.t.j.partes));
    if (caso.registra) {
      EXPECT_FALSE(ListaSinaisDe(tela.t.j.partes).empty());
    }
    // A second paint registers the same again: nothing carries over.
    const std::string lista = ListaSinaisDe(tela.t.j.partes);
    tela.PintaNaTela();
    EXPECT_EQ(ListaSinaisDe(tela.t.j.partes), lista);
  }
}

TEST(OscPintura, RangesOfEachPaneAndThePriceFactorUntouched) {
  Janela w;
  w.Estudo(0, "Momento", {10, 0, 0, 0});
  w.Estudo(1, "Commodity Channel Index (CCI)", {20, 0, 0, 0}, -100, 100);
  w.Estudo(2, "On Balance Volume - OBV", {0, 0, 0, 0});
  w.PintaNaTela();
  const VisaoGrafico& v = w.t.j.grafico.visao;
  EXPECT_DOUBLE_EQ(v.Fator, FatorDaFaixa(v.Maximo, v.Minimo));
  const auto& e = w.t.j.escalaP2;
  // Momentum keeps the zero line inside its pane.
  EXPECT_LE(e[0].MinP2, 0);
  EXPECT_GE(e[0].MaxP2, 0);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_LT(e[k].MinP2, e[k].MaxP2) << k;
    EXPECT_DOUBLE_EQ(e[k].Fator, 100 / (e[k].MaxP2 - e[k].MinP2)) << k;
  }
}

TEST(OscPintura, MarginsOfTheUnboundedPanes) {
  struct Caso {
    const char* nome;
    std::vector<double> fech, vol;
    int co;  // first visible bar
    double max, min;
  };
  const Caso casos[] = {
      // OBV 0, 5000, -3000, -3000: half a percent of the sum of the extremes.
      {"On Balance Volume - OBV", {10, 11, 10, 10}, {1, 5000, 8000, 9}, 1, 5010, -3010},
      // OBV -100, -500 in view: a negative margin, the extremes outside the scale.
      {"On Balance Volume - OBV", {10, 9, 8}, {1, 100, 400}, 2, -103, -497},
      // Momentum (period 2) 0, 0.5, 1, 1: 3.5 % of the height at each end.
      {"Momento", {10, 11, 12, 13}, {1, 1, 1, 1}, 1, 1.04, -0.04},
      // 0.5, 1, 1 in view, all above 0: the bottom becomes minus the margin.
      {"Momento", {10, 11, 12, 13}, {1, 1, 1, 1}, 2, 1.02, -0.02},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const int n = static_cast<int>(caso.fech.size());
    Janela w(n, caso.co);
    auto fech = w.t.j.grafico.serie.AlteraFechs();
    auto vol = w.t.j.grafico.serie.AlteraVols();
    for (int i = 1; i <= n; ++i) {
      fech[static_cast<size_t>(i)] = caso.fech[static_cast<size_t>(i - 1)];
      vol[static_cast<size_t>(i)] = caso.vol[static_cast<size_t>(i - 1)];
    }
    w.Estudo(0, caso.nome, {2, 0, 0, 0});
    w.PintaNaTela();
    EXPECT_DOUBLE_EQ(w.t.j.escalaP2[0].MaxP2, caso.max);
    EXPECT_DOUBLE_EQ(w.t.j.escalaP2[0].MinP2, caso.min);
  }
}

TEST(OscPintura, LevelsAndSlotFollowTheStudyTextOrTheTuningSlot) {
  Janela w;
  w.Estudo(1, "Índice de Força Relativa - IFR", {14, 0, 0, 0}, 30, 70);
  w.PintaNaTela();
  EXPECT_EQ(w.t.j.escalaP2[1].fVar, (std::array<double, 4>{14, 70, 30, 0}));
  EXPECT_EQ(w.t.j.controles.tituloP2[1], "IFR (14) - SV: 30% - SC: 70%");
  // Tuning: period and levels from the slot, the text left unread.
  ParametrosDe(w.t.j.partes).Sintonia = true;
  w.t.j.escalaP2[1].fVar = {7, 90.5, 10.5, 0};  // halves to even: 90 and 10
  w.PintaNaTela();
  EXPECT_EQ(w.t.j.controles.tituloP2[1], "IFR (7) - SV: 10% - SC: 90%");
  EXPECT_EQ(NiveisDaJanela().NivelSV[1], 10);
  EXPECT_EQ(NiveisDaJanela().NivelSC[1], 90);
}

TEST(OscPintura, AShortStudyTextPaintsWhatItHoldsAndLeavesNoLevelOfTheStudyBefore) {
  Janela w;
  const std::string chave = teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(1), ChaveEstudoPainel(w.t.j.grafico.valores.janela));
  w.Estudo(1, "Índice de Força Relativa - IFR", {14, 0, 0, 0}, 30, 70);
  w.PintaNaTela();
  ASSERT_EQ(NiveisDaJanela().NivelSV[1], 30);
  // Fewer than seven values: the period is read, the levels missing are 0.
  w.t.config[chave] = "Índice de Força Relativa - IFR{[9_3]}";
  w.PintaNaTela();
  EXPECT_EQ(w.t.j.controles.tituloP2[1], "IFR (9) - SV: 0% - SC: 0%");
  EXPECT_EQ(NiveisDaJanela().NivelSV[1], 0);
  EXPECT_EQ(NiveisDaJanela().NivelSC[1], 0);
  // A level that does not read is 0; the one after it is still read.
  w.t.config[chave] = "Índice de Força Relativa - IFR{[12_0_0_0_x_75_]}";
  w.PintaNaTela();
  EXPECT_EQ(w.t.j.escalaP2[1].fVar[0], 12);
  EXPECT_EQ(NiveisDaJanela().NivelSV[1], 0);
  EXPECT_EQ(NiveisDaJanela().NivelSC[1], 75);
}

TEST(OscPintura, ACompositeStudyTitlesItsPaneWithItsParametersAndKeepsItsSlot) {
  const struct {
    const char* texto;
    int slot;
    const char* titulo;  // "" = no caption
    std::array<double, 4> fVar;
  } casos[] = {
      {". Acumulação Estatística{[21_0_0_0_0_0_0]}", 0, ". Acumulação Estatística (21)", {21, 0, 0, 0}},
      {". Super Agulhadas{[0_2,5_0_0_0_0_]}", 1, ". Super Agulhadas (2,5)", {0, 2.5, 0, 0}},
      {". Super Sinal{[5_0_3_0_30_70_]}", 2, ". Super Sinal (5, 3, 30, 70)", {5, 0, 3, 0}},
      {". Varelux 1{[0_0_0_0_0_0_]}", 0, ". Varelux 1", {}},
      // The price pane's study gets its slot, and no caption anywhere.
      {". Direz Avara{[8_0_0_0_0_0_0]}", 3, "", {8, 0, 0, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    Janela w;
    w.t.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(c.slot),
                                         ChaveEstudoPainel(w.t.j.grafico.valores.janela))] = c.texto;
    if (c.slot < 3) w.t.j.controles.p2Mostrado[static_cast<size_t>(c.slot)] = true;
    w.t.j.resultados.VetorOscilador.assign(10001, 7);
    w.PintaNaTela();
    const auto& p = ParametrosDe(w.t.j.partes);
    if (c.slot < 3) {
      EXPECT_EQ(w.t.j.controles.tituloP2[static_cast<size_t>(c.slot)], c.titulo);
      const std::string nome = std::string(c.texto).substr(0, std::string(c.texto).find('{'));
      EXPECT_EQ(w.t.j.controles.tagP2[static_cast<size_t>(c.slot)], nome);
      EXPECT_EQ(w.t.j.escalaP2[static_cast<size_t>(c.slot)].fVar, c.fVar);
    } else {
      EXPECT_EQ((std::array<double, 4>{p.fVar1_4, p.fVar2_4, p.fVar3_4, p.fVar4_4}), c.fVar);
      for (const auto& t : w.t.j.controles.tituloP2) EXPECT_EQ(t, "");
    }
    EXPECT_EQ(w.t.j.resultados.VetorOscilador[5], 0);  // cleared before the caption
  }
}

TEST(OscPintura, ACompositeStudyInTuningModeShowsTheSlotAndItsBandOnlyWhileItVotes) {
  Janela w;
  w.t.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(0), ChaveEstudoPainel(w.t.j.grafico.valores.janela))] =
      ". Super Trade{[9_0_0_0_0_0_]}";
  w.t.j.controles.p2Mostrado[0] = true;
  ParametrosDe(w.t.j.partes).Sintonia = true;
  w.t.j.escalaP2[0].fVar = {4, 6, 0, 0};
  w.Estrategia();
  w.PintaNaTela();
  EXPECT_EQ(w.t.j.controles.tituloP2[0], ". Super Trade (4, 6)");
  // The strategy band: a hatched strip along the left edge.
  const Cor faixa = kCorFaixaClara;
  const QColor cor(faixa & 0xFF, (faixa >> 8) & 0xFF, (faixa >> 16) & 0xFF);
  auto pixelsDaFaixa = [&] {
    int n = 0;
    for (int y = 0; y < kAlturaP2; ++y)
      for (int x = 0; x < 6; ++x) n += w.imagem[0].pixelColor(x, y) == cor;
    return n;
  };
  EXPECT_GT(pixelsDaFaixa(), 10);
  w.t.j.partes.De<RegistroSinais>().mascaras.MascaraCompra = {2, 2, 2, 2};
  w.t.j.partes.De<RegistroSinais>().mascaras.MascaraVenda = {0, 2, 2, 2};
  w.PintaNaTela();
  EXPECT_EQ(pixelsDaFaixa(), 0);
}

TEST(OscPintura, TheTuningRunKeepsTheStochasticModeItAskedFor) {
  Janela w;
  w.Estudo(0, "Estocástico Lento", {9, 1, 0, 0}, 20, 80);
  w.PintaNaTela();
  EXPECT_EQ(w.t.j.controles.tagP2[0], "Est. Rápido + Lento");  // a positive second value shows both
  ParametrosDe(w.t.j.partes).Sintonia = true;
  w.PintaNaTela();
  EXPECT_EQ(w.t.j.controles.tagP2[0], "Est. Lento");
}

TEST(OscPintura, TheOscillatorSeriesHoldsTheMainLine) {
  Janela w;
  w.Estudo(0, "Índice de Força Relativa - IFR", {10, 0, 0, 0}, 20, 80);
  w.PintaNaTela();
  const auto fech = w.t.j.grafico.serie.Fechs();
  std::vector<double> r(fech.size());
  CalculaIFR(fech, 10, r);
  const auto& serie = w.t.j.resultados.VetorOscilador;
  for (int i = 1; i < static_cast<int>(fech.size()); ++i)
    EXPECT_EQ(serie[static_cast<size_t>(i)], std::isnan(r[static_cast<size_t>(i)]) ? 0 : r[static_cast<size_t>(i)]) << i;
  // The CCI empties it and leaves it empty.
  w.Estudo(0, "Commodity Channel Index (CCI)", {20, 0, 0, 0}, -100, 100);
  w.PintaNaTela();
  for (size_t i = 1; i < fech.size(); ++i) EXPECT_EQ(w.t.j.resultados.VetorOscilador[i], 0) << i;
}

TEST(OscPintura, TheSpreadsheetCellsHoldTheNewestBarEvenScrolledBack) {
  Janela w;
  w.t.Visao(30, 90);  // the newest bar is off screen
  w.Estudo(1, "Índice de Força Relativa - IFR", {10, 0, 0, 0}, 20, 80);
  w.Estudo(2, "Momento", {3, 0, 0, 0});
  w.PintaNaTela();
  const auto fech = w.t.j.grafico.serie.Fechs();
  std::vector<double> r(fech.size());
  CalculaIFR(fech, 10, r);
  const EscalaPainelOsc& ifr = w.t.j.escalaP2[1];
  EXPECT_EQ(ifr.celulaTitulo, "IFR (10)");
  EXPECT_EQ(ifr.celulaValor, TextoNumero(r.back()));
  const EscalaPainelOsc& momento = w.t.j.escalaP2[2];
  EXPECT_EQ(momento.celulaTitulo, "MOMENTO (3)");
  const size_t n = fech.size() - 1;
  EXPECT_EQ(momento.celulaValor, TextoNumero((fech[n] - fech[n - 3]) / 3));
}

// Blue pixels of the line's colour inside pane 0's plot area.
int AzuisNoPainel(const Janela& w) {
  int azuis = 0;
  for (int y = 0; y < w.imagem[0].height(); ++y)
    for (int x = 0; x < w.imagem[0].width() * 9 / 10; ++x) azuis += (w.imagem[0].pixel(x, y) & 0xFFFFFFu) == 0x0000FFu;
  return azuis;
}

TEST(OscPintura, APeriodOfZeroDrawsWhatItsStudyGivesAndRegistersOnlyFlats) {
  // RSI, momentum and Elder force have no window without a period: no line.
  // The CCI's mean and deviation fail and every value keeps 0: a line along
  // the bottom, never crossing a level.
  struct Caso {
    const char* nome;
    bool linha;
  } casos[] = {{"Índice de Força Relativa - IFR", false},
               {"Commodity Channel Index (CCI)", true},
               {"Momento", false},
               {"Índice de Força (Elder)", false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    Janela w;
    w.Estudo(0, k.nome, {0, 0, 0, 0}, 20, 80);
    w.Estrategia();
    w.PintaNaTela();
    EXPECT_EQ(AzuisNoPainel(w) > 0, k.linha);
    EXPECT_TRUE(ListaSinaisDe(w.t.j.partes).empty()) << ListaSinaisDe(w.t.j.partes);
  }
}

TEST(OscPintura, AStochasticPeriodBelowOneOrOutOfTheIntegerRangeCountsAsOne) {
  // 40000 does not fit the pane's 16-bit Integer: it converts to 0, which
  // the stochastic counts as 1, as it does any period below 1.
  Janela um;
  um.Estudo(0, "Estocástico Lento", {1, 0, 0, 0}, 20, 80);
  um.Estrategia();
  um.PintaNaTela();
  ASSERT_GT(AzuisNoPainel(um), 0);
  for (double periodo : {0.0, -3.0, 40000.0}) {
    SCOPED_TRACE(periodo);
    Janela w;
    w.Estudo(0, "Estocástico Lento", {periodo, 0, 0, 0}, 20, 80);
    w.Estrategia();
    w.PintaNaTela();
    EXPECT_EQ(ListaSinaisDe(w.t.j.partes), ListaSinaisDe(um.t.j.partes));
    EXPECT_EQ(w.imagem[0], um.imagem[0]);
  }
}

// The live quote rewrites the newest bar between two paints: the panes that
// keep their series bring them and their readings up to date, and the second
// paint is the paint of a window that never saw the old bar, in its pictures
// and in the signals it registers.
TEST(OscPintura, AfterALiveTickThePanesPaintAndRegisterAsAFreshWindow) {
  const auto novaCotacao = [](Janela& w) {
    SerieBarras& s = w.t.j.grafico.serie;
    const auto n = static_cast<size_t>(s.n());
    s.AlteraFechs()[n] = s.Fech(static_cast<int>(n)) * 1.04;
    s.AlteraMaximos()[n] = std::max(s.Max(static_cast<int>(n)), s.Fech(static_cast<int>(n)));
  };
  for (const Caso& caso : {kCasos[2], kCasos[4], kCasos[5], kCasos[6]}) {
    SCOPED_TRACE(caso.tag);
    Janela viva, nova;
    for (Janela* w : {&viva, &nova}) {
      w->Estudo(1, caso.nome, caso.var, caso.sv, caso.sc);
      w->Estrategia();
      w->t.j.partes.De<RegistroSinais>().mascaras.MascaraCompra = {2, 1, 2, 2};
      w->t.j.partes.De<RegistroSinais>().mascaras.MascaraVenda = {2, 1, 2, 2};
    }
    viva.PintaNaTela();
    const QImage antes = viva.imagem[1];
    novaCotacao(viva);
    viva.PintaNaTela();
    novaCotacao(nova);
    nova.PintaNaTela();
    EXPECT_NE(antes, viva.imagem[1]) << "the new bar must move the pane for the test to mean something";
    EXPECT_EQ(viva.imagem[1], nova.imagem[1]);
    EXPECT_EQ(ListaSinaisDe(viva.t.j.partes), ListaSinaisDe(nova.t.j.partes));
  }
}

TEST(OscPintura, PicturesOfEachPane) {
  struct Cena {
    const char* arquivo;
    Caso caso;
    bool escuro;
  };
  const Cena cenas[] = {
      {"osc_momento", kCasos[0], false},      {"osc_elder", kCasos[1], true},
      {"osc_ifr", kCasos[2], false},          {"osc_cci", kCasos[3], true},
      {"osc_estocastico_erl", kCasos[4], false}, {"osc_estocastico_el", kCasos[6], true},
      {"osc_obv", kCasos[7], false},
  };
  for (const Cena& cena : cenas) {
    SCOPED_TRACE(cena.arquivo);
    Janela w;
    w.Estudo(1, cena.caso.nome, cena.caso.var, cena.caso.sv, cena.caso.sc);
    w.Estrategia();
    w.t.j.partes.De<RegistroSinais>().mascaras.MascaraCompra = {2, 1, 2, 2};
    if (cena.escuro) w.t.j.menus.mnuFundoPreto = true;
    w.PintaNaTela();
    teste::ComparaComGuardada(cena.arquivo, w.imagem[1]);
  }
}

}  // namespace
}  // namespace qv

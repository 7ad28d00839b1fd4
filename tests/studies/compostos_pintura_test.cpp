// The composite signal studies painted through the chart's paint road: one
// registration per bar, the same signals with pane surfaces and without
// (so a headless back-test equals the painted arrows), each pane's own scale
// with its margin (the price pane's factor untouched), titles and legends,
// and pictures of each pane, light and dark, compared pixel by pixel with
// stored ones (tests/studies/golden; QUORVEX_REGENERA_GOLDEN=1 rewrites them).
#include "chart/janela/parte_janela.h"
#include "chart/pintura/parametros_estrategia.h"
#include "chart/imagem_teste.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura_teste.h"
#include "indicadores/compostos_kernels.h"
#include "indicadores/tabela_estudos.h"
#include "platform/aplicacao.h"
#include "platform/canvas_gravador.h"
#include "platform/canvas_nulo.h"
#include "platform/canvas_qt.h"
#include "platform/registro.h"
#include "strategy/liga_strategy.h"
#include "studies/compostos_quadro.h"
#include "studies/estudos_do_painel.h"
#include "studies/menus_compostos.h"
#include "studies/passo_compostos.h"
#include "studies/texto_estudo_painel.h"
#include "niveis_guardados.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace qv {
namespace {

constexpr int kCompLarguraP = 480, kCompAlturaP = 320, kCompAlturaP2 = 140;

// Daily bars of a fixed random walk (the same at every run): turns of
// every size, so that each study enters and leaves its sides.
SerieBarras SerieCompostos(int n) {
  SerieBarras s = teste::SerieDiaria(n);
  SerieBarras r;
  std::mt19937 g(21);
  std::uniform_int_distribution<int> passo(-6, 6), sombra(0, 4);
  double p = 40;
  for (int k = 1; k <= n; ++k) {
    Barra b = teste::BarraFixa(k, s.DataDe(k));
    b.abert = p + passo(g) * 0.05;
    p = std::max(5.0, p + passo(g) * 0.1);
    b.fech = std::round(p * 100) / 100;
    b.abert = std::round(b.abert * 100) / 100;
    b.max = std::max(b.abert, b.fech) + sombra(g) * 0.05;
    b.min = std::min(b.abert, b.fech) - sombra(g) * 0.05;
    r.Acrescenta(b);
  }
  return r;
}

struct CompJanela {
  teste::NiveisGuardados niveis;
  teste::JanelaTeste t;
  EstadoSinaisGrafico sinais;
  Registro estudos;
  std::array<QImage, 3> imagem;
  std::array<std::unique_ptr<CanvasQt>, 3> canvas;

  explicit CompJanela(int barras = 160, int co = 60) {
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    t.j.sinaisGrafico = &sinais;
    t.j.partes.De<RegistroSinais>();
    LigaStrategy(estudos);
    LigaPassoCompostos(estudos);
    t.j.passos = PassosDasPartes(estudos);
    t.j.grafico.serie = SerieCompostos(barras);
    t.Visao(co, barras);
    t.j.controles.cboVolume = SerieVolume::SemVolume;
  }
  void Estudo(int k, const std::string& nome, std::array<double, 4> var) {
    EstudoPainel e;
    e.nome = nome;
    e.var = var;
    t.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(k), ChaveEstudoPainel(t.j.grafico.valores.janela))] =
        EscreveEstudoPainel(e);
    t.j.controles.p2Mostrado[static_cast<size_t>(k)] = true;
  }
  void PintaNaTela() {
    for (size_t k = 0; k < 3; ++k) {
      imagem[k] = QImage(kCompLarguraP, kCompAlturaP2, QImage::Format_RGB32);
      imagem[k].fill(Qt::magenta);
      canvas[k] = std::make_unique<CanvasQt>(&imagem[k]);
      t.j.P2[k] = canvas[k].get();
    }
    QImage p(kCompLarguraP, kCompAlturaP, QImage::Format_RGB32);
    CanvasQt P(&p);
    ASSERT_TRUE(DisplayGrap(t.j, P).pintou);
    for (auto& c : canvas) c->Conclui();
  }
  void PintaSemTela() {
    t.j.P2 = {};
    ASSERT_TRUE(PinturaSemTela(t.j, kCompLarguraP, kCompAlturaP).pintou);
  }
  void Estrategia() {
    ParametrosDe(t.j.partes).Strat = true;
    auto& m = t.j.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra = {1, 2, 2, 2};
    m.MascaraVenda = {1, 2, 2, 2};
    m.NumEstratCompra = m.NumEstratVenda = 1;
  }
};

struct CasoComposto {
  const char* nome;
  std::array<double, 4> var;
  const char* titulo;
  const char* imagem;
};

const CasoComposto kCasosCompostos[] = {
    {". Super Contagem", {10, 0, 0, 0}, ". Super Contagem (10)", "composto_contagem"},
    {". Super Acumulação Estatística", {21, 56, 10, 0}, ". Super Acumulação Estatística (21, 56, 10)", "composto_super_ae"},
    {". Acumulação Estatística", {21, 0, 0, 0}, ". Acumulação Estatística (21)", "composto_acumulacao"},
    {". Super Swing-Trade", {17, 0, 0, 0}, ". Super Swing-Trade (17)", "composto_swing_trade"},
    {". Super Vira-Mão", {18, 30, 0, 0}, ". Super Vira-Mão (18, 30)", "composto_vira_mao"},
    {". Super MMS (Semanal)", {14, 8, 0, 0}, ". Super MMS (Semanal) (14, 8)", "composto_mms_semanal"},
    {". Super MMS (Diário)", {4, 2, 0, 0}, ". Super MMS (Diário) (4, 2)", "composto_mms_diario"},
    {". Super MMS Estendida", {3, 7, 2, 0}, ". Super MMS Estendida (3, 7, 2)", "composto_mms_estendida"},
    {". Super MMS Intraday", {20, 6, 0, 0}, ". Super MMS Intraday (20, 6)", "composto_mms_intraday"},
    {". Candlesticks + Super MMS (Diário)", {4, 2, 0, 0}, ". Candlesticks + Super MMS (Diário) (4, 2)",
     "composto_candles_mms"},
    {". Bebê Abandonado", {0, 0, 0, 0}, ". Bebê Abandonado", "composto_bebe"},
    {". Super Sinal", {21, 56, 10, 0}, ". Super Sinal (21, 56, 10)", "composto_super_sinal"},
    {". Super Agulhadas", {3, 8, 20, 0}, ". Super Agulhadas (3, 8, 20)", "composto_agulhadas"},
    {". Super Day-Trade", {21, 0, 0, 0}, ". Super Day-Trade (21)", "composto_super_day_trade"},
    {". Super Day-Trade - Opções", {6, 2, 0, 0}, ". Super Day-Trade - Opções (6, 2)", "composto_day_trade_opcoes"},
    {". Acumulação Estatística + 3 Candlesticks", {21, 0, 0, 0}, ". Acumulação Estatística + 3 Candlesticks (21)",
     "composto_acumulacao_3candles"},
    {". Acumulação Estatística + Bebê Abandonado", {21, 0, 0, 0}, ". Acumulação Estatística + Bebê Abandonado (21)",
     "composto_acumulacao_bebe"},
    {". Envolvente (Engulfing)", {1, 0, 0, 0}, ". Envolvente (Engulfing) (1)", "composto_envolvente"},
    {". Piercing / Nuvem Negra", {4, 0, 0, 0}, ". Piercing / Nuvem Negra (4)", "composto_piercing"},
    {". Candlestick - 3 em 1", {0, 0, 0, 0}, ". Candlestick - 3 em 1", "composto_candle_3em1"},
    {". Ilha de Reversão", {0, 0, 0, 0}, ". Ilha de Reversão", "composto_ilha"},
};

// Every composite row of the table of studies is painted here: a row
// without its painter would leave its pane titled and empty.
// Each composite row has its painter and exactly one item in the composite
// menus, and no item of those menus is left without a caption.
TEST(CompostosPintura, CadaLinhaCompostaTemSeuPintorESeuItem) {
  std::vector<std::string_view> legendas(LegendasSS().begin(), LegendasSS().end());
  legendas.insert(legendas.end(), LegendasSSFut().begin(), LegendasSSFut().end());
  for (std::string_view l : legendas) EXPECT_FALSE(l.empty());
  size_t compostos = 0;
  for (const DescricaoEstudo& e : TabelaEstudos())
    if (e.composto) {
      ++compostos;
      EXPECT_TRUE(TemPintorComposto(e.id)) << e.id;
      EXPECT_EQ(std::count(legendas.begin(), legendas.end(), e.nome), 1) << e.id;
    }
  EXPECT_GT(compostos, 0u);
  EXPECT_FALSE(TemPintorComposto("MACD"));
}

TEST(CompostosPintura, UmRegistroPorBarraEOsMesmosSinaisSemTela) {
  for (const CasoComposto& caso : kCasosCompostos) {
    SCOPED_TRACE(caso.nome);
    CompJanela tela, semTela;
    for (CompJanela* w : {&tela, &semTela}) {
      w->Estudo(0, caso.nome, caso.var);
      w->Estrategia();
    }
    tela.PintaNaTela();
    semTela.PintaSemTela();
    const int n = tela.t.j.grafico.serie.n();
    EXPECT_EQ(tela.t.j.leituras.registrosPainel[0], n);
    EXPECT_EQ(semTela.t.j.leituras.registrosPainel[0], n);
    EXPECT_EQ(SinaisDaPintura(tela.t.j.partes).marcas, SinaisDaPintura(semTela.t.j.partes).marcas);
    EXPECT_EQ(ListaSinaisDe(tela.t.j.partes), ListaSinaisDe(semTela.t.j.partes));
    EXPECT_FALSE(ListaSinaisDe(tela.t.j.partes).empty());
    EXPECT_EQ(tela.t.j.controles.tituloP2[0], caso.titulo);
    // A second paint registers the same again: nothing carries over.
    const std::string lista = ListaSinaisDe(tela.t.j.partes);
    tela.PintaNaTela();
    EXPECT_EQ(ListaSinaisDe(tela.t.j.partes), lista);
  }
}

// The kernel's verdicts of a case over the window's series.
std::vector<DecisaoOsc> VereditosDoCaso(const CasoComposto& caso, const SerieBarras& s) {
  const size_t tam = s.Fechs().size();
  std::vector<double> a(tam), b(tam), c(tam), d(tam), e(tam), f(tam);
  const std::string nome = caso.nome;
  const auto& v = caso.var;
  const std::vector<double>* sinal = &f;
  if (nome == ". Super Contagem") {
    CalculaSuperContagem(s.Aberts(), s.Fechs(), v[0], a, b, c, f);
  } else if (nome == ". Super Acumulação Estatística") {
    CalculaSuperAE(s.Fechs(), s.Minimos(), v[0], v[1], v[2], a, b, c, d, e, f);
  } else if (nome == ". Acumulação Estatística") {
    CalculaAcumulacaoEstatistica(s.Fechs(), s.Minimos(), v[0], a, b, f);
  } else if (nome == ". Super Swing-Trade") {
    CalculaSuperSwingTrade(s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs(), v[0], false, a, b, c, f);
  } else if (nome == ". Super Vira-Mão") {
    std::vector<double> g(tam), h(tam);
    CalculaSuperViraMao(s.Fechs(), s.Minimos(), v[0], v[1], a, b, c, d, e, g, f, h);
  } else if (nome == ". Super MMS (Semanal)") {
    CalculaSuperMMSSemanal(s.Aberts(), s.Fechs(), v[0], v[1], a, b, f);
  } else if (nome == ". Super MMS (Diário)") {
    CalculaSuperMMSDiario(s.Dias(), s.Aberts(), s.Fechs(), v[0], v[1], a, b, c, f);
  } else if (nome == ". Candlesticks + Super MMS (Diário)") {
    CalculaCandlesMMS(s.Dias(), {s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs()}, v[0], v[1], a, b, c, d, e);
    std::vector<DecisaoOsc> r(tam, DecisaoOsc::Zera);
    for (size_t i = 1; i < tam; ++i) r[i] = DecisaoCandlesMMS(d[i], e[i]);
    return r;
  } else if (nome == ". Super MMS Estendida") {
    CalculaSuperMMSEstendida(s.Fechs(), v[0], v[1], v[2], a, b, c, f);
  } else if (nome == ". Super MMS Intraday") {
    CalculaSuperMMSIntraday(s.Aberts(), s.Fechs(), v[0], v[1], a, b, c, f);
  } else if (nome.starts_with(". Acumulação Estatística + ")) {
    CalculaAcumulacaoCandles({s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs()}, v[0],
                             nome == ". Acumulação Estatística + 3 Candlesticks", a, b, c, f);
  } else if (nome == ". Super Agulhadas") {
    CalculaSuperAgulhadas({s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs()}, s.Vols(), v[0], v[1], v[2], a, b, c, f);
  } else if (nome == ". Super Sinal") {
    CalculaSuperSinal(s.Fechs(), v[0], v[1], v[2], ModoSuperSinal::Sinal, a, b, c, f);
  } else if (nome == ". Super Day-Trade") {
    CalculaSuperSinal(s.Fechs(), v[0], 56, 10, ModoSuperSinal::DayTrade, a, b, c, f);
  } else if (nome == ". Super Day-Trade - Opções") {
    CalculaSuperDayTradeOpcoes(s.Aberts(), s.Fechs(), s.Negs(), v[0], v[1], a, b, f);
  } else if (nome == ". Ilha de Reversão") {
    CalculaIlhaReversao({s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs()}, a, f);
  } else if (nome == ". Bebê Abandonado" || nome == ". Envolvente (Engulfing)" || nome == ". Piercing / Nuvem Negra" ||
             nome == ". Candlestick - 3 em 1") {
    const bool tres = nome == ". Candlestick - 3 em 1";
    const PadroesCandle quais{nome == ". Bebê Abandonado" || tres, nome == ". Envolvente (Engulfing)" || tres,
                              nome == ". Piercing / Nuvem Negra" || tres};
    CalculaPadroesCandle({s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs()}, quais, v[0] != 0, tres ? 3 : v[0], a, b,
                         c, d);
    sinal = tres ? &d : quais.bebe ? &a : quais.envolvente ? &b : &c;
  } else {
    ADD_FAILURE() << "sem kernel no teste: " << nome;
  }
  std::vector<DecisaoOsc> r(tam, DecisaoOsc::Zera);
  // The Super MMS hand their state in code form: +L buys, -L sells.
  const double L = nome == ". Super MMS Estendida" ? 100 : 1;
  const bool codigo = nome.starts_with(". Super MMS");
  for (size_t i = 1; i < tam; ++i)
    r[i] = codigo ? ((*sinal)[i] == L ? DecisaoOsc::Compra : (*sinal)[i] == -L ? DecisaoOsc::Venda : DecisaoOsc::Zera)
                  : SinalPorSinal((*sinal)[i]);
  return r;
}

// The per-bar marks of the signal pass are the kernel's verdicts, bar for
// bar, and the executed list holds every buy and every sell that ends the
// long.
TEST(CompostosPintura, MarcasSaoOsVereditosDoKernel) {
  for (const CasoComposto& caso : kCasosCompostos) {
    SCOPED_TRACE(caso.nome);
    CompJanela w(600, 540);  // long enough for several turns of every study
    w.Estudo(0, caso.nome, caso.var);
    w.Estrategia();
    w.PintaSemTela();
    const std::vector<DecisaoOsc> vereditos = VereditosDoCaso(caso, w.t.j.grafico.serie);
    const size_t tam = vereditos.size();
    const auto& marcas = SinaisDaPintura(w.t.j.partes).marcas;
    ASSERT_EQ(marcas.size(), tam);
    int entradas = 0;
    DecisaoOsc lado = DecisaoOsc::Zera;
    for (size_t i = 1; i < tam; ++i) {
      const DecisaoOsc d = vereditos[i];
      EXPECT_EQ(marcas[i], static_cast<int8_t>(d)) << i;
      // The strategy trades the long side: the list shows every buy from
      // outside the long and every sell that ends it.
      const bool listado = (d == DecisaoOsc::Compra && lado != DecisaoOsc::Compra) ||
                           (d == DecisaoOsc::Venda && lado == DecisaoOsc::Compra);
      if (d != DecisaoOsc::Zera) lado = d;
      if (listado) ++entradas;
    }
    const std::string& lista = ListaSinaisDe(w.t.j.partes);
    int itens = 0;
    for (size_t p = lista.find('_'); p != std::string::npos; p = lista.find('_', p + 1)) ++itens;
    EXPECT_GE(entradas, 1);
    EXPECT_EQ(itens, entradas);
  }
}

TEST(CompostosPintura, EscalaPropriaComMargemEFatorDoPrecoIntacto) {
  CompJanela w;
  w.Estudo(1, ". Super Contagem", {10, 0, 0, 0});
  w.PintaNaTela();
  const VisaoGrafico& v = w.t.j.grafico.visao;
  EXPECT_DOUBLE_EQ(v.Fator, FatorDaFaixa(v.Maximo, v.Minimo));
  // The bounds from the visible values, from 0, widened as the frame says.
  const SerieBarras& s = w.t.j.grafico.serie;
  const size_t tam = s.Fechs().size();
  std::vector<double> c(tam), m(tam), e(tam), me(tam);
  ASSERT_TRUE(CalculaSuperContagem(s.Aberts(), s.Fechs(), 10, c, m, e, me));
  double mx = 0, mn = 0;
  for (int i = v.Co + 1; i <= v.Cf; ++i)
    for (const auto* x : {&c, &m, &e, &me}) {
      mx = std::max(mx, (*x)[static_cast<size_t>(i)]);
      mn = std::min(mn, (*x)[static_cast<size_t>(i)]);
    }
  const double margem = (mx - mn) * 0.07 / 2;
  const EscalaPainelOsc& esc = w.t.j.escalaP2[1];
  EXPECT_NEAR(esc.MaxP2, std::round((mx + margem) * 100) / 100, 1e-9);
  EXPECT_NEAR(esc.MinP2, std::round((mn - margem) * 100) / 100, 1e-9);
  EXPECT_DOUBLE_EQ(esc.Fator, 100 / (esc.MaxP2 - esc.MinP2));
}

TEST(CompostosPintura, MargemDaFaixa) {
  struct {
    double max, min, esperadoMax, esperadoMin;
  } casos[] = {
      {10, -10, 10.7, -10.7},
      {4, 0, 4.14, -0.14},
      {5, 2, 5.11, -0.11},  // a bottom still above 0 keeps the zero line inside
      {0, 0, 0, 0},
  };
  for (const auto& c : casos) {
    const FaixaComposta f = MargemComposta(c.max, c.min);
    EXPECT_DOUBLE_EQ(f.max, c.esperadoMax) << c.max << " " << c.min;
    EXPECT_DOUBLE_EQ(f.min, c.esperadoMin) << c.max << " " << c.min;
  }
  EXPECT_DOUBLE_EQ(FatorDaFaixa(0, 0), 100);
}

TEST(CompostosPintura, LegendasDasSeriesNoTitulo) {
  CompJanela w;
  w.Estudo(0, ". Super Contagem", {10, 0, 0, 0});
  CanvasGravador g;
  w.t.j.P2[0] = &g;
  CanvasNulo P(kCompLarguraP, kCompAlturaP);
  ASSERT_TRUE(DisplayGrap(w.t.j, P).pintou);
  int legendas = 0;
  for (const std::string& ch : g.Chamadas())
    for (const char* l : {"  L1= ", "  L2= ", "  L3= ", "  L4= "})
      if (ch.find(l) != std::string::npos) ++legendas;
  EXPECT_EQ(legendas, 4);
}

// Weeks are read from daily bars only: on another period the pane shows
// the notice and nothing is registered.
TEST(CompostosPintura, MMSDiarioSoNoPeriodoDiario) {
  CompJanela w;
  w.t.j.controles.RotuloPeriodo = "S";
  w.Estudo(0, ". Super MMS (Diário)", {14, 8, 0, 0});
  CanvasGravador g;
  w.t.j.P2[0] = &g;
  CanvasNulo P(kCompLarguraP, kCompAlturaP);
  ASSERT_TRUE(DisplayGrap(w.t.j, P).pintou);
  EXPECT_EQ(w.t.j.leituras.registrosPainel[0], 0);
  bool aviso = false;
  for (const std::string& ch : g.Chamadas())
    aviso = aviso || ch.find("        ESTE ESTUDO SÓ PODE SER VISUALIZADO NO PERÍODO DIÁRIO.") != std::string::npos;
  EXPECT_TRUE(aviso);
  w.t.j.controles.RotuloPeriodo = "D";
  ASSERT_TRUE(DisplayGrap(w.t.j, P).pintou);
  EXPECT_EQ(w.t.j.leituras.registrosPainel[0], w.t.j.grafico.serie.n());
}

// The pattern bars are marked on the price pane, with their names, only
// while the pattern labels are switched on; the signals stay the same.
TEST(CompostosPintura, MarcasDosPadroesSoComALegendaLigada) {
  std::string listas[2];
  int nomes[2] = {0, 0};
  for (bool ligada : {false, true}) {
    CompJanela w(600, 300);
    w.Estudo(0, ". Candlestick - 3 em 1", {1, 0, 0, 0});
    w.Estrategia();
    w.t.config[teste::JanelaTeste::Chave(kAplicacao, "Candle3em1", "Candle3em1")] = ligada ? "" : "off";
    CanvasGravador P;
    ASSERT_TRUE(DisplayGrap(w.t.j, P).pintou);
    for (const std::string& ch : P.Chamadas())
      for (const char* n : {"Bebê Abandonado", "Envolvente Alta", "Envolvente Baixa", "Piercing Line", "Nuvem Negra"})
        nomes[ligada] += ch.find(n) != std::string::npos;
    listas[ligada] = ListaSinaisDe(w.t.j.partes);
  }
  EXPECT_EQ(nomes[0], 0);
  EXPECT_GT(nomes[1], 3);
  EXPECT_EQ(listas[0], listas[1]);
}

// The Direz Avara in the price pane's slot: one registration per bar on
// the slot, the same signals with a screen and without, its bands drawn on
// the price pane with the price pane's own factor left as it was.
TEST(CompostosPintura, DirezAvaraNoGraficoDePrecos) {
  CompJanela tela(400, 300), semTela(400, 300);
  for (CompJanela* w : {&tela, &semTela}) {
    w->Estudo(3, ". Direz Avara", {12, 30, 30, 6});
    w->Estrategia();
  }
  CanvasGravador P;
  ASSERT_TRUE(DisplayGrap(tela.t.j, P).pintou);
  semTela.PintaSemTela();
  EXPECT_EQ(SinaisDaPintura(tela.t.j.partes).marcas, SinaisDaPintura(semTela.t.j.partes).marcas);
  EXPECT_EQ(ListaSinaisDe(tela.t.j.partes), ListaSinaisDe(semTela.t.j.partes));
  const VisaoGrafico& v = tela.t.j.grafico.visao;
  EXPECT_DOUBLE_EQ(v.Fator, FatorDaFaixa(v.Maximo, v.Minimo));
  // Three step lines of two segments for every visible bar from N + 1 on.
  CompJanela sem(400, 300);
  CanvasGravador Psem;
  ASSERT_TRUE(DisplayGrap(sem.t.j, Psem).pintou);
  auto linhas = [](const CanvasGravador& g) {
    int n = 0;
    for (const std::string& ch : g.Chamadas()) n += ch.starts_with("Linha(");
    return n;
  };
  EXPECT_EQ(linhas(P) - linhas(Psem), 3 * 2 * (v.Cf - v.Co));
}

TEST(CompostosPintura, ImagensDosPaineis) {
  for (const CasoComposto& caso : kCasosCompostos)
    for (bool escuro : {false, true}) {
      SCOPED_TRACE(caso.imagem);
      CompJanela w;
      w.t.j.menus.mnuFundoPreto = escuro;
      w.Estudo(0, caso.nome, caso.var);
      w.PintaNaTela();
      teste::ComparaComGuardada(std::string(caso.imagem) + (escuro ? "_escuro" : ""), w.imagem[0]);
    }
}

}  // namespace
}  // namespace qv

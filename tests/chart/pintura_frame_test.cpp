// The paint entry, the grid step's texts and the bar painter's frame,
// checked on the recorded canvas calls and on the window state a paint
// leaves.
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/parametros_estrategia.h"
#include "chart/pintura/textos_pintura.h"
#include "pintura_teste.h"
#include "platform/canvas_gravador.h"
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace qv {
namespace {

using teste::JanelaTeste;
using teste::PassoFalso;

bool Contem(const CanvasGravador& c, const std::string& linha) {
  const auto& v = c.Chamadas();
  return std::find(v.begin(), v.end(), linha) != v.end();
}

size_t Conta(const CanvasGravador& c, std::string_view prefixo) {
  const auto& v = c.Chamadas();
  return static_cast<size_t>(std::count_if(v.begin(), v.end(), [&](const std::string& s) { return s.starts_with(prefixo); }));
}

std::string Caixa(double x1, double y1, double x2, double y2, Cor cor, bool bf = false) {
  return "Caixa(" + NumeroGravado(x1) + "," + NumeroGravado(y1) + "," + NumeroGravado(x2) + "," +
         NumeroGravado(y2) + "," + CorGravada(cor) + "," + (bf ? "BF" : "B") + ")";
}

// --- Plain texts and numbers -------------------------------------------------

TEST(TextosPintura, MargemDireitaPelasCasasDoFechamento) {
  // 5,40: 3 characters + 0.5 -> 3.5 x 12500 / 30000 = 1.458..: 1.5 at one
  // decimal is above the whole 1, so 2.
  EXPECT_DOUBLE_EQ(MargemDireita(5.40, 30000), 2);
  // 12.345,67: 7 characters -> 2.9166..: 2.9 is not above 3, so unrounded.
  EXPECT_DOUBLE_EQ(MargemDireita(12345.67, 30000), 87500 / 30000.0);
  // 3.5 x 12500 / 87500 = 0.5: the whole number is 0 (half to even), 0.5 is
  // above it, so 1.
  EXPECT_DOUBLE_EQ(MargemDireita(5.40, 87500), 1);
  EXPECT_DOUBLE_EQ(MargemDireita(1234.56, 28800), 75000 / 28800.0);
}

TEST(TextosPintura, SlotsMarcadosDaGradeDeTempo) {
  EXPECT_EQ(SlotsMarcados(1), (std::vector<int>{1}));
  EXPECT_EQ(SlotsMarcados(5), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(SlotsMarcados(105), (std::vector<int>{18, 35, 52, 70, 88, 105}));
  EXPECT_EQ(SlotsMarcados(0), std::vector<int>{});
}

TEST(TextosPintura, PassoRedondoDosNiveis) {
  struct Caso {
    double faixa;
    int divisoes;
    double passo;
  };
  const Caso casos[] = {
      {8, 8, 1},              // exactly one per division
      {20.9236, 8, 5},        // 2,615.. a division: the next round step
      {2092.36, 8, 500},
      {7.5, 8, 1},
      {0.9, 8, 0.2},
      {113977.6 - 98000, 8, 2000},
      {1, 1, 1},
      {10, 3, 5},
      {0.004, 8, 0.0005},
      {0, 8, 0},              // a flat range has no step
      {5, 0, 0},
  };
  for (const Caso& c : casos) EXPECT_DOUBLE_EQ(PassoRedondo(c.faixa, c.divisoes), c.passo) << c.faixa << " / " << c.divisoes;
}

TEST(TextosPintura, VolumeDoEixoComUnidade) {
  const std::pair<double, const char*> casos[] = {
      {0, "0"},          {999, "999"},         {1000, "1 mil"},       {34802.4, "34,8 mil"},
      {512000, "512 mil"}, {1250000, "1,25 mi"}, {12000000, "12 mi"}, {3.4e9, "3,4 bi"},
      {1.5e12, "1.500 bi"},
  };
  for (const auto& [valor, texto] : casos) EXPECT_EQ(TextoVolumeEixo(valor), texto) << valor;
}

TEST(TextosPintura, RotuloDeDataDeUmaSoForma) {
  EXPECT_EQ(RotuloDataEixo("15/03/24", false), "15/03/24");
  EXPECT_EQ(RotuloDataEixo("15/03/24 13:30", false), "15/03/24");  // a live bar's time is left out
  EXPECT_EQ(RotuloDataEixo("01/03/24", true), "03/24");
  EXPECT_EQ(RotuloDataEixo("15/03/24 13:30", true), "03/24");
  EXPECT_EQ(RotuloDataEixo("", true), "");
}

TEST(TextosPintura, MargemQueCabeORotulo) {
  // 60 px of text after 0,3 units on a 480 px pane: the margin's own
  // pixels hold the offset and the text.
  const double m = MargemParaRotulo(60, 0.3, 480);
  const double unidadesPorPixel = (101 + m) / 480;
  EXPECT_NEAR((m - 0.3) / unidadesPorPixel, 60, 1e-9);
  EXPECT_EQ(MargemParaRotulo(300, 0.3, 480), 0);  // no margin gives that room
  EXPECT_EQ(MargemParaRotulo(60, 0.3, 0), 0);
}

TEST(TextosPintura, VolumeProjetadoPorMercadoEHora) {
  struct Caso {
    const char* data;
    bool bmf;
    const char* simbolo;
    const char* verao;
    std::optional<double> esperado;
  };
  const Caso casos[] = {
      {"15/03/24 13:30", false, "PETR4", "10", 1000 * 7 / 3.5},
      {"15/03/24 17:00", false, "PETR4", "10", std::nullopt},     // session over: e rounds to 7
      {"15/03/24 16:56", false, "PETR4", "10", 1000 * 7 / (6 + 56 / 60.0)},
      {"15/03/24 12:00", true, "WDOJ24", "11", 1000 * 9 / 3.0},
      {"15/03/24 12:00", true, "INDJ24", "11", 1000 * 8.5 / 2.0},
      {"15/03/24 12:00:30", true, "INDJ24", "10", 1000 * 8.5 / 3.0},
      {"15/03/24 11:00", false, "PETR4", "11", std::nullopt},     // at the opening: nothing elapsed
      {"15/03/24 09:30", false, "PETR4", "10", std::nullopt},     // before the opening
      {"15/03/24", false, "PETR4", "10", std::nullopt},           // no time of day
  };
  for (const Caso& c : casos) {
    const auto v = VolumeProjetado(c.data, 1000, c.bmf, c.simbolo, c.verao);
    ASSERT_EQ(v.has_value(), c.esperado.has_value()) << c.data << " " << c.simbolo;
    if (v) {
      EXPECT_NEAR(*v, *c.esperado, 1e-9) << c.data << " " << c.simbolo;
    }
  }
}

TEST(TextosPintura, LinhaCabecalhoDaUltimaBarraVisivel) {
  SerieBarras s;
  Barra a;
  a.data = {20240314, 0, FormaData::Dia};
  a.abert = a.max = a.min = a.fech = 24;
  s.Acrescenta(a);
  Barra b = a;
  b.data = {20240315, 0, FormaData::Dia};
  b.abert = 24.5;
  b.max = 1234.5;
  b.min = 23.9;
  b.fech = 25;
  b.neg = 1500;
  b.vol = 1234567;
  b.reais = 30864175.5;
  s.Acrescenta(b);
  EXPECT_EQ(LinhaCabecalho(s, 2, "petr4", "d"),
            "PETR4 (D) - 15/03/24 (4,2%) - Ult: 25,00 - Abert: 24,50 - Max: 1.234,50 - Min: 23,90 - "
            "Neg: 1.500 - Vol: 1.234.567 - R$: 30.864.175,50");
  // No bar before the first one, nothing past the newest one.
  EXPECT_FALSE(LinhaCabecalho(s, 1, "PETR4", "D"));
  EXPECT_FALSE(LinhaCabecalho(s, 3, "PETR4", "D"));
  EXPECT_EQ(TextoVariacao(25, 24), "+4,2 %");
  EXPECT_EQ(TextoVariacao(24, 25), "-4,0 %");
  EXPECT_EQ(TextoVariacao(25, 0), "+0,0 %");
}

// The large display: no change with a blank for its sign in the text
// colour, falls red and rises green (colours 0x00BBGGRR).
TEST(TextosPintura, VariacaoExibidaComSuaCor) {
  const struct {
    double valor, anterior;
    const char* texto;
    uint32_t cor;
  } casos[] = {
      {10.50, 10.00, "+5,0 %", 0x00C000},   {9.95, 10.00, "-0,5 %", 0x0000FF},
      {10.004, 10.00, " 0,0 %", 0xFFFFFF},  {10, 0, " 0,0 %", 0xFFFFFF},
      {0, 10, " 0,0 %", 0xFFFFFF},          {9999.99, 10000, "-0,0 %", 0x0000FF},
      {123.45, 10, "+1.134,5 %", 0x00C000},
  };
  for (const auto& k : casos) {
    const VariacaoExibida v = VariacaoParaExibir(k.valor, k.anterior, 0xFFFFFF);
    EXPECT_EQ(v.texto, k.texto) << k.valor << " " << k.anterior;
    EXPECT_EQ(v.cor, k.cor) << k.valor << " " << k.anterior;
  }
}

TEST(TextosPintura, TituloELegendaDaBarraDeTarefas) {
  const std::string semanal = TituloPintura("PETR4 (D) - PETROBRAS PN - Quorvex - x", "PETR4", "S");
  EXPECT_EQ(semanal, "PETR4 (S) - PETROBRAS PN - Quorvex - x");
  EXPECT_EQ(LegendaTarefasPintura(semanal, 2), "2 - PETR4 (S) - PETROBRAS PN");
  EXPECT_EQ(TituloPintura("sem traço", "VALE3", "15"), "VALE3 (15) - sem traço");
  EXPECT_FALSE(LegendaTarefasPintura("VALE3 (15) - sem produto", 1));
  EXPECT_EQ(AteParentese("PETR4 (S) - x"), "PETR4 (S)");
  EXPECT_EQ(AteParentese("nada"), "");
}

// --- Paint entry ---------------------------------------------------------------

TEST(DisplayGrap, RecusaSemEscalaSemInicializacaoOuSemVisao) {
  struct Caso {
    double maximo, minimo;
    bool strat, pronto;
    int co;
    bool pinta;
  };
  const Caso casos[] = {
      {0, 0, false, true, 1, false},  {0, 0, true, true, 1, true},   {30, 0, false, true, 1, true},
      {0, 10, false, true, 1, true},  {30, 10, false, false, 1, false}, {30, 10, false, true, 0, false},
  };
  for (const Caso& k : casos) {
    JanelaTeste t;
    t.j.grafico.serie = teste::SerieDiaria(30);
    t.Visao(1, 30);
    auto& v = t.j.grafico.visao;
    v.Maximo = k.maximo;
    v.Minimo = k.minimo;
    v.Co = k.co;
    ParametrosDe(t.j.partes).Strat = k.strat;
    t.j.GraficoPronto = k.pronto;
    CanvasGravador c(600, 400);
    const ResultadoPintura r = DisplayGrap(t.j, c);
    EXPECT_EQ(r.pintou, k.pinta) << k.maximo << " " << k.minimo << " " << k.strat << k.pronto << k.co;
    // A refused paint leaves the previous picture: not even a wipe.
    EXPECT_EQ(c.Chamadas().empty(), !k.pinta);
  }
}

TEST(DisplayGrap, EscalaLogGuardaLogaritmosENaoMexeNaSerie) {
  JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(40);
  t.Visao(10, 40);
  t.j.controles.chkLog2 = true;
  t.j.grafico.valores.chkLogTag = 10;
  const double maximo = t.j.grafico.visao.Maximo, minimo = t.j.grafico.visao.Minimo;
  const SerieBarras antes = t.j.grafico.serie;
  CanvasGravador c(600, 400);
  ASSERT_TRUE(DisplayGrap(t.j, c).pintou);
  EXPECT_NEAR(t.j.grafico.visao.Maximo, std::log(maximo * 10), 1e-13);
  EXPECT_NEAR(t.j.grafico.visao.Minimo, std::log(minimo * 10), 1e-13);
  EXPECT_NEAR(t.j.grafico.visao.Fator, 100 / (std::log(maximo * 10) - std::log(minimo * 10)), 1e-9);
  EXPECT_TRUE(t.j.grafico.serie == antes);
  // 128 divisions, of which the first drawn is division 8, dash-dot, with a
  // bold label of Minimo x (Maximo / Minimo)^(8/128).
  EXPECT_TRUE(Contem(c, "Linha(0,16.25,100,16.25,&HE0E0E0)"));
  EXPECT_TRUE(Contem(c, "Linha(0,66.25,100,66.25,&HE0E0E0)"));
  size_t niveis = 0;
  for (const auto& x : c.Chamadas())
    if (x.starts_with("Linha(0,") && x.ends_with(",&HE0E0E0)")) ++niveis;
  EXPECT_EQ(niveis, 8u);
  const double nivel8 = std::round(minimo * std::pow(maximo / minimo, 8 / 128.0) * 100) / 100;
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.2f", nivel8);
  std::string esperado(texto);
  std::replace(esperado.begin(), esperado.end(), '.', ',');
  EXPECT_TRUE(Contem(c, "Imprime(\"" + esperado + "\")")) << esperado;
  // The last-price box shows the price, not its logarithm.
  EXPECT_TRUE(Contem(c, "Imprime(\"" + FormataNumero(t.j.grafico.serie.Fech(40), 2, true) + "\")"));
}

TEST(DisplayGrap, GradeLinearETextosDoVolume) {
  JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(30);
  t.Visao(1, 30, true);
  t.j.grafico.visao.Maximo = 28;
  t.j.grafico.visao.Minimo = 20;
  CanvasGravador c(600, 400);
  ASSERT_TRUE(DisplayGrap(t.j, c).pintou);
  // Levels 22.5 .. 110 labelled 21,00 .. 28,00; none at the bottom.
  EXPECT_TRUE(Contem(c, "Linha(0,22.5,100,22.5,&HE0E0E0)"));
  EXPECT_TRUE(Contem(c, "Imprime(\"21,00\")"));
  EXPECT_TRUE(Contem(c, "Imprime(\"28,00\")"));
  EXPECT_FALSE(Contem(c, "Imprime(\"20,00\")"));
  // Volume area: separator, series name and half of MaxVol.
  EXPECT_TRUE(Contem(c, "Linha(0,10,100,10)"));
  EXPECT_TRUE(Contem(c, "Imprime(\"Vol R$\")"));
  // Scale: bottom edge at -yMax with the volume area.
  const std::string escala = c.Chamadas()[std::distance(
      c.Chamadas().begin(), std::find_if(c.Chamadas().begin(), c.Chamadas().end(),
                                          [](const std::string& s) { return s.starts_with("DefineEscala("); }))];
  EXPECT_EQ(escala, "DefineEscala(-1,111," + NumeroGravado(101 + t.j.xMax) + "," + NumeroGravado(-111 - t.j.yMax) + ")");
  // Header line of the last visible bar, off-line.
  EXPECT_TRUE(t.j.controles.txtDados.starts_with("PETR4 (D) - " + t.j.grafico.serie.Data(30)));

  // Without a volume area: no separator, no name, no half-volume label.
  JanelaTeste sem;
  sem.j.grafico.serie = teste::SerieDiaria(30);
  sem.Visao(5, 30);
  sem.j.controles.cboVolume = SerieVolume::SemVolume;
  CanvasGravador c2(600, 400);
  ASSERT_TRUE(DisplayGrap(sem.j, c2).pintou);
  EXPECT_FALSE(Contem(c2, "Imprime(\"Vol R$\")"));
  EXPECT_FALSE(Contem(c2, "Linha(0,10,100,10)"));
}

TEST(DisplayGrap, CabecalhoIntocadoNaSessaoAoVivoComABarraNova) {
  const std::string aoVivo = "PETR4 (D) - 15/03/24 10:31:02 (+1,25%) - Ult: 25,00 - Abert: 24,50";
  for (const bool recuada : {false, true}) {
    JanelaTeste t;
    t.sessao.ModoTeste = "";
    t.j.SessaoOnLine = true;
    t.j.grafico.serie = teste::SerieDiaria(30);
    t.Visao(5, recuada ? 29 : 30);
    t.j.controles.txtDados = aoVivo;
    CanvasGravador c(600, 400);
    DisplayGrap(t.j, c);
    if (recuada)
      EXPECT_TRUE(t.j.controles.txtDados.starts_with("PETR4 (D) - " + t.j.grafico.serie.Data(29)));
    else
      EXPECT_EQ(t.j.controles.txtDados, aoVivo);
  }
}

// The live quote keeps only this chart's line current: a line that another
// symbol or period left there (the chart showed IBOV intraday before) is
// the newest bar's readout after the paint; an empty one stays empty until
// the first live quote.
TEST(DisplayGrap, CabecalhoDeOutroGraficoTrocadoNaSessaoAoVivo) {
  const struct {
    const char* antes;
    bool trocado;
  } casos[] = {
      {"IBOV (15) - 15/03/24 10:31:02 (+1,25%) - Ult: 128.000,00", true},
      {"PETR4 (S) - 15/03/24 10:31:02 (+1,25%) - Ult: 25,00", true},
      {"petr4 (D) - 15/03/24 10:31:02 (+1,25%) - Ult: 25,00", false},
      {"", false},
  };
  for (const auto& k : casos) {
    JanelaTeste t;
    t.sessao.ModoTeste = "";
    t.j.SessaoOnLine = true;
    t.j.grafico.serie = teste::SerieDiaria(30);
    t.Visao(5, 30);
    t.j.controles.txtDados = k.antes;
    CanvasGravador c(600, 400);
    DisplayGrap(t.j, c);
    if (k.trocado)
      EXPECT_TRUE(t.j.controles.txtDados.starts_with("PETR4 (D) - " + t.j.grafico.serie.Data(30))) << k.antes;
    else
      EXPECT_EQ(t.j.controles.txtDados, k.antes);
  }
}

// --- Pre-bar steps and the order of the frame ------------------------------------

struct Registro {
  std::vector<std::string> passos;
  // The steps of the folders above the chart at their places: the open
  // orders, the robot panel, the automatic studies, the live marker.
  PassoFalso ordens{MomentoPintura::AntesTitulo}, painelRobo{MomentoPintura::AntesBarras, 20},
      analise{MomentoPintura::AntesBarras, 50}, topoFundo{MomentoPintura::AntesBarras, 60},
      ultimoPreco{MomentoPintura::UltimoPrecoVivo}, canais{MomentoPintura::AposVolume, 0},
      linhas{MomentoPintura::AposVolume, 10};
  void Liga(JanelaTeste& t) {
    auto marca = [this](const char* nome) { return [this, nome](ContextoPintura&) { passos.push_back(nome); }; };
    auto& g = t.servicos.f;
    ordens.f = marca("OrdsGraf");
    g.PosicionaControles = marca("PosicionaControles");
    g.ConSup = marca("ConSup");
    painelRobo.f = marca("DesenhaPainelRobo");
    analise.f = marca("AnaliseAutomatica");
    topoFundo.f = marca("MarcaTopoFundo");
    ultimoPreco.f = marca("DesenhaUltimoPreco");
    canais.f = marca("DesenhaCanais");
    linhas.f = marca("TracaLinhasTendencia");
    t.j.passos = PassosNaOrdem({&linhas, &ultimoPreco, &topoFundo, &canais, &analise, &painelRobo, &ordens});
    g.FechaSup = marca("FechaSup");
    g.EscreveLegendas = [this](ContextoPintura& c) {
      passos.push_back("EscreveLegendas Co=" + std::to_string(c.visao.Co));
    };
  }
};

TEST(Display_Bars, OrdemDosPassos) {
  JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(30);
  t.Visao(1, 30, true);
  Registro r;
  r.Liga(t);
  CanvasGravador c(600, 400);
  ASSERT_TRUE(DisplayGrap(t.j, c).pintou);
  EXPECT_EQ(r.passos, (std::vector<std::string>{
                          "OrdsGraf", "PosicionaControles", "ConSup", "DesenhaPainelRobo", "AnaliseAutomatica",
                          "MarcaTopoFundo", "FechaSup", "DesenhaCanais", "TracaLinhasTendencia",
                          "EscreveLegendas Co=0"}));
  // Co was 0 for the steps after the volume and is 1 again after the paint.
  EXPECT_EQ(t.j.grafico.visao.Co, 1);

  // On-line newest bar: the live marker takes the last-price box's place.
  JanelaTeste u;
  u.j.grafico.serie = teste::SerieDiaria(30);
  u.Visao(1, 30);
  u.j.SessaoOnLine = true;
  Registro r2;
  r2.Liga(u);
  CanvasGravador c2(600, 400);
  DisplayGrap(u.j, c2);
  EXPECT_EQ(r2.passos, (std::vector<std::string>{"OrdsGraf", "PosicionaControles", "ConSup", "DesenhaPainelRobo",
                                                 "AnaliseAutomatica", "MarcaTopoFundo", "DesenhaUltimoPreco",
                                                 "FechaSup", "DesenhaCanais", "TracaLinhasTendencia",
                                                 "EscreveLegendas Co=1"}));
}

TEST(Display_Bars, EstadoDosSinaisZeradoACadaPintura) {
  JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(30);
  t.Visao(1, 30);
  ListaSinaisDe(t.j.partes) = "Comp-02/01/23-2000_";
  SinaisDaPintura(t.j.partes).dataUltimoSinal = "20230102";
  SinaisDaPintura(t.j.partes).barraUltimaEntrada = 7;
  SinaisDaPintura(t.j.partes).marcas.assign(5, 1);
  bool vistoNaPintura = true;
  PassoFalso painelRobo(MomentoPintura::AntesBarras);
  painelRobo.f = [&](ContextoPintura& c) {
    vistoNaPintura = ListaSinaisDe(c.j.partes).empty() && !c.comprado && !c.vendido;
  };
  t.j.passos = {&painelRobo};
  CanvasGravador c(600, 400);
  DisplayGrap(t.j, c);
  EXPECT_TRUE(vistoNaPintura);
  EXPECT_EQ(ListaSinaisDe(t.j.partes), "");
  EXPECT_EQ(SinaisDaPintura(t.j.partes).dataUltimoSinal, "");
  EXPECT_EQ(SinaisDaPintura(t.j.partes).barraUltimaEntrada, 0);
  EXPECT_EQ(SinaisDaPintura(t.j.partes).marcas, std::vector<int8_t>(31, 0));
}

TEST(Display_Bars, UmPassoDoInicioEncerraAPintura) {
  JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(30);
  t.Visao(20, 30);
  Registro r;
  r.Liga(t);
  PassoFalso inicio{MomentoPintura::Inicio};
  inicio.f = [](ContextoPintura& c) { c.encerrada = true; };
  t.j.passos.insert(t.j.passos.begin(), &inicio);
  ListaSinaisDe(t.j.partes) = "guardada";
  CanvasGravador c(600, 400);
  DisplayGrap(t.j, c);
  // Nothing after it: no state reset, no step, no bar.
  EXPECT_TRUE(r.passos.empty());
  EXPECT_EQ(ListaSinaisDe(t.j.partes), "guardada");
  EXPECT_EQ(Conta(c, "DefineCorPreenchimento(&H00C000)"), 0u);
}

TEST(Display_Bars, SemSimboloSoTituloEOrdens) {
  JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(30);
  t.Visao(1, 30);
  t.j.grafico.tagTicker = "";
  t.j.grafico.valores.periodo = Periodo::Semanal;
  t.j.grafico.valores.janela = 2;
  Registro r;
  r.Liga(t);
  CanvasGravador c(600, 400);
  DisplayGrap(t.j, c);
  EXPECT_EQ(r.passos, (std::vector<std::string>{"OrdsGraf"}));
  EXPECT_EQ(t.j.grafico.valores.titulo, " (S) - PETROBRAS PN - Quorvex - exemplo");
  EXPECT_EQ(t.j.grafico.legendaBarra, "2 -  (S) - PETROBRAS PN");
  // Nothing of the bar loop: no body box in a rise or fall colour.
  EXPECT_EQ(Conta(c, "DefineCorPreenchimento(&H00C000)"), 0u);
}

TEST(Display_Bars, ControlesDoMarcadorVivoEscondidos) {
  struct Caso {
    bool gravar;
    int cf;
    bool picBar;
  };
  for (const Caso k : {Caso{false, 29, false}, Caso{false, 30, true}, Caso{true, 29, true}}) {
    JanelaTeste t;
    t.j.grafico.serie = teste::SerieDiaria(30);
    t.Visao(1, k.cf);
    t.j.menus.gravar = k.gravar;
    t.j.controles.lineBarVisivel = t.j.controles.picBarVisivel = t.j.controles.txtUltVisivel = true;
    CanvasGravador c(600, 400);
    DisplayGrap(t.j, c);
    EXPECT_FALSE(t.j.controles.lineBarVisivel);
    EXPECT_FALSE(t.j.controles.txtUltVisivel);
    EXPECT_EQ(t.j.controles.picBarVisivel, k.picBar) << k.gravar << " " << k.cf;
  }
}

// --- Bar loop ----------------------------------------------------------------------

TEST(LacoBarras, UmaBarraOcupaOPainelInteiro) {
  JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(10);
  t.Visao(9, 10);  // Dias 1: bar 10 alone
  t.j.controles.optGraf = TipoGrafico::Candle;
  CanvasGravador c(600, 400);
  DisplayGrap(t.j, c);
  const SerieBarras& s = t.j.grafico.serie;
  const auto& v = t.j.grafico.visao;
  auto y = [&](double p) { return 10 + (p - v.Minimo) * v.Fator; };
  const double ab = s.Abert(10), fe = s.Fech(10);
  // Body 20 to 80 (plus the hair width), outlined in black on the light theme.
  EXPECT_TRUE(Contem(c, Caixa(20.001, y(ab), 80.001, y(fe), 0))) << c.Texto();
  EXPECT_TRUE(Contem(c, Caixa(50, y(s.Min(10)), 50.001, y(std::min(ab, fe)), 0)));
  EXPECT_TRUE(Contem(c, Caixa(50.001, y(std::max(ab, fe)), 50.002, y(s.Max(10)), 0)));
}

TEST(LacoBarras, FormasDaBarraNovaAoVivo) {
  struct Caso {
    TipoGrafico tipo;
    bool online, gravar;
    size_t caixas;  // boxes drawn for the newest bar
    size_t linhas;  // line segments of width 2
  };
  const Caso casos[] = {
      {TipoGrafico::Barra, false, false, 3, 0}, {TipoGrafico::Barra, true, false, 2, 0},
      {TipoGrafico::Barra, true, true, 3, 0},   {TipoGrafico::Candle, false, false, 3, 0},
      {TipoGrafico::Candle, true, false, 0, 0}, {TipoGrafico::Linha, false, false, 0, 1},
      {TipoGrafico::Linha, true, false, 0, 0},
  };
  for (const Caso& k : casos) {
    JanelaTeste t;
    t.j.grafico.serie = teste::SerieDiaria(10);
    t.Visao(9, 10);
    t.j.controles.optGraf = k.tipo;
    t.j.controles.cboVolume = SerieVolume::SemVolume;  // only the bar's own boxes
    t.j.SessaoOnLine = k.online;
    t.j.menus.gravar = k.gravar;
    CanvasGravador c(600, 400);
    DisplayGrap(t.j, c);
    // Bar boxes lie inside the slot (x 0 to 100) with a B outline.
    size_t caixas = 0;
    for (const auto& s : c.Chamadas())
      if (s.starts_with("Caixa(") && s.ends_with(",B)") && !s.starts_with("Caixa(100.1")) ++caixas;
    size_t linhas = 0;
    for (size_t i = 0; i + 1 < c.Chamadas().size(); ++i)
      if (c.Chamadas()[i] == "DefineLarguraTraco(2)" && c.Chamadas()[i + 1].starts_with("Linha(")) ++linhas;
    EXPECT_EQ(caixas, k.caixas) << static_cast<int>(k.tipo) << k.online << k.gravar;
    EXPECT_EQ(linhas, k.linhas) << static_cast<int>(k.tipo) << k.online << k.gravar;
  }
}

TEST(LacoBarras, VisaoAlemDaBarraNovaEBarra1NoSlot0) {
  JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(10);
  t.Visao(1, 14, true);  // bars 1..10 painted, slots 10..13 empty
  t.j.controles.optGraf = TipoGrafico::Barra;
  t.j.controles.cboVolume = SerieVolume::SemVolume;  // only the bars' own boxes
  CanvasGravador c(600, 400);
  DisplayGrap(t.j, c);
  const double w = 100.0 / 14;
  // Bar 1 in slot 0: open tick from 0.2 W to the centre.
  const auto& s = t.j.grafico.serie;
  const auto& v = t.j.grafico.visao;
  const double yAb = 10 + (s.Abert(1) - v.Minimo) * v.Fator;
  EXPECT_TRUE(Contem(c, Caixa(0.2 * w, yAb, 0.5 * w, yAb, 0)));
  // The loop ends at the newest bar: 30 bar boxes, no last-price box.
  size_t caixas = 0;
  for (const auto& x : c.Chamadas())
    if (x.starts_with("Caixa(") && x.ends_with(",B)")) ++caixas;
  EXPECT_EQ(caixas, 30u);
  EXPECT_EQ(Conta(c, "Caixa(100.1,"), 0u);
}

TEST(LacoBarras, ContornoContrastaComOTema) {
  struct Caso {
    bool escuro, sombra;
    std::string alta;
    Cor contorno;
  };
  const Caso casos[] = {
      {false, false, "Verde", 0},         {true, false, "Verde", 0xFFFFFF},
      {false, true, "Verde", 0x00C000},   {false, true, "Branco", 0},
      {true, true, "Preto", 0xFFFFFF},    {true, true, "Azul", 0xFF0000},
  };
  for (const Caso& k : casos) {
    JanelaTeste t;
    t.j.grafico.serie = teste::SerieDiaria(10);
    t.Visao(7, 8);  // bar 8: open = close, a rising bar
    t.j.menus.mnuFundoPreto = k.escuro;
    t.j.menus.mnuCorSombra = k.sombra;
    t.j.controles.cboAlta = k.alta;
    CanvasGravador c(600, 400);
    DisplayGrap(t.j, c);
    const auto& v = t.j.grafico.visao;
    const double y = 10 + (t.j.grafico.serie.Abert(8) - v.Minimo) * v.Fator;
    EXPECT_TRUE(Contem(c, Caixa(20.001, y, 80.001, y, k.contorno))) << k.escuro << k.sombra << k.alta;
  }
}

// --- Day shading ---------------------------------------------------------------------

TEST(SombraDias, DiasAlternadosELinhasDeMudanca) {
  struct Caso {
    const char* fundoIntra;
    const char* linhasVert;
    int co, cf;
    size_t caixas, linhas;
  };
  // 3 days of 4 bars; view of bars 1..12 (ZZ false: painted 2..12).
  const Caso casos[] = {
      {"", "", 1, 12, 2, 2},        // days 1 and 3 shaded; lines at 3 W and 7 W (the right edge gets none)
      {"True", "1", 1, 12, 2, 0},   // no day-change lines
      {"False", "", 1, 12, 0, 0},   // shading off
      {"", "", 5, 8, 0, 0},         // one day in view
  };
  for (const Caso& k : casos) {
    JanelaTeste t;
    t.j.grafico.serie = teste::SerieIntraday(3, 4);
    t.j.grafico.valores.periodo = Periodo::Intraday;
    t.j.grafico.valores.intervalo = "15";
    t.Visao(k.co, k.cf);
    t.config[JanelaTeste::Chave("Quorvex", "Pref", "FundoIntra")] = k.fundoIntra;
    t.config[JanelaTeste::Chave("Quorvex", "Pref", "FundoIntraVert")] = k.linhasVert;
    CanvasGravador c(600, 400);
    DisplayGrap(t.j, c);
    size_t caixas = 0, linhas = 0;
    for (const auto& x : c.Chamadas()) {
      if (x.starts_with("Caixa(") && x.find(",10,") != std::string::npos && x.find(",110,") != std::string::npos) ++caixas;
      if (x.starts_with("Linha(") && x.find(",0,") != std::string::npos && x.ends_with(",110)")) ++linhas;
    }
    EXPECT_EQ(caixas, k.caixas) << k.fundoIntra << "/" << k.linhasVert << " " << k.co;
    EXPECT_EQ(linhas, k.linhas) << k.fundoIntra << "/" << k.linhasVert << " " << k.co;
  }
}

// --- Closing steps ---------------------------------------------------------------------

TEST(PassosFinais, AtualizacaoSemanalForaDaSessaoAoVivo) {
  struct Caso {
    Periodo periodo;
    bool online;
    const char* cabecalho;
    bool atualiza;
  };
  const Caso casos[] = {
      {Periodo::Semanal, false, "PETR4 (D) - x", true},
      {Periodo::Mensal, false, "PETR4 (D) - x", true},
      {Periodo::Semanal, false, "PETR4 (S) - y", false},  // header and title agree
      {Periodo::Semanal, true, "PETR4 (D) - x", false},
      {Periodo::Diario, false, "outro (Z)", false},
  };
  for (const Caso& k : casos) {
    JanelaTeste t;
    t.j.grafico.serie = teste::SerieDiaria(30);
    t.j.grafico.valores.periodo = k.periodo;
    t.j.SessaoOnLine = k.online;
    // A view of bar 1 alone: its header line cannot be built (no previous
    // close), so the header box keeps the text given here.
    t.j.controles.txtDados = k.cabecalho;
    t.Visao(1, 1, true);
    CanvasGravador c(600, 400);
    const ResultadoPintura r = DisplayGrap(t.j, c);
    EXPECT_EQ(r.atualizaDepois, k.atualiza) << static_cast<int>(k.periodo) << k.online << k.cabecalho;
    EXPECT_EQ(!t.j.controles.tagTimerQM.empty(), k.atualiza);
  }
}

TEST(PassosFinais, AtualizacaoRodaUmaVezDepoisDaPintura) {
  JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(30);
  t.j.grafico.valores.periodo = Periodo::Semanal;
  t.j.controles.txtDados = "PETR4 (D) - x";
  t.Visao(1, 1, true);
  int atualizacoes = 0;
  bool dentroDaPintura = false;
  t.servicos.f.EscreveLegendas = [&](ContextoPintura&) { dentroDaPintura = true; };
  CanvasGravador c(600, 400);
  t.servicos.f.AtualizaCotacao = [&] {
    ++atualizacoes;
    dentroDaPintura = false;
    // The update rescales and repaints; that paint asks again, in vain.
    t.Visao(1, 1, true);
    EXPECT_TRUE(DisplayGrap(t.j, c).atualizaDepois);
  };
  EXPECT_TRUE(DisplayGrap(t.j, c).atualizaDepois);
  EXPECT_EQ(atualizacoes, 1);
  EXPECT_TRUE(dentroDaPintura);  // the nested paint ran after the first one ended
  // A strategy run over no screen never starts it.
  t.Visao(1, 1, true);
  EXPECT_TRUE(PinturaSemTela(t.j, 600, 400).atualizaDepois);
  EXPECT_EQ(atualizacoes, 1);
}

}  // namespace
}  // namespace qv

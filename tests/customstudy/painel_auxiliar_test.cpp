// A custom study painted in an auxiliary pane, recorded call by call: the
// title, the widened bounds and the scale the pane publishes, the zero and
// level lines, the segments (straight and as steps, with empty elements and
// texts), the strategy marker and the signal step's bars, the read-outs and
// the value scale, and the spreadsheet cells of the pane.
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura_teste.h"
#include "customstudy/runner/leituras.h"
#include "customstudy/runner/painel_auxiliar.h"
#include "platform/canvas_gravador.h"
#include "platform/canvas_nulo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

constexpr Cor kVermelho = 0x0000FF, kAzul = 0xFF0000, kVerde = 0x00C000;

// A window whose auxiliary pane 1 is recorded; bars 1..30, bars 11..30
// shown (Co 10, Cf 30, a bar 5 units wide).
struct Painel {
  teste::JanelaTeste t;
  EstadoSinaisGrafico sinais;
  CanvasGravador tela{1000, 300};
  CanvasNulo P;
  ExecucaoEstudoPers e;
  double Max = 80, Min = 0, TitX = -7;
  std::vector<int> barrasSinal;

  explicit Painel(int barras = 30, int co = 10) {
    t.j.grafico.serie = teste::SerieDiaria(barras);
    t.Visao(co, barras);
    t.j.sinaisGrafico = &sinais;
    t.j.partes.De<RegistroSinais>();
    t.j.P2[1] = &tela;
    t.j.xMax = 8;
    t.j.yMax = 5;
    e.Estudo = "Meu Estudo";
    e.Index = 1;
    e.CatWidth = 100.0 / (barras - co);
    e.Co = co;
    e.Cf = barras;
    e.n = barras;
    e.fVar = {14, 0, 2.5, 0};
    for (SerieEstudo& l : e.L) l.Redimensiona(barras + 1);
  }
  void Pinta() {
    ContextoPintura c(t.j, P);
    PintaEstudoPainelAuxiliar(c, e, Max, Min, TitX, [this](int i) { barrasSinal.push_back(i); });
  }
  const std::vector<std::string>& Chamadas() const { return tela.Chamadas(); }
  size_t Conta(const std::string& chamada) const {
    return static_cast<size_t>(std::count(Chamadas().begin(), Chamadas().end(), chamada));
  }
  // The calls appear in this order (others may come between them).
  ::testing::AssertionResult EmOrdem(const std::vector<std::string>& esperadas) const {
    auto it = Chamadas().begin();
    for (const std::string& s : esperadas) {
      it = std::find(it, Chamadas().end(), s);
      if (it == Chamadas().end())
        return ::testing::AssertionFailure() << "falta, nesta ordem: " << s << "\n" << tela.Texto();
      ++it;
    }
    return ::testing::AssertionSuccess();
  }
};

TEST(PainelAuxiliarEstudo, TituloComAsVariaveisDiferentesDeZero) {
  struct Caso {
    std::array<double, 4> fVar;
    const char* titulo;
  };
  const Caso casos[] = {
      {{14, 0, 2.5, 0}, "::Meu Estudo (14, 2,5)"},
      {{0, 0, 0, 0}, "::Meu Estudo"},
      {{-3, 0, 0, 0}, "::Meu Estudo (-3)"},
      {{0, 0, 0, 1234567.25}, "::Meu Estudo (1234567,25)"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TituloEstudoPers("Meu Estudo", c.fVar), c.titulo);
}

TEST(PainelAuxiliarEstudo, LimitesAlargadosEFator) {
  struct Caso {
    double max, min;
    double novoMax, novoMin;
    bool prepara;
  };
  const Caso casos[] = {
      {80, 0, 82.8, -2.8, true},
      // The lower bound lands exactly on 0: it goes down by the margin.
      {103.5, 3.5, 107, -3.5, true},
      {-10, -50, -8.6, -51.4, true},
      // Both bounds round to 0: the pane keeps what it shows.
      {0.004, 0, 0, 0, false},
      {5, 5, 5, 5, false},
  };
  for (const Caso& c : casos) {
    const FaixaEstudoPers f = AlargaFaixaEstudo(c.max, c.min);
    EXPECT_DOUBLE_EQ(f.MaxPainel, c.novoMax) << c.max << " " << c.min;
    EXPECT_DOUBLE_EQ(f.MinPainel, c.novoMin) << c.max << " " << c.min;
    EXPECT_EQ(f.prepara, c.prepara) << c.max << " " << c.min;
    EXPECT_DOUBLE_EQ(f.Fator, c.prepara ? 100 / (c.novoMax - c.novoMin) : 100);
  }
}

// The whole pane with levels 70 / 30 and a zero line at 50: the pane is
// wiped and titled, the scale published, the lines drawn in their order and
// the labels of the three levels at the right; the pending mark is cleared.
TEST(PainelAuxiliarEstudo, PainelComNiveisELinhaZero) {
  Painel p;
  p.e.SCPainel = 70;
  p.e.SVPainel = 30;
  p.e.LZEstudo = "50";
  p.e.aparencia[0].cor = kVermelho;
  p.e.aparencia[0].estilo = 2;
  p.e.aparencia[0].espessura = 1;
  for (int b = 0; b <= 30; ++b) p.e.L[0].Define(b, 40 + b);
  p.sinais.avaliacaoRunner[1] = true;
  p.Pinta();

  EXPECT_DOUBLE_EQ(p.Max, 82.8);
  EXPECT_DOUBLE_EQ(p.Min, -2.8);
  const EscalaPainelOsc& esc = p.t.j.escalaP2[1];
  EXPECT_DOUBLE_EQ(esc.MaxP2, 82.8);
  EXPECT_DOUBLE_EQ(esc.MinP2, -2.8);
  EXPECT_DOUBLE_EQ(esc.Fator, 100 / 85.6);
  EXPECT_EQ(esc.fVar, (std::array<double, 4>{14, 0, 2.5, 0}));
  EXPECT_EQ(p.t.j.controles.tituloP2[1], "::Meu Estudo (14, 2,5)");
  EXPECT_FALSE(p.sinais.avaliacaoRunner[1]);

  // y of 50, 70 and 30 in the widened bounds.
  EXPECT_TRUE(p.EmOrdem({
      "Limpa()",
      "DefineEscala(-1,110,109,-115)",
      "DefineCorCaneta(&H000000)",
      "Linha(0,61.6822,100,61.6822)",  // zero line, in the ink
      "DefineCorCaneta(&H0000FF)",
      "DefineEstiloTraco(Pontilhado)",
      "Linha(0,61.6822,5,62.8505)",  // bar 10 at x 0 joined to bar 11
      "Linha(95,83.8785,100,85.0467)",
      "Imprime(\"  L1= 70,00  \")",
      "DefineCorCaneta(&H000000)",
      "DefineLarguraTraco(1)",
      "DefineCorCaneta(&H00C000)",
      "Linha(0,38.3178,100,38.3178)",  // over-sold
      "DefineCorCaneta(&H0000FF)",
      "Linha(0,85.0467,100,85.0467)",  // over-bought
      "Linha(99.9,85.0467,100.1,85.0467)",
      "Imprime(\"70,00\")",
      "DefineCorCaneta(&HFF0000)",
      "Linha(99.9,61.6822,100.1,61.6822)",
      "Imprime(\"50,00\")",
      "DefineCorCaneta(&H000000)",
      "Linha(99.9,38.3178,100.1,38.3178)",
      "Imprime(\"30,00\")",
  }));
  EXPECT_EQ(p.Conta("Imprime(\"50,00\")"), 1u);
  EXPECT_EQ(p.barrasSinal.front(), 11);
  EXPECT_EQ(p.barrasSinal.back(), 30);
  EXPECT_EQ(p.barrasSinal.size(), 20u);
}

// One level set: both level lines, the other one at 0; no zero line and no
// blue label without LZEstudo.
TEST(PainelAuxiliarEstudo, UmNivelDesenhaAsDuasLinhas) {
  Painel p;
  p.Max = 100;
  p.Min = 0;  // widened to 103.5 / -3.5: y = (v + 3.5) x 100 / 107
  p.e.SVPainel = 20;
  p.Pinta();
  EXPECT_TRUE(p.EmOrdem({"DefineCorCaneta(&H00C000)", "Linha(0,21.9626,100,21.9626)", "DefineCorCaneta(&H0000FF)",
                         "Linha(0,3.271,100,3.271)", "Imprime(\"0,00\")", "Imprime(\"20,00\")"}));
  EXPECT_EQ(p.Conta("DefineCorCaneta(&HFF0000)"), 0u);
}

// No level: four ticks from the lower to the upper bound; no level lines.
TEST(PainelAuxiliarEstudo, EscalaDeQuatroValoresSemNivel) {
  Painel p;
  p.Pinta();
  EXPECT_TRUE(p.EmOrdem({"Linha(99.9,0,100.1,0,&H000000)", "Imprime(\"-2,80\")",
                         "Linha(99.9,33.3333,100.1,33.3333,&H000000)",
                         "Imprime(\"25,73\")", "Linha(99.9,66.6667,100.1,66.6667,&H000000)", "Imprime(\"54,27\")",
                         "Linha(99.9,100,100.1,100,&H000000)", "Imprime(\"82,80\")"}));
  EXPECT_EQ(p.Conta("DefineCorCaneta(&H00C000)"), 0u);
  // No coloured line: no segment and no read-out.
  for (const std::string& s : p.Chamadas()) EXPECT_FALSE(s.starts_with("Imprime(\"  L")) << s;
}

// Segments: steps against straight lines, an empty element drawn at 0, a
// text that is no number leaving the two segments that touch it out, and a
// line without a colour never drawn.
TEST(PainelAuxiliarEstudo, SegmentosRetosEmEscadaVaziosETextos) {
  for (bool escada : {false, true}) {
    Painel p;
    p.Max = 100;
    p.Min = 0;
    p.e.Escada = escada;
    p.e.aparencia[0].cor = kAzul;
    p.e.aparencia[0].espessura = 2;
    p.e.aparencia[1].cor = std::nullopt;  // not configured
    p.e.L[0].Define(14, 10);
    p.e.L[0].Define(15, 20);
    p.e.L[0].e[20] = EstadoValor::Texto;
    for (int b = 0; b <= 30; ++b) p.e.L[1].Define(b, 50);
    p.Pinta();
    // y(10) = 12.6168, y(20) = 21.9626, y(0) = 3.271; bar 14 at x 20.
    if (escada) {
      EXPECT_TRUE(p.EmOrdem({"DefineLarguraTraco(2)", "Linha(20,12.6168,20,21.9626)", "Linha(20,21.9626,25,21.9626)"}));
      EXPECT_EQ(p.Conta("Linha(20,12.6168,25,21.9626)"), 0u);
    } else {
      EXPECT_TRUE(
          p.EmOrdem({"Linha(15,3.271,20,12.6168)", "Linha(20,12.6168,25,21.9626)", "Linha(25,21.9626,30,3.271)"}));
    }
    // Bars 19 to 20 and 20 to 21 touch the text: only there is nothing.
    for (const std::string& s : p.Chamadas()) {
      EXPECT_FALSE(s.starts_with("Linha(45,")) << s;
      EXPECT_FALSE(s.starts_with("Linha(50,")) << s;
    }
    EXPECT_TRUE(p.EmOrdem({"Linha(40,3.271,45,3.271)", "Linha(55,3.271,60,3.271)"}));
    // Line 2 has values (50, at y 50) but no colour.
    for (const std::string& s : p.Chamadas()) EXPECT_EQ(s.find(",50,"), std::string::npos) << s;
  }
}

// Read-outs at Cf in the lines' colours, in a row from the title's TitX;
// a text that is no number prints nothing and does not move TitX; an
// empty element reads 0,00.
TEST(PainelAuxiliarEstudo, LeiturasDaUltimaBarraAvancamTitX) {
  Painel p;
  p.e.aparencia[0].cor = kVermelho;
  p.e.aparencia[1].cor = kAzul;
  p.e.aparencia[2].cor = kVerde;
  p.e.aparencia[3].cor = kAzul;
  p.e.L[0].Define(30, 12.34);
  p.e.L[1].e[30] = EstadoValor::Texto;
  p.e.L[3].Define(30, 1234.5);
  p.Pinta();
  EXPECT_TRUE(p.EmOrdem({"DefineCorCaneta(&H0000FF)", "DefinePontoAtualY(107)", "DefineNegrito(1)",
                         "Imprime(\"  L1= 12,34  \")", "DefineNegrito(0)", "DefineCorCaneta(&H00C000)",
                         "Imprime(\"  L3= 0,00  \")", "DefineCorCaneta(&HFF0000)", "Imprime(\"  L4= 1.234,50  \")"}));
  for (const std::string& s : p.Chamadas()) EXPECT_FALSE(s.starts_with("Imprime(\"  L2")) << s;

  p.tela.DefineNegrito(true);
  const double esperado = -0.5 + 1.05 * p.tela.LarguraTexto("::Meu Estudo (14, 2,5)") +
                          1.02 * (p.tela.LarguraTexto("  L1= 12,34  ") + p.tela.LarguraTexto("  L3= 0,00  ") +
                                  p.tela.LarguraTexto("  L4= 1.234,50  "));
  EXPECT_NEAR(p.TitX, esperado, 1e-9);
}

// A range of 0: the pane is neither wiped nor titled, the factor is 100 and
// the read-outs start at the TitX the window holds.
TEST(PainelAuxiliarEstudo, FaixaNulaMantemOPainel) {
  Painel p;
  p.Max = 0.004;
  p.Min = 0;
  p.TitX = 12;
  p.e.aparencia[0].cor = kVermelho;
  p.e.L[0].Define(30, 0.004);
  p.Pinta();
  EXPECT_EQ(p.Conta("Limpa()"), 0u);
  for (const std::string& s : p.Chamadas()) EXPECT_FALSE(s.starts_with("DefineEscala")) << s;
  EXPECT_DOUBLE_EQ(p.t.j.escalaP2[1].Fator, 100);
  EXPECT_TRUE(p.EmOrdem({"DefinePontoAtualX(12)", "Imprime(\"  L1= 0,00  \")"}));
}

// Nothing visible to draw (Cf = Co): no segment, no read-out; the signal
// step still runs over no bar.
TEST(PainelAuxiliarEstudo, SemBarrasVisiveisNadaEDesenhado) {
  Painel p(30, 30);
  p.e.CatWidth = 5;
  p.e.aparencia[0].cor = kVermelho;
  p.Pinta();
  for (const std::string& s : p.Chamadas()) EXPECT_FALSE(s.starts_with("Imprime(\"  L")) << s;
  EXPECT_TRUE(p.barrasSinal.empty());
}

// Strategy mode: the signal step covers every bar from 1, only the visible
// bars are drawn, and the marker shows while the pane takes part in the
// strategy (one of its masks is 1); outside strategy mode it never does.
TEST(PainelAuxiliarEstudo, ModoEstrategiaMarcadorESinaisDesdeABarra1) {
  struct Caso {
    bool strat;
    int compra, venda;
    bool marcador;
  };
  const Caso casos[] = {{true, 2, 1, true}, {true, 1, 0, true}, {true, 2, 2, false}, {false, 1, 1, false}};
  for (const Caso& c : casos) {
    Painel p;
    p.e.Strat = c.strat;
    p.t.j.partes.De<RegistroSinais>().mascaras.MascaraCompra[1] = c.compra;
    p.t.j.partes.De<RegistroSinais>().mascaras.MascaraVenda[1] = c.venda;
    p.e.aparencia[0].cor = kVermelho;
    p.Pinta();
    EXPECT_EQ(p.Conta("Caixa(-1,5,-0.5,90,&H333300,B)"), c.marcador ? 1u : 0u) << c.strat << c.compra << c.venda;
    EXPECT_EQ(p.barrasSinal.front(), c.strat ? 1 : 11);
    EXPECT_EQ(p.barrasSinal.size(), c.strat ? 30u : 20u);
    // Bar 10 (x 0) is the first end drawn.
    for (const std::string& s : p.Chamadas()) EXPECT_FALSE(s.starts_with("Linha(-5,")) << s;
  }
}

// A pane without a surface paints over a canvas that draws nothing: the
// same signal bars, scale and cells.
TEST(PainelAuxiliarEstudo, SemSuperficieMesmosSinaisECelulas) {
  Painel com, sem;
  sem.t.j.P2[1] = nullptr;
  for (Painel* p : {&com, &sem}) {
    p->e.aparencia[0].cor = kVermelho;
    p->e.L[0].Define(30, 5);
    p->Pinta();
  }
  EXPECT_TRUE(sem.Chamadas().empty());
  EXPECT_EQ(sem.barrasSinal, com.barrasSinal);
  EXPECT_DOUBLE_EQ(sem.t.j.escalaP2[1].Fator, com.t.j.escalaP2[1].Fator);
  EXPECT_EQ(sem.t.j.escalaP2[1].celulaValor, "L1: 5");
}

TEST(PainelAuxiliarEstudo, CelulasDaPlanilha) {
  struct CasoTitulo {
    std::array<double, 4> fVar;
    const char* texto;
  };
  const CasoTitulo titulos[] = {
      {{14, 0, 2.5, -1}, "Meu Estudo (14, 2,5)"},
      {{0, 0, 0, 0}, "Meu Estudo "},
      {{0, 5, 0, 0}, "Meu Estudo (5)"},
      {{-2, -1, 0, 0}, "Meu Estudo "},
  };
  for (const CasoTitulo& c : titulos) EXPECT_EQ(CelulaTituloEstudo("Meu Estudo", c.fVar), c.texto);

  ExecucaoEstudoPers e;
  e.n = 40;
  for (SerieEstudo& l : e.L) l.Redimensiona(41);
  e.L[1].Define(40, 5);
  EXPECT_EQ(CelulaValorEstudo(e), " - L2: 5");
  e.L[0].Define(40, 45.2);
  e.L[1].Define(40, 50.1);
  e.L[2].Define(40, 30);
  EXPECT_EQ(CelulaValorEstudo(e), "L1: 45,2 - L2: 50,1 - L3: 30");
  // The cells show the newest bar n, not the last visible one.
  e.L[3].Define(39, 7);
  EXPECT_EQ(CelulaValorEstudo(e), "L1: 45,2 - L2: 50,1 - L3: 30");
}

// The run's last step leaves the cells of its pane: escalaP2[k] for an
// auxiliary pane, the price pane's pair for pane 3.
TEST(PainelAuxiliarEstudo, CelulasFicamNoPainelDoEstudo) {
  Painel p;
  p.e.L[0].Define(30, 12.5);
  p.Pinta();
  EXPECT_EQ(p.t.j.escalaP2[1].celulaTitulo, "Meu Estudo (14, 2,5)");
  EXPECT_EQ(p.t.j.escalaP2[1].celulaValor, "L1: 12,5");

  ContextoPintura c(p.t.j, p.P);
  p.e.Index = 3;
  p.e.fVar = {9, 0, 0, 0};
  EnviaPlanilhaEstPers(c, p.e);
  EXPECT_EQ(p.t.j.resultados.celulaTituloPreco, "Meu Estudo (9)");
  EXPECT_EQ(p.t.j.resultados.celulaValorPreco, "L1: 12,5");
}

}  // namespace
}  // namespace qv

// The oscillators' values and readings at the limits their panes define:
// the first bars, windows without change, flat markets, zero divisors,
// periods below 1 or out of the panes' Integer range, and rounding residues
// that must read as equality. Expected values are worked out by hand from
// the pane formulas, or computed here step by step from them (arrays of 0
// at the start; a failed division leaves the 0).
#include "chart/janela/parte_janela.h"
#include "chart/pintura/escala_painel_osc.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "indicadores/residuo_arredondamento.h"
#include "chart/pintura_teste.h"
#include "platform/aplicacao.h"
#include "indicadores/osc_cci.h"
#include "indicadores/osc_estocastico.h"
#include "indicadores/osc_ifr.h"
#include "studies/osc_sinais.h"
#include "indicadores/osciladores_kernels.h"
#include "studies/osciladores_quadro.h"
#include "studies/estudos_do_painel.h"
#include "chart/pintura/estudo_do_painel.h"
#include "studies/texto_estudo_painel.h"
#include "niveis_guardados.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

using Serie = std::vector<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Serie Barras(std::initializer_list<double> v) {
  Serie s{kNaN};
  s.insert(s.end(), v);
  return s;
}

// One letter a bar from bar 1: C buy, V sell, Z flat.
std::string Letras(const std::vector<DecisaoOsc>& d) {
  std::string s;
  for (size_t i = 1; i < d.size(); ++i) s += d[i] == DecisaoOsc::Compra ? 'C' : d[i] == DecisaoOsc::Venda ? 'V' : 'Z';
  return s;
}

// --- Level oscillators at their limits ----------------------------------------

enum class Estudo { Ifr, Cci, Lento, Rapido };

struct CasoNiveis {
  const char* nome;
  Estudo estudo;
  int periodo;
  Serie max, min, fech;  // max and min empty: equal to the closes
  double sv, sc;
  Serie valores;       // expected from bar 1 (empty: not checked)
  const char* leitura;  // expected readings from bar 1
};

const CasoNiveis kCasosNiveis[] = {
    {"RSI: bars before p hold 0, so the first full window crosses up", Estudo::Ifr, 2, {}, {},
     Barras({10, 11, 12, 13}), 20, 80, {0, 100, 100, 100}, "ZCCC"},
    {"RSI: plain sums; the fall from 100 to 50 crosses the over-bought level", Estudo::Ifr, 2, {}, {}, Barras({10, 11, 10, 11, 10}), 20, 80, {0, 100, 50, 50, 50}, "ZCVVV"},
    {"RSI: a window without change reads 100, not 50", Estudo::Ifr, 3, {}, {}, Barras({7, 7, 7, 7, 7}), 20, 80,
     {0, 0, 100, 100, 100}, "ZZCCC"},
    {"RSI: period 1 reads 100 at bar 1, which registers flat", Estudo::Ifr, 1, {}, {}, Barras({10, 11}), 20, 80,
     {100, 100}, "ZZ"},
    {"RSI: fewer bars than the period: all 0, all flat", Estudo::Ifr, 5, {}, {}, Barras({10, 11, 12}), 20, 80,
     {0, 0, 0}, "ZZZ"},
    {"RSI: a fall through the over-bought level sells, and the sell holds below it", Estudo::Ifr, 2, {}, {}, Barras({10, 11, 12, 11, 10, 10}),
     20, 80, {0, 100, 100, 50, 0, 0}, "ZCCVVV"},
    {"CCI: three equal closes give 0; the partial windows before them do not", Estudo::Cci, 3, {}, {},
     Barras({5, 5, 5, 5}), -100, 100, {10 / (0.015 * std::sqrt(50.0)), 5 / (0.015 * std::sqrt(50.0)), 0, 0}, "ZZZZ"},
    {"slow stochastic: bars 1 and 2 read 0, so bar 3 above SV buys", Estudo::Lento, 2, Barras({11, 12, 13, 14}),
     Barras({9, 10, 11, 12}), Barras({10, 11, 12, 13}), 20, 80, {0, 0, 62.5, 600.0 / 9}, "ZZCC"},
    {"slow stochastic: a flat market reads 0 and flat everywhere", Estudo::Lento, 3, {}, {},
     Barras({10, 10, 10, 10, 10, 10}), 20, 80, {0, 0, 0, 0, 0, 0}, "ZZZZZZ"},
    {"fast stochastic: a flat market reads 0 and flat everywhere", Estudo::Rapido, 3, {}, {},
     Barras({10, 10, 10, 10, 10}), 20, 80, {0, 0, 0, 0, 0}, "ZZZZZ"},
    {"fast stochastic: out of a flat stretch a close at the high buys", Estudo::Rapido, 2,
     Barras({10, 10, 10, 12, 12}), Barras({10, 10, 10, 10, 10}), Barras({10, 10, 10, 12, 12}), 20, 80,
     {0, 0, 0, 100, 100}, "ZZZCC"},
};

TEST(OscLimites, LevelOscillatorsGiveTheirDefinedValuesAndReadings) {
  for (const CasoNiveis& k : kCasosNiveis) {
    SCOPED_TRACE(k.nome);
    const Serie& max = k.max.empty() ? k.fech : k.max;
    const Serie& min = k.min.empty() ? k.fech : k.min;
    const size_t t = k.fech.size();
    Serie valor(t), lentoK(t), lentoD(t);
    std::vector<DecisaoOsc> leitura(t);
    switch (k.estudo) {
      case Estudo::Ifr: CalculaIFR(k.fech, k.periodo, valor); break;
      case Estudo::Cci: CalculaCCI(max, min, k.fech, k.periodo, valor); break;
      case Estudo::Lento: CalculaEstocastico(max, min, k.fech, k.periodo, {lentoD, valor, lentoK}); break;
      case Estudo::Rapido: CalculaEstocastico(max, min, k.fech, k.periodo, {valor, lentoK, lentoD}); break;
    }
    for (size_t i = 0; i < k.valores.size(); ++i)
      EXPECT_NEAR(valor[i + 1], k.valores[i], 1e-9) << "bar " << i + 1;
    for (size_t i = 1; i < t; ++i) EXPECT_FALSE(std::isnan(valor[i])) << "bar " << i;
    if (k.estudo == Estudo::Rapido)
      SinaisEstocasticoRapido(valor, k.sv, k.sc, leitura);
    else
      SinaisCruzamentoNiveis(valor, k.sv, k.sc, leitura);
    EXPECT_EQ(Letras(leitura), k.leitura);
  }
}

TEST(OscLimites, CciPartialWindowsAndZeroDeviation) {
  // Closes 10, 11, 12 with high = low = close, p = 3: the first bars divide
  // by p over the bars that exist.
  const Serie f = Barras({10, 11, 12});
  Serie x(4);
  ASSERT_TRUE(CalculaCCI(f, f, f, 3, x));
  const double d1 = std::sqrt((3 * 100.0 - 10 * 10) / 9), d3 = std::sqrt((3 * 365.0 - 33 * 33) / 9);
  EXPECT_NEAR(x[1], (10 - 10.0 / 3) / (0.015 * d1), 1e-9);
  EXPECT_NEAR(x[3], (12 - 11.0) / (0.015 * d3), 1e-9);
  // Closes in tenths that stand still after moving: the sliding sums keep a
  // residue, the index must read the 0 of a window without deviation.
  const Serie g = Barras({10.3, 10.1, 10.7, 10.2, 10.2, 10.2, 10.2});
  Serie y(g.size());
  ASSERT_TRUE(CalculaCCI(g, g, g, 3, y));
  EXPECT_EQ(y[6], 0);
  EXPECT_EQ(y[7], 0);
}

// --- Trix on a flat series ------------------------------------------------------

// The five passes of the Trix pane, each over all bars, the signal summed
// afresh over its nine bars.
struct TrixPassos {
  Serie t, s;
};
TrixPassos TrixPelosPassos(const Serie& c, int N) {
  const int n = static_cast<int>(c.size()) - 1;
  const double a = 2.0 / (N + 1);
  Serie e1(n + 1, 0), e2(n + 1, 0), e3(n + 1, 0);
  TrixPassos r{Serie(n + 1, 0), Serie(n + 1, 0)};
  for (int j = 2; j <= n; ++j) e1[j] = a * c[j - 1] + (1 - a) * e1[j - 1];
  for (int j = 2; j <= n; ++j) e2[j] = a * e1[j - 1] + (1 - a) * e2[j - 1];
  for (int j = 2; j <= n; ++j) e3[j] = a * e2[j - 1] + (1 - a) * e3[j - 1];
  for (int j = 2; j <= n; ++j)
    if (e3[j - 1] != 0) r.t[j] = (e3[j] - e3[j - 1]) / e3[j - 1] * 100;
  for (int j = 1; j <= n; ++j) {
    double soma = 0;
    for (int k = std::max(1, j - 8); k <= j; ++k) soma += r.t[k];
    r.s[j] = soma / 9;
  }
  return r;
}

TEST(OscLimites, TrixOnAFlatSeriesReadsFlatOnceItsAveragesSettle) {
  struct Caso {
    double preco;
    int periodo, barras;
    bool assentou;  // the averages have stopped moving before the last bars
  } casos[] = {{10, 3, 60, false},     {10, 3, 120, true},      {25.37, 3, 120, true},
               {0.07, 3, 120, true},   {1234.56, 9, 300, true}, {17.3, 14, 600, true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.preco << " N " << k.periodo);
    const Serie c(static_cast<size_t>(k.barras) + 1, k.preco);
    const TrixPassos e = TrixPelosPassos(c, k.periodo);
    Serie trix(c.size()), sinal(c.size());
    ASSERT_TRUE(CalculaTrix(c, k.periodo, trix, sinal));
    std::vector<DecisaoOsc> obtida(c.size()), esperada(c.size());
    for (int i = 1; i <= k.barras; ++i) {
      EXPECT_NEAR(trix[i], e.t[i], 1e-9 * std::max(1.0, std::fabs(e.t[i]))) << "bar " << i;
      EXPECT_NEAR(sinal[i], e.s[i], 1e-9 * std::max(1.0, std::fabs(e.s[i]))) << "bar " << i;
      obtida[i] = DecideTrix(trix[i], sinal[i]);
      esperada[i] = DecideTrix(e.t[i], e.s[i]);
    }
    EXPECT_EQ(Letras(obtida), Letras(esperada));
    // Bar 1 and the bars while the third average is 0 read 0 and flat; once
    // the averages stop moving both lines are 0 and every bar is flat.
    EXPECT_EQ(Letras(obtida).substr(0, 4), "ZZZZ");
    EXPECT_EQ(Letras(obtida).back(), 'Z');
    if (k.assentou) {
      EXPECT_EQ(Letras(esperada).substr(static_cast<size_t>(k.barras) - 10), std::string(10, 'Z'));
      EXPECT_EQ(Letras(obtida).substr(static_cast<size_t>(k.barras) - 10), std::string(10, 'Z'));
    }
  }
  // A real crossing is still one.
  EXPECT_EQ(DecideTrix(0.0021, 0.002), DecisaoOsc::Compra);
  EXPECT_EQ(DecideTrix(-0.0021, -0.002), DecisaoOsc::Venda);
  EXPECT_EQ(DecideTrix(0, 1.6e-15), DecisaoOsc::Zera);
}

// --- DMI, Trix and MACD at bar 1 -----------------------------------------------

TEST(OscLimites, RecursiveOscillatorsReadZeroAtBarOneAndFlat) {
  const Serie f = Barras({10, 10.5, 10.2});
  const Serie h = Barras({10.4, 10.9, 10.6}), l = Barras({9.8, 10.1, 9.9});
  Serie a(4), b(4), c(4);
  ASSERT_TRUE(CalculaDMI(h, l, f, 14, a, b, c));
  EXPECT_TRUE(a[1] == 0 && b[1] == 0 && c[1] == 0);
  EXPECT_EQ(DecideDMI(ModoDMI::Automatico, a[1], b[1], c[1], 0, DecisaoOsc::Compra), DecisaoOsc::Zera);
  ASSERT_TRUE(CalculaTrix(f, 14, a, b));
  EXPECT_TRUE(a[1] == 0 && b[1] == 0);
  ASSERT_TRUE(CalculaMACD(f, 12, 26, 9, a, b, c));
  EXPECT_TRUE(a[1] == 0 && b[1] == 0 && c[1] == 0);
  EXPECT_EQ(DecideMACD(a[1], b[1]), DecisaoOsc::Zera);
  // A DMI without a range: the lines keep 0, every bar flat.
  const Serie plana = Barras({5, 5, 5});
  ASSERT_TRUE(CalculaDMI(plana, plana, plana, 14, a, b, c));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(a[i] == 0 && b[i] == 0 && c[i] == 0) << i;
}

// --- Conversions and the residue rule ------------------------------------------

TEST(OscLimites, PeriodsAndLevelsConvertAsSixteenBitIntegers) {
  struct Caso {
    double v;
    int esperado;
  } casos[] = {{14, 14},       {2.5, 2},       {3.5, 4},          {-2.5, -2},    {32767, 32767}, {-32768, -32768},
               {32767.5, 0} /* rounds to 32768 */, {40000, 0}, {-32769, 0}, {1e10, 0}, {kNaN, 0}};
  for (const Caso& k : casos) EXPECT_EQ(VariavelInteira(k.v), k.esperado) << k.v;
}

TEST(OscLimites, ResidueRuleAndFlatRanges) {
  struct Caso {
    double a, b, escala;
    bool iguais;
  } casos[] = {
      {1.0, 1.0 - 2.2e-16, 1, true},  {1.0, 1.000001, 1, false},   {0, 1.6e-15, 100, true},
      {0, 1e-9, 100, false},          {80, 80.00000000000001, 80, true}, {kNaN, kNaN, 1, false},
  };
  for (const Caso& k : casos) EXPECT_EQ(IguaisAoResiduo(k.a, k.b, k.escala), k.iguais) << k.a << " " << k.b;
  EXPECT_FALSE(MaiorAoResiduo(kNaN, 0));
  EXPECT_TRUE(MaiorOuIgualAoResiduo(79.99999999999999, 80));
  EXPECT_FALSE(MaiorOuIgualAoResiduo(kNaN, 80));
  // A range one rounding step wide is flat: the factor is 100, not 1e17.
  EXPECT_EQ(FatorDaFaixa(1.0, 1.0 - 2.2e-16), 100);
  EXPECT_EQ(FatorDaFaixa(3, 3), 100);
  EXPECT_EQ(FatorDaFaixa(1.2, 0.8), 100 / (1.2 - 0.8));
  // A value one residue above a level neither crosses nor holds it.
  std::vector<DecisaoOsc> d(4);
  SinaisCruzamentoNiveis(Barras({10, 20.000000000000004, 20.000000000000004}), 20, 80, d);
  EXPECT_EQ(Letras(d), "ZZZ");
}

// --- The panes through the chart's paint road ---------------------------------

struct Janela {
  teste::NiveisGuardados niveis;
  teste::JanelaTeste t;
  EstadoSinaisGrafico sinais;
  Registro estudos;

  Janela(int barras, int co, int cf, bool zz = false) {
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    t.j.sinaisGrafico = &sinais;
    t.j.partes.De<RegistroSinais>();
    t.j.passos = PassosDasPartes(estudos);  // the panes' dispatch
    t.j.grafico.serie = teste::SerieDiaria(barras);
    t.Visao(co, cf, zz);
    t.j.controles.cboVolume = SerieVolume::SemVolume;
  }
  void Estudo(int k, const std::string& nome, std::array<double, 4> var) {
    EstudoPainel e;
    e.nome = nome;
    e.var = var;
    e.nivelSV = 20;
    e.nivelSC = 80;
    t.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(k), ChaveEstudoPainel(t.j.grafico.valores.janela))] =
        EscreveEstudoPainel(e);
    t.j.controles.p2Mostrado[static_cast<size_t>(k)] = true;
  }
  const EscalaPainelOsc& Pinta() {
    t.j.P2 = {};
    EXPECT_TRUE(PinturaSemTela(t.j, 480, 320).pintou);
    return t.j.escalaP2[0];
  }
};

TEST(OscLimites, ADmiViewOfOneBarPublishesNoInvertedRange) {
  for (int barra : {1, 2, 40}) {
    SCOPED_TRACE(barra);
    Janela w(60, barra, barra, true);
    w.Estudo(0, "Movimento Direcional - DMI", {14, 0, 0, 0});
    const EscalaPainelOsc& e = w.Pinta();
    EXPECT_LE(e.MinP2, e.MaxP2);
    EXPECT_GT(e.Fator, 0);
    if (barra == 1) {
      EXPECT_EQ(e.MaxP2, 0);  // every line is 0 at bar 1
      EXPECT_EQ(e.MinP2, 0);
      EXPECT_EQ(e.Fator, 100);
    }
  }
}

TEST(OscLimites, ADidiPaneWithThreeEqualPeriodsIsFlatWithFactor100) {
  for (int periodo : {1, 3, 8, 20}) {
    SCOPED_TRACE(periodo);
    Janela w(120, 30, 120);
    w.Estudo(0, "Oscilador Didi", {double(periodo), double(periodo), double(periodo), 0});
    const EscalaPainelOsc& e = w.Pinta();
    EXPECT_EQ(e.Fator, 100);
    EXPECT_EQ(e.MaxP2, 1);
    EXPECT_EQ(e.MinP2, 1);
  }
  // The kernel's lines are exactly 1 and give no needle.
  const SerieBarras s = teste::SerieDiaria(200);
  Serie curta(201), media(201), longa(201);
  ASSERT_TRUE(CalculaOscDidi(s.Fechs(), 5, 5, 5, curta, media, longa));
  for (int i = 1; i <= 200; ++i) EXPECT_TRUE(curta[i] == 1 && longa[i] == 1) << i;
  std::vector<DecisaoOsc> d(201);
  DecisoesDidi(curta, longa, ToleranciaDidi(curta, longa), d);
  EXPECT_EQ(Letras(d), std::string(200, 'Z'));
}

TEST(OscLimites, APeriodOutOfTheIntegerRangeGoesThroughThePaneAsZero) {
  // The slot keeps the variable as stored; the title shows the converted
  // period.
  Janela w(60, 10, 60);
  w.Estudo(0, "Trix", {40000, 0, 0, 0});
  const EscalaPainelOsc& e = w.Pinta();
  EXPECT_EQ(e.fVar[0], 40000);
  EXPECT_EQ(w.t.j.controles.tituloP2[0], "Trix (0)");
  // No average: both lines 0, the range empty.
  EXPECT_EQ(e.Fator, 100);
  EXPECT_EQ(e.celulaValor, "Trix: 0,0000 - Sinal: 0,0000");
}

}  // namespace
}  // namespace qv

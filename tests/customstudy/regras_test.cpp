#include "customstudy/runner/regras.h"

#include "customstudy/barras_das_linhas.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

struct Chamada {
  char tipo;  // 'C' buy, 'V' sell, 'Z' flat
  int barra;
  double preco;
  bool operator==(const Chamada&) const = default;
};

class SinaisGravados : public SinalizadorEstudo {
 public:
  std::vector<Chamada> chamadas;
  void Compra(int barra, double& preco) override { chamadas.push_back({'C', barra, preco}); }
  void Venda(int barra, double& preco) override { chamadas.push_back({'V', barra, preco}); }
  void Zera(int barra, double& preco) override { chamadas.push_back({'Z', barra, preco}); }
  std::string Tipos() const {
    std::string s;
    for (const auto& c : chamadas) s += c.tipo;
    return s;
  }
};

ExecucaoEstudoPers Execucao(int painel) {
  ExecucaoEstudoPers e;
  e.Index = painel;
  for (auto& l : e.L) l.Redimensiona(10001);
  e.Flecha.Redimensiona(10001);
  return e;
}

ClausulaRegra Cl(std::string linha, std::string op, std::string operando, int16_t num = 0) {
  return {std::move(linha), std::move(op), std::move(operando), num, true};
}

const std::string kMaior = "> (Maior)", kMaiorIgual = ">= (Maior ou Igual)", kIgual = "= (Igual)",
                  kMenorIgual = "<= (Menor ou Igual)", kMenor = "< (Menor)", kDiferente = "<> (Diferente)";

// One clause at bar 5 over L1 and L2, the pane's levels 20 / 80 and the
// zero line "2,5".
TEST(RegrasEstudo, ClausulaOperandosEOperadores) {
  struct Caso {
    double l1, l2;
    int painel;
    ClausulaRegra c;
    bool esperado;
  };
  const Caso casos[] = {
      {10, 10, 0, Cl("Linha 1", kMaiorIgual, "Linha 2"), true},
      {10, 10, 0, Cl("Linha 1", kMaior, "Linha 2"), false},
      {10, 10, 0, Cl("Linha 1", kIgual, "Linha 2"), true},
      {10, 10, 0, Cl("Linha 1", kMenorIgual, "Linha 2"), true},
      {10, 10, 0, Cl("Linha 1", kMenor, "Linha 2"), false},
      {10, 10, 0, Cl("Linha 1", kDiferente, "Linha 2"), false},
      {9, 10, 0, Cl("Linha 1", kMenor, "Linha 2"), true},
      {9, 10, 0, Cl("Linha 2", kMaior, "Linha 1"), true},
      {30, 0, 0, Cl("Linha 1", kIgual, "Número", 30), true},
      {29.5, 0, 0, Cl("Linha 1", kMenor, "Número", 30), true},
      {-5, 0, 0, Cl("Linha 1", kMaior, "Número", -6), true},
      {30, 0, 0, Cl("Linha 1", kIgual, "Linha 3", 30), false},  // the number counts only for "Número"
      {85, 0, 1, Cl("Linha 1", kMaior, "Linha SC"), true},
      {75, 0, 1, Cl("Linha 1", kMaior, "Linha SC"), false},
      {15, 0, 2, Cl("Linha 1", kMenor, "Linha SV"), true},
      // The price pane has no levels: they read 0.
      {1, 0, 3, Cl("Linha 1", kMaior, "Linha SC"), true},
      {-1, 0, 3, Cl("Linha 1", kMaior, "Linha SV"), false},
      {3, 0, 0, Cl("Linha 1", kMaior, "Linha Zero"), true},
      {2, 0, 0, Cl("Linha 1", kMaior, "Linha Zero"), false},
      // Unknown operands and lines read 0; texts compare with case.
      {0, 7, 0, Cl("Linha 1", kIgual, "Linha 5"), true},
      {0, 7, 0, Cl("linha 2", kIgual, "Número", 0), true},
      {5, 7, 0, Cl("Linha 1", kIgual, "número", 0), false},
      {5, 7, 0, Cl("Linha 1", kMaior, "outro"), true},
      // Operators: the first two characters, blanks trimmed.
      {10, 10, 0, Cl("Linha 1", " >= (Maior ou Igual)", "Linha 2"), false},  // reads ">"
      {10, 10, 0, Cl("Linha 1", ">=", "Linha 2"), true},
      {10, 10, 0, Cl("Linha 1", "=", "Linha 2"), true},
      {10, 10, 0, Cl("Linha 1", "=>", "Linha 2"), false},
      {10, 10, 0, Cl("Linha 1", "", "Linha 2"), false},
      {10, 10, 0, Cl("Linha 1", "Maior", "Linha 2"), false},
      // A clause without a line is false, whatever it compares.
      {10, 10, 0, Cl("", kIgual, "Linha 2"), false},
  };
  for (const auto& c : casos) {
    ExecucaoEstudoPers e = Execucao(c.painel);
    e.L[0].Define(5, c.l1);
    e.L[1].Define(5, c.l2);
    e.SVPainel = 20;
    e.SCPainel = 80;
    e.LZEstudo = "2,5";
    EXPECT_EQ(TestaRegra(5, c.painel, c.c, "", ClausulaRegra{}, e), c.esperado)
        << c.c.cboLinhas << " " << c.c.cboOperador << " " << c.c.cboLinhasSCV << " painel " << c.painel;
    // The same clause as the buy rule, read once for a run of bars.
    e.regras.clausulas[0] = c.c;
    SinaisGravados lidas, prontas;
    EstadoCruzamento estado1, estado2;
    PassoSinais(e, 5, estado1, lidas);
    PassoSinais(e, 5, estado2, prontas, PreparaRegras(e));
    EXPECT_EQ(prontas.chamadas, lidas.chamadas)
        << c.c.cboLinhas << " " << c.c.cboOperador << " " << c.c.cboLinhasSCV << " painel " << c.painel;
    if (TemRegras(e.regras)) {
      EXPECT_EQ(prontas.Tipos(), c.esperado ? "C" : "Z");
    }
  }
}

// Elements that are empty, text, or beyond the last position read 0; so
// does a zero line that is not a number.
TEST(RegrasEstudo, ValoresQueNaoSaoNumeroLeemZero) {
  ExecucaoEstudoPers e = Execucao(0);
  e.L[0].e[5] = EstadoValor::Texto;
  e.L[0].v[5] = 99;  // whatever a text left behind
  e.L[1].Define(5, 0);
  const ClausulaRegra igual = Cl("Linha 1", kIgual, "Linha 2");
  EXPECT_TRUE(TestaRegra(5, 0, igual, "", {}, e));   // text vs 0
  EXPECT_TRUE(TestaRegra(6, 0, igual, "", {}, e));   // empty vs empty
  EXPECT_TRUE(TestaRegra(20000, 0, igual, "", {}, e));
  EXPECT_TRUE(TestaRegra(-3, 0, igual, "", {}, e));
  for (const char* lz : {"", "abc", "1.5"}) {
    e.LZEstudo = lz;
    EXPECT_TRUE(TestaRegra(6, 0, Cl("Linha 1", kIgual, "Linha Zero"), "", {}, e)) << lz;
  }
  ExecucaoEstudoPers semSeries;  // no positions at all
  EXPECT_TRUE(TestaRegra(1, 0, igual, "", {}, semSeries));
}

TEST(RegrasEstudo, Juncoes) {
  ExecucaoEstudoPers e = Execucao(0);
  e.L[0].Define(1, 10);
  const ClausulaRegra verdade = Cl("Linha 1", kMaior, "Número", 5);
  const ClausulaRegra falso = Cl("Linha 1", kMenor, "Número", 5);
  const ClausulaRegra ausente{};
  struct Caso {
    const ClausulaRegra& a;
    const char* juncao;
    const ClausulaRegra& b;
    bool esperado;
  };
  const Caso casos[] = {
      {verdade, "And", verdade, true}, {verdade, "And", falso, false}, {falso, "And", verdade, false},
      {verdade, "Or", falso, true},    {falso, "Or", verdade, true},   {falso, "Or", falso, false},
      {verdade, "", falso, true},      {falso, "", verdade, true},
      // Only the second clause: holds through "Or" (or no join), never through "And".
      {ausente, "Or", verdade, true},  {ausente, "And", verdade, false}, {ausente, "", verdade, true},
      {ausente, "and", verdade, true},  // only "And" exactly joins with E
      {ausente, "Or", ausente, false}, {ausente, "And", ausente, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TestaRegra(1, 0, c.a, c.juncao, c.b, e), c.esperado)
        << c.a.cboOperador << " " << c.juncao << " " << c.b.cboOperador;
    // As the sell rule, read once for a run.
    ExecucaoEstudoPers v = e;
    v.regras.clausulas[2] = c.a;
    v.regras.clausulas[3] = c.b;
    v.regras.V12 = c.juncao;
    v.regras.clausulas[0] = Cl("Linha 1", kMaior, "Número", 50);  // a buy rule that never holds
    SinaisGravados s;
    EstadoCruzamento estado;
    PassoSinais(v, 1, estado, s, PreparaRegras(v));
    EXPECT_EQ(s.Tipos(), c.esperado ? "V" : "Z") << c.a.cboOperador << " " << c.juncao << " " << c.b.cboOperador;
  }
}

// Indefinite before buy before sell, flat when nothing holds: one call per
// bar, at the bar's arrow value.
TEST(RegrasEstudo, PassoDeRegrasUmaChamadaPorBarra) {
  ExecucaoEstudoPers e = Execucao(3);
  e.regras.clausulas[0] = Cl("Linha 1", kMaior, "Número", 50);  // buy: L1 > 50
  e.regras.clausulas[2] = Cl("Linha 1", kMenor, "Número", 20);  // sell: L1 < 20
  e.regras.clausulas[4] = Cl("Linha 2", kIgual, "Número", 1);   // indefinite: L2 = 1
  const double l1[] = {60, 60, 10, 30, 10};
  const double l2[] = {0, 1, 0, 0, 1};
  for (int b = 1; b <= 5; ++b) {
    e.L[0].Define(b, l1[b - 1]);
    e.L[1].Define(b, l2[b - 1]);
  }
  e.Flecha.Define(1, 12.5);
  e.Flecha.e[3] = EstadoValor::Texto;  // a text that is not a number
  e.Flecha.v[3] = 7;
  SinaisGravados s;
  for (int b = 1; b <= 5; ++b) PassoRegras(e, b, s);
  const std::vector<Chamada> esperadas = {{'C', 1, 12.5}, {'Z', 2, 0}, {'V', 3, 0}, {'Z', 4, 0}, {'Z', 5, 0}};
  EXPECT_EQ(s.chamadas, esperadas);
  EXPECT_TRUE(e.Flecha.Numero(3));  // the text became 0 in the series
  EXPECT_EQ(e.Flecha.v[3], 0);
  EXPECT_EQ(e.Flecha.e[2], EstadoValor::Vazio);  // a never-set element stays so
  EXPECT_EQ(e.Flecha.v[1], 12.5);
}

// The rules decided over a run of bars at once call what they call bar by
// bar: every operator against a line and a number, both joins, a third
// clause on the indefinite rule, values that tie (and +0 against -0),
// elements without a number, arrow texts made 0, and runs that start off
// the series' first position or end past its last.
TEST(RegrasEstudo, PassoSobreBarrasIgualABarraABarra) {
  const std::string operadores[] = {kMaior, kMaiorIgual, kIgual, kMenorIgual, kMenor, kDiferente};
  const int n = 53;
  const auto valores = [&](ExecucaoEstudoPers& e) {
    for (int b = 0; b <= n; ++b) {
      const int r = (b * 37 + 11) % 23;
      if (r == 5) continue;  // no number there
      e.L[0].Define(b, r % 7 == 0 ? -0.0 : (r % 9) - 4.0);
      e.L[1].Define(b, r % 4 == 0 ? 0.0 : (r % 5) - 2.0);
      e.L[2].Define(b, (b % 3) - 1.0);
    }
    for (int b = 1; b <= n; b += 4) e.Flecha.Define(b, b * 0.5);
    for (int b = 3; b <= n; b += 10) e.Flecha.e[static_cast<size_t>(b)] = EstadoValor::Texto, e.Flecha.v[static_cast<size_t>(b)] = 9;
  };
  for (size_t o = 0; o < std::size(operadores); ++o)
    for (const std::string juncao : {"And", "Or"})
      for (bool numero : {false, true}) {
        ExecucaoEstudoPers base = Execucao(0);
        base.L[0].Redimensiona(n + 1), base.L[1].Redimensiona(n + 1), base.L[2].Redimensiona(n + 1);
        base.Flecha.Redimensiona(n + 1);
        valores(base);
        const std::string& op = operadores[o];
        const std::string& outro = operadores[(o + 2) % std::size(operadores)];
        RegrasEstudo& r = base.regras;
        r.clausulas[0] = numero ? Cl("Linha 1", op, "Número", 1) : Cl("Linha 1", op, "Linha 2");
        r.clausulas[1] = Cl("Linha 3", outro, "Linha 2");
        r.clausulas[2] = Cl("Linha 2", outro, "Linha 1");
        r.clausulas[3] = Cl("Linha 3", op, "Número", 0);
        r.clausulas[4] = Cl("Linha 3", kIgual, "Linha 1");
        r.C12 = r.V12 = juncao;
        r.I12 = "Or";
        for (const auto& [de, ate] : {std::pair{1, n}, std::pair{0, n + 6}, std::pair{-3, 20}, std::pair{9, 9}})
        for (const std::array<int, 4> primeiras : {std::array<int, 4>{1, 1, 1, 1}, {9, 1, 30, 1}, {1, 70, 1, 1}}) {
          ExecucaoEstudoPers a = base, b = base;
          a.PrimeiraBarra = b.PrimeiraBarra = primeiras;
          SinaisGravados porBarra, juntas;
          EstadoCruzamento ea, eb;
          const RegrasProntas prontas = PreparaRegras(a);
          for (int barra = de; barra <= ate; ++barra) PassoSinais(a, barra, ea, porBarra, prontas);
          PassoSinais(b, de, ate, eb, juntas, PreparaRegras(b));
          ASSERT_EQ(juntas.chamadas, porBarra.chamadas)
              << op << " " << juncao << " " << numero << " " << de << ".." << ate << " " << primeiras[0];
          EXPECT_EQ(b.Flecha.v, a.Flecha.v);
          EXPECT_EQ(b.Flecha.e, a.Flecha.e);
        }
      }
}

// A value a line has before it has its bars (a 21-bar mean reads 0 until
// bar 21) gives no signal: the crossing of a 9-bar and a 21-bar mean buys
// first on bar 21, not on bar 9 where the short one rises over the long
// one's 0. Bar by bar and over the run alike.
TEST(RegrasEstudo, SemSinalAntesDeALinhaTerSuasBarras) {
  ExecucaoEstudoPers e = Execucao(3);
  e.regras.clausulas[0] = Cl("Linha 1", kMaior, "Linha 2");
  e.regras.clausulas[2] = Cl("Linha 1", kMenor, "Linha 2");
  for (int b = 1; b <= 24; ++b) {
    e.L[0].Define(b, b < 9 ? 0 : (b == 23 ? 80 : 100));
    e.L[1].Define(b, b < 21 ? 0 : 90);
  }
  const std::string antes = std::string(8, 'Z') + std::string(14, 'C') + "VC";
  const std::string depois = std::string(20, 'Z') + "CCVC";
  for (const auto& [primeiras, esperado] : {std::pair{std::array<int, 4>{1, 1, 1, 1}, antes},
                                            std::pair{std::array<int, 4>{9, 21, 1, 1}, depois}}) {
    e.PrimeiraBarra = primeiras;
    SinaisGravados porBarra, juntas;
    for (int b = 1; b <= 24; ++b) PassoRegras(e, b, porBarra);
    EstadoCruzamento estado;
    PassoSinais(e, 1, 24, estado, juntas, PreparaRegras(e));
    EXPECT_EQ(porBarra.Tipos(), esperado) << primeiras[1];
    EXPECT_EQ(juntas.Tipos(), esperado) << primeiras[1];
  }
  // The indefinite rule is no signal either: before bar 21 it holds nothing.
  e.regras.clausulas[4] = Cl("Linha 2", kIgual, "Número", 0);
  SinaisGravados s;
  for (int b = 19; b <= 22; ++b) PassoRegras(e, b, s);
  EXPECT_EQ(s.Tipos(), "ZZCC");

  // The crossing mode crosses only from a bar the line has a reading at:
  // 0 before bar 5, then 30 and 35 over the over-sold level 20.
  ExecucaoEstudoPers x = Execucao(0);
  x.SCPainel = 80;
  x.SVPainel = 20;
  x.aparencia[0].cor = 0;
  for (int b = 5; b <= 7; ++b) x.L[0].Define(b, 25 + 5 * (b - 4));
  x.L[0].Define(8, 10), x.L[0].Define(9, 30);
  for (const auto& [primeira, tipos] : {std::pair{1, std::string("ZZZCCCZC")}, std::pair{5, std::string("ZZZZZZZC")}}) {
    x.PrimeiraBarra[0] = primeira;
    EstadoCruzamento st;
    SinaisGravados g;
    for (int b = 2; b <= 9; ++b) PassoCruzamento(x, b, st, g);
    EXPECT_EQ(g.Tipos(), tipos) << primeira;
  }
}

std::string DefLinha(const std::string& func) { return ":Linha:L:Tipo:0_0_0:Func:" + func + ":Cor:Azul:Estilo:0:Espessura:1"; }

// The first bar with every bar a line's calls read, worked from each
// built-in's window: P bars for a mean, deviation or extreme, P + 1 for a
// value P bars back or the distance to an extreme; a call over an earlier
// line counts from that line's first bar.
TEST(BarrasDasLinhas, CadaChamadaSuaJanela) {
  const std::array<double, 4> vars{9, 21, 2.5, 0};
  struct Caso {
    std::array<std::string, 4> defs;
    std::array<int, 4> esperado;
  };
  const Caso casos[] = {
      {{DefLinha("MMS[Fe_A; Var1]"), DefLinha("MMS[Fe_A; Var2]"), "", ""}, {9, 21, 1, 1}},
      {{DefLinha("Fe_A - MIN[Mi_A; 5]"), DefLinha("DVS[Fe_A;14] + MAX[Ma_A; 3]"), DefLinha("PAS[Fe_A; 10]"), DefLinha("MAP[Ma_A; 4]")},
       {5, 14, 11, 5}},
      // The exponential mean has a value from bar 1; so has a plain formula.
      {{DefLinha("MME[Fe_A; 21]"), DefLinha("(Ma_A + Mi_A) / 2"), "", ""}, {1, 1, 1, 1}},
      // Over an earlier line: a 5-bar mean of a 21-bar mean has its bars at
      // 25; a line reading another line directly waits for it too.
      {{DefLinha("MMS[Fe_A; Var2]"), DefLinha("MMS[L1_A; 5]"), DefLinha("L2_A - L1_A"), DefLinha("MIP[L3_A; 2]")}, {21, 25, 25, 27}},
      // A period that rounds (Var3 = 2,5 to 2) and one that is no number.
      {{DefLinha("MMS[Fe_A; Var3]"), DefLinha("MMS[Fe_A; Var1 * 2]"), "", ""}, {2, 1, 1, 1}},
  };
  for (const Caso& c : casos) EXPECT_EQ(PrimeirasBarrasDasLinhas(c.defs, vars), c.esperado) << c.defs[0];
}

// The crossing mode's own example: SC 80, SV 20, the reference line at 10
// on the bar before the first tested bar, then 15 25 30 85 75 70.
TEST(RegrasEstudo, CruzamentoDosNiveis) {
  ExecucaoEstudoPers e = Execucao(1);
  e.SCPainel = 80;
  e.SVPainel = 20;
  // The reference is the highest-numbered line with a colour: L3 here;
  // L4 has no colour, L1 has one but a lower number.
  e.aparencia[0].cor = 0x0000FF;
  e.aparencia[2].cor = 0x00FF00;
  const double ref[] = {10, 15, 25, 30, 85, 75, 70};
  for (int b = 0; b <= 6; ++b) {
    e.L[2].Define(b, ref[b]);
    e.L[0].Define(b, 50);
    e.L[3].Define(b, 90 - b);
  }
  EstadoCruzamento estado;
  SinaisGravados s;
  std::vector<int> estados;
  for (int b = 1; b <= 6; ++b) {
    PassoSinais(e, b, estado, s);
    estados.push_back(estado.EstadoSCSV);
  }
  EXPECT_EQ(estados, (std::vector<int>{0, 1, 1, 1, 2, 2}));
  EXPECT_EQ(s.Tipos(), "ZCCCVV");

  // A later fall to or below the over-sold level ends the buy zone; a rise
  // above the over-bought one does not.
  struct Caso {
    std::vector<double> valores;
    std::string tipos;
  };
  const Caso casos[] = {
      {{10, 25, 20, 25}, "CZZ"},      // at the level: out of the zone, no new crossing
      {{10, 25, 90, 95}, "CCC"},      // above SC and still bought
      {{90, 85, 79, 85, 79}, "ZVZV"}, // down through SC opens the sell zone, back above it ends it
      {{20, 21, 20, 21}, "ZZZ"},      // equal is no crossing: prev must be below
      {{80, 79, 75}, "ZZ"},           // nor from exactly the over-bought level
  };
  for (const auto& c : casos) {
    ExecucaoEstudoPers x = Execucao(0);
    x.SCPainel = 80;
    x.SVPainel = 20;
    x.aparencia[0].cor = 0;
    for (size_t b = 0; b < c.valores.size(); ++b) x.L[0].Define(static_cast<int>(b), c.valores[b]);
    EstadoCruzamento st;
    SinaisGravados g;
    for (int b = 1; b < static_cast<int>(c.valores.size()); ++b) PassoCruzamento(x, b, st, g);
    EXPECT_EQ(g.Tipos(), c.tipos) << c.valores.size() << " " << c.valores[1];
  }
}

TEST(RegrasEstudo, CruzamentoSemNiveisSemCorETextos) {
  // Both levels 0: no call and the arrow series untouched.
  ExecucaoEstudoPers e = Execucao(0);
  e.aparencia[0].cor = 0;
  e.L[0].Define(1, 50);
  e.Flecha.e[1] = EstadoValor::Texto;
  EstadoCruzamento st;
  SinaisGravados s;
  PassoSinais(e, 1, st, s);
  EXPECT_TRUE(s.chamadas.empty());
  EXPECT_EQ(e.Flecha.e[1], EstadoValor::Texto);

  // A text element leaves the value as it was: 30 stays the current value
  // at bar 3, so the zone goes on; the arrow text becomes 0 before the call.
  ExecucaoEstudoPers t = Execucao(2);
  t.SVPainel = 20;
  t.SCPainel = 80;
  t.aparencia[1].cor = 0;
  t.L[1].Define(0, 10);
  t.L[1].Define(1, 30);
  t.L[1].e[2] = EstadoValor::Texto;
  t.L[1].v[2] = 5;
  t.Flecha.e[2] = EstadoValor::Texto;
  t.Flecha.v[2] = 4;
  EstadoCruzamento st2;
  SinaisGravados s2;
  for (int b = 1; b <= 2; ++b) PassoCruzamento(t, b, st2, s2);
  EXPECT_EQ(s2.chamadas, (std::vector<Chamada>{{'C', 1, 0}, {'C', 2, 0}}));
  EXPECT_TRUE(t.Flecha.Numero(2));

  // No line with a colour: the values of the previous bar stay (0 at the
  // start), so nothing crosses and every bar is flat.
  ExecucaoEstudoPers n = Execucao(0);
  n.SVPainel = 20;
  n.SCPainel = 80;
  n.L[0].Define(0, 10);
  n.L[0].Define(1, 50);
  EstadoCruzamento st3;
  SinaisGravados s3;
  for (int b = 1; b <= 3; ++b) PassoCruzamento(n, b, st3, s3);
  EXPECT_EQ(s3.Tipos(), "ZZZ");
}

TEST(RegrasEstudo, QualPassoCadaPainelRoda) {
  // Price pane without rules: no call. With rules: the rule pass, on any pane.
  ExecucaoEstudoPers preco = Execucao(3);
  preco.SVPainel = 20;
  preco.SCPainel = 80;
  preco.aparencia[0].cor = 0;
  preco.L[0].Define(1, 50);
  EstadoCruzamento st;
  SinaisGravados s;
  PassoSinais(preco, 1, st, s);
  EXPECT_TRUE(s.chamadas.empty());
  EXPECT_FALSE(TemRegras(preco.regras));
  preco.regras.clausulas[3] = Cl("Linha 1", kMaior, "Número", 40);  // sell, second clause only
  preco.regras.V12 = "Or";
  ASSERT_TRUE(TemRegras(preco.regras));
  PassoSinais(preco, 1, st, s);
  EXPECT_EQ(s.Tipos(), "V");

  ExecucaoEstudoPers e;
  e.Co = 40;
  EXPECT_EQ(PrimeiraBarraRegras(e), 41);
  e.Strat = true;
  EXPECT_EQ(PrimeiraBarraRegras(e), 1);
}

}  // namespace
}  // namespace qv

#include "customstudy/compila_formula.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "customstudy/copia_numeros.h"
#include "customstudy/textos_formula.h"
#include "estudo_teste.h"
#include "platform/numeros.h"
#include "platform/script/contexto_script.h"

namespace qv {
namespace {

using teste::EstudoTeste;

double Num(const std::string& t) { return LeNumero(t).value_or(NAN); }

// ---- the language: lines, their order and their names ----

TEST(CompilaFormula, LinhaUmSerieSemScript) {
  EstudoTeste e;
  e.Linhas("Fe_A");
  const auto r = e.Roda();
  EXPECT_EQ(r.avaliacoesTexto, 0);  // a bare name is a number after substitution
  for (int b = 1; b <= e.serie.n(); ++b) EXPECT_EQ(e.L(1, b), TextoNumero(e.serie.Fech(b))) << b;
  EXPECT_EQ(e.L(1, 0), "");  // bar 0 is never evaluated from 1
}

TEST(CompilaFormula, ComparacaoDaMenosUmOuZero) {
  EstudoTeste e;
  e.Linhas("Fe_A > Ab_A");
  e.Roda();
  for (int b = 1; b <= e.serie.n(); ++b)
    EXPECT_EQ(e.L(1, b), e.serie.Fech(b) > e.serie.Abert(b) ? "-1" : "0") << b;
}

TEST(CompilaFormula, NomesDasLinhas) {
  EstudoTeste e(30);
  // Line 1 sees no current line (L2_A is 0) and its own previous value;
  // line 2 doubles line 1; line 3 reads line 4 as 0 now and its stored
  // previous value (0 after the reset).
  e.Linhas("L1_B + 1 + L2_A", "L1_A * 2", "L4_A + L4_B + 5", "L3_A - 1");
  e.Roda();
  for (int b = 1; b <= 30; ++b) {
    EXPECT_EQ(e.L(1, b), std::to_string(b)) << b;
    EXPECT_EQ(e.L(2, b), std::to_string(2 * b)) << b;
    EXPECT_EQ(e.L(3, b), "5") << b;
    EXPECT_EQ(e.L(4, b), "4") << b;
  }
}

TEST(CompilaFormula, CorpoComFuncEMolduraPropria) {
  EstudoTeste e(10);
  e.Linhas("If Fe_A > Ab_A Then\r\nFunc = 1\r\nElse\r\nFunc = 2\r\nEnd If",
           "Function Func()\r\nFunc = L1_A * 10\r\nEnd Function");
  e.Roda();
  for (int b = 1; b <= 10; ++b) {
    const std::string esperado = e.serie.Fech(b) > e.serie.Abert(b) ? "1" : "2";
    EXPECT_EQ(e.L(1, b), esperado);
    EXPECT_EQ(e.L(2, b), esperado + "0");
  }
}

TEST(CompilaFormula, VariaveisDoEstudo) {
  EstudoTeste e(10);
  e.g.fVar = {0.5, 2, 0, -3};
  e.Linhas("Var1 + Var2 * 10 + Var4");
  e.Roda();
  EXPECT_EQ(e.L(1, 5), "17,5");
}

TEST(CompilaFormula, EstudoVazioSoZeraAsSeries) {
  EstudoTeste e(10);
  e.g.ValoresL[0].assign(kPosicoesEstudo, "9");
  e.g.ValoresGLOB[2].assign(kPosicoesEstudo, 4.0);
  e.Roda(0);
  EXPECT_EQ(e.g.ValoresL[0].size(), static_cast<size_t>(kPosicoesEstudo));
  EXPECT_EQ(e.L(1, 5), "");
  EXPECT_EQ(e.g.ValoresGLOB[2][5], 0);
  EXPECT_FALSE(e.g.ValoresFlecha[5].has_value());
}

TEST(CompilaFormula, DoisPontosCortaAFormula) {
  EstudoTeste e(5);
  e.config[":Teste:Linha1|0"] = ":Linha:A:Tipo:Função:Func:Fe_A + 1:2:Cor:1";
  e.Roda();
  EXPECT_EQ(Num(e.L(1, 3)), e.serie.Fech(3) + 1);
}

TEST(CompilaFormula, ErrosDaoZero) {
  EstudoTeste e(5);
  // Unparseable text, a run-time error, an empty earlier line whose value
  // vanishes from the text.
  e.Linhas("2 +* 3", "1 / (Fe_A - Fe_A)", "L2_A * 2 + L4_A", "");
  e.Roda();
  e.Linhas("", "", "Fe_A", "L2_A * 2");
  for (int b = 1; b <= 5; ++b) {
    EXPECT_EQ(e.L(1, b), "0");
    EXPECT_EQ(e.L(2, b), "0");
    EXPECT_EQ(e.L(3, b), "0");
  }
  e.Roda();
  for (int b = 1; b <= 5; ++b) EXPECT_EQ(e.L(4, b), "0");  // "L2_A" empty: " * 2" fails
}

// A line the host can never compile, or one that runs out of the step
// budget, is named in the run's report with the interpreter's words; the
// other lines are evaluated as usual, on both ways of evaluating.
TEST(CompilaFormula, LinhaQueNaoRodaERelatada) {
  for (const auto caminho : {CaminhoAvaliacao::Texto, CaminhoAvaliacao::Compilado}) {
    EstudoTeste e(5);
    e.Linhas("Fe_A", "MMS[Fe_A; 2] + FOO(3");
    auto r = e.Roda(1, caminho);
    EXPECT_EQ(r.falha, "Linha 2: Erro na linha 1 do código: ')' esperado");
    for (int b = 1; b <= 5; ++b) {
      EXPECT_EQ(Num(e.L(1, b)), e.serie.Fech(b)) << b;
      EXPECT_EQ(e.L(2, b), "0") << b;
    }
    e.Linhas("Fe_A", "", "X = 0\r\nDo While 1 = 1\r\n  X = X + 1\r\nLoop\r\nFunc = X");
    e.motor.Contexto().DefineLimitePassos(2000);
    r = e.Roda(1, caminho);
    EXPECT_EQ(r.falha, "Linha 3: Limite de passos do script esgotado");
    e.Linhas("Fe_A * 2");
    r = e.Roda(1, caminho);
    EXPECT_EQ(r.falha, "");
    EXPECT_EQ(Num(e.L(1, 3)), e.serie.Fech(3) * 2);
  }
}

TEST(CompilaFormula, RetomaGuardaOQueHavia) {
  EstudoTeste e(40);
  e.Linhas("Fe_A");
  e.Roda(1);
  e.g.ValoresL[0][3] = "antigo";
  e.Linhas("Fe_A * 2");
  e.Roda(35);
  EXPECT_EQ(e.g.BarraInicialEstudo, 35);
  EXPECT_EQ(e.L(1, 3), "antigo");
  EXPECT_EQ(Num(e.L(1, 36)), e.serie.Fech(36) * 2);
}

// ---- warm-up, start bar and scale extremes ----

TEST(CompilaFormula, AquecimentoEExtremos) {
  EstudoTeste e(200);
  e.g.Co = 150;
  e.g.fVar = {20, 3, 0, 0};
  e.Linhas("Fe_A * 100");
  e.Roda(0);
  EXPECT_EQ(e.g.BarraInicialEstudo, 150);
  EXPECT_EQ(e.L(1, 129), "");
  EXPECT_NE(e.L(1, 130), "");  // evaluated and stored, not counted
  double mx = -1e300, mn = 1e300;
  for (int b = 150; b <= 200; ++b) {
    mx = std::max(mx, e.serie.Fech(b) * 100);
    mn = std::min(mn, e.serie.Fech(b) * 100);
  }
  EXPECT_NEAR(e.g.MaximoPainel[0], mx, 1e-9);
  EXPECT_NEAR(e.g.MinimoPainel[0], mn, 1e-9);
}

TEST(CompilaFormula, PrimeiraBarraArredondaParaPar) {
  EstudoTeste e(150);
  e.g.Co = 100;
  e.g.fVar = {2.5, 1, 0, 0};
  e.Linhas("1");
  e.Roda(0);
  EXPECT_EQ(e.L(1, 97), "");
  EXPECT_EQ(e.L(1, 98), "1");  // 97,5 to the even 98
}

TEST(CompilaFormula, ExtremosDasLinhasJuntasEPainelDoPreco) {
  EstudoTeste e(20);
  e.g.iSVC = "1";
  e.Linhas("", "Fe_A + 1000");
  e.Roda();
  EXPECT_EQ(e.g.MinimoPainel[1], 0);  // line 1 empty: the 0 stays
  double mx = 0;
  for (int b = 1; b <= 20; ++b) mx = std::max(mx, e.serie.Fech(b) + 1000);
  EXPECT_NEAR(e.g.MaximoPainel[1], mx, 1e-9);

  EstudoTeste p(20);
  p.g.iSVC = "3";
  p.g.MaximoPainel = {7, 7, 7};
  p.Linhas("Fe_A");
  p.Roda();
  EXPECT_EQ(p.g.MaximoPainel[0], 7);
}

// ---- script values: GLOB1 to GLOB6, Flecha, PastaIntegra ----

TEST(CompilaFormula, GlobaisLevamOValorAnteriorNoZero) {
  EstudoTeste e(6);
  e.Linhas("If L1_B < 2 Then\r\nGLOB1 = 5\r\nEnd If\r\nGLOB2 = 1\r\nFunc = GLOB1_A + GLOB1_B", "GLOB2_A");
  e.Roda();
  // GLOB1 is assigned at bars 1 and 2 (while L1_B < 2) and carried on
  // afterwards; the line reads GLOB1_A before its own assignment of the bar.
  EXPECT_EQ(e.g.ValoresGLOB[0][1], 5);
  EXPECT_EQ(e.g.ValoresGLOB[0][4], 5);
  EXPECT_EQ(e.L(1, 1), "0");  // 0 + 0
  EXPECT_EQ(e.L(1, 2), "5");  // 0 + 5
  EXPECT_EQ(e.L(1, 3), "5");
  EXPECT_EQ(e.L(2, 3), "1");  // line 2 reads line 1's assignment of the bar
}

TEST(CompilaFormula, FlechaSoCarregaPositivo) {
  EstudoTeste e(6);
  e.Linhas("If Dt_A = " + std::to_string(e.serie.Dia(2)) + " Then\r\nFlecha = 5\r\nElseIf Dt_A = " +
           std::to_string(e.serie.Dia(4)) + " Then\r\nFlecha = -5\r\nEnd If\r\nFunc = 1");
  e.Roda();
  EXPECT_FALSE(e.g.ValoresFlecha[1].has_value());
  EXPECT_EQ(e.g.ValoresFlecha[2], 5.0);
  EXPECT_EQ(e.g.ValoresFlecha[3], 5.0);
  EXPECT_EQ(e.g.ValoresFlecha[4], -5.0);
  EXPECT_FALSE(e.g.ValoresFlecha[5].has_value());
}

// ---- the built-ins against an independent computation ----

std::vector<double> Fechamentos(const SerieBarras& s) {
  std::vector<double> v(static_cast<size_t>(s.n()) + 1, 0);
  for (int i = 1; i <= s.n(); ++i) v[i] = s.Fech(i);
  return v;
}

TEST(FuncoesSerie, MediaDesvioMaximoMinimoEPosicoes) {
  EstudoTeste e(80, 3);
  e.Linhas("MMS[Fe_A; 5]", "DVS[Fe_A; 5]", "MAX[Ma_A; 4] - MIN[Mi_A; 4]", "MAP[Fe_A; 6] * 10 + MIP[Fe_A; 6]");
  e.Roda();
  const SerieBarras& s = e.serie;
  for (int i = 1; i <= 80; ++i) {
    if (i < 5) {
      EXPECT_EQ(e.L(1, i), "0");
      EXPECT_EQ(e.L(2, i), "0");
    } else {
      double soma = 0, q = 0;
      for (int j = 0; j < 5; ++j) {
        soma += s.Fech(i - j);
        q += s.Fech(i - j) * s.Fech(i - j);
      }
      EXPECT_NEAR(Num(e.L(1, i)), soma / 5, 5e-7) << i;
      const double dv = std::sqrt(std::max(0.0, (5 * q - soma * soma) / 25));
      EXPECT_NEAR(Num(e.L(2, i)), dv, 2e-6) << i;
    }
    if (i >= 4) {
      double mx = -1e9, mn = 1e9;
      for (int j = 0; j < 4; ++j) {
        mx = std::max(mx, s.Max(i - j));
        mn = std::min(mn, s.Min(i - j));
      }
      EXPECT_NEAR(Num(e.L(3, i)), mx - mn, 1e-9) << i;
    }
    if (i >= 7) {
      int pmx = 0, pmn = 0;
      for (int j = 1; j <= 6; ++j) {
        if (s.Fech(i - j) > s.Fech(i - pmx)) pmx = j;
        if (s.Fech(i - j) < s.Fech(i - pmn)) pmn = j;
      }
      EXPECT_EQ(Num(e.L(4, i)), pmx * 10 + pmn) << i;
    }
  }
}

TEST(FuncoesSerie, MediaExponencialDesdeABarraUm) {
  EstudoTeste e(60, 4);
  e.Linhas("MME[Fe_A; 9]");
  e.Roda();
  // W = 0: start value over bars -53..1, all of them the value at bar 1
  // once it is evaluated (bars below 1 repeat the last value, 0 before it).
  const auto f = Fechamentos(e.serie);
  const int P = 9;
  double E = f[1] / P;
  for (int j = 1 - 6 * P; j <= 60; ++j) {
    if (j == 1 - P) continue;
    const double v = j >= 1 ? f[j] : f[1];
    E = E + (v - E) * 2 / (P + 1);
    if (j >= 1) {
      EXPECT_EQ(e.L(1, j), TextoNumero(Arredonda6(E))) << j;
    }
  }
}

TEST(FuncoesSerie, PassadoEDatas) {
  EstudoTeste e(20, 5);
  e.Linhas("PAS[Fe_A; 3]", "PAS[Dt_A; 2]", "PAS[DS_B; 1]", "PAS[Fe_A; 0] - Fe_A");
  e.Roda();
  EXPECT_EQ(e.L(1, 3), "0");  // bar 0 before any evaluation
  for (int i = 4; i <= 20; ++i) EXPECT_EQ(e.L(1, i), TextoNumero(e.serie.Fech(i - 3)));
  for (int i = 3; i <= 20; ++i) EXPECT_EQ(e.L(2, i), std::to_string(e.serie.Dia(i - 2)));
  // At i = 2 the bar-B date of bar 1 is empty: no weekday, the names stay
  // and the script gives 0.
  EXPECT_EQ(e.L(3, 2), "0");
  for (int i = 3; i <= 20; ++i)
    EXPECT_EQ(e.L(3, i), std::to_string(DiaSemanaDoDia(e.serie.Dia(i - 2))));
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(e.L(4, i), "0");
}

TEST(FuncoesSerie, PeriodosEspeciais) {
  EstudoTeste e(12, 6);
  e.g.fVar = {0, 3, 0, 0};
  e.Linhas("MMS[Fe_A; 1] - Fe_A + DVS[Fe_A; 1]", "MAX[Fe_A; 0] + MMS[Fe_A; 0]", "MAP[Fe_A; 1] + MIP[Fe_A; 1]",
           "MMS[5;Var2]");
  e.Roda();
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(e.L(1, i), "0") << i;
    EXPECT_EQ(e.L(2, i), "0") << i;
    // One of the two bars is the extreme; at bar 1 the bar before is bar 0,
    // which repeats bar 1 and never wins.
    const bool diferentes = i > 1 && e.serie.Fech(i) != e.serie.Fech(i - 1);
    EXPECT_EQ(Num(e.L(3, i)), diferentes ? 1 : 0) << i;
    EXPECT_EQ(e.L(4, i), i < 3 ? "0" : "5") << i;
  }
}

TEST(FuncoesSerie, PeriodoDecimalArredondaParaPar) {
  EstudoTeste e(10, 7);
  e.Linhas("MMS[1; 2,5]", "MMS[1; 3,5]");
  e.Roda();
  EXPECT_EQ(e.L(1, 1), "0");
  EXPECT_EQ(e.L(1, 2), "1");
  EXPECT_EQ(e.L(2, 3), "0");
  EXPECT_EQ(e.L(2, 4), "1");
}

TEST(FuncoesSerie, MediaDeUmaLinhaAnterior) {
  EstudoTeste e(30, 8);
  e.Linhas("Fe_A * 2", "MMS[L1_A; 5]", "MMS[L1_B; 5]", "MAX[L1_A + L2_A; 3]");
  e.Roda();
  for (int i = 6; i <= 30; ++i) {
    double soma = 0, somaB = 0;
    for (int j = 0; j < 5; ++j) {
      soma += e.serie.Fech(i - j) * 2;
      somaB += e.serie.Fech(i - j - 1) * 2;
    }
    EXPECT_NEAR(Num(e.L(2, i)), soma / 5, 5e-7);
    EXPECT_NEAR(Num(e.L(3, i)), somaB / 5, 5e-7);
  }
}

TEST(FuncoesSerie, PreparacaoDeixaOsValoresNaLinhaVazia) {
  EstudoTeste e(20, 9);
  e.Linhas("Fe_A", "", "L2_A + MMS[L1_A * 2; 3]");
  e.Roda();
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(Num(e.L(2, i)), Num(TextoNumero(e.serie.Fech(i) * 2)));
  const double m = (e.serie.Fech(10) + e.serie.Fech(9) + e.serie.Fech(8)) * 2 / 3;
  EXPECT_NEAR(Num(e.L(3, 10)), e.serie.Fech(10) * 2 + m, 1e-6);
}

TEST(FuncoesSerie, RegraDasLinhasEncerraARodada) {
  struct Caso {
    const char* f1;
    const char* f2;
    const char* f4;
  };
  const Caso casos[] = {
      {"MMS[L1_A; 3]", "", ""},                // a line over itself
      {"Fe_A", "MMS[L2_A; 3]", ""},            // line 2 over itself
      {"Fe_A", "", "MAX[L4_A; 2]"},            // nothing may read line 4
      {"MMS[L2_B; 3] + 1", "Fe_A", ""},        // line 1 over a later line
  };
  for (const Caso& c : casos) {
    EstudoTeste e(10);
    e.Linhas(c.f1, c.f2, "", c.f4);
    e.Roda();
    for (int l = 1; l <= 4; ++l) EXPECT_EQ(e.L(l, 5), "") << c.f1 << " | " << c.f2 << " | " << c.f4;
  }
}

TEST(FuncoesSerie, MesmaChamadaUmaVagaEOnzeChamadas) {
  EstudoTeste e(12);
  std::string onze;
  for (int p = 1; p <= 11; ++p) onze += (p > 1 ? " + " : "") + std::string("MMS[1; ") + std::to_string(p) + "]";
  e.Linhas("MMS[Fe_A; 2]", onze, "MMS[Fe_A; 2] - MMS[Fe_A;2]");
  e.Roda();
  EXPECT_EQ(e.L(2, 12), "0");  // the eleventh call stays as text: no value
  EXPECT_EQ(e.L(3, 12), "0");
  e.Linhas("MMS[1; 1] + MMS[1; 2]");
  e.Roda();
  EXPECT_EQ(e.L(1, 12), "2");
}

TEST(FuncoesSerie, ChamadaDentroDeOutraCortaAExterna) {
  EstudoTeste e(10);
  e.Linhas("MME[MMS[Fe_A; 2]; 3]");
  e.Roda();
  // The call text "MME[MMS[Fe_A; 2]" reads as MMS over "MME[MMS[Fe_A"; what
  // is left of the text does not evaluate.
  for (int b = 1; b <= 10; ++b) EXPECT_EQ(e.L(1, b), "0");
}

}  // namespace
}  // namespace qv

// The copy of a call's numbers into a line, the pane's extremes widened on
// the way, against the same copy taken bar by bar: the bar it stops at,
// every number written and the extremes' bits, signed zeros included.
namespace qv {
namespace copia_numeros_teste {

// The loop as a line evaluated bar by bar runs it.
int BarraABarra(const double* c, double* l, int b, int ate, int s, bool primeiraLinha, double& maior, double& menor) {
  for (; b <= ate; ++b) {
    const double v = c[b];
    if (std::isnan(v)) break;
    l[b] = v;
    if (b >= s) {
      if (primeiraLinha && b == s) maior = menor = v;
      if (v > maior) maior = v;
      if (v < menor) menor = v;
    }
  }
  return b;
}

struct Caso {
  const char* nome;
  std::vector<double> c;
  int b, ate, s;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

void Confere(const Caso& k, bool primeiraLinha, double maior, double menor) {
  const double sentinela = std::bit_cast<double>(uint64_t{0x7FF4000000000123});
  std::vector<double> a(k.c.size(), sentinela), r(k.c.size(), sentinela);
  double maiorA = maior, menorA = menor, maiorR = maior, menorR = menor;
  const int fimA = CopiaNumeros(k.c.data(), a.data(), k.b, k.ate, k.s, primeiraLinha, maiorA, menorA);
  const int fimR = BarraABarra(k.c.data(), r.data(), k.b, k.ate, k.s, primeiraLinha, maiorR, menorR);
  SCOPED_TRACE(testing::Message() << k.nome << " primeira " << primeiraLinha << " de " << maior << "/" << menor);
  ASSERT_EQ(fimA, fimR);
  for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(std::bit_cast<uint64_t>(a[i]), std::bit_cast<uint64_t>(r[i])) << i;
  EXPECT_EQ(std::bit_cast<uint64_t>(maiorA), std::bit_cast<uint64_t>(maiorR));
  EXPECT_EQ(std::bit_cast<uint64_t>(menorA), std::bit_cast<uint64_t>(menorR));
}

TEST(CopiaNumeros, IgualAoLacoBarraABarra) {
  const std::vector<Caso> casos = {
      {"uma barra", {kNaN, 5}, 1, 1, 1},
      {"sem extremos", {kNaN, 1, 2, 3, 4, 5, 6, 7}, 1, 7, 10001},
      {"extremos desde o meio", {kNaN, 9, -9, 3, 4, 5, 6, 7, 1, 2}, 1, 9, 4},
      {"extremos antes do inicio", {kNaN, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, 9, 1},
      {"NaN no meio de um bloco", {kNaN, 1, 2, 3, 4, 5, kNaN, 7, 8, 9}, 1, 9, 1},
      {"NaN na primeira", {kNaN, kNaN, 2, 3}, 1, 3, 1},
      {"NaN no inicio dos extremos", {kNaN, 1, 2, kNaN, 4}, 1, 4, 3},
      {"zeros de sinais trocados", {kNaN, -0.0, 0.0, -0.0, 0.0, -0.0, 0.0, -0.0, 0.0}, 1, 8, 1},
      {"zero positivo depois do negativo", {kNaN, -1, -2, -0.0, -3, 0.0, -4, -5, 0.0, -6, -0.0}, 1, 10, 2},
      {"so negativos e um zero", {kNaN, -4, -3, -2, -1, -5, -6, -0.0, -7}, 1, 8, 1},
      {"infinitos", {kNaN, 1, kInf, 2, -kInf, 3, 4, 5, 6}, 1, 8, 1},
      {"ate antes do fim", {kNaN, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 2, 6, 4},
  };
  const double partidas[][2] = {{0.0, 0.0}, {-0.0, -0.0}, {0.0, -0.0}, {100, -100}, {-0.5, 0.5}};
  for (const Caso& k : casos)
    for (bool primeira : {false, true})
      for (const auto& p : partidas) Confere(k, primeira, p[0], p[1]);
}

TEST(CopiaNumeros, IgualAoLacoBarraABarraEmSeriesSorteadas) {
  std::mt19937 sorteio(20261231);
  std::uniform_real_distribution<double> valor(-50, 50);
  std::uniform_int_distribution<int> tipo(0, 19);
  for (int rodada = 0; rodada < 400; ++rodada) {
    const int n = 1 + static_cast<int>(sorteio() % 300);
    Caso k{"sorteada", std::vector<double>(static_cast<size_t>(n) + 1, kNaN), 1, n, 1};
    const bool soZeros = rodada % 4 == 0;  // extremes that end on a zero
    for (int i = 1; i <= n; ++i) {
      const int t = tipo(sorteio);
      double v = soZeros ? (t % 2 ? 0.0 : -0.0) - (t > 15 ? 1 : 0) : valor(sorteio);
      if (t == 0) v = rodada % 3 == 0 ? kNaN : v;
      if (t == 1) v = -0.0;
      if (t == 2) v = 0.0;
      k.c[static_cast<size_t>(i)] = v;
    }
    k.b = 1 + static_cast<int>(sorteio() % static_cast<unsigned>(n));
    k.ate = k.b + static_cast<int>(sorteio() % static_cast<unsigned>(n - k.b + 1));
    k.s = static_cast<int>(sorteio() % static_cast<unsigned>(n + 3));
    Confere(k, rodada % 2 == 0, rodada % 5 == 0 ? -0.0 : 0.0, 0.0);
  }
}

}  // namespace copia_numeros_teste
}  // namespace qv

// The compiled way gives what the text way gives, bar by bar, on a corpus
// of generated studies over three charts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "customstudy/compila_formula.h"
#include "customstudy/runner/series_escala.h"
#include "estudo_teste.h"

namespace qv {
namespace {

using teste::EstudoTeste;

class Gerador {
 public:
  explicit Gerador(uint32_t semente) : r_(semente) {}

  int Sorteia(int n) { return static_cast<int>(r_() % static_cast<uint32_t>(n)); }

  // A formula of line `linha` (0..3): expressions, bodies, built-ins, the
  // script values, and the spots where binding and text part ways.
  std::string Linha(int linha) {
    switch (Sorteia(14)) {
      case 0: return Atomo(linha);
      case 1: return "Func = " + Expr(linha, 2);
      case 2:
        return "x = " + Expr(linha, 1) + "\r\nIf x > " + Expr(linha, 1) + " Then\r\nFunc = x\r\nElse\r\nFunc = " +
               Expr(linha, 1) + "\r\nEnd If";
      case 3: return "GLOB" + std::to_string(1 + Sorteia(6)) + " = " + Expr(linha, 1) + "\r\nFunc = GLOB1_A + GLOB2_B";
      case 4: return "If " + Expr(linha, 1) + " > " + Expr(linha, 1) + " Then\r\nFlecha = 1\r\nElse\r\nFlecha = " +
                     (Sorteia(2) ? "-1" : "0") + "\r\nEnd If\r\nFunc = " + Expr(linha, 1);
      case 5: return Chamada(linha) + " " + Op() + " " + Expr(linha, 1);
      case 6: return "(" + Expr(linha, 2) + ") ^ " + std::to_string(Sorteia(3));
      case 7: return Expr(linha, 1) + " ^ 2 - " + Atomo(linha) + " ^ " + Atomo(linha);
      case 8: return Chamada(linha);
      default: return Expr(linha, 3);
    }
  }

 private:
  std::string Op() {
    static const char* ops[] = {"+", "-", "*", "/", "\\", "Mod", ">", "<", "=", "<>", ">=", "^"};
    return ops[Sorteia(12)];
  }

  std::string Numero() {
    static const char* n[] = {"2", "0,5", "3", "100", "1,25", "0", "10", "7", "1E3"};
    return n[Sorteia(9)];
  }

  std::string Atomo(int linha) {
    static const char* series[] = {"Fe_A", "Ab_A", "Ma_A", "Mi_A", "Vo_A", "Ne_A", "RS_A", "Fe_B", "Ab_B",
                                   "Ma_B", "Mi_B", "Vo_B", "Ne_B", "Fe_DA", "Ma_DA", "Mi_DB", "Fe_DB",
                                   "Dt_A", "DS_A", "Hr_A", "Hr_B", "DS_B", "Dt_B", "Var1", "Var2", "Var3",
                                   "GLOB1_A", "GLOB2_B", "L1_B", "L2_B", "L3_B", "L4_B", "L4_A"};
    const int k = Sorteia(44);
    if (k < 33) return series[k];
    if (k < 37) return Numero();
    if (k < 40) return "L" + std::to_string(1 + Sorteia(4)) + "_A";
    if (k < 41) return "(Fe_A - " + Numero() + "0)";  // negative values next to "^"
    if (k < 42) return std::string(Sorteia(2) ? "Fe_AB" : "xVar1");  // a name inside a word
    if (k < 43) return "-" + std::string(series[Sorteia(7)]);
    return "L" + std::to_string(1 + Sorteia(4)) + "_B";
  }

  std::string Chamada(int linha) {
    static const char* nomes[] = {"MMS[", "MME[", "DVS[", "MAX[", "MIN[", "MAP[", "MIP[", "PAS["};
    static const char* periodos[] = {"3", "Var1", "2", "0", "1", "4", "Var2", "2,5"};
    std::string interna;
    switch (Sorteia(6)) {
      case 0: interna = "Fe_A"; break;
      case 1: interna = "(Ma_A + Mi_A) / 2"; break;
      case 2: interna = "Fe_A - Fe_B"; break;
      case 3: interna = linha > 0 ? "L" + std::to_string(linha) + "_A" : "Vo_A"; break;
      case 4: interna = linha > 0 ? "L" + std::to_string(linha) + "_A * 2 - Fe_A" : "Abs(Fe_A - Ab_A)"; break;
      default: interna = Sorteia(2) ? "Dt_A - Dt_B + DS_A" : "Fe_A ^ 2 - L1_B"; break;
    }
    return std::string(nomes[Sorteia(8)]) + interna + (Sorteia(4) ? "; " : ";") + periodos[Sorteia(8)] + "]";
  }

  std::string Expr(int linha, int prof) {
    if (prof <= 0 || Sorteia(3) == 0) return Atomo(linha);
    switch (Sorteia(8)) {
      case 0: return "Abs(" + Expr(linha, prof - 1) + ")";
      case 1: return "Int(" + Expr(linha, prof - 1) + ")";
      case 2: return "(" + Expr(linha, prof - 1) + " " + Op() + " " + Expr(linha, prof - 1) + ")";
      case 3: return "Sqr(Abs(" + Expr(linha, prof - 1) + "))";
      default: return Expr(linha, prof - 1) + " " + Op() + " " + Expr(linha, prof - 1);
    }
  }

  std::mt19937 r_;
};

SerieBarras Grafico(int qual) {
  switch (qual) {
    case 0: return teste::SerieCaminhada(45, 11);
    case 1: return teste::SerieCaminhada(48, 12, true, 6);
    default: return teste::SerieCaminhada(40, 13, false, 4, 20230612);
  }
}

void Compara(const EstudoTeste& a, const EstudoTeste& b, const std::string& estudo) {
  for (int l = 0; l < 4; ++l)
    for (int i = 0; i < kPosicoesEstudo && i < 60; ++i)
      ASSERT_EQ(a.g.ValoresL[l][i], b.g.ValoresL[l][i]) << "linha " << l + 1 << " barra " << i << "\n" << estudo;
  for (int k = 0; k < 6; ++k)
    for (int i = 0; i < 60; ++i)
      ASSERT_EQ(a.g.ValoresGLOB[k][i], b.g.ValoresGLOB[k][i]) << "GLOB" << k + 1 << " barra " << i << "\n" << estudo;
  for (int i = 0; i < 60; ++i) ASSERT_EQ(a.g.ValoresFlecha[i], b.g.ValoresFlecha[i]) << "Flecha " << i << "\n" << estudo;
  ASSERT_EQ(a.g.MaximoPainel, b.g.MaximoPainel) << estudo;
  ASSERT_EQ(a.g.MinimoPainel, b.g.MinimoPainel) << estudo;
}

// The same 300 studies of up to four lines (over 1,000 formulas) on each
// chart, each computed both ways, twice in a row (the second run starts
// from the module the first one left).
void CorpusNoGrafico(int qual) {
  Gerador gera(1000);
  long modelo = 0, formulas = 0;
  // Spots where a bound value and the substituted text part ways, first.
  const std::vector<std::array<std::string, 4>> fixos = {
      {"", "L1_A * 2 + Fe_A", "Fe_A - 30", "L3_A ^ 2 + 2 ^ L3_A - L3_B ^ 3"},
      {"\"Fe_A\" & 1", "Len(\"L1_B\") + Fe_A", "xVar1 + Fe_AB + 1", "Fe_A.5 + Fe_A,5"},
      {"Fe_A - Fe_B", "L1_A / L1_B", "1 / (Fe_A - Fe_A) + L2_A", "Fe_DB + Mi_DB - Hr_B + DS_B + Dt_B"},
      {"MMS[Fe_A - 25; 3] ^ 2", "MME[L1_A; Var1] - L1_A", "PAS[DS_A + DS_B; 1] * PAS[Hr_A; 2]", "DVS[L3_A; 2]"},
      {"Fe_A ' comentário L1_A", "Func = Fe_A\r\nRem L2_A", "Func = \r\n", "On Error GoTo 0\r\nFunc = 1 / (Fe_A - Fe_A)"},
      {"GLOBVar1_A + 1", "Abs(-Fe_A) ^ 2", "Int(Fe_A) \\ 2 + Fe_A Mod 3", "MAP[Fe_A; 3] + MIP[Ma_A - Fe_A; 3]"},
      // Texts that see what the evaluation before them left in the script
      // module: its error and its function Func.
      {"x = 1 / 0\r\nFunc = Fe_A", "x = Err.Number\r\nOn Error Resume Next\r\nFunc = x", "Fe_A * 2",
       "GLOB1 = Func + 1"},
      {"Fe_A", "GLOB2 = Func * 2 + MMS[L1_A * 3; 2]", "", "GLOB3 = Func + 1"},
      // One inner expression under several calls: the values of one call
      // serve the next, and must be those the next would compute.
      {"MAX[Vo_A / (Fe_A - Ab_A); 3] - MIN[Vo_A / (Fe_A - Ab_A); 4]",
       "MMS[Abs(Fe_A - Ab_A); 2] + DVS[Abs(Fe_A - Ab_A); 3] + MMS[Abs(Fe_A - Ab_A); Var1]",
       "MAP[DS_A - DS_B + Hr_A; 2] * MIP[DS_A - DS_B + Hr_A; 3]",
       "MME[Fe_A ^ 2 - Var2; Var1] + PAS[Fe_A ^ 2 - Var2; 2] + MME[Fe_A ^ 2 - Var2; 2]"},
  };
  for (int estudo = 0; estudo < 300; ++estudo) {
    std::string f[4];
    for (int l = 0; l < 4; ++l) {
      if (estudo < static_cast<int>(fixos.size())) f[l] = fixos[estudo][l];
      else f[l] = gera.Sorteia(6) == 0 ? "" : gera.Linha(l);
      if (!f[l].empty()) ++formulas;
    }
    const std::string texto = f[0] + "\n| " + f[1] + "\n| " + f[2] + "\n| " + f[3];
    EstudoTeste a(Grafico(qual)), b(Grafico(qual));
    const double var1 = gera.Sorteia(4);
    for (EstudoTeste* e : {&a, &b}) {
      e->g.fVar = {var1, 2.5, -1, 0};
      e->g.Co = 5;
      e->g.iSVC = "1";
      e->Linhas(f[0], f[1], f[2], f[3]);
    }
    const int inicio = estudo % 3 == 0 ? 1 : 0;
    for (int vez = 0; vez < 2; ++vez) {
      a.Roda(inicio, CaminhoAvaliacao::Texto);
      const auto r = b.Roda(inicio, CaminhoAvaliacao::Compilado);
      modelo += r.avaliacoesModelo;
      Compara(a, b, texto);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  EXPECT_GE(formulas, 1000);
  EXPECT_GT(modelo, 1000);  // the compiled way did take its own road
}

// A built-in over one bare name reads the name's value, not its text: where
// the text reads otherwise (a zero written "-0", a grouped "1.000", an empty
// or unreadable element, a marked quantity) it must still give the text's
// value, both on a first run and on a continuation.
TEST(CaminhosIguais, FuncaoSobreUmNomeSo) {
  const std::vector<std::array<std::string, 4>> estudos = {
      {"-0", "MME[L1_A; 3] + MAX[L1_B; 2]", "1.000", "MME[L3_A; 2] - PAS[Var2; 1] + MIN[RS_A; 2] + MMS[Ab_B; 2]"},
      {"If Fe_A > Fe_B Then\r\nFunc = Fe_A\r\nElse\r\nFunc = 0\r\nEnd If", "MME[L1_A; Var1]",
       "MME[Vo_A; 2] + MME[Ne_A; 2] + MAP[L2_B; 3]", "PAS[L3_A; 1] + MME[Fe_A; Var3] + MMS[Var1; 2]"},
      {"Fe_A - Fe_A", "MME[L1_A; 0] + MME[L1_A; -1]", "1 / (Fe_A - Fe_A)", "MME[L3_A; 2] + MIP[L3_B; 2]"},
  };
  for (int qual = 0; qual < 3; ++qual) {
    for (const auto& f : estudos) {
      const std::string texto = f[0] + "\n| " + f[1] + "\n| " + f[2] + "\n| " + f[3];
      EstudoTeste a(Grafico(qual)), b(Grafico(qual));
      for (EstudoTeste* e : {&a, &b}) {
        e->g.fVar = {3, 2.5, -1, 0};
        e->g.Co = 5;
        e->g.iSVC = "1";
        e->Linhas(f[0], f[1], f[2], f[3]);
      }
      a.Roda(1, CaminhoAvaliacao::Texto);
      b.Roda(1, CaminhoAvaliacao::Compilado);
      Compara(a, b, texto);
      // Again from a late bar, over the values the first run left.
      const int inicio = a.serie.n() - 3;
      a.Roda(inicio, CaminhoAvaliacao::Texto);
      b.Roda(inicio, CaminhoAvaliacao::Compilado);
      Compara(a, b, texto);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// A caller that takes the lines' numbers without their texts (a strategy
// run) reads what the text way's texts read as, element by element, over a
// table of studies and of variables: one variable in several calls and in
// a period's expression, periods longer than the chart, lines that read
// another line (their texts are then written), and the generated corpus.
TEST(CaminhosIguais, NumerosSemTextosSaoOsDosTextos) {
  std::vector<std::array<std::string, 4>> estudos = {
      {"MMS[Fe_A; Var1]", "MMS[Fe_A; Var2]", "", ""},
      {"MME[Fe_A; Var1]", "MMS[Fe_A;Var1]", "MAX[Ma_A; Var1 + Var2]", "DVS[Fe_A; Var1]"},
      {"MIN[Mi_A; Var1]", "MAP[Fe_A; Var1]", "MIP[Fe_A; Var2]", "PAS[Fe_A; Var1]"},
      {"MMS[Fe_A; Var1]", "L1_A - MMS[Fe_A; Var2]", "MMS[L2_A; 2]", ""},
      {" MMS[Fe_A; Var1]", "-MMS[Fe_A; Var1]", "MMS[Fe_A; Var1] + 0", "MMS[Fe_A - 25; Var1]"},
      {"MMS[Array; Var1]", "MMS[Fe_A; 0]", "MME[Vo_A; Var2]", "MMS[Fe_A]"},
  };
  Gerador gera(77);
  for (int k = 0; k < 60; ++k) {
    std::array<std::string, 4> f;
    for (int l = 0; l < 4; ++l) f[l] = gera.Sorteia(5) == 0 ? "" : gera.Linha(l);
    estudos.push_back(f);
  }
  const std::array<double, 4> variaveis[] = {{1, 2, 0, 0}, {3, 7, 0, 0}, {0, -2, 0, 0}, {50, 4, 0, 0}, {9, 21, 0, 0}};
  long semTexto = 0;  // elements taken as numbers with no text written
  for (int qual = 0; qual < 3; ++qual)
    for (const auto& f : estudos)
      for (const auto& fVar : variaveis) {
        const std::string texto = f[0] + "\n| " + f[1] + "\n| " + f[2] + "\n| " + f[3];
        EstudoTeste a(Grafico(qual)), b(Grafico(qual));
        for (EstudoTeste* e : {&a, &b}) {
          e->g.fVar = fVar;
          e->g.iSVC = "1";
          e->Linhas(f[0], f[1], f[2], f[3]);
        }
        b.g.soNumeros = true;
        a.Roda(1, CaminhoAvaliacao::Texto);
        b.Roda(1, CaminhoAvaliacao::Compilado);
        for (size_t l = 0; l < 4; ++l) {
          const SerieEstudo textos = SerieDeTextos(a.g.ValoresL[l]);
          const SerieEstudo numeros = SerieDeTextos(b.g.ValoresL[l], b.g.NumerosL[l]);
          for (double v : b.g.NumerosL[l]) semTexto += std::isnan(v) ? 0 : 1;
          ASSERT_EQ(textos.e, numeros.e) << "linha " << l + 1 << "\n" << texto;
          ASSERT_EQ(textos.v, numeros.v) << "linha " << l + 1 << "\n" << texto;
        }
        ASSERT_EQ(a.g.MaximoPainel, b.g.MaximoPainel) << texto;
        ASSERT_EQ(a.g.MinimoPainel, b.g.MinimoPainel) << texto;
      }
  EXPECT_GT(semTexto, 5000);   // the numbers did take their own road
}

TEST(CaminhosIguais, GraficoDiario) { CorpusNoGrafico(0); }
TEST(CaminhosIguais, GraficoIntraday) { CorpusNoGrafico(1); }
TEST(CaminhosIguais, GraficoDiarioOutroAno) { CorpusNoGrafico(2); }

}  // namespace
}  // namespace qv

#include "customstudy/editor/formata_codigo.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "customstudy/textos_formula.h"
#include "estudo_teste.h"

namespace qv {
namespace {

struct Caso {
  const char* entrada;
  const char* esperado;
};

// The canonical form of typical code, as the code box leaves it.
TEST(FormataCodigo, FormaCanonica) {
  const Caso casos[] = {
      {"a<=b", "A <= B"},
      {"a>=b", "A >= B"},
      {"a<>b", "A <> B"},
      {"x=-5", "X = - 5"},
      {"if(a>b)then", "If (A > B) Then"},
      {"if fe_a>fe_b then\r\nfunc=1\r\nelse\r\nfunc=-1\r\nend if",
       "If Fe_A > Fe_B Then\r\n  Func = 1\r\nElse\r\n  Func = - 1\r\nEnd If"},
      {"if a then\r\nif b then\r\nfunc=2\r\nendif\r\nend if",
       "If A Then\r\n  If B Then\r\n    Func = 2\r\n  End If\r\nEnd If"},
      {"  func =  mme[fe_a;10]*2   ", "Func = MME[Fe_A; 10] * 2 "},
      {"mms [fe_a,Var1]", " MMS[Fe_A; Var1]"},
      {"if a then\r\nx=1\r\n", "If A Then\r\n  X = 1\r\n  "},
      {"If A Then Func = 1\r\nFunc = 2", "If A Then Func = 1\r\n  Func = 2"},
      {"end if  \r\n", "END If \r\n"},
      {"while x<10\r\nx=x+1\r\nwend", "While X < 10\r\nX = X + 1\r\nWEND"},
      {"func = l1_a*glob1_a + solvane[fe_a]", "Func = L1_A * GLOB1_A + Solvane[Fe_A]"},
      {"a and not b or c", "A AND Not B OR C"},
      {"do until x>3\r\nloop", "Do Until X > 3\r\nLoop"},
      {"dim x as y", "Dim X As Y"},
      {"flecha=pastaintegra+integra_prc+integra_c+dt_a+hr_b+ma_db",
       "Flecha = PastaIntegra + Integra_PrC + Integra_C + Dt_A + Hr_B + Ma_DB"},
      {"x=map[mi_a;var4]/mip[vo_b;var3]^2", "X = MAP[Mi_A; Var4] / MIP[Vo_B; Var3] ^ 2"},
      {"end if\r\nx=1", "End If\r\nX = 1"},  // more End If than If: nothing indented
      {"a\rb\nc", "A\r\nB\r\nC"},
  };
  for (const auto& c : casos) EXPECT_EQ(FormataCodigo(c.entrada), c.esperado) << c.entrada;
}

// What the engine reads must read the same after formatting.
TEST(FormataCodigo, NaoMudaOSentido) {
  const Caso casos[] = {
      // A decimal comma is part of its number; a comma elsewhere separates.
      {"x=1,5", "X = 1,5"},
      {"mms[fe_a,10]+0,25*2", "MMS[Fe_A; 10] + 0,25 * 2"},
      {"x=1, 5", "X = 1; 5"},
      // The sign of an exponent stays with its number; a name ending in E
      // followed by a minus is a subtraction.
      {"x=1e-5+2,5E+3-1.5e-2", "X = 1E-5 + 2,5E+3 - 1.5E-2"},
      {"x=b1e-5", "X = B1E - 5"},
      // The reversed comparisons the engine accepts.
      {"a=>b", "A >= B"},
      {"a=<b", "A <= B"},
      {"a><b", "A <> B"},
      // Texts, dates and comments stay as typed.
      {"x=\"a,b=c (d)\"&y", "X = \"a,b=c (d)\"&Y"},
      {"x=\"say \"\"if(\"\"\"", "X = \"say \"\"if(\"\"\""},
      {"x=#1/2/2024#", "X = #1/2/2024#"},
      {"x=1 ' a,b=c \"if\r\ny=2", "X = 1 ' a,b=c \"if\r\nY = 2"},
      {"rem a=b\r\nremx=1", "rem a=b\r\nREMX = 1"},
      // Names and keywords only as whole words.
      {"xmax+myvar1+dolar+maxv+func1+xif(1)+has a",
       "XMAX + MYVAR1 + DOLAR + MAXV + FUNC1 + XIF(1) + HAS A"},
      {"x=fe_ab+var10", "X = FE_AB + VAR10"},
      // ElseIf keeps its case steps.
      {"if a then\r\nx=1\r\nelseif b then\r\nx=2\r\nend if",
       "If A Then\r\n  X = 1\r\nElseIf B Then\r\n  X = 2\r\nEnd If"},
  };
  for (const auto& c : casos) EXPECT_EQ(FormataCodigo(c.entrada), c.esperado) << c.entrada;
}

// "Else If" is joined only where the else block is exactly one one-line If.
TEST(FormataCodigo, ElseIfSoOndeLeIgual) {
  const Caso casos[] = {
      {"if a then\r\nx=1\r\nelse if b then x=2\r\nend if",
       "If A Then\r\n  X = 1\r\nElseIf B Then X = 2\r\nEnd If"},
      // A block If inside the Else: its own End If closes it.
      {"if a then\r\nx=1\r\nelse if b then\r\nx=2\r\nend if\r\nend if",
       "If A Then\r\n  X = 1\r\nElse If B Then\r\n    X = 2\r\n  End If\r\nEnd If"},
      // More statements in the Else after the one-line If.
      {"if a then\r\nx=1\r\nelse if b then x=2\r\ny=3\r\nend if",
       "If A Then\r\n  X = 1\r\nElse If B Then X = 2\r\n  Y = 3\r\nEnd If"},
      // The one-line If has an Else of its own.
      {"if a then\r\nx=1\r\nelse if b then x=2 else x=3\r\nend if",
       "If A Then\r\n  X = 1\r\nElse If B Then X = 2 Else X = 3\r\nEnd If"},
      // The Else of a one-line If.
      {"if a then x=1 else if b then x=2", "If A Then X = 1 Else If B Then X = 2"},
  };
  for (const auto& c : casos) EXPECT_EQ(FormataCodigo(c.entrada), c.esperado) << c.entrada;
}

TEST(FormataCodigo, SegundaFormatacaoNaoMudaNada) {
  const char* codigos[] = {
      "a<=b", "x=1,5", "x=-5", "if(a>b)then", "if fe_a>fe_b then\r\nfunc=1\r\nelse\r\nfunc=-1\r\nend if",
      "if a then\r\nif b then\r\nfunc=2\r\nendif\r\nend if", "  func =  mme[fe_a;10]*2   ",
      "if a then\r\nx=1\r\n", "If A Then Func = 1\r\nFunc = 2", "while x<10\r\nx=x+1\r\nwend",
      "func = l1_a*glob1_a + solvane[fe_a]", "x=\"a,b\"' c,d", "a=>b",
      "if a then\r\nx=1\r\nelse if b then\r\nx=2\r\nend if\r\nend if",
      "if a then\r\nx=1\r\nelse if b then x=2\r\nend if",
  };
  for (const char* c : codigos) {
    const std::string uma = FormataCodigo(c);
    EXPECT_EQ(FormataCodigo(uma), uma) << c;
  }
  // The two that settle on the second run: a call typed with a blank before
  // "[", and "end if" followed by blanks.
  EXPECT_EQ(FormataCodigo(" MMS[Fe_A; Var1]"), "MMS[Fe_A; Var1]");
  EXPECT_EQ(FormataCodigo("END If \r\n"), "End If\r\n");
}

struct Trecho {
  std::string termo;
  Cor cor;
};

std::vector<Trecho> Trechos(const std::string& codigo) {
  std::vector<Trecho> r;
  for (const auto& t : TermosColoridos(codigo)) {
    EXPECT_LE(t.ini, t.fim);
    EXPECT_LE(t.fim, codigo.size());
    r.push_back({codigo.substr(t.ini, t.fim - t.ini), t.cor});
  }
  return r;
}

TEST(TermosColoridos, CoresEOrdem) {
  constexpr Cor kMagenta = 0xFF00FF, kAzul = 0xFF0000, kVerde = 0x00C000, kCiano = 0xC0C000,
                kQuasePreto = 0x0E0E0E, kVermelho = 0x0000FF, kVerdeAzulado = 0x808000;
  const auto t = Trechos("Func = L1_A * GLOB1_A + Solvane[Fe_A] + MMS[Fe_DA; Var2]");
  // Applied in the table's order: the calls first, the names inside them
  // after, so they keep their own colour.
  ASSERT_EQ(t.size(), 9u);
  EXPECT_EQ(t[0].termo, "MMS[Fe_DA; Var2]");
  EXPECT_EQ(t[0].cor, kMagenta);
  EXPECT_EQ(t[1].termo, "Solvane[Fe_A]");
  EXPECT_EQ(t[1].cor, kMagenta);
  EXPECT_EQ(t[2].termo, "Fe_A");
  EXPECT_EQ(t[2].cor, kAzul);
  EXPECT_EQ(t[3].termo, "Fe_DA");
  EXPECT_EQ(t[3].cor, kVerdeAzulado);
  EXPECT_EQ(t[4].termo, "L1_A");
  EXPECT_EQ(t[4].cor, kVerde);
  EXPECT_EQ(t[5].termo, "Var2");
  EXPECT_EQ(t[5].cor, kVermelho);
  // "GLOB1" and then "GLOB1_A" over the same place.
  EXPECT_EQ(t[6].termo, "GLOB1");
  EXPECT_EQ(t[7].termo, "GLOB1_A");
  EXPECT_EQ(t[7].cor, kCiano);
  EXPECT_EQ(t[8].termo, "Func");
  EXPECT_EQ(t[8].cor, kQuasePreto);
}

TEST(TermosColoridos, ChamadaSemFechamentoVaiAteOFimEPara) {
  const std::string codigo = "X = MMS[Fe_A; 3 + MME[Fe_B";
  const auto t = Trechos(codigo);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].termo, "MMS[Fe_A; 3 + MME[Fe_B");
  EXPECT_EQ(t[1].termo, "MME[Fe_B");  // its own search ends at the end too
  EXPECT_EQ(t[2].termo, "Fe_A");
  EXPECT_EQ(t[3].termo, "Fe_B");
  // Several calls, each to its own "]"; code far beyond 16-bit positions.
  std::string longo;
  for (int i = 0; i < 3000; ++i) longo += "MMS[Fe_A; 3] + ";
  const auto v = TermosColoridos(longo);
  EXPECT_EQ(v.size(), 6000u);
  EXPECT_EQ(v[2999].fim, longo.size() - 3);
  EXPECT_TRUE(TermosColoridos("").empty());
}

// ---- formatting against the engine: the same values before and after ----

class Gerador {
 public:
  explicit Gerador(uint32_t semente) : rng_(semente) {}

  std::string Codigo() {
    switch (Sorteia(6)) {
      case 0: return Expr(3);
      case 1: return "Func = " + Expr(3);
      case 2:
        return Kw("if") + " " + Cond() + " " + Kw("then") + Nl() + Atrib() + Nl() + Kw("else") + Nl() +
               Atrib() + Nl() + Kw("end if");
      case 3:  // an Else holding one one-line If
        return Kw("if") + " " + Cond() + " " + Kw("then") + Nl() + Atrib() + Nl() + Kw("else") + " " +
               Kw("if") + " " + Cond() + " " + Kw("then") + " " + Atrib() + Nl() + Kw("end if");
      case 4:  // an Else holding a block If
        return "Func = 7" + Nl() + Kw("if") + " " + Cond() + " " + Kw("then") + Nl() + Atrib() + Nl() +
               Kw("else") + " " + Kw("if") + " " + Cond() + " " + Kw("then") + Nl() + Atrib() + Nl() +
               Kw("end if") + Nl() + Atrib() + Nl() + Kw("end if");
      default:  // the Else of a one-line If, and texts
        return Kw("if") + " " + Cond() + " " + Kw("then") + " " + Atrib() + " " + Kw("else") + " " +
               Kw("if") + " \"a,b=(c)\" = \"A; B = (C)\" " + Kw("then") + " Func = 1 " + Kw("else") + " " +
               Atrib();
    }
  }

 private:
  int Sorteia(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::string Esp() {
    static const char* esp[] = {"", " ", "  "};
    return esp[Sorteia(3)];
  }
  std::string Nl() { return Esp() + "\r\n" + Esp(); }
  std::string Kw(const std::string& k) {
    std::string r = k;
    const int forma = Sorteia(3);
    for (size_t i = 0; i < r.size(); ++i) {
      if (forma == 1 || (forma == 2 && (i == 0 || r[i - 1] == ' '))) r[i] = static_cast<char>(toupper(r[i]));
    }
    return r;
  }
  std::string Atomo() {
    static const char* atomos[] = {"2",    "1,5",  "0,25",  "1E-2",  "3e+1",  "Fe_A", "Ab_A",
                                   "Ma_A", "Mi_B", "Fe_B",  "Var1",  "Var2",  "L1_B", "MMS[Fe_A; 3]",
                                   "MAX[Ma_A; Var1]", "DVS[Fe_A; 4]"};
    return atomos[Sorteia(16)];
  }
  std::string Termo(int prof) {
    const int k = Sorteia(prof > 0 ? 4 : 2);
    if (k == 0 || k == 1) return Atomo();
    if (k == 2) return "(" + Esp() + Expr(prof - 1) + Esp() + ")";
    return "-" + Esp() + Atomo();
  }
  std::string Expr(int prof) {
    std::string r = Termo(prof);
    static const char* ops[] = {"+", "-", "*", "/"};
    for (int n = Sorteia(3); n > 0; --n) r += Esp() + ops[Sorteia(4)] + Esp() + Termo(prof);
    return r;
  }
  std::string Cond() {
    static const char* cmp[] = {"=", "<", ">", "<=", ">=", "<>", "=>", "=<", "><"};
    return Expr(1) + Esp() + cmp[Sorteia(9)] + Esp() + Expr(1);
  }
  std::string Atrib() { return "Func = " + Expr(2); }

  std::mt19937 rng_;
};

std::vector<std::vector<std::string>> Avalia(const std::string& codigo) {
  teste::EstudoTeste e(40, 3);
  e.g.fVar = {3, 2, 0, 1};
  e.Linhas(codigo);
  e.Roda();
  std::vector<std::vector<std::string>> r(1);
  // A bare number stays as written ("3e+1"): compare what it reads as.
  for (int b = 1; b <= e.serie.n(); ++b) {
    const auto v = LeValor(e.L(1, b));
    r[0].push_back(v ? TextoValor(*v) : e.L(1, b));
  }
  return r;
}

TEST(FormataCodigo, MotorLeOMesmoAntesEDepois) {
  Gerador gerador(20261218);
  int comValor = 0;
  for (int i = 0; i < 150; ++i) {
    const std::string codigo = gerador.Codigo();
    const std::string formatado = FormataCodigo(codigo);
    const auto antes = Avalia(codigo);
    EXPECT_EQ(Avalia(formatado), antes) << codigo << "\n--\n" << formatado;
    // Settled at once, but for "end if" typed with blanks after it, which
    // settles on the second run.
    const std::string segunda = FormataCodigo(formatado);
    if (formatado.find("END If ") == std::string::npos) {
      EXPECT_EQ(segunda, formatado) << codigo;
    }
    EXPECT_EQ(FormataCodigo(segunda), segunda) << codigo;
    for (const auto& v : antes[0]) {
      if (!v.empty() && v != "0") {
        ++comValor;
        break;
      }
    }
  }
  // Most codes must have computed something, or the comparison says nothing.
  EXPECT_GT(comValor, 100);
}

}  // namespace
}  // namespace qv

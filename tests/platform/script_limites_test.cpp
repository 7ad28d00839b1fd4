// What a hostile or careless text can make the interpreter do: flat
// operator chains as long as a formula line can carry, and single steps
// that copy, scan or allocate without end. Each must end with the value or
// a clear error, never a crash, on any thread the program runs scripts on.
#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <string>

#include "platform/script/contexto_script.h"
#include "platform/script/formula_script.h"
#include "script_apoio.h"

namespace qv::teste {
namespace {

// Runs `f` on a thread with a stack of `bytes`.
template <class F>
void NaPilha(size_t bytes, F f) {
  pthread_attr_t atributos;
  ASSERT_EQ(pthread_attr_init(&atributos), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&atributos, bytes), 0);
  pthread_t t;
  ASSERT_EQ(pthread_create(
                &t, &atributos,
                [](void* p) -> void* {
                  (*static_cast<F*>(p))();
                  return nullptr;
                },
                &f),
            0);
  pthread_join(t, nullptr);
  pthread_attr_destroy(&atributos);
}

std::string Cadeia(const std::string& primeiro, const std::string& termo, int termos) {
  std::string s = primeiro;
  s.reserve(primeiro.size() + termo.size() * static_cast<size_t>(termos));
  for (int k = 1; k < termos; ++k) s += termo;
  return s;
}

constexpr int kTermos = 1'000'000;
constexpr size_t kPilhaPequena = 512 << 10;

struct CasoCadeia {
  const char* primeiro;
  const char* termo;
  const char* esperado;  // the value, or "" when a clear error is as good
};

TEST(ScriptLimites, CadeiasLongasNumaPilhaPequena) {
  const CasoCadeia casos[] = {
      {"1", " + 1", "Long:1000000"},
      {"1", " - 1", "Long:-999998"},
      {"1", " * 1", "Integer:1"},
      {"True", " And True", "Boolean:True"},
      {"1", " = 1", "Boolean:False"},
      // Each join copies the text so far: the budget ends it.
      {"\"a\"", " & \"a\"", ""},
  };
  NaPilha(kPilhaPequena, [&] {
    for (const CasoCadeia& c : casos) {
      const std::string expressao = Cadeia(c.primeiro, c.termo, kTermos);
      ContextoScript ctx(kRelogioScript);
      const ResultadoScript r = ctx.AdicionaCodigo("x = " + expressao);
      if (*c.esperado) {
        EXPECT_TRUE(r.ok) << c.termo << " " << r.erro;
        EXPECT_EQ(DescreveResultado(ctx.Avalia("x")), c.esperado) << c.termo;
      } else {
        EXPECT_FALSE(r.ok) << c.termo;
        EXPECT_TRUE(r.interrompido) << c.termo;
      }
    }
    // The numeric form of a formula line, compiled and run on doubles.
    for (const char* termo : {" + a", " - a", " * a", " = a"}) {
      const auto formula = FormulaScript::Compila(Cadeia("a", termo, kTermos), {"a"});
      ASSERT_TRUE(formula) << termo;
      EXPECT_TRUE(formula->Numerica()) << termo;
      ContextoScript ctx(kRelogioScript);
      const double a[] = {1.0};
      double valor = 0;
      EXPECT_TRUE(ctx.AvaliaFormulaNumero(*formula, a, valor)) << termo;
    }
    // Runaway recursion ends with "out of stack space", well inside the
    // thread's stack.
    ContextoScript ctx(kRelogioScript);
    ASSERT_TRUE(ctx.AdicionaCodigo("Function R(n)\nR = R(n + 1) + 1\nEnd Function").ok);
    const ResultadoScript r = ctx.Avalia("R(1)");
    EXPECT_EQ(r.erro, 28);
    EXPECT_TRUE(r.interrompido);
  });
}

struct CasoOrcamento {
  const char* codigo;
  int erro;  // 0: the step budget ends it
};

// Work inside single steps is charged: copies of arrays by their elements,
// text functions and comparisons by the characters they read, and what a
// call allocates in all is capped.
TEST(ScriptLimites, TrabalhoDentroDeUmPassoContaNoOrcamento) {
  const CasoOrcamento casos[] = {
      {"a = 0\nFor i = 1 To 40\na = Array(a, a)\nNext", 7},
      {"s = Space(10000000)\nDo\ns = s & \"x\"\nLoop", 7},
      {"On Error Resume Next\nDim a\nFor i = 1 To 100000\na = Array(a)\nNext", 0},
      {"s = String(1000000, \"a\")\nt = String(2000, \"a\") & \"b\"\n"
       "For i = 1 To 100000\nn = InStr(s, t)\nNext", 0},
      {"s = String(1000000, \"a\")\nt = String(2000, \"a\") & \"b\"\n"
       "For i = 1 To 100000\nn = InStrRev(s, t)\nNext", 0},
      {"s = String(1000000, \"a\")\nt = s & \"b\"\nFor i = 1 To 100000\nn = StrComp(s, t, 1)\nNext", 0},
      {"s = String(1000000, \"a\")\nt = s & \"b\"\nFor i = 1 To 100000\nc = (s = t)\nNext", 0},
      {"Dim a(100000)\nFor i = 1 To 100000\nb = a\nNext", 0},
  };
  for (const CasoOrcamento& c : casos) {
    ContextoScript ctx(kRelogioScript);
    const ResultadoScript r = ctx.AdicionaCodigo(c.codigo);
    EXPECT_FALSE(r.ok) << c.codigo;
    EXPECT_TRUE(r.interrompido) << c.codigo;
    if (c.erro) {
      EXPECT_EQ(r.erro, c.erro) << c.codigo;
    }
  }
  // Arrays nest only so deep, so copying and freeing one never runs out of stack.
  ContextoScript ctx(kRelogioScript);
  const ResultadoScript r = ctx.AdicionaCodigo("Dim a\nFor i = 1 To 1000\na = Array(a)\nNext");
  EXPECT_EQ(r.erro, 28);
  // Ordinary work stays well inside the budget.
  ASSERT_TRUE(ctx.AdicionaCodigo("s = \"\"\nFor i = 1 To 3000\ns = s & \"x\"\nNext\n"
                                 "Dim m(1000)\nFor i = 0 To 1000\nm(i) = i\nNext\nc = m\n"
                                 "n = InStr(String(100000, \"a\") & \"b\", \"ab\")")
                  .ok);
  EXPECT_EQ(DescreveResultado(ctx.Avalia("Len(s) & \" \" & UBound(c) & \" \" & n")),
            "String:3000 1000 100000");
}

// A deadline bounds many calls together: a loop that would run each call
// to its step budget ends once the moment passes, every later call ends at
// once as interrupted, and clearing the deadline gives the budget back.
TEST(ScriptLimites, PrazoEncerraChamadasQueSoOPassoLimitaria) {
  using Relogio = std::chrono::steady_clock;
  ContextoScript ctx(kRelogioScript);
  ASSERT_TRUE(ctx.AdicionaCodigo("Function Volta()\r\nDo\r\nLoop\r\nEnd Function\r\n"
                                 "Function Soma()\r\nSoma = 1 + 1\r\nEnd Function").ok);
  // Without a deadline one call takes its whole budget.
  const auto t0 = Relogio::now();
  const ResultadoScript uma = ctx.Executa("Volta");
  const auto porChamada = Relogio::now() - t0;
  ASSERT_TRUE(uma.interrompido);
  EXPECT_FALSE(ctx.PrazoEsgotado());

  const auto prazo = std::chrono::milliseconds(150);
  const auto inicio = Relogio::now();
  ctx.DefinePrazo(inicio + prazo);
  long chamadas = 0;
  // As many calls as would take ten seconds of budgets.
  const long muitas = std::max<long>(1, static_cast<long>(std::chrono::seconds(10) / std::max(porChamada, Relogio::duration(1))));
  for (long k = 0; k < muitas; ++k, ++chamadas)
    if (!ctx.Executa("Volta").interrompido) break;
  const auto gasto = Relogio::now() - inicio;
  EXPECT_EQ(chamadas, muitas);
  EXPECT_TRUE(ctx.PrazoEsgotado());
  EXPECT_LT(gasto, prazo + std::chrono::seconds(3)) << "a deadline that did not end the calls";
  // Past the deadline even a call of one step ends.
  const ResultadoScript curta = ctx.Executa("Soma");
  EXPECT_FALSE(curta.ok);
  EXPECT_TRUE(curta.interrompido);

  ctx.LimpaPrazo();
  EXPECT_FALSE(ctx.PrazoEsgotado());
  const ResultadoScript depois = ctx.Executa("Soma");
  EXPECT_EQ(DescreveResultado(depois), "Integer:2");
}

}  // namespace
}  // namespace qv::teste

// The window's script module: code added, functions redefined, procedures
// run and names evaluated; the formula gate's flow; compiled formulas with
// slots; the sandbox and the limits.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/script/contexto_script.h"
#include "platform/script/formula_script.h"
#include "script_apoio.h"

namespace qv::teste {
namespace {

TEST(ScriptContexto, FuncoesSaoDefinidasAntesDasInstrucoesDoModuloEANovaDefinicaoVence) {
  ContextoScript ctx(kRelogioScript);
  ASSERT_TRUE(ctx.AdicionaCodigo("x = G()\nFunction G()\nG = 7\nEnd Function").ok);
  EXPECT_EQ(DescreveResultado(ctx.Avalia("x")), "Integer:7");
  ASSERT_TRUE(ctx.AdicionaCodigo("Function G()\nG = 8\nEnd Function").ok);
  EXPECT_EQ(DescreveResultado(ctx.Avalia("G")), "Integer:8");
  EXPECT_EQ(DescreveResultado(ctx.Avalia("G()")), "Integer:8");
  // A compile error adds nothing: the earlier definition stays.
  EXPECT_EQ(ctx.AdicionaCodigo("Function G()\nG = \nEnd Function").erro, 1002);
  EXPECT_EQ(DescreveResultado(ctx.Avalia("G")), "Integer:8");
  EXPECT_TRUE(ctx.ExisteNome("g"));
  ctx.Limpa();
  EXPECT_FALSE(ctx.ExisteNome("G"));
}

TEST(ScriptContexto, TextoRepetidoUsaACacheEReexecutaOModulo) {
  auto cache = std::make_shared<CacheScript>(8);
  ContextoScript ctx(kRelogioScript, cache);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ctx.AdicionaCodigo("k = k + 1").ok);
  EXPECT_EQ(DescreveResultado(ctx.Avalia("k")), "Integer:3");
  EXPECT_EQ(cache->Tamanho(), 1u);  // kept from its second compilation on
  // Distinct texts compiled once never enter; the cache stays bounded.
  for (int i = 0; i < 100; ++i) ctx.AdicionaCodigo("k = " + std::to_string(i));
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 20; ++i) ctx.AdicionaCodigo("j = " + std::to_string(i));
  EXPECT_LE(cache->Tamanho(), 8u + 1u);
  // A second context shares the compiled code, not the module state.
  ContextoScript outro(kRelogioScript, cache);
  ASSERT_TRUE(outro.AdicionaCodigo("k = k + 1").ok);
  EXPECT_EQ(DescreveResultado(outro.Avalia("k")), "Integer:1");
}

TEST(ScriptContexto, ParametrosPorReferenciaEPorValor) {
  ContextoScript ctx(kRelogioScript);
  ASSERT_TRUE(ctx.AdicionaCodigo(
                     "Sub Inc(x)\nx = x + 1\nEnd Sub\n"
                     "Sub IncV(ByVal x)\nx = x + 1\nEnd Sub\n"
                     "Function Fat(n)\nIf n <= 1 Then\nFat = 1\nElse\nFat = n * Fat(n - 1)\nEnd If\nEnd Function\n"
                     "a = 1\nInc a\nCall Inc(a)\nIncV a\nInc (a)\nb = Fat(5)")
                  .ok);
  EXPECT_EQ(DescreveResultado(ctx.Avalia("a")), "Integer:3");
  EXPECT_EQ(DescreveResultado(ctx.Avalia("b")), "Integer:120");
  EXPECT_EQ(DescreveResultado(ctx.Executa("Fat", std::vector<ValorScript>{ValorScript::Inteiro(4)})),
            "Integer:24");
  EXPECT_EQ(ctx.Executa("Fat").erro, 450);
  EXPECT_EQ(ctx.Executa("Inexistente").erro, 13);
  EXPECT_EQ(DescreveResultado(ctx.Avalia("Eval(\"a * 2\")")), "Integer:6");
  ASSERT_TRUE(ctx.AdicionaCodigo("ExecuteGlobal \"Function H()\" & vbCrLf & \"H = 5\" & vbCrLf & \"End Function\"").ok);
  EXPECT_EQ(DescreveResultado(ctx.Avalia("H + 1")), "Integer:6");
  // Eval inside a function sees its locals.
  ASSERT_TRUE(ctx.AdicionaCodigo("Function L()\nDim z\nz = 4\nL = Eval(\"z + 1\")\nEnd Function").ok);
  EXPECT_EQ(DescreveResultado(ctx.Avalia("L")), "Integer:5");
}

TEST(ScriptContexto, CaixaDeMensagemSoPeloGanchoDaJanela) {
  ContextoScript ctx(kRelogioScript);
  EXPECT_EQ(DescreveResultado(ctx.Avalia("MsgBox(\"oi\")")), "Integer:1");
  std::string visto;
  ctx.DefineCaixaMensagem([&](const std::string& texto, int, const std::string&) {
    visto = texto;
    return 7;
  });
  EXPECT_EQ(DescreveResultado(ctx.Avalia("MsgBox(\"olá\", 4)")), "Integer:7");
  EXPECT_EQ(visto, "olá");
}

// The sandbox: no object reaches the machine, and a runaway script ends.
TEST(ScriptContexto, SemObjetosELimitesDePassosEProfundidade) {
  ContextoScript ctx(kRelogioScript);
  for (const char* codigo : {"Set s = CreateObject(\"WScript.Shell\")",
                             "x = CreateObject(\"Scripting.FileSystemObject\")",
                             "x = GetObject(\"winmgmts:\")",
                             "Execute \"x = CreateObject(\"\"WScript.Shell\"\")\""}) {
    const ResultadoScript r = ctx.AdicionaCodigo(codigo);
    EXPECT_FALSE(r.ok) << codigo;
    EXPECT_EQ(r.erro, 429) << codigo;
  }
  // Resuming does not help either: the object never exists.
  ASSERT_TRUE(ctx.AdicionaCodigo("On Error Resume Next\nSet s = CreateObject(\"WScript.Shell\")\n"
                                 "s.Run \"rm -rf /\"\ne = Err.Number").ok);
  EXPECT_EQ(DescreveResultado(ctx.Avalia("e")), "Long:424");

  for (const char* laco : {"Do\nLoop", "On Error Resume Next\nDo\nx = 1/0\nLoop",
                           "On Error Resume Next\nWhile 1/0\nWend",
                           "s = \"x\"\nDo\ns = s & s\nLoop"}) {
    const ResultadoScript r = ctx.AdicionaCodigo(laco);
    EXPECT_FALSE(r.ok) << laco;
    EXPECT_TRUE(r.interrompido || r.erro == 7) << laco;
  }
  ASSERT_TRUE(ctx.AdicionaCodigo("Function R(n)\nOn Error Resume Next\nR = R(n + 1)\nEnd Function").ok);
  const ResultadoScript fundo = ctx.Avalia("R(1)");
  EXPECT_TRUE(fundo.interrompido);
  EXPECT_EQ(fundo.erro, 28);
  // The module is still usable afterwards.
  EXPECT_EQ(DescreveResultado(ctx.Avalia("1 + 1")), "Integer:2");
}

// The gate of the chart window over the module, as the formula engine calls it.
TEST(ScriptContexto, PortaDasFormulas) {
  ContextoScript ctx(kRelogioScript);
  EXPECT_EQ(MontaCodigoFormulaScript("1,5 + 2", 0),
            "Function Func()\r\nON ERROR RESUME NEXT\r\n\r\nFunc = 1.5 + 2\r\nEnd Function");
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "1,5 + 2", 0), 3.5);
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "Mid(\"abcdef\"; 2; 3) = \"bcd\"", 0), -1);
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "If 2 > 1 Then\r\nFunc = 4\r\nElse\r\nFunc = 5\r\nEnd If", 0), 4);
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "Function Func()\r\nFunc = 6\r\nEnd Function", 0), 6);
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "x = 1\r\nGLOB3 = 12", 3), 12);
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "Func = 5", 3), 0);
  std::string pasta = "antes";
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "PastaIntegra = \"Pasta1\"", 10, &pasta), 0);
  EXPECT_EQ(pasta, "Pasta1");
  // The formula's own error handling, in any case, gets no error line.
  EXPECT_EQ(MontaCodigoFormulaScript("on error resume next\r\nFunc = 1", 0).find("ON ERROR"),
            std::string::npos);
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "on error goto 0\r\nFunc = 1/0", 0), 0);
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "7", 0, nullptr, true), 0);
  // A syntax error gives 0, not the previous formula's value.
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "2 +* 3", 0), 0);
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "1/0", 0), 0);
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "\"abc\"", 0), 0);
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "3 > 2", 0), -1);
  // Func runs twice: once run, once evaluated.
  ASSERT_TRUE(ctx.AdicionaCodigo("Dim contagem").ok);
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "contagem = contagem + 1\r\nFunc = contagem", 0), 2);
  // A looping formula ends with the failure value.
  EXPECT_DOUBLE_EQ(ExecutaFormulaTeste(ctx, "Do\r\nLoop\r\nFunc = 1", 0), 0);
}

TEST(ScriptContexto, FormulaCompiladaComNomesLigados) {
  ContextoScript ctx(kRelogioScript);
  const std::vector<std::string> nomes = {"Fe_A", "Fe_B", "Ma_A", "Mi_A"};
  auto f = FormulaScript::Compila("((Fe_A - Fe_B) / Fe_B) * 100 + (Ma_A - Mi_A) / 2", nomes);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->Numerica());
  EXPECT_EQ(f->Slot("fe_b"), 1);
  double v = 0;
  ASSERT_TRUE(ctx.AvaliaFormulaNumero(*f, std::vector<double>{11, 10, 12, 9}, v));
  EXPECT_DOUBLE_EQ(v, 11.5);
  // Where the numeric form cannot answer, the interpreter gives the language's answer.
  auto div = FormulaScript::Compila("Fe_A / Fe_B", nomes);
  EXPECT_FALSE(ctx.AvaliaFormulaNumero(*div, std::vector<double>{1, 0, 0, 0}, v));
  EXPECT_EQ(ctx.AvaliaFormula(*div, std::vector<ValorScript>(4, ValorScript::Duplo(0))).erro, 6);
  EXPECT_FALSE(ctx.AvaliaFormulaNumero(*div, std::vector<double>{1, 2}, v));

  // The numeric form and the interpreter agree.
  const char* expressoes[] = {"Fe_A \\ Fe_B + Fe_A Mod 3", "Abs(Fe_A - Ma_A) ^ 2 - Sqr(Abs(Mi_A))",
                              "(Fe_A > Fe_B) * 2 + Int(Mi_A / 3) - Fix(-Ma_A / 7)", "-Fe_A ^ 2"};
  std::mt19937 gerador(7);
  std::uniform_real_distribution<double> dist(-50, 50);
  for (const char* e : expressoes) {
    auto g = FormulaScript::Compila(e, nomes);
    ASSERT_TRUE(g && g->Numerica()) << e;
    for (int k = 0; k < 200; ++k) {
      std::vector<double> d = {dist(gerador), std::round(dist(gerador)) + 0.5, dist(gerador), dist(gerador)};
      std::vector<ValorScript> vs;
      for (double x : d) vs.push_back(ValorScript::Duplo(x));
      const ResultadoScript geral = ctx.AvaliaFormula(*g, vs);
      double rapido = 0;
      const bool ok = ctx.AvaliaFormulaNumero(*g, d, rapido);
      double esperado = 0;
      ASSERT_EQ(ok, geral.ok && ConverteParaDuplo(geral.valor, esperado) == 0) << e;
      if (ok) {
        EXPECT_DOUBLE_EQ(rapido, esperado) << e;
      }
    }
  }

  // A body, and a call into the module's own functions.
  ASSERT_TRUE(ctx.AdicionaCodigo("Function Dobro(x)\nDobro = 2 * x\nEnd Function").ok);
  auto corpo = FormulaScript::Compila("If Fe_A > Fe_B Then\r\nFunc = Dobro(Fe_A)\r\nElse\r\nFunc = -1\r\nEnd If", nomes);
  ASSERT_TRUE(corpo);
  EXPECT_FALSE(corpo->Numerica());
  ASSERT_TRUE(ctx.AvaliaFormulaNumero(*corpo, std::vector<double>{3, 2, 0, 0}, v));
  EXPECT_DOUBLE_EQ(v, 6);
  ResultadoScript erro;
  EXPECT_FALSE(FormulaScript::Compila("Fe_A +", nomes, &erro));
  EXPECT_EQ(erro.erro, 1002);
}

}  // namespace
}  // namespace qv::teste

namespace qv::teste {
namespace {

// A compile error names the line the user must mend, both for what the
// parser refuses and for what cutting the text into words refuses.
TEST(ScriptContexto, ErroDeCompilacaoDizALinha) {
  struct Caso {
    const char* codigo;
    int linha;
  } casos[] = {{"x = 1\r\ny = (2\r\nz = 3", 2}, {"x = 1\r\ny = 2\r\nz = \"abc", 3}, {"x = #1/2", 1},
               {"x = 1\r\n\r\n\r\ny = 2 +", 4}};
  for (const Caso& c : casos) {
    ContextoScript ctx(kRelogioScript);
    const ResultadoScript r = ctx.AdicionaCodigo(c.codigo);
    EXPECT_FALSE(r.ok) << c.codigo;
    EXPECT_GE(r.erro, 1000) << c.codigo;
    EXPECT_EQ(r.linha, c.linha) << c.codigo;
  }
}

}  // namespace
}  // namespace qv::teste

// Random texts through the parser and the interpreter: whatever arrives in a
// layout file or a shared study must end, within the budget, without a crash.
// The sanitizer build runs the same generator.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/relogio.h"
#include "platform/script/contexto_script.h"
#include "platform/script/formula_script.h"

// The sanitizer build runs fewer texts: it is several times slower.
#ifndef QUORVEX_TEXTOS_FUZZ
#define QUORVEX_TEXTOS_FUZZ 20000
#endif

namespace qv::teste {
namespace {

const std::vector<std::string>& Vocabulario() {
  static const std::vector<std::string> v = {
      "If", "Then", "Else", "ElseIf", "End If", "For", "To", "Step", "Next", "Each", "In", "Do",
      "Loop", "While", "Until", "Wend", "Select Case", "Case", "Case Else", "End Select",
      "Function", "Sub", "End Function", "End Sub", "Exit Do", "Exit For", "Exit Function", "Dim",
      "ReDim", "Preserve", "Const", "Call", "On Error Resume Next", "On Error GoTo 0", "Err.Raise",
      "Err.Number", "Err.Clear", "And", "Or", "Not", "Xor", "Mod", "Eqv", "Imp", "True", "False",
      "Empty", "Null", "Func", "GLOB1", "x", "y", "a", "i", "F", "G", "(", ")", ",", ":", "=",
      "<>", "<=", ">=", "<", ">", "+", "-", "*", "/", "\\", "^", "&", "_\n", "\n", "\r\n", " ",
      "'c\n", "\"txt\"", "\"\"", "\"ação\"", "1", "0", "2.5", "1E308", "&HFFFF", "32767",
      "2147483647", "#1/2/2024#", "Abs", "Mid", "Len", "Left", "InStr", "Replace", "Split",
      "Join", "Array", "UBound", "Chr", "Asc", "String", "Space", "CInt", "CDbl", "CStr",
      "DateSerial", "Eval", "Execute", "ExecuteGlobal", "CreateObject", "Round", "Sqr", "Log",
      "Year", "Now", "Timer", "Rnd", ";", ".", "#", "[", "]",
  };
  return v;
}

// Programs that run: the mutations below break them in many small ways.
const std::vector<std::string>& Sementes() {
  static const std::vector<std::string> s = {
      "Function F(n)\nIf n <= 1 Then\nF = 1\nElse\nF = n * F(n - 1)\nEnd If\nEnd Function\nx = F(6)",
      "Dim a()\nReDim a(3)\nFor i = 0 To 3\na(i) = i * i\nNext\nReDim Preserve a(5)\nx = Join(a, \";\")",
      "On Error Resume Next\nFor Each v In Split(\"a b c\")\ns = s & UCase(v)\nNext\nx = 1/0\ny = Err.Number",
      "Select Case Mid(\"abc\", 2, 1)\nCase \"a\", \"b\"\nx = 1\nCase Else\nx = 2\nEnd Select",
      "i = 0\nDo While i < 10\ni = i + 1\nIf i = 5 Then Exit Do\nLoop\nx = i",
      "Function Func()\nFunc = (12.5 + 3) * 2 - Abs(-4) ^ 2\nEnd Function\nx = Func",
      "x = Eval(\"1 + 2 * 3\")\nExecuteGlobal \"Function G()\" & vbCrLf & \"G = 5\" & vbCrLf & \"End Function\"",
      "Sub S(ByRef v)\nv = v & \"!\"\nEnd Sub\nt = \"a\"\nS t\nCall S(t)\nx = Len(t)",
  };
  return s;
}

std::string TextoAleatorio(std::mt19937& g) {
  std::uniform_int_distribution<int> modo(0, 9);
  const int m = modo(g);
  if (m < 4) {
    // Tokens of the language in random order.
    const auto& v = Vocabulario();
    std::uniform_int_distribution<size_t> escolha(0, v.size() - 1);
    std::uniform_int_distribution<int> tam(1, 40);
    std::string s;
    for (int k = tam(g); k > 0; --k) {
      s += v[escolha(g)];
      s += ' ';
    }
    return s;
  }
  if (m < 8) {
    // A sound program with a few characters deleted, duplicated or replaced.
    std::string s = Sementes()[std::uniform_int_distribution<size_t>(0, Sementes().size() - 1)(g)];
    std::uniform_int_distribution<int> edicoes(1, 4);
    for (int k = edicoes(g); k > 0 && !s.empty(); --k) {
      const size_t pos = std::uniform_int_distribution<size_t>(0, s.size() - 1)(g);
      const size_t tam = std::uniform_int_distribution<size_t>(1, 6)(g);
      switch (std::uniform_int_distribution<int>(0, 2)(g)) {
        case 0: s.erase(pos, tam); break;
        case 1: s.insert(pos, s.substr(pos, tam)); break;
        default:
        {
          static const std::string trocas = "()=+-*/\\^&\",.:;\n #_'0aZ";
          s[pos] = trocas[std::uniform_int_distribution<size_t>(0, trocas.size() - 1)(g)];
        }
          break;
      }
    }
    return s;
  }
  // Raw bytes, deep nesting and long lines.
  std::string s;
  if (m == 8) {
    const int n = std::uniform_int_distribution<int>(1, 400)(g);
    const char* abre[] = {"(", "-", "Not ", "If 1 Then\n", "Do\n", "For i=1 To 2\n", "Abs("};
    const char* escolha = abre[std::uniform_int_distribution<int>(0, 6)(g)];
    for (int k = 0; k < n; ++k) s += escolha;
    s += "1";
    return s;
  }
  const int n = std::uniform_int_distribution<int>(0, 120)(g);
  for (int k = 0; k < n; ++k) s.push_back(static_cast<char>(std::uniform_int_distribution<int>(0, 255)(g)));
  return s;
}

TEST(ScriptFuzz, TextosAleatoriosTerminamSemFalha) {
  std::mt19937 gerador(20240315);
  auto cache = std::make_shared<CacheScript>(64);
  const RelogioFixo relogio;
  ContextoScript ctx(relogio, cache);
  ctx.DefineLimitePassos(20'000);
  int compilados = 0, interrompidos = 0;
  for (int k = 0; k < QUORVEX_TEXTOS_FUZZ; ++k) {
    if (k % 500 == 0) ctx.Limpa();  // keeps the module from growing across the run
    const std::string texto = TextoAleatorio(gerador);
    const ResultadoScript r = ctx.AdicionaCodigo(texto);
    if (r.ok || r.erro < 1000) ++compilados;
    if (r.interrompido) ++interrompidos;
    const ResultadoScript e = ctx.Avalia(texto.substr(0, 60));
    if (e.interrompido) ++interrompidos;
    ctx.Executa("F", std::vector<ValorScript>{ValorScript::Inteiro(3)});
    // The formula gate's own text, and the compiled-formula path.
    ctx.AdicionaCodigo(MontaCodigoFormulaScript(texto, k % 12));
    ctx.Avalia(NomeFormulaScript(k % 12));
    if (auto f = FormulaScript::Compila(texto, {"x", "y"})) {
      double v;
      ctx.AvaliaFormulaNumero(*f, std::vector<double>{1.5, -2}, v);
    }
  }
  // The generator reaches the interpreter, not only the parser.
  EXPECT_GT(compilados, QUORVEX_TEXTOS_FUZZ / 20);
  RecordProperty("compilados", compilados);
  RecordProperty("interrompidos", interrompidos);
}

}  // namespace
}  // namespace qv::teste

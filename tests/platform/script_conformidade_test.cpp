// Conformance of the script interpreter with the language's documented
// behaviour: each case is an expression (evaluated with Eval) or a function
// body that assigns T, with its expected value ("Tipo:texto") or error.
#include <gtest/gtest.h>

#include <string>

#include "platform/relogio.h"
#include "platform/script/contexto_script.h"
#include "script_apoio.h"

namespace qv::teste {
namespace {

struct Caso {
  const char* codigo;
  const char* esperado;
};

void Confere(const Caso* casos, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    ContextoScript ctx(kRelogioScript);
    EXPECT_EQ(AvaliaCaso(ctx, casos[i].codigo), casos[i].esperado) << casos[i].codigo;
  }
}

#define CONFERE(tabela) Confere(tabela, sizeof(tabela) / sizeof(tabela[0]))

TEST(ScriptConformidade, PrecedenciaEAssociatividade) {
  const Caso casos[] = {
      {"-2^2", "Double:4"},
      {"-3^2", "Double:9"},
      {"0 - 3^2", "Double:-9"},
      {"-2^-2", "Double:0,25"},
      {"2 * -3^2", "Double:18"},
      {"2^3^2", "Double:64"},
      {"2^-1", "Double:0,5"},
      {"2+3*4", "Integer:14"},
      {"10-4-3", "Integer:3"},
      {"2*3^2", "Double:18"},
      {"7\\2*3", "Integer:1"},
      {"10 Mod 4 + 1", "Integer:3"},
      {"10 + 4 Mod 3", "Integer:11"},
      {"7 Mod 4 \\ 2", "Integer:1"},
      {"-3 Mod 2", "Integer:-1"},
      {"1 + 2 & 3", "String:33"},
      {"1 & 2 + 3", "String:15"},
      {"Not 1 = 2", "Boolean:True"},
      {"1 < 2 = True", "Boolean:True"},
      {"True Or False And False", "Boolean:True"},
      {"3 > 2 And 2 > 1", "Boolean:True"},
      {"5 Xor 3", "Integer:6"},
      {"Not 0", "Integer:-1"},
      {"True Imp False", "Boolean:False"},
      {"0 Eqv 0", "Integer:-1"},
      {"(1 + 2) * 3", "Integer:9"},
      {"- - 2", "Integer:2"},
  };
  CONFERE(casos);
}

TEST(ScriptConformidade, PromocaoDeTipos) {
  const Caso casos[] = {
      {"32767 + 1", "Long:32768"},
      {"TypeName(1)", "String:Integer"},
      {"TypeName(32768)", "String:Long"},
      {"TypeName(2147483648)", "String:Double"},
      {"2147483647 + 1", "Double:2147483648"},
      {"TypeName(1 + 1.5)", "String:Double"},
      {"200 * 200", "Long:40000"},
      {"10 / 4", "Double:2,5"},
      {"10 / 5", "Double:2"},
      {"True + True", "Integer:-2"},
      {"-(-32768)", "Long:32768"},
      {"&HFFFF", "Integer:-1"},
      {"&H10000", "Long:65536"},
      {"&O17", "Integer:15"},
      {"1E308 * 10", "Erro:6"},
      {"VarType(1.5)", "Integer:5"},
  };
  CONFERE(casos);
}

TEST(ScriptConformidade, DivisaoInteiraERestoArredondam) {
  const Caso casos[] = {
      {"7.5 \\ 2", "Long:4"},
      {"6.5 \\ 2", "Long:3"},
      {"5.5 Mod 3", "Long:0"},
      {"2.5 \\ 1", "Long:2"},
      {"3.5 \\ 1", "Long:4"},
      {"-7 \\ 2", "Integer:-3"},
      {"-7 Mod 3", "Integer:-1"},
      {"7 Mod -3", "Integer:1"},
      {"1 \\ 0", "Erro:11"},
      {"1 Mod 0", "Erro:11"},
      {"1 / 0", "Erro:11"},
      {"0 / 0", "Erro:6"},
      {"CInt(2.5)", "Integer:2"},
      {"CInt(3.5)", "Integer:4"},
      {"CInt(-2.5)", "Integer:-2"},
      {"CLng(2.5)", "Long:2"},
      {"CInt(32768)", "Erro:6"},
      {"CInt(\"abc\")", "Erro:13"},
      {"3000000000 \\ 1", "Erro:6"},
  };
  CONFERE(casos);
}

TEST(ScriptConformidade, TextosENumeros) {
  const Caso casos[] = {
      {"\"10\" + 5", "Double:15"},
      {"\"10\" + \"5\"", "String:105"},
      {"\"10\" & 5", "String:105"},
      {"\"1,5\" * 2", "Double:3"},
      {"\"1.500\" * 2", "Double:3000"},
      {"\"abc\" * 2", "Erro:13"},
      {"CStr(1.5)", "String:1,5"},
      {"CStr(0.1 + 0.2)", "String:0,3"},
      {"CStr(1E+20)", "String:1E+20"},
      {"CStr(0.00001)", "String:1E-05"},
      {"CStr(1/3)", "String:0,333333333333333"},
      {"CDbl(\"2,5\")", "Double:2,5"},
      {"1.5 & \"\"", "String:1,5"},
      {"CStr(True)", "String:True"},
      {"\"abc\" < \"abd\"", "Boolean:True"},
      {"\"a\" < \"B\"", "Boolean:False"},
      {"StrComp(\"a\", \"A\", 1)", "Integer:0"},
      {"5 = \"5\"", "Boolean:True"},
      {"a = 5\nb = \"5\"\nT = (a = b)", "Boolean:False"},
      {"a = 5\nb = \"5\"\nT = (a < b)", "Boolean:True"},
      {"a = 5\nT = (a = \"5\")", "Boolean:True"},
      {"IsNumeric(\"1,5\")", "Boolean:True"},
      {"IsNumeric(\"abc\")", "Boolean:False"},
      {"IsNumeric(Empty)", "Boolean:True"},
      {"FormatNumber(1234.5)", "String:1.234,50"},
      {"FormatNumber(2.675, 2)", "String:2,68"},
  };
  CONFERE(casos);
}

TEST(ScriptConformidade, VazioENulo) {
  const Caso casos[] = {
      {"Empty + 1", "Integer:1"},
      {"naoDeclarada + 1", "Integer:1"},
      {"naoDeclarada & \"a\"", "String:a"},
      {"IsEmpty(naoDeclarada)", "Boolean:True"},
      {"Empty = 0", "Boolean:True"},
      {"Empty = \"\"", "Boolean:True"},
      {"Null + 1", "Null"},
      {"Null & \"a\"", "String:a"},
      {"IsNull(Null = 1)", "Boolean:True"},
      {"Null And False", "Boolean:False"},
      {"Null Or True", "Boolean:True"},
      {"Null And True", "Null"},
      {"Len(Null)", "Null"},
      {"CInt(Null)", "Erro:94"},
      {"If Null Then\nT = 1\nElse\nT = 2\nEnd If", "Integer:2"},
      {"T = x", "Empty"},
  };
  CONFERE(casos);
}

TEST(ScriptConformidade, RetomadaAposErro) {
  const Caso casos[] = {
      // An error in a condition resumes at the next statement: the branch's first.
      {"On Error Resume Next\nIf 1/0 > 0 Then\nT = 1\nElse\nT = 2\nEnd If", "Integer:1"},
      {"On Error Resume Next\nIf False Then\nT = 1\nElseIf 1/0 Then\nT = 2\nElse\nT = 3\nEnd If",
       "Integer:2"},
      {"On Error Resume Next\nIf 1/0 Then T = 1 Else T = 2", "Integer:1"},
      {"On Error Resume Next\nFor i = 1 To 3\nx = 1/0\nn = n + 1\nNext\nT = n", "Integer:3"},
      {"On Error Resume Next\nx = 1/0\nT = Err.Number", "Long:11"},
      {"On Error Resume Next\nx = 1/0\nT = Err.Description", "String:Divisão por zero"},
      {"On Error Resume Next\nx = 1/0\nOn Error GoTo 0\nT = Err.Number", "Long:0"},
      {"x = 1/0\nT = 1", "Erro:11"},
      {"On Error Resume Next\nErr.Raise 5\nT = Err.Number", "Long:5"},
      {"On Error Resume Next\nErr.Raise 1000, \"x\", \"minha\"\nT = Err.Description", "String:minha"},
      {"On Error Resume Next\nT = 7\nT = 1/0", "Integer:7"},
      {"On Error Resume Next\nDo While 1/0\nn = n + 1\nIf n = 3 Then Exit Do\nLoop\nT = n",
       "Integer:3"},
      {"On Error Resume Next\nDo\nn = n + 1\nLoop Until 1/0\nT = n", "Integer:1"},
      {"On Error Resume Next\nSelect Case 1/0\nCase 1\nT = \"a\"\nCase 2\nT = \"b\"\nEnd Select",
       "String:a"},
      {"On Error Resume Next\nFor Each v In 5\nn = n + 1\nNext\nT = n", "Integer:1"},
      {"On Error Resume Next\nErr.Raise 6\nErr.Clear\nT = Err.Number", "Long:0"},
  };
  CONFERE(casos);
}

TEST(ScriptConformidade, Instrucoes) {
  const Caso casos[] = {
      {"For i = 10 To 1 Step -3\ns = s & i & \";\"\nNext\nT = s", "String:10;7;4;1;"},
      {"For x = 0 To 1 Step 0.25\nn = n + 1\nNext\nT = n", "Integer:5"},
      {"For i = 1 To 0\nn = 1\nNext\nT = i", "Integer:1"},
      {"For i = 1 To 10\nIf i = 4 Then Exit For\nNext\nT = i", "Integer:4"},
      {"For Each v In Array(1, 2, 3)\ns = s + v\nNext\nT = s", "Integer:6"},
      {"Do Until n >= 3\nn = n + 1\nLoop\nT = n", "Integer:3"},
      {"Do\nn = n + 1\nLoop While n < 5\nT = n", "Integer:5"},
      {"While n < 4\nn = n + 2\nWend\nT = n", "Integer:4"},
      {"Select Case 3\nCase 1, 2\nT = \"a\"\nCase 3\nT = \"b\"\nCase Else\nT = \"c\"\nEnd Select",
       "String:b"},
      {"Select Case \"x\"\nCase \"y\"\nT = 1\nCase Else\nT = 2\nEnd Select", "Integer:2"},
      {"If 1 > 2 Then T = 1 Else T = 2", "Integer:2"},
      {"If 2 > 1 Then a = 1 : T = a + 1", "Integer:2"},
      {"If 1 > 2 Then\nT = 1\nElseIf 2 > 1 Then\nT = 2\nElse\nT = 3\nEnd If", "Integer:2"},
      {"Dim a()\nReDim a(2)\na(2) = 5\nReDim Preserve a(4)\nT = a(2) + UBound(a)", "Long:9"},
      {"Dim m(2, 3)\nm(1, 2) = 7\nT = m(1, 2) * UBound(m, 2)", "Long:21"},
      {"Dim a(2)\nT = a(3)", "Erro:9"},
      {"Dim a(2)\nReDim a(3)", "Erro:10"},
      {"Const K = 5\nK = 6", "Erro:501"},
      {"Const K = 5\nT = K * 2", "Integer:10"},
      {"T = 1 + _\n 2 ' comentário\nRem outro", "Integer:3"},
      {"a = Array(1, 2)\nb = a\nb(0) = 9\nT = a(0)", "Integer:1"},
      {"Dim a(1)\na(0) = Array(1, 2)\nT = a(0)(1)", "Integer:2"},
      {"T = 1 : T = T + 1 : T = T * 5", "Integer:10"},
  };
  CONFERE(casos);
}

TEST(ScriptConformidade, FuncoesDeTexto) {
  const Caso casos[] = {
      {"Len(\"ação\")", "Long:4"},
      {"Mid(\"ação\", 2, 2)", "String:çã"},
      {"Mid(\"abc\", 2)", "String:bc"},
      {"Mid(\"abc\", 0)", "Erro:5"},
      {"Left(\"abc\", 2)", "String:ab"},
      {"Right(\"ação\", 2)", "String:ão"},
      {"InStr(\"abcabc\", \"c\")", "Long:3"},
      {"InStr(4, \"abcabc\", \"c\")", "Long:6"},
      {"InStr(1, \"ABC\", \"b\", 1)", "Long:2"},
      {"InStr(\"ação\", \"o\")", "Long:4"},
      {"InStrRev(\"abcabc\", \"b\")", "Long:5"},
      {"Replace(\"aXbX\", \"X\", \"-\")", "String:a-b-"},
      {"Replace(\"aXbX\", \"x\", \"-\", 2, -1, 1)", "String:-b-"},
      {"Trim(\"  a \")", "String:a"},
      {"UCase(\"ação\")", "String:AÇÃO"},
      {"LCase(\"AÇÃO\")", "String:ação"},
      {"Asc(\"€\")", "Integer:128"},
      {"Chr(128)", "String:€"},
      {"Asc(\"A\")", "Integer:65"},
      {"Chr(256)", "Erro:5"},
      {"Asc(\"\")", "Erro:5"},
      {"Join(Split(\"a b c\"), \"-\")", "String:a-b-c"},
      {"UBound(Split(\"\"))", "Long:-1"},
      {"UBound(Split(\"a;b;c\", \";\", 2))", "Long:1"},
      {"String(3, \"x\")", "String:xxx"},
      {"Space(2) & \"|\"", "String:  |"},
      {"StrReverse(\"abç\")", "String:çba"},
      {"Hex(255)", "String:FF"},
      {"Hex(-1)", "String:FFFF"},
  };
  CONFERE(casos);
}

TEST(ScriptConformidade, DatasEAritmetica) {
  const Caso casos[] = {
      {"Year(DateSerial(2024, 3, 15))", "Integer:2024"},
      {"Weekday(DateSerial(2024, 3, 15))", "Integer:6"},
      {"DateSerial(2024, 3, 15)", "Date:15/03/2024"},
      {"DateSerial(2024, 13, 1)", "Date:01/01/2025"},
      {"DateSerial(2024, 3, 0)", "Date:29/02/2024"},
      {"TimeSerial(9, 30, 0)", "Date:09:30:00"},
      {"Hour(#3/15/2024 14:25:10#)", "Integer:14"},
      {"#3/15/2024#", "Date:15/03/2024"},
      {"Day(CDate(\"15/03/2024\"))", "Integer:15"},
      {"DateSerial(2024, 3, 15) + 1", "Date:16/03/2024"},
      {"DateSerial(2024, 3, 15) - DateSerial(2024, 3, 1)", "Double:14"},
      {"Now", "Date:02/01/2023 10:00:00"},
      {"Date", "Date:02/01/2023"},
      {"Timer", "Double:36000"},
      {"CStr(Time)", "String:10:00:00"},
      {"Abs(-3)", "Integer:3"},
      {"Sgn(-2.5)", "Integer:-1"},
      {"Int(-2.5)", "Double:-3"},
      {"Fix(-2.5)", "Double:-2"},
      {"Round(2.5)", "Double:2"},
      {"Round(3.14159, 2)", "Double:3,14"},
      {"Sqr(16)", "Double:4"},
      {"Sqr(-1)", "Erro:5"},
      {"Log(0)", "Erro:5"},
      {"Atn(1) * 4", "Double:3,14159265358979"},
      {"0 ^ -1", "Erro:5"},
      {"(-8) ^ (1/3)", "Erro:5"},
      // Functions the language does not have stay unknown.
      {"IIf(1, 2, 3)", "Erro:13"},
      {"Max(1, 2)", "Erro:13"},
      {"Min(1, 2)", "Erro:13"},
  };
  CONFERE(casos);
}

// Where an earlier version of this interpreter answered differently from
// the engine the formulas were written for.
TEST(ScriptConformidade, ComoOMotorDasFormulas) {
  const Caso casos[] = {
      {"\"True\" = True", "Boolean:True"},
      {"True = \"true\"", "Boolean:True"},
      {"\"False\" = True", "Boolean:False"},
      {"True And \"True\"", "Boolean:True"},
      {"\"False\" Or False", "Boolean:False"},
      {"Not \"True\"", "Boolean:False"},
      {"\"&hff\" = 255", "Boolean:True"},
      {"CDbl(\"&H10\")", "Double:16"},
      {"CLng(\"&HFFFF\")", "Long:-1"},
      {"CLng(\"&H10000\")", "Long:65536"},
      {"CInt(\"&O17\")", "Integer:15"},
      {"IsNumeric(\"&H1F\")", "Boolean:True"},
      {"IsNumeric(\"&HZ\")", "Boolean:False"},
      {"CSng(0.1)", "Single:0,1"},
      {"CStr(CSng(0.1))", "String:0,1"},
      {"TypeName(CSng(0.1))", "String:Single"},
      {"VarType(CSng(1))", "Integer:4"},
      {"CSng(1) / 4", "Double:0,25"},
      {"vbObjectError", "Long:-2147221504"},
      {"vbObjectError + 513", "Long:-2147220991"},
      {"CStr(CDate(0))", "String:00:00:00"},
      {"CDate(0)", "Date:00:00:00"},
      {"For Each x In Array(1, 2)\nNext\nT = IsEmpty(x)", "Boolean:True"},
      {"For Each x In Array(1, 2)\nExit For\nNext\nT = x", "Integer:1"},
      {"On Error Resume Next\nErr.Raise 1000, \"src\", \"d\"\nT = Err.Source & \"|\" & Err.Description & \"|\" & Err.Number",
       "String:src|d|1000"},
      {"On Error Resume Next\nx = 1 / 0\nT = Err.Source",
       "String:Erro de tempo de execução do Microsoft VBScript"},
  };
  CONFERE(casos);
}

struct CasoModulo {
  const char* codigo;     // module code
  const char* expressao;  // evaluated afterwards
  const char* esperado;
};

void ConfereModulo(const CasoModulo* casos, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    ContextoScript ctx(kRelogioScript);
    const ResultadoScript r = ctx.AdicionaCodigo(casos[i].codigo);
    EXPECT_TRUE(r.ok) << casos[i].codigo << " erro " << r.erro;
    EXPECT_EQ(DescreveResultado(ctx.Avalia(casos[i].expressao)), casos[i].esperado) << casos[i].codigo;
  }
}

// An array element passed to a ByRef parameter is passed by reference, and
// the array is locked while the call runs.
TEST(ScriptConformidade, ElementoDeMatrizPorReferencia) {
  const CasoModulo casos[] = {
      {"Sub Dobra(x)\nx = x * 2\nEnd Sub\nDim a(2)\na(1) = 5\nDobra a(1)", "a(1)", "Integer:10"},
      {"Sub Dobra(x)\nx = x * 2\nEnd Sub\nDim a(2)\na(1) = 5\nCall Dobra(a(1))", "a(1)", "Integer:10"},
      {"Sub Dobra(x)\nx = x * 2\nEnd Sub\nDim a(2)\na(1) = 5\nDobra (a(1))", "a(1)", "Integer:5"},
      {"Sub Dobra(ByVal x)\nx = x * 2\nEnd Sub\nDim a(2)\na(1) = 5\nDobra a(1)", "a(1)", "Integer:5"},
      {"Function F(x)\nx = 7\nF = 0\nEnd Function\nDim a(1)\nr = F(a(0))", "a(0)", "Integer:7"},
      {"Sub Poe(x)\nx = \"z\"\nEnd Sub\na = Array(Array(1, 2), 3)\nPoe a(0)(1)", "a(0)(1)", "String:z"},
      {"Sub S(x)\nExecuteGlobal \"ReDim a(5)\"\nEnd Sub\nReDim a(2)\nOn Error Resume Next\nS a(0)\n"
       "e = Err.Number",
       "e & \" \" & UBound(a)", "String:10 2"},
      {"Sub S(x)\nErase a\nEnd Sub\nReDim a(2)\nOn Error Resume Next\nS a(0)\ne = Err.Number", "e",
       "Long:10"},
      {"Sub S(x)\na = 1\nx = 3\nEnd Sub\nReDim a(2)\nOn Error Resume Next\nS a(0)\ne = Err.Number",
       "e & \" \" & a(0)", "String:10 "},
  };
  ConfereModulo(casos, sizeof casos / sizeof casos[0]);
}

TEST(ScriptConformidade, FormasEFuncoesAcrescentadas) {
  const Caso casos[] = {
      // Indexing what a call or an element gives.
      {"Split(\"a;b;c\", \";\")(1)", "String:b"},
      {"Array(1, Array(2, 3))(1)(0)", "Integer:2"},
      {"Array(1)(5)", "Erro:9"},
      {"a = Array(Array(1, 2), 3)\nT = a(0)(1)", "Integer:2"},
      {"a = Array(Array(1, 2), 3)\na(0)(1) = 9\nT = a(0)(1) & a(1)", "String:93"},
      {"a = Array(1, 2)\na(0)(1) = 9", "Erro:13"},
      // Erase.
      {"Dim a(2)\na(0) = 1\nErase a\nT = IsEmpty(a(0)) & UBound(a)", "String:True2"},
      {"ReDim a(2)\nErase a\nT = UBound(a)", "Erro:9"},
      {"ReDim a(2)\nErase a\nReDim a(1)\nT = UBound(a)", "Long:1"},
      {"x = 1\nErase x", "Erro:13"},
      // CByte and CCur.
      {"CByte(3.5)", "Byte:4"},
      {"TypeName(CByte(1))", "String:Byte"},
      {"VarType(CByte(1))", "Integer:17"},
      {"CByte(255.5)", "Erro:6"},
      {"CByte(-1)", "Erro:6"},
      {"CCur(1.23456)", "Currency:1,2346"},
      {"TypeName(CCur(1))", "String:Currency"},
      {"CCur(\"2,5\") * 2", "Double:5"},
      // The reversed comparison operators.
      {"1 >< 2", "Boolean:True"},
      {"2 => 2", "Boolean:True"},
      {"3 =< 2", "Boolean:False"},
      // Dates.
      {"DateAdd(\"m\", 1, DateSerial(2024, 1, 31))", "Date:29/02/2024"},
      {"DateAdd(\"yyyy\", -1, DateSerial(2024, 2, 29))", "Date:28/02/2023"},
      {"DateAdd(\"q\", 1, DateSerial(2024, 11, 30))", "Date:28/02/2025"},
      {"DateAdd(\"d\", 10, #3/25/2024#)", "Date:04/04/2024"},
      {"DateAdd(\"ww\", 2, DateSerial(2024, 3, 15))", "Date:29/03/2024"},
      {"DateAdd(\"h\", 36, DateSerial(2024, 3, 15))", "Date:16/03/2024 12:00:00"},
      {"DateAdd(\"n\", -1, DateSerial(2024, 1, 1))", "Date:31/12/2023 23:59:00"},
      {"DateAdd(\"s\", 90, #3/15/2024 10:00:00#)", "Date:15/03/2024 10:01:30"},
      {"DateAdd(\"x\", 1, Date)", "Erro:5"},
      {"DateDiff(\"d\", DateSerial(2024, 1, 1), DateSerial(2024, 3, 1))", "Long:60"},
      {"DateDiff(\"m\", DateSerial(2023, 12, 31), DateSerial(2024, 1, 1))", "Long:1"},
      {"DateDiff(\"yyyy\", #12/31/2023#, #1/1/2024#)", "Long:1"},
      {"DateDiff(\"q\", #3/31/2024#, #4/1/2024#)", "Long:1"},
      {"DateDiff(\"h\", #3/15/2024 23:59:00#, #3/16/2024 00:01:00#)", "Long:1"},
      {"DateDiff(\"n\", #3/15/2024 10:00:00#, #3/15/2024 09:30:00#)", "Long:-30"},
      {"DateDiff(\"w\", DateSerial(2024, 3, 1), DateSerial(2024, 3, 14))", "Long:1"},
      {"DateDiff(\"ww\", DateSerial(2024, 3, 16), DateSerial(2024, 3, 17))", "Long:1"},
      {"DateDiff(\"ww\", DateSerial(2024, 3, 16), DateSerial(2024, 3, 17), vbSaturday)", "Long:0"},
      {"DatePart(\"q\", DateSerial(2024, 8, 1))", "Integer:3"},
      {"DatePart(\"y\", DateSerial(2024, 3, 1))", "Integer:61"},
      {"DatePart(\"w\", DateSerial(2024, 3, 15))", "Integer:6"},
      {"DatePart(\"w\", DateSerial(2024, 3, 15), vbMonday)", "Integer:5"},
      {"DatePart(\"ww\", DateSerial(2024, 1, 7))", "Integer:2"},
      {"DatePart(\"ww\", DateSerial(2021, 1, 1), vbMonday, vbFirstFourDays)", "Integer:53"},
      {"DatePart(\"n\", #3/15/2024 14:25:10#)", "Integer:25"},
      {"MonthName(3)", "String:março"},
      {"MonthName(12, True)", "String:dez"},
      {"MonthName(13)", "Erro:5"},
      {"WeekdayName(1)", "String:domingo"},
      {"WeekdayName(7, True)", "String:sáb"},
      {"WeekdayName(1, False, vbMonday)", "String:segunda-feira"},
      {"FormatDateTime(#3/15/2024 14:25:10#)", "String:15/03/2024 14:25:10"},
      {"FormatDateTime(#3/15/2024 14:25:10#, vbLongDate)", "String:sexta-feira, 15 de março de 2024"},
      {"FormatDateTime(#3/15/2024 14:25:10#, vbShortDate)", "String:15/03/2024"},
      {"FormatDateTime(#3/15/2024 14:25:10#, vbLongTime)", "String:14:25:10"},
      {"FormatDateTime(#3/15/2024 14:25:10#, vbShortTime)", "String:14:25"},
      // Number formats.
      {"FormatPercent(0.1234)", "String:12,34%"},
      {"FormatPercent(0.5, 0)", "String:50%"},
      {"FormatPercent(12.5, 1)", "String:1.250,0%"},
      {"FormatCurrency(1234.5)", "String:R$ 1.234,50"},
      {"FormatCurrency(-2)", "String:-R$ 2,00"},
      {"FormatCurrency(-2, 2, -1, -1)", "String:(R$ 2,00)"},
      {"FormatNumber(0.5, 2, 0)", "String:,50"},
      {"FormatNumber(-1234.5, 1)", "String:-1.234,5"},
      {"FormatNumber(1234.5, 1, -2, -2, 0)", "String:1234,5"},
      // Filter.
      {"Join(Filter(Array(\"abc\", \"xbz\", \"q\"), \"b\"), \",\")", "String:abc,xbz"},
      {"Join(Filter(Array(\"abc\", \"xbz\", \"q\"), \"B\", False, 1), \",\")", "String:q"},
      {"UBound(Filter(Array(\"a\"), \"z\"))", "Long:-1"},
      {"Filter(\"a\", \"a\")", "Erro:13"},
  };
  CONFERE(casos);
}

TEST(ScriptConformidade, ProcedimentoNumaLinha) {
  const CasoModulo casos[] = {
      {"Dim x\nSub S : x = 1 : End Sub\nS", "x", "Integer:1"},
      {"Dim x\nSub S() : x = 2 : End Sub : S", "x", "Integer:2"},
      {"Dim x\nSub S(v) x = v End Sub\nS 3", "x", "Integer:3"},
      {"Dim x\nSub S(v) If v > 1 Then x = v End Sub\nS 4", "x", "Integer:4"},
      {"Function F(v) F = v * 2 End Function", "F(4)", "Integer:8"},
      {"Sub S() End Sub\nS\nx = 5", "x", "Integer:5"},
  };
  ConfereModulo(casos, sizeof casos / sizeof casos[0]);
}

TEST(ScriptConformidade, ErrosDeSintaxe) {
  const Caso casos[] = {
      {"1 +", "Erro:1002"},
      {"\"abc", "Erro:1033"},
      {"(1 + 2", "Erro:1006"},
      {"If 1 Then\nT = 1", "Erro:1002"},
      {"T = 1 2", "Erro:1025"},
      {"Exit For", "Erro:1002"},
      {"1 Is 2", "Erro:424"},
  };
  CONFERE(casos);
}

}  // namespace
}  // namespace qv::teste

#include "chart/legendas/executa_formula.h"

#include <gtest/gtest.h>

#include "platform/dialogos_roteiro.h"
#include "platform/script/contexto_script.h"

#include <string>
#include <utility>
#include <vector>
#include "support/relogio_teste.h"

namespace qv {
namespace {

struct CasoFormula {
  const char* formula;
  int tipo;
  double esperado;
};

// Each case on a fresh module, so no case leans on what another defined.
TEST(ExecutaFormula, TextosEValores) {
  const CasoFormula casos[] = {
      // Decimal comma and semicolon separators in the code; texts between
      // quotes keep what the user wrote.
      {"1,5 + 2", 0, 3.5},
      {"Round(2,567; 2)", 0, 2.57},
      {"InStr(\"a,b\"; \",\")", 0, 2},
      {"InStr(\"a,b\"; \".\")", 0, 0},
      {"CDbl(\"1,5\") * 2", 0, 3},
      {"Len(\"1,5;2\") + CDbl(\"2,25\")", 0, 7.25},
      {"x = \"a\"\"\"\";1,5\"\r\nFunc = Len(x) + 1,5", 0, 8.5},
      {"Mid(\"abcdef\"; 2; 3) = \"bcd\"", 0, -1},
      {"3 > 2", 0, -1},
      // A body that assigns Func, and the same with its own frame.
      {"x = 2\r\nFunc = x * 3", 0, 6},
      {"Function Func()\r\nFunc = 7\r\nEnd Function", 0, 7},
      {"Function Dobro(v)\r\nDobro = v * 2\r\nEnd Function\r\nFunction Func()\r\nFunc = Dobro(4)\r\nEnd Function",
       0, 8},
      // The named kinds read their own assignment; nothing assigned is 0.
      {"x = 1\r\nGLOB3 = 12", 3, 12},
      {"GLOB3 = 1,5 * 2", 3, 3},
      {"Func = 5", 3, 0},
      {"Flecha = 2", 7, 2},
      {"GLOB6 = \"4\"", 6, 4},
      // Errors: absorbed by the error line, or left to the formula's own
      // handling (named in any case: no error line is added).
      {"x = 1/0\r\nFunc = 3", 0, 3},
      {"on error goto 0\r\nx = 1/0\r\nFunc = 3", 0, 0},
      {"On Error Resume Next\r\nx = 1/0\r\nFunc = 3", 0, 3},
      {"1/0", 0, 0},
      // Not numeric, not compiling, empty.
      {"\"abc\"", 0, 0},
      {"Null", 0, 0},
      {"2 +* 3", 0, 0},
      {" * 2", 0, 0},
      {"", 0, 0},
      {"GLOB2 = (", 2, 0},
      // Functions the language lacks stay unknown.
      {"Max(1; 2)", 0, 0},
      // The sandbox: no objects.
      {"CreateObject(\"WScript.Shell\")", 0, 0},
  };
  for (const CasoFormula& c : casos) {
    MotorFormulas motor{teste::RelogioDaMaquina()};
    EXPECT_DOUBLE_EQ(ExecutaFormula(motor, c.formula, c.tipo), c.esperado)
        << c.formula << " (tipo " << c.tipo << ")";
  }
}

// One custom-study text wrapped once per name: each kind gives the value its
// own name is assigned, whatever the other kinds left in the module.
TEST(ExecutaFormula, MesmoTextoPorNome) {
  const std::string texto = "GLOB1 = 4\r\nGLOB2 = 2,5\r\nFlecha = 1\r\nPastaIntegra = \"Dados\"\r\nFunc = 3";
  MotorFormulas motor{teste::RelogioDaMaquina()};
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, texto, 1), 4);
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, texto, 2), 2.5);
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, texto, 6), 0);
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, texto, 10), 0);
  EXPECT_EQ(motor.PastaIntegra, "Dados");
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, texto, 7), 1);
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, texto, 0), 3);
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, texto, 1), 4);
}

TEST(ExecutaFormula, PastaIntegraSoMudaQuandoHaTexto) {
  MotorFormulas motor{teste::RelogioDaMaquina()};
  motor.PastaIntegra = "antes";
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "PastaIntegra = 1,5", 10), 0);
  EXPECT_EQ(motor.PastaIntegra, "1,5");  // a number as the Brazilian text
  motor.PastaIntegra = "antes";
  for (const char* falha : {"PastaIntegra = Null", "PastaIntegra = (", "PastaIntegra = 1/0\r\nOn Error GoTo 0"}) {
    EXPECT_DOUBLE_EQ(ExecutaFormula(motor, falha, 10), 0) << falha;
    EXPECT_EQ(motor.PastaIntegra, "antes") << falha;
  }
}

TEST(ExecutaFormula, PulaScriptNaoTocaOModulo) {
  MotorFormulas motor{teste::RelogioDaMaquina()};
  motor.PulaScript = true;
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "Dim marca\r\nFunction Func()\r\nFunc = 9\r\nEnd Function", 0), 0);
  motor.PulaScript = false;
  EXPECT_FALSE(motor.Contexto().ExisteNome("marca"));
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "9", 0), 9);
}

// A text that does not compile answers 0, never the value of the Func an
// earlier formula left in the module.
TEST(ExecutaFormula, ErroDeSintaxeNaoDevolveValorAnterior) {
  MotorFormulas motor{teste::RelogioDaMaquina()};
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "5", 0), 5);
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "5 +", 0), 0);
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "GLOB1 = 5", 1), 5);
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "GLOB1 = 5 +", 1), 0);
}

// Func is run, then evaluated: its body runs twice per call; the module keeps
// its globals between calls.
TEST(ExecutaFormula, FuncRodaDuasVezes) {
  MotorFormulas motor{teste::RelogioDaMaquina()};
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor,
                                  "Dim contagem\r\nFunction Func()\r\ncontagem = contagem + 1\r\n"
                                  "Func = contagem\r\nEnd Function",
                                  0),
                   2);
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "contagem = contagem + 1\r\nFunc = contagem", 0), 4);
  // The named kinds evaluate their function once.
  EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "contagem = contagem + 1\r\nGLOB1 = contagem", 1), 5);
}

// Identical texts come from the cache of compiled code; each still redefines
// its functions and runs its module-level statements again.
TEST(ExecutaFormula, TextosRepetidosRedefinem) {
  MotorFormulas motor{teste::RelogioDaMaquina()};
  for (int volta = 0; volta < 4; ++volta) {
    EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "7", 0), 7) << volta;
    EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "8", 0), 8) << volta;
    EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "GLOB2 = 1", 2), 1) << volta;
    EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "GLOB2 = 2", 2), 2) << volta;
  }
  const std::string proprio = "n = n + 1\r\nFunction Func()\r\nFunc = n * 10\r\nEnd Function";
  for (int volta = 1; volta <= 4; ++volta) EXPECT_DOUBLE_EQ(ExecutaFormula(motor, proprio, 0), volta * 10);
}

// A runaway formula ends on the step budget or the call depth, even under
// the error line, with the failure value; the module stays usable.
TEST(ExecutaFormula, LacoSemFimTerminaComZero) {
  MotorFormulas motor{teste::RelogioDaMaquina()};
  const CasoFormula casos[] = {
      {"Do\r\nLoop\r\nFunc = 1", 0, 0},
      {"While True\r\nWend\r\nGLOB1 = 5", 1, 0},
      {"For i = 1 To 2\r\ni = 1\r\nNext\r\nFlecha = 1", 7, 0},
      {"Function Func()\r\nFunc = Func() + 1\r\nEnd Function", 0, 0},
      {"Function Func()\r\nOn Error Resume Next\r\nFunc = Func() + 1\r\nEnd Function", 0, 0},
      {"Do\r\nLoop\r\nFunction Func()\r\nFunc = 1\r\nEnd Function", 0, 0},
  };
  for (const CasoFormula& c : casos) {
    EXPECT_DOUBLE_EQ(ExecutaFormula(motor, c.formula, c.tipo), 0) << c.formula;
    EXPECT_DOUBLE_EQ(ExecutaFormula(motor, "1 + 1", 0), 2) << c.formula;
  }
}

TEST(ExecutaFormula, ValorFormulaComposta) {
  MotorFormulas motor{teste::RelogioDaMaquina()};
  using Componentes = std::vector<std::pair<std::string, std::string>>;
  struct Caso {
    const char* formula;
    Componentes componentes;
    const char* esperado;
  };
  const Caso casos[] = {
      {"PETR4 - VALE3", {{"PETR4", "3050"}, {"VALE3", "6125"}}, "-3075"},
      {"(PETR4 + PETR4) / 4", {{"PETR4", "3050"}}, "1525"},
      // Halves go to the even neighbour.
      {"PETR4 / 4", {{"PETR4", "10"}}, "2"},
      {"PETR4 / 4", {{"PETR4", "14"}}, "4"},
      {"PETR4 / 2", {{"PETR4", "-1"}}, "0"},
      // Money in hundredths beyond 32 bits.
      {"A + B", {{"A", "4000000000"}, {"B", "5000000000"}}, "9000000000"},
      // A component without a record keeps its name, which reads as Empty.
      {"PETR4 * VALE3", {{"PETR4", "3050"}}, "0"},
      {"PETR4", {}, "0"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ValorFormulaComposta(motor, c.formula, c.componentes), c.esperado) << c.formula;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A formula's MsgBox shows its box through the dialogs the module was given,
// with the button set, icon and default its buttons argument names, and the
// formula reads the button pressed in the language's numbering; without
// dialogs it shows nothing and reads OK.
TEST(ExecutaFormula, MsgBoxMostraACaixaDosDialogos) {
  struct Caso {
    const char* formula;
    RespostaMsg resposta;
    BotoesMsg botoes;
    IconeMsg icone;
    int padrao;
    const char* titulo;
    double valor;
  } casos[] = {
      {"GLOB1 = MsgBox(\"Alta\")", RespostaMsg::Ok, BotoesMsg::Ok, IconeMsg::Nenhum, 1, "Quorvex", 1},
      {"GLOB1 = MsgBox(\"Vende?\"; 4 + 32 + 256; \"Sinal\")", RespostaMsg::Nao, BotoesMsg::SimNao, IconeMsg::Pergunta, 2,
       "Sinal", 7},
      {"GLOB1 = MsgBox(\"x\"; 3 + 48; \"T\")", RespostaMsg::Cancelar, BotoesMsg::SimNaoCancelar, IconeMsg::Exclamacao, 1,
       "T", 2},
      {"GLOB1 = MsgBox(\"x\"; 1 + 16; \"T\")", RespostaMsg::Ok, BotoesMsg::OkCancelar, IconeMsg::Critico, 1, "T", 1},
      {"GLOB1 = MsgBox(\"x\"; 5 + 64; \"T\")", RespostaMsg::Repetir, BotoesMsg::RepetirCancelar, IconeMsg::Informacao, 1,
       "T", 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formula);
    DialogosRoteiro d;
    d.RespondeMensagem(c.resposta);
    MotorFormulas motor{teste::RelogioDaMaquina()};
    motor.UsaDialogos(d);
    // A named kind runs its body once (Func runs it twice, as it always has).
    EXPECT_EQ(ExecutaFormula(motor, c.formula, 1), c.valor);
    ASSERT_EQ(d.Mostrados().size(), 1u);
    EXPECT_FALSE(d.HouveInesperado());
    EXPECT_EQ(d.Mostrados()[0].botoes, c.botoes);
    EXPECT_EQ(d.Mostrados()[0].icone, c.icone);
    EXPECT_EQ(d.Mostrados()[0].botaoPadrao, c.padrao);
    EXPECT_EQ(d.Mostrados()[0].titulo, c.titulo);
  }
  // Dialogs given after the module was made still reach it.
  DialogosRoteiro d;
  d.RespondeMensagem(RespostaMsg::Ok);
  MotorFormulas motor{teste::RelogioDaMaquina()};
  EXPECT_EQ(ExecutaFormula(motor, "GLOB1 = MsgBox(\"a\")", 1), 1);
  EXPECT_TRUE(d.Mostrados().empty());
  motor.UsaDialogos(d);
  EXPECT_EQ(ExecutaFormula(motor, "GLOB1 = MsgBox(\"b\")", 1), 1);
  ASSERT_EQ(d.Mostrados().size(), 1u);
  EXPECT_EQ(d.Mostrados()[0].texto, "b");
}

}  // namespace
}  // namespace qv

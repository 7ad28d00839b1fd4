#include "customstudy/runner/progresso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas_gravador.h"

namespace qv {
namespace {

struct Exibicao {
  CanvasGravador c;
  int conta = 0;
  std::string marca;
  FimProgresso fim{};

  explicit Exibicao(EntradaProgresso e, int contaAntes = 0) : conta(contaAntes) {
    Fonte f;
    f.nome = "Arial";
    f.tamanho = 9;
    c.DefineFonte(f);
    c.ApagaChamadas();
    fim = ExibeProgresso(c, e, conta, marca);
  }
  std::string Texto() const { return c.Texto(); }
};

TEST(Progresso, BarraClaraComPercentagem) {
  Exibicao x({0, "30_120", 0, false});
  EXPECT_EQ(x.fim, FimProgresso::Aguarda);
  EXPECT_EQ(x.Texto(),
            "Limpa()\n"
            "DefineEscala(-1,110,111,-120)\n"
            "DefineEstiloPreench(CruzDiagonal)\n"
            "DefineCorCaneta(&HC0FFC0)\n"
            "DefineCorPreenchimento(&HC0FFC0)\n"
            "DefineEstiloTraco(TracoPontoPonto)\n"
            "Caixa(-1,110,27.5,-10,&HC0FFC0,B)\n"
            "DefineEstiloTraco(Solido)\n"
            "DefinePontoAtualX(-0.5)\n"
            "DefinePontoAtualY(107)\n"
            "DefineTamanhoFonte(25)\n"
            "DefineNomeFonte(\"Times New Roman\")\n"
            "DefineNegrito(1)\n"
            "DefineCorCaneta(&H000000)\n"
            "Imprime(\"Recarregue o Estudo... 25 %\")\n"
            "DefineTamanhoFonte(9)\n"
            "DefineNomeFonte(\"Arial\")\n");
  EXPECT_EQ(x.marca, "Recarregue o Estudo...");
  EXPECT_EQ(x.conta, 0);  // a progress bar is no reload display
  // Bold, the text colour and the fill stay as the display left them.
  EXPECT_TRUE(x.c.FonteAtual().negrito);
  EXPECT_EQ(x.c.FonteAtual().nome, "Arial");
  EXPECT_EQ(x.c.EstiloPreench(), EstiloPreenchimento::CruzDiagonal);
}

TEST(Progresso, EsquemaEscuroESemTexto) {
  Exibicao x({1, "1_3", 0xFFFFFF, true});
  const std::string t = x.Texto();
  EXPECT_NE(t.find("DefineEstiloPreench(DiagonalAscendente)\n"), std::string::npos);
  EXPECT_NE(t.find("Caixa(-1,110,36.6667,-10,&H006600,B)\n"), std::string::npos);
  EXPECT_NE(t.find("DefineCorCaneta(&HFFFFFF)\n"), std::string::npos);
  EXPECT_EQ(t.find("Imprime("), std::string::npos);  // fm(pane).Tag "1": no text
  EXPECT_EQ(x.marca, "Recarregue o Estudo...");
}

TEST(Progresso, SemBarraContaAsRecargas) {
  // Missing, full, unreadable and negative records: no bar, the plain text,
  // one more reload display.
  for (const char* registro : {"", "120_120", "abc", "5", "7_x", "-3_0"}) {
    SCOPED_TRACE(registro);
    Exibicao x({2, registro, 0, false}, 7);
    const std::string t = x.Texto();
    EXPECT_EQ(t.find("Caixa("), std::string::npos);
    const bool medido = std::string(registro) == "-3_0";
    if (medido) {
      // done below a total of 0: neither a bar nor a percentage
      EXPECT_EQ(t.find("Imprime("), std::string::npos);
      EXPECT_EQ(x.conta, 7);
    } else {
      EXPECT_NE(t.find("Imprime(\"Recarregue o Estudo...\")\n"), std::string::npos);
      EXPECT_EQ(x.conta, 8);
    }
    EXPECT_EQ(x.fim, FimProgresso::Aguarda);
    EXPECT_EQ(x.marca, "Recarregue o Estudo...");
  }
}

TEST(Progresso, ZerosJaMostradosLimpamAMarca) {
  // The study's zeros were shown once with the mark: the text is shown
  // again, but the mark a poll left is cleared so the polling ends.
  EntradaProgresso e{1, "", 0, false};
  e.marca = false;
  CanvasGravador c;
  int conta = 0;
  std::string marca = "Recarregue o Estudo...";
  EXPECT_EQ(ExibeProgresso(c, e, conta, marca), FimProgresso::Aguarda);
  EXPECT_EQ(marca, "");
  EXPECT_NE(c.Texto().find("Imprime(\"Recarregue o Estudo...\")"), std::string::npos);
}

TEST(Progresso, CentesimaVigesimaPrimeiraReinicia) {
  Exibicao ate120({0, "", 0, false}, 119);
  EXPECT_EQ(ate120.fim, FimProgresso::Aguarda);
  EXPECT_EQ(ate120.conta, 120);

  Exibicao x({0, "", 0, false}, 120);
  EXPECT_EQ(x.fim, FimProgresso::Reinicia);
  EXPECT_EQ(x.conta, 121);
  EXPECT_EQ(x.marca, "");  // the restart runs the study again; no mark yet
  EXPECT_EQ(x.c.FonteAtual().tamanho, 9);
  EXPECT_EQ(x.c.FonteAtual().nome, "Arial");
}

TEST(Progresso, PainelDePrecoNaoDesenha) {
  Exibicao x({3, "30_120", 0, false}, 4);
  EXPECT_EQ(x.fim, FimProgresso::NadaDesenhado);
  EXPECT_EQ(x.Texto(), "");
  EXPECT_EQ(x.marca, "");
  EXPECT_EQ(x.conta, 4);
}

}  // namespace
}  // namespace qv

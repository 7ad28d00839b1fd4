// The index panel's lists, entries, rotation and place.
#include "market/painel_indices.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PainelIndices, ListaPessoalEEntradas) {
  // The text is cut at each line break, so a final break leaves an empty last item that callers
  // must expect.
  EXPECT_EQ(ItensListaPessoal("PETR4\r\nVALE3\r\n"), (std::vector<std::string>{"PETR4", "VALE3", ""}));
  EXPECT_EQ(ItensListaPessoal("PETR4"), (std::vector<std::string>{"PETR4"}));
  using F = EntradaPainel::Forma;
  struct Caso {
    const char* texto;
    F forma;
    const char* simbolo;
    const char* intervalo;
  };
  // The part after the dot picks the form: "d" is daily, a number is an intraday interval, no dot
  // is the plain form. Spaces around the symbol are dropped and the dotted symbols come out in
  // capitals.
  const Caso casos[] = {
      {"-----", F::Nada, "", ""},
      {"PETR4", F::Simples, "PETR4", ""},
      {"", F::Simples, "", ""},
      {"vale3.d", F::Diario, "VALE3", ""},
      {" petr4 .15", F::Intraday, "PETR4", "15"},
      {"PETR4.5", F::Intraday, "PETR4", "5"},
  };
  for (const Caso& c : casos) {
    const EntradaPainel e = EntradaDoPainel(c.texto);
    EXPECT_EQ(e.forma, c.forma) << c.texto;
    EXPECT_EQ(e.simbolo, c.simbolo) << c.texto;
    EXPECT_EQ(e.intervalo, c.intervalo) << c.texto;
  }
}

TEST(PainelIndices, RodizioEPosicao) {
  // The seconds in the caption become milliseconds.
  EXPECT_EQ(IntervaloRodizio("30 seg"), 30000);
  EXPECT_EQ(IntervaloRodizio("60 seg"), 60000);
  // -1 stands for no entry shown yet, so the first step gives 0; with an empty list it stays -1,
  // as there is no valid index.
  EXPECT_EQ(ProximaEntrada(-1, 3), 0);
  EXPECT_EQ(ProximaEntrada(1, 3), 2);
  EXPECT_EQ(ProximaEntrada(2, 3), 0);  // wraps
  EXPECT_EQ(ProximaEntrada(-1, 0), -1);
  EXPECT_EQ(PosicaoSalva("1500", 4000), 1500);
  EXPECT_FALSE(PosicaoSalva("5000", 4000));  // beyond the screen: the fallback
  EXPECT_FALSE(PosicaoSalva("", 4000));
  // Text that is no number and a negative number are refused like a missing value.
  EXPECT_FALSE(PosicaoSalva("abc", 4000));
  EXPECT_FALSE(PosicaoSalva("-10", 4000));
}

}  // namespace
}  // namespace qv

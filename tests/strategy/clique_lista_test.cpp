// The symbol a double-click on the list names.
#include "strategy/corridas/clique_lista.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CliqueLista, SimboloDaLinha) {
  const std::string t = "PETR4\r\nVALE3\r\nitub4 - 3 oper\r\nbbdc4.15\r\n";
  const size_t terceira = t.find("itub4"), quarta = t.find("bbdc4");
  struct Caso {
    size_t caret;
    const char* simbolo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {0, "PETR4", ""},
      {terceira, "ITUB4", ""},             // the start of the third line
      {terceira + 3, "ITUB4", ""},         // inside the word
      {t.find("3 oper"), "", "Clique sobre o ativo para ver o seu gráfico."},  // after "- "
      {t.find("- 3"), "", "Clique sobre o ativo para ver o seu gráfico."},     // after the blank
      {quarta + 2, "BBDC4.15", ""},
      {t.size(), "", ""},                  // after the last line break: an empty line
  };
  for (const Caso& c : casos) {
    const CliqueLista r = SimboloDoClique(t, c.caret);
    EXPECT_EQ(r.simbolo, c.simbolo) << c.caret;
    EXPECT_EQ(r.mensagem, c.mensagem) << c.caret;
  }
  // A click past the end of the text reads as one at its end.
  EXPECT_EQ(SimboloDoClique("PETR4", 99).simbolo, "PETR4");
}

}  // namespace
}  // namespace qv

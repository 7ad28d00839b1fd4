// The command-line splitter's examples and edge cases, and the argument
// array of a process.
#include "app/divide_linha.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using V = std::vector<std::string>;

TEST(DivideLinha, SplitFx) {
  struct Caso {
    std::string texto, delimitador;
    V campos;
  };
  for (const Caso& c : {
           Caso{"a  b", " ", {"a", "b"}},
           Caso{" a b ", " ", {"a", "b"}},
           Caso{"'a b' c", " ", {"a b", "c"}},
           Caso{"\"a b\" c", " ", {"a b", "c"}},
           Caso{"ab'c d'e f", " ", {"abc de", "f"}},
           Caso{"' a ' b", " ", {" a ", "b"}},  // trimmed before the quotes go
           Caso{"'x\" y' z", " ", {"x y", "z"}},
           Caso{"x' y z", " ", {"x y", "z"}},  // a lone quote passes over the next character
           Caso{",,a,,b,", ",", {"a", "b"}},
           Caso{"a b", "ab", {""}},
           Caso{"", " ", {""}},
           Caso{" ", " ", {""}},
       }) {
    std::string texto = c.texto;
    EXPECT_EQ(SplitFx(texto, c.delimitador), c.campos) << c.texto;
    EXPECT_EQ(texto, c.texto.empty() ? "" : c.texto + c.delimitador) << c.texto;
  }
}

TEST(DivideLinha, ArgumentosDoProcesso) {
  EXPECT_EQ(ArgumentosDaLinha("borvel_3", "3,abc"), (V{"borvel_3.exe", "3,abc"}));
  EXPECT_EQ(ArgumentosDaLinha("borvel", ""), (V{"borvel.exe"}));
  EXPECT_EQ(ArgumentosDaLinha("borvel", " "), (V{"borvel.exe"}));
  // The argv of the system joined back gives the same arguments.
  const V argv = {"/opt/q/borvel_2", "2,chave", "a b"};
  EXPECT_EQ(ArgumentosDaLinha("borvel_2", LinhaDosArgumentos(argv)), (V{"borvel_2.exe", "2,chave", "a b"}));
}

}  // namespace
}  // namespace qv

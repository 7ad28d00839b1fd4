// Qt Print Support comes with the first print, never with the program: a
// program built on the menus names no such library among those it needs at
// exec, and the print functions load it.
#include "menus/impressao.h"
#include "support/bibliotecas_pedidas.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

constexpr const char* kSuporteImpressao = "libQt6PrintSupport.so.6";

TEST(Impressao, SuporteAImpressaoSoVemComAPrimeiraImpressao) {
  const std::vector<std::string> pedidas = teste::BibliotecasPedidas("/proc/self/exe");
  // The reading itself is sound: the program needs Qt's widgets.
  ASSERT_NE(std::find(pedidas.begin(), pedidas.end(), "libQt6Widgets.so.6"), pedidas.end());
  EXPECT_EQ(std::find(pedidas.begin(), pedidas.end(), kSuporteImpressao), pedidas.end());

  std::string falha = "antes";
  const FuncoesImpressao* impressao = Impressao(falha);
  ASSERT_NE(impressao, nullptr) << falha;
  EXPECT_EQ(falha, "");
  EXPECT_NE(dlopen(kSuporteImpressao, RTLD_NOW | RTLD_NOLOAD), nullptr);
  // Loaded once: a second call gives the same functions.
  EXPECT_EQ(Impressao(falha), impressao);
}

}  // namespace
}  // namespace qv

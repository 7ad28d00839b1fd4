// Menu items that run a toolbar button's command show that button's
// picture; the others keep their own.
#include "menus/figuras_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {
namespace {

int Posicao(const std::string& chave) {
  const auto& chaves = ChavesFiguras();
  const auto f = std::find(chaves.begin(), chaves.end(), chave);
  return f == chaves.end() ? 0 : static_cast<int>(f - chaves.begin()) + 1;
}

TEST(FigurasBarraMenu, ItemsOfTheBarsCommandsShareItsPicture) {
  const struct {
    const char* chave;
    int figura;
  } casos[] = {
      {"0__&Abrir Layout", 1},
      {"0__&Imprimir", 3},                          // "Imprimir Gráfico" on the bar
      {"0__Últimas &Cotações de Fechamento", 33},   // "Últimas Cotações"
      {"2__Acompanhar &Carteira", 15},              // "Minha Carteira"
      {"3__Te&xto", 8},
      {"3A_Traçar &Fibonacci", 9},
      {"4__&Canais", 23},
      {"4__&GAP", 24},
      {"4B_&Didi Index (Agulhadas)", 49},
      {"4B_Didi &Index (Agulhadas) Exponencial", 0},  // no button of its own
      {"4E_MMS &4 (Laranja)", 59},
      {"8__Comandos &Gerais", 26},
      {"0__&Sair", 60},
      {"4__&Linhas de Tendência", 0},  // the study, not the drawing tool
      {"___Ajuda - ", 0},
      {"4C_&Editar Estudos", 0},
      {"ok", 0},
  };
  for (const auto& c : casos) {
    const int p = Posicao(c.chave);
    ASSERT_GT(p, 0) << c.chave;
    EXPECT_EQ(FiguraDaBarra(p), c.figura) << c.chave;
  }
  // The category picture stands for the signal categories too: it keeps
  // its own drawing.
  EXPECT_EQ(FiguraDaBarra(kFiguraCategoria), 0);
  for (int p : {0, -1, static_cast<int>(ChavesFiguras().size()) + 1}) EXPECT_EQ(FiguraDaBarra(p), 0) << p;
}

}  // namespace
}  // namespace qv

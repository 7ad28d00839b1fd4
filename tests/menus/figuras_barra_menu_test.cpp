// Menu items that run a toolbar button's command show that button's
// picture; the others keep their own.
#include "menus/figuras_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// A small menu tree: each item ends with the last picture placed on it.
TEST(FigurasBarraMenu, CadaItemRecebeAFiguraDaSuaLegenda) {
  const std::map<std::string, std::vector<std::string>> menus = {
      {"mnuArquivo", {"&Abrir Layout", "&Salvar Layout", "Sem figura"}},
      {"mnuSS", {"Categoria: Tendência", "Sinal pronto"}},
      {"mnuAjuda", {"Comandos &Gerais", "Vídeo de entrada"}},
      {"mnuAjudaEst", {"Ajuda - Médias", "Outra"}},
      {"mnuEstPers", {"Categoria: Minhas", "Meu estudo"}},
  };
  auto indices = [&](std::string_view nome) {
    std::vector<int> r;
    const auto m = menus.find(std::string(nome));
    if (m != menus.end())
      for (size_t i = 0; i < m->second.size(); ++i) r.push_back(static_cast<int>(i));
    return r;
  };
  auto legenda = [&](std::string_view nome, int indice) { return menus.at(std::string(nome)).at(size_t(indice)); };
  std::map<std::pair<std::string, int>, int> finais;
  for (const FiguraDoItem& f : FigurasDosItens(indices, legenda)) finais[{f.item.nome, f.item.indice}] = f.figura;
  const std::map<std::pair<std::string, int>, int> esperadas = {
      {{"mnuArquivo", 0}, Posicao("0__&Abrir Layout")},
      {{"mnuArquivo", 1}, Posicao("0__&Salvar Layout")},
      {{"mnuSS", 0}, kFiguraCategoria},
      {{"mnuSS", 1}, Posicao("ok")},
      // Every help item gets the help picture; a caption of its own or a
      // video comes later and wins.
      {{"mnuAjuda", 0}, Posicao("8__Comandos &Gerais")},
      {{"mnuAjuda", 1}, Posicao("___Vídeo")},
      {{"mnuAjudaEst", 0}, Posicao("___Ajuda - ")},
      {{"mnuEstPers", 0}, kFiguraCategoria},
  };
  EXPECT_EQ(finais, esperadas);
}

}  // namespace
}  // namespace qv

// The order details' texts: the router's status codes in words, and the
// lines of one order as the details frame shows them.
#include "robos/detalhes_ordem_vx.h"

#include <gtest/gtest.h>

namespace qv::teste_detalhes_vx {
namespace {

TEST(DetalhesOrdemVX, CadaCodigoDoRoteadorTemSuaPalavra) {
  const struct {
    const char *codigo, *venda, *compra;
  } casos[] = {
      {"0", "Aberto/P", "Aberto / P"},     {"1", "Aberto", "Aberto"},
      {"3", "Parcial/E", "Parcial / E"},   {"4", "Executada", "Executada"},
      {"5", "Cancelada", "Cancelada"},     {"6", "Parcial/C", "Parcial / C"},
      {"7", "Aberto/Sj", "Aberto / Sj"},   {"8", "Parcial/Sj", "Parcial / Sj"},
      {"9", "Rejeitada", "Rejeitada"},
      // The digit 2 has no word; anything that is no digit stays as it is.
      {"2", "2", "2"},                     {"", "", ""},
      {"x", "x", "x"},
      // Each digit of a longer code is replaced.
      {"41", "ExecutadaAberto", "ExecutadaAberto"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(PalavrasStatusVX(c.codigo, true), c.venda) << c.codigo;
    EXPECT_EQ(PalavrasStatusVX(c.codigo, false), c.compra) << c.codigo;
  }
}

TEST(DetalhesOrdemVX, AsLinhasDeUmaOrdem) {
  const struct {
    const char* caso;
    DetalheOrdemVX ordem;
    bool venda;
    const char *texto, *executado;
  } casos[] = {
      {"nunca guardada", {"", "", "", "", "", ""}, true, "Venda", "0"},
      {"compra nunca guardada", {"", "4", "125400", "", "2", "2"}, false, "Compra", "2"},
      {"executada", {"4711", "4", "125400", "10:15:02", "5", "5"}, true,
       "Venda\r\nNº: 4711\r\nTipo: Executada\r\nQt: 5 / 5\r\nPreço: 125.400,00\r\n\r\nHora: 10:15:02", "5"},
      {"compra parcial", {"4712", "3", "125380,5", "11:00:00", "5", "abc"}, false,
       "Compra\r\nNº: 4712\r\nTipo: Parcial / E\r\nQt: 0 / 5\r\nPreço: 125.380,50\r\n\r\nHora: 11:00:00", "0"},
      {"robô desativado", {"Robô Desativado", "9", "", "", "5", ""}, true,
       "Venda\r\nNº: -\r\nTipo: Rejeitada\r\nQt: 0 / 5\r\nHora: ", "0"},
  };
  for (auto c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(TextoDetalheOrdemVX(c.ordem, c.venda), c.texto);
    // A quantity that is no number is kept as "0".
    EXPECT_EQ(c.ordem.exec, c.executado);
  }
}

}  // namespace
}  // namespace qv::teste_detalhes_vx

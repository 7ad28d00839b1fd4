/*
 * Exercises the object editor's functions on lists held in memory, with no window and no store.
 * Listas() builds the same six objects for the tests; the functions then read or rewrite one
 * record, and the expected text shows that its other fields stay as they were. An object is named
 * by its list text, such as Linha 0004, which LinhaDoTexto turns back into a list and an index.
 */
#include "drawing/editor_objetos.h"

#include "chart/carga/serie_barras.h"
#include "drawing/lista_objetos.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {
namespace {

// The number after `*` is the thickness and the one after `#` the colour; the prices are 10 and
// 11. Edits are checked against this exact layout.
const std::string kReta1 = "00DIÁ.1@02/01/24-10|2@03/01/24_11*1#0";
const std::string kReta2 = "00DIÁ.1@02/01/24-12|2@03/01/24_13*3#255";
const std::string kReta3 = "00DIÁ.1@02/01/24-14|2@03/01/24_15*1#0";
const std::string kHori = "00DIÁ.H0-40|H100_40*1#8421504";
const std::string kFibo = "00DIÁ.1@02/01/24-20|5@08/01/24_30,5C";
// Price 25,5, a "5" in its date and its text.
const std::string kTexto = "00DIÁ.5,5@05/01/24|25,5|128|True|False|False|5";

ListasObjetos Listas() {
  ListasObjetos l;
  EsvaziaListas(l);
  for (const std::string& r : {kReta1, kReta2, kReta3}) AcrescentaObjeto(l, ListaObjeto::Retas, r);
  AcrescentaObjeto(l, ListaObjeto::Fibo, kFibo);
  AcrescentaObjeto(l, ListaObjeto::Texto, kTexto);
  AcrescentaObjeto(l, ListaObjeto::Retas, kHori);
  return l;
}

TEST(EditorObjetos, ListaOrdenadaComoACaixa) {
  std::vector<std::string> textos;
  for (const LinhaEditor& e : ModLoad(Listas())) textos.push_back(e.texto);
  EXPECT_EQ(textos, (std::vector<std::string>{"Fibo  0001", "Linha 0001", "Linha 0002", "Linha 0003", "Linha 0004",
                                              "Texto 0001"}));
  const std::optional<LinhaEditor> o = LinhaDoTexto("Linha 0004");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->lista, ListaObjeto::Retas);
  EXPECT_EQ(o->indice, 4);
  EXPECT_FALSE(LinhaDoTexto("Outra 0001"));
  ListasObjetos vazia;
  EsvaziaListas(vazia);
  EXPECT_TRUE(ModLoad(vazia).empty());
}

TEST(EditorObjetos, CamposDosPontos) {
  const ListasObjetos l = Listas();
  CamposEditor f = ModPreenche(l, *LinhaDoTexto("Fibo  0001"));
  EXPECT_EQ(f.data1, "02/01/24");
  EXPECT_EQ(f.preco2, "30,5");  // without the mirror letter
  CamposEditor h = ModPreenche(l, *LinhaDoTexto("Linha 0004"));
  EXPECT_EQ(h.data1, "-");
  EXPECT_EQ(h.preco1, "40");
  EXPECT_EQ(h.preco2, "-");
  CamposEditor t = ModPreenche(l, *LinhaDoTexto("Texto 0001"));
  EXPECT_EQ(t.preco1, "25,5");
  EXPECT_EQ(t.data2, "-");
}

TEST(EditorObjetos, ApagarNoMeioNaoTrocaObjetos) {
  ListasObjetos l = Listas();
  ASSERT_TRUE(ModApaga(l, *LinhaDoTexto("Linha 0002")));
  EXPECT_EQ(l.retas[1], kReta1);
  EXPECT_EQ(l.retas[2], kReta3);
  // The horizontal line slides from index 4 to 3, yet its creation entry stays Linh0004.
  EXPECT_EQ(l.retas[3], kHori);
  // The other entries keep their numbers; undo still removes the horizontal
  // line, the list's last element, not the line that took its index.
  EXPECT_EQ(l.ult.back(), "Linh0004");
  EXPECT_EQ(std::count(l.ult.begin(), l.ult.end(), "Linh0002"), 0);
  ASSERT_TRUE(ApagaUltimo(l));
  EXPECT_EQ(l.retas.back(), kReta3);
}

TEST(EditorObjetos, EspessuraCorETexto) {
  ListasObjetos l = Listas();
  EXPECT_FALSE(ModEspessura(l, 2, +1));  // already 3
  EXPECT_FALSE(ModEspessura(l, 1, -1));  // already 1
  ASSERT_TRUE(ModEspessura(l, 1, +1));
  EXPECT_EQ(l.retas[1], "00DIÁ.1@02/01/24-10|2@03/01/24_11*2#0");
  ASSERT_TRUE(ModCor(l, *LinhaDoTexto("Texto 0001"), 255));
  EXPECT_EQ(l.texto[1], "00DIÁ.5,5@05/01/24|25,5|255|True|False|False|5");
  EXPECT_FALSE(ModCor(l, *LinhaDoTexto("Fibo  0001"), 255));
  ASSERT_TRUE(AlterTxto(l, 1, "7"));
  // Only the last field changes; a plain replace of "5" would also hit the position, the date and
  // the price.
  EXPECT_EQ(l.texto[1], "00DIÁ.5,5@05/01/24|25,5|255|True|False|False|7");
  EXPECT_FALSE(AlterTxto(l, 1, ""));  // cancelled
  ASSERT_TRUE(AlterTxto(l, 1, "a|b\r\nc"));
  EXPECT_EQ(TextoDoObjeto(l, 1), "a|b\r\nc");
}

TEST(EditorObjetos, NovosPrecosEPegaNaBarra) {
  ListasObjetos l = Listas();
  EXPECT_FALSE(ModAltera(l, *LinhaDoTexto("Linha 0001"), "abc", "-"));
  ASSERT_TRUE(ModAltera(l, *LinhaDoTexto("Linha 0004"), "41,5", "-"));
  // A horizontal line has one price, written to both its ends; the dash stands for the absent
  // second one.
  EXPECT_EQ(l.retas[4], "00DIÁ.H0-41,5|H100_41,5*1#8421504");
  ASSERT_TRUE(ModAltera(l, *LinhaDoTexto("Linha 0001"), "9", "10.5"));
  EXPECT_EQ(l.retas[1], "00DIÁ.1@02/01/24-9|2@03/01/24_10,5*1#0");

  SerieBarras s;
  Barra b;
  b.data = *LeDataBarra("02/01/24");
  b.abert = b.fech = 10;
  b.max = 12;
  b.min = 9;
  ASSERT_TRUE(s.Acrescenta(b));
  bool deuMinima = false;
  // The flag makes repeated picks alternate: low 9 first, then high 12, then the low again. A date
  // with no bar gives nothing.
  EXPECT_EQ(ModPega(s, "02/01/24", deuMinima), 9);
  EXPECT_EQ(ModPega(s, "02/01/24", deuMinima), 12);
  EXPECT_EQ(ModPega(s, "02/01/24", deuMinima), 9);
  EXPECT_FALSE(ModPega(s, "03/01/24", deuMinima));
}

}  // namespace
}  // namespace qv

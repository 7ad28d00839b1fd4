/*
 * Rebuilds the window's size and place from four stored texts, keeping the value passed in where a
 * text is not a number. The limits are tested after that choice, so they bind the kept value too:
 * on a screen 20000 wide, a left of 18500 exceeds 18000 and becomes 0.
 */
#include "portfolio/geometria_carteira.h"

#include "platform/numeros.h"

namespace qv {

GeometriaCarteira RestauraGeometria(GeometriaCarteira g, std::string_view altura, std::string_view largura,
                                    std::string_view esquerda, std::string_view topo, double alturaTela,
                                    double larguraTela) {
  if (const auto v = LeNumero(altura)) g.altura = *v;
  if (g.altura > alturaTela || g.altura <= 0) g.altura = alturaTela;
  if (const auto v = LeNumero(largura)) g.largura = *v;
  if (g.largura > larguraTela || g.largura <= 0) g.largura = larguraTela;
  if (const auto v = LeNumero(esquerda)) g.esquerda = *v;
  if (g.esquerda > 0.9 * larguraTela || g.esquerda < 0) g.esquerda = 0;
  if (const auto v = LeNumero(topo)) g.topo = *v;
  if (g.topo > 0.9 * alturaTela || g.topo < 0) g.topo = 0;
  return g;
}

}  // namespace qv

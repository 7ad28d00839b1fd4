#include "chart/visao/posiciona_controles.h"

#include "chart/escala/escala_preco.h"

namespace qv {

PosicaoBotaoAuto PosicionaControles(int itemVolume, double yMax, double alturaTxtDados, double alturaP,
                                    bool analiseLigada) {
  PosicaoBotaoAuto b;
  b.esquerda = 0;
  b.topo = itemVolume == kItemSemVolume ? 9.8 : -0.2;
  // The margin is compared exactly as the grid painter computes it: the
  // ratio rounded to three decimals (halves to even), times 100.
  const bool tresLinhas = alturaP > 0 && yMax == 100 * ArredondaCasas(3 * alturaTxtDados / alturaP, 3);
  b.altura = tresLinhas ? 8.9 : 4.9;
  b.corFundo = CorBotaoAuto(analiseLigada);
  b.visivel = true;
  return b;
}

}  // namespace qv

#pragma once
// The Super Agulhadas' state moves, worked for a block of bars a vector at
// a time.
//
// Its state (out, bought, sold) is chosen from the one before by tests that
// do not read it. So each bar's moves from all three states are worked
// beforehand, side by side for many bars, and packed in a word, four bits
// a state, each field holding the place of the state it moves to (0 out,
// 4 bought, 8 sold). The bar loop then only shifts and masks: the state is
// its place, and the next one is `movimentos >> lugar & 15`.
#include <cstdint>

#include "indicadores/somas_em_ordem.h"

namespace qv {

inline constexpr uint64_t kAgulhadasFora = 0, kAgulhadasComprado = 4, kAgulhadasVendido = 8;

// One block's inputs, each pointing at the block's first bar (the bar before
// it is entry -1 of the series); volMedio, porLonga and porLongaBaixa are the
// block's own arrays (the mean volume, deviation / long average and
// deviation / (0.65 long average), the long average taken as 1 where it is
// 0). A bar below `primeiraValida` has no needle bar yet.
struct BlocoAgulhadas {
  const double *abert, *max, *min, *fech, *vol, *curta, *media, *longa;
  const double *volMedio, *porLonga, *porLongaBaixa;
  int primeiraValida;
};

// The words of moves of bars 0 .. quantas - 1 of the block: a needle bar
// (the bar before) whose body the three averages pierce strictly, and a bar
// with volume above its mean, make a buy (short over middle over long, a
// higher close) or a sale (the reverse); the bought state leaves on a low
// below the last one by its margin, the sold on a high above it, where the
// long average is not 0. A buy comes first, then the bought state's exit,
// then a sale, then the sold state's exit. The same words on every width.
void MovimentosAgulhadas(const BlocoAgulhadas& b, int quantas, uint64_t* movimentos);
void MovimentosAgulhadasCom(VetoresSomas v, const BlocoAgulhadas& b, int quantas, uint64_t* movimentos);

}  // namespace qv

/*
 * Turns each bar of a block into one word holding the state that follows it from each possible
 * state: out, bought or sold. No bar needs the state the bar before it ended in, so several can be
 * worked at once. A wide body does the whole vectors and the one-bar body the rest, both expanded
 * from one macro, so the rules are written once. Bar 0 of a block reads the entry before it in the
 * price and average series, which the caller must make readable.
 */
#include "indicadores/movimentos_agulhadas.h"

#include <cstring>

namespace qv {

namespace {

// The body for W bars a vector (W = 1 the plain route), from bar `de` on;
// gives the bars done, a whole number of vectors. Comparisons give lanes of
// all ones or zeros, as the scalar ones give true and false (ordered: false
// with a NaN, but != true), and the products and differences round as the
// scalar ones: nothing here can be fused. A macro and not a template: the
// vector type must be lowered inside the function that carries the target.
#define QV_MOVIMENTOS_AGULHADAS(W)                                                                   \
  using Vetor = double __attribute__((vector_size(8 * (W))));                                        \
  using Mascara = int64_t __attribute__((vector_size(8 * (W))));                                     \
  constexpr int64_t kComprado = kAgulhadasComprado, kVendido = kAgulhadasVendido;                    \
  Mascara lugar;                                                                                     \
  for (int k = 0; k < (W); ++k) lugar[k] = k;                                                        \
  int j = de;                                                                                        \
  for (; j + (W) <= quantas; j += (W)) {                                                             \
    Vetor Oa, Ca, C, curtaA, mediaA, longaA, curta, media, Lg, vol, volMedio, La, L, Ha, H, pL, pLB; \
    std::memcpy(&Oa, b.abert + j - 1, sizeof Oa);                                                    \
    std::memcpy(&Ca, b.fech + j - 1, sizeof Ca);                                                     \
    std::memcpy(&C, b.fech + j, sizeof C);                                                           \
    std::memcpy(&curtaA, b.curta + j - 1, sizeof curtaA);                                            \
    std::memcpy(&mediaA, b.media + j - 1, sizeof mediaA);                                            \
    std::memcpy(&longaA, b.longa + j - 1, sizeof longaA);                                            \
    std::memcpy(&curta, b.curta + j, sizeof curta);                                                  \
    std::memcpy(&media, b.media + j, sizeof media);                                                  \
    std::memcpy(&Lg, b.longa + j, sizeof Lg);                                                        \
    std::memcpy(&vol, b.vol + j, sizeof vol);                                                        \
    std::memcpy(&volMedio, b.volMedio + j, sizeof volMedio);                                         \
    std::memcpy(&La, b.min + j - 1, sizeof La);                                                      \
    std::memcpy(&L, b.min + j, sizeof L);                                                            \
    std::memcpy(&Ha, b.max + j - 1, sizeof Ha);                                                      \
    std::memcpy(&H, b.max + j, sizeof H);                                                            \
    std::memcpy(&pL, b.porLonga + j, sizeof pL);                                                     \
    std::memcpy(&pLB, b.porLongaBaixa + j, sizeof pLB);                                              \
    const Mascara agulha = (lugar + j >= b.primeiraValida) & QV_FURADA(curtaA) & QV_FURADA(mediaA) & \
                           QV_FURADA(longaA) & (vol > volMedio);                                     \
    const Mascara temLonga = Lg != 0;                                                                \
    const Mascara compra = agulha & (curta > media) & (media > Lg) & (C > Ca);                       \
    const Mascara venda = agulha & (curta < media) & (media < Lg) & (C < Ca);                        \
    const Mascara saiCompra = temLonga & (L < La * (1 - pLB));                                       \
    const Mascara saiVenda = temLonga & (H > Ha * (1 + pL));                                         \
    const Mascara entrada = (compra & kComprado) | (~compra & venda & kVendido);                     \
    const Mascara doComprado =                                                                       \
        ((compra | (~saiCompra & ~venda)) & kComprado) | (~compra & ~saiCompra & venda & kVendido);  \
    const Mascara doVendido = (compra & kComprado) | (~compra & (venda | ~saiVenda) & kVendido);     \
    const Mascara palavra = entrada | doComprado << kComprado | doVendido << kVendido;               \
    for (int k = 0; k < (W); ++k) movimentos[j + k] = static_cast<uint64_t>(palavra[k]);             \
  }                                                                                                  \
  return j;
// An average m pierces the needle bar's body: strictly between its open and
// its close.
#define QV_FURADA(m) (((Oa < (m)) & ((m) < Ca)) | ((Oa > (m)) & ((m) > Ca)))

// A signal needs all three averages of the bar before inside that bar's body: with open 10 and
// close 12, an average at 12 does not count, and an open equal to the close rules the bar out. The
// field at bit 0 is the state reached from out; the state constants are both the values stored and
// the shifts of the other two fields, so changing one moves the layout. From bought, a buy
// outranks the exit and the exit outranks a sell; from sold, either signal outranks the exit.
int MovimentosUm(const BlocoAgulhadas& b, int de, int quantas, uint64_t* movimentos) { QV_MOVIMENTOS_AGULHADAS(1) }

#if defined(__x86_64__)
// The target attribute allows AVX2 instructions in this function alone, so it may be entered only
// on a processor that has them.
[[gnu::target("avx2")]] int MovimentosAvx2(const BlocoAgulhadas& b, int de, int quantas, uint64_t* movimentos) {
  // A long average of 0 blocks both exits in its lane. Otherwise, with a previous low of 100 and
  // porLongaBaixa 0.25, a low of 74 leaves the bought state and 75 does not.
  QV_MOVIMENTOS_AGULHADAS(4)
}

// AVX-512F has fused multiply-adds of its own, so a product feeding a sum, if added to the macro,
// could round differently here than in the plain route.
[[gnu::target("avx512f")]] int MovimentosAvx512(const BlocoAgulhadas& b, int de, int quantas, uint64_t* movimentos) {
  // Lanes below primeiraValida lose their signals but still test the exits.
  QV_MOVIMENTOS_AGULHADAS(8)
}
#endif

#undef QV_MOVIMENTOS_AGULHADAS
#undef QV_FURADA

}  // namespace

// The processor must support `v`; nothing here checks it.
void MovimentosAgulhadasCom(VetoresSomas v, const BlocoAgulhadas& b, int quantas, uint64_t* movimentos) {
  int j = 0;
#if defined(__x86_64__)
  if (v == VetoresSomas::Avx512)
    j = MovimentosAvx512(b, 0, quantas, movimentos);
  else if (v == VetoresSomas::Avx2)
    j = MovimentosAvx2(b, 0, quantas, movimentos);
#endif
  // With 21 bars, the eight-lane route leaves 5 for this call and the four-lane one leaves 1; with
  // neither, j is 0 and it does them all.
  MovimentosUm(b, j, quantas, movimentos);
}

void MovimentosAgulhadas(const BlocoAgulhadas& b, int quantas, uint64_t* movimentos) {
  MovimentosAgulhadasCom(VetoresDasSomas(), b, quantas, movimentos);
}

}  // namespace qv

/*
 * Turns arrays of bar values into one 64-bit code or table per bar, carrying no state from one bar
 * to the next. Three macros hold the vector bodies and are expanded at 2, 4 and 8 lanes. Each Com
 * function runs the wide version it was asked for, then the two-lane one on what is left, then a
 * scalar loop, every stage starting where the previous one stopped. The scalar and vector forms
 * must agree, so a change to a test has to be made in both.
 */
#include "indicadores/estados_em_bloco.h"

#include <cstring>

namespace qv {

namespace {

// W bars at a time: a comparison gives -1 in a lane where it holds, so a
// code is (the -1 tests) minus (the +1 tests), the scalar route's
// (the +1 tests) minus (the -1 tests) on every lane. Macros and not
// templates, as in somas_em_ordem.cpp: the vector type is lowered inside the
// function that carries the target. Each gives the bars done.
#define QV_LE(v, p)                                                         \
  Vetor v;                                                                  \
  std::memcpy(&v, (p) + j, sizeof v);

// The two tests exclude each other through the sign of A, so a code is never outside -1, 0 and +1.
// With A 5, closes 10 then 10 and lows 8 then 9, sobe is -1 and desce 0, giving 0 - (-1) = +1. An
// accumulation of 0, or a NaN in any of the values, gives 0.
#define QV_CODIGOS_DE_ALTA(W)                                               \
  using Vetor = double __attribute__((vector_size(8 * (W))));              \
  using Inteiros = int64_t __attribute__((vector_size(8 * (W))));          \
  int j = 0;                                                                \
  for (; j + (W) <= quantas; j += (W)) {                                    \
    QV_LE(A, acumulacao) QV_LE(F, fech) QV_LE(Fant, fech - 1)               \
    QV_LE(L, min) QV_LE(Lant, min - 1)                                      \
    const Vetor zero = {};                                                  \
    const Inteiros sobe = (A > zero) & (F >= Fant) & (L >= Lant);           \
    const Inteiros desce = (A < zero) & (F <= Fant) & (L <= Lant);          \
    const Inteiros c = desce - sobe;                                        \
    std::memcpy(codigos + j, &c, sizeof c);                                 \
  }                                                                         \
  return j;

// The comparisons are strict: equality in either pair, or a NaN, gives code 0. Unlike the
// accumulation codes, no entry before the first is read.
#define QV_CODIGOS_DE_VOLATILIDADE(W)                                       \
  using Vetor = double __attribute__((vector_size(8 * (W))));              \
  using Inteiros = int64_t __attribute__((vector_size(8 * (W))));          \
  int j = 0;                                                                \
  for (; j + (W) <= quantas; j += (W)) {                                    \
    QV_LE(D, volatilidade) QV_LE(E, mediaVol) QV_LE(F, fech)                \
    QV_LE(M, media)                                                         \
    const Inteiros calmo = (D < E) & (F > M), agitado = (D > E) & (F < M);  \
    const Inteiros c = agitado - calmo;                                     \
    std::memcpy(codigos + j, &c, sizeof c);                                 \
  }                                                                         \
  return j;

// Not entering: size 0 stays 0; size 2 keeps 2 on a bar of the trade's
// colour, else 0; size 1 does the same at a swing or when the regime turns
// against it, else stays 1. Entering gives 1 from any size.
#define QV_TABELAS_SWING(W)                                                   \
  using Vetor = double __attribute__((vector_size(8 * (W))));                \
  using Inteiros = int64_t __attribute__((vector_size(8 * (W))));            \
  int j = 0;                                                                  \
  for (; j + (W) <= quantas; j += (W)) {                                      \
    QV_LE(A, b.acumulacao) QV_LE(Z, b.z) QV_LE(R, b.regime)                   \
    QV_LE(Rant, b.regime - 1) QV_LE(F, b.fech) QV_LE(Ab, b.abert)             \
    QV_LE(X0, b.extremos) QV_LE(X1, b.extremos - 1) QV_LE(X2, b.extremos - 2) \
    QV_LE(X3, b.extremos - 3) QV_LE(X4, b.extremos - 4)                       \
    QV_LE(X5, b.extremos - 5)                                                 \
    A *= lado, Z *= lado, R *= lado, Rant *= lado, F *= lado, Ab *= lado;     \
    X0 *= lado, X1 *= lado, X2 *= lado, X3 *= lado, X4 *= lado, X5 *= lado;   \
    const Vetor zero = {}, um = zero + 1;                                     \
    const Inteiros cor = F > Ab;                                              \
    const Inteiros virada = (X0 < X2) & (X1 < X2) & (X2 > X3) & (X3 > X4) & (X4 > X5); \
    const Inteiros entra = (A > zero) & (Z > zero) & (R == um) & (Rant == -um); \
    const Inteiros segue = cor & 8;                                           \
    const Inteiros sai = virada | (R == -um);                                 \
    const Inteiros deUm = (sai & segue) | (~sai & 4);                         \
    const Inteiros t = (entra & kEntra) | (~entra & ((deUm << 4) | (segue << 8))); \
    std::memcpy(tabelas + j, &t, sizeof t);                                   \
  }                                                                           \
  return j;

// Three fields each holding 4, that is size 1 whatever the size before: 4 + 64 + 1024 = 1092.
// Since a field is 4 times a size, it is also the bit position of the field to read in the next
// bar's table.
constexpr int64_t kEntra = 4 | 4 << 4 | 4 << 8;

int SwingSse2(const BarrasSwing& b, int quantas, double lado, int64_t* tabelas) { QV_TABELAS_SWING(2) }

#if defined(__x86_64__)
[[gnu::target("avx2")]] int SwingAvx2(const BarrasSwing& b, int quantas, double lado, int64_t* tabelas) {
  QV_TABELAS_SWING(4)
}

[[gnu::target("avx512f")]] int SwingAvx512(const BarrasSwing& b, int quantas, double lado, int64_t* tabelas) {
  QV_TABELAS_SWING(8)
}
#endif

#undef QV_TABELAS_SWING

int AltaSse2(const double* acumulacao, const double* fech, const double* min, int quantas, int64_t* codigos) {
  QV_CODIGOS_DE_ALTA(2)
}

int VolatilidadeSse2(const double* volatilidade, const double* mediaVol, const double* fech, const double* media,
                     int quantas, int64_t* codigos) {
  QV_CODIGOS_DE_VOLATILIDADE(2)
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] int AltaAvx2(const double* acumulacao, const double* fech, const double* min, int quantas,
                                     int64_t* codigos) {
  QV_CODIGOS_DE_ALTA(4)
}

[[gnu::target("avx512f")]] int AltaAvx512(const double* acumulacao, const double* fech, const double* min,
                                          int quantas, int64_t* codigos) {
  QV_CODIGOS_DE_ALTA(8)
}

[[gnu::target("avx2")]] int VolatilidadeAvx2(const double* volatilidade, const double* mediaVol, const double* fech,
                                             const double* media, int quantas, int64_t* codigos) {
  QV_CODIGOS_DE_VOLATILIDADE(4)
}

[[gnu::target("avx512f")]] int VolatilidadeAvx512(const double* volatilidade, const double* mediaVol,
                                                  const double* fech, const double* media, int quantas,
                                                  int64_t* codigos) {
  QV_CODIGOS_DE_VOLATILIDADE(8)
}
#endif

#undef QV_CODIGOS_DE_ALTA
#undef QV_CODIGOS_DE_VOLATILIDADE
#undef QV_LE

int64_t Codigo(bool mais, bool menos) { return static_cast<int64_t>(mais) - static_cast<int64_t>(menos); }

// Lets a kernel that counts from 0 resume at bar j; the bars before it stay reachable at negative
// offsets, which the regime and extreme tests need. The initialisers are positional and must
// follow the member order of BarrasSwing.
BarrasSwing Adiante(const BarrasSwing& b, int j) {
  return {b.acumulacao + j, b.z + j, b.regime + j, b.fech + j, b.abert + j, b.extremos + j};
}

}  // namespace

// The regime of the bar before is read even when cinco is false, so entry j - 1 must be readable
// in any case.
int64_t TabelaSwing(const BarrasSwing& b, int j, double lado, bool cinco) {
  const auto x = [&](int k) { return b.extremos[j - k] * lado; };
  const double A = b.acumulacao[j] * lado, Z = b.z[j] * lado, R = b.regime[j] * lado;
  const double Rant = b.regime[j - 1] * lado;
  const bool cor = b.fech[j] * lado > b.abert[j] * lado;
  // A peak two bars back, after three rises and with both later bars below it: 10, 11, 12, 13,
  // 12.5, 12 from x(5) to x(0) passes. On the short side the negated lows make it a trough. cinco
  // comes first so that no extreme is read without it.
  const bool virada = cinco && x(0) < x(2) && x(1) < x(2) && x(2) > x(3) && x(3) > x(4) && x(4) > x(5);
  // An entry needs the regime to flip on this very bar, from -1 to +1 once multiplied by lado; a
  // regime already at +1 on the bar before opens nothing.
  const bool entra = (A > 0) & (Z > 0) & (R == 1) & (Rant == -1);
  const int64_t segue = cor ? 8 : 0;
  const int64_t deUm = virada || R == -1 ? segue : 4;
  // With the trade's colour and a swing, deUm and segue are both 8 and the table is 128 + 2048 =
  // 2176: size 1 goes to 2, size 2 stays, and the empty low field keeps size 0 at 0. With no
  // colour, swing or regime turn it is 64: size 1 stays and size 2 goes to 0.
  return entra ? kEntra : deUm << 4 | segue << 8;
}

void TabelasSwingCom(VetoresSomas v, const BarrasSwing& b, int quantas, double lado, int64_t* tabelas) {
  int j = 0;
#if defined(__x86_64__)
  if (v == VetoresSomas::Avx512) j = SwingAvx512(b, quantas, lado, tabelas);
  else if (v == VetoresSomas::Avx2) j = SwingAvx2(b, quantas, lado, tabelas);
#endif
  // The pointers move on and the count shrinks by what the wide version did: 15 bars on Avx512 go
  // as 8, then 6, then 1 in the loop below.
  j += SwingSse2(Adiante(b, j), quantas - j, lado, tabelas + j);
  // cinco is fixed at true, so the caller must have five readable extremes before the first bar,
  // down to extremos[-5].
  for (; j < quantas; ++j) tabelas[j] = TabelaSwing(b, j, lado, true);
}

void TabelasSwing(const BarrasSwing& b, int quantas, double lado, int64_t* tabelas) {
  TabelasSwingCom(VetoresDasSomas(), b, quantas, lado, tabelas);
}

void CodigosDeAltaCom(VetoresSomas v, const double* acumulacao, const double* fech, const double* min, int quantas,
                      int64_t* codigos) {
  int j = 0;
#if defined(__x86_64__)
  if (v == VetoresSomas::Avx512) j = AltaAvx512(acumulacao, fech, min, quantas, codigos);
  else if (v == VetoresSomas::Avx2) j = AltaAvx2(acumulacao, fech, min, quantas, codigos);
#endif
  j += AltaSse2(acumulacao + j, fech + j, min + j, quantas - j, codigos + j);
  for (; j < quantas; ++j) {
    // At j = 0 these read fech[-1] and min[-1], so the pointers passed in must lie at least one
    // entry into their arrays.
    const double A = acumulacao[j], F = fech[j], Fant = fech[j - 1], L = min[j], Lant = min[j - 1];
    codigos[j] = Codigo((A > 0) & (F >= Fant) & (L >= Lant), (A < 0) & (F <= Fant) & (L <= Lant));
  }
}

void CodigosDeAlta(const double* acumulacao, const double* fech, const double* min, int quantas, int64_t* codigos) {
  CodigosDeAltaCom(VetoresDasSomas(), acumulacao, fech, min, quantas, codigos);
}

void CodigosDeVolatilidadeCom(VetoresSomas v, const double* volatilidade, const double* mediaVol, const double* fech,
                              const double* media, int quantas, int64_t* codigos) {
  int j = 0;
#if defined(__x86_64__)
  if (v == VetoresSomas::Avx512) j = VolatilidadeAvx512(volatilidade, mediaVol, fech, media, quantas, codigos);
  else if (v == VetoresSomas::Avx2) j = VolatilidadeAvx2(volatilidade, mediaVol, fech, media, quantas, codigos);
#endif
  j += VolatilidadeSse2(volatilidade + j, mediaVol + j, fech + j, media + j, quantas - j, codigos + j);
  for (; j < quantas; ++j) {
    const double D = volatilidade[j], E = mediaVol[j], F = fech[j], M = media[j];
    // A bar with low volatility and the close under the mean, or the reverse of both, meets
    // neither test and gives 0.
    codigos[j] = Codigo((D < E) & (F > M), (D > E) & (F < M));
  }
}

void CodigosDeVolatilidade(const double* volatilidade, const double* mediaVol, const double* fech,
                           const double* media, int quantas, int64_t* codigos) {
  CodigosDeVolatilidadeCom(VetoresDasSomas(), volatilidade, mediaVol, fech, media, quantas, codigos);
}

}  // namespace qv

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

}  // namespace

void CodigosDeAltaCom(VetoresSomas v, const double* acumulacao, const double* fech, const double* min, int quantas,
                      int64_t* codigos) {
  int j = 0;
#if defined(__x86_64__)
  if (v == VetoresSomas::Avx512) j = AltaAvx512(acumulacao, fech, min, quantas, codigos);
  else if (v == VetoresSomas::Avx2) j = AltaAvx2(acumulacao, fech, min, quantas, codigos);
#endif
  j += AltaSse2(acumulacao + j, fech + j, min + j, quantas - j, codigos + j);
  for (; j < quantas; ++j) {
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
    codigos[j] = Codigo((D < E) & (F > M), (D > E) & (F < M));
  }
}

void CodigosDeVolatilidade(const double* volatilidade, const double* mediaVol, const double* fech,
                           const double* media, int quantas, int64_t* codigos) {
  CodigosDeVolatilidadeCom(VetoresDasSomas(), volatilidade, mediaVol, fech, media, quantas, codigos);
}

}  // namespace qv

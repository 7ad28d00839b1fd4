#include "indicadores/gravacao_em_fluxo.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qv {

namespace {

#if defined(__x86_64__)
// The doubles before destino's first 64-byte boundary (all of them if a
// double of destino is not itself aligned to 8 bytes, which no vector store
// can then reach), at most `quantas`. Starting the streamed vectors on a
// line's first byte has each line filled by them alone, so the processor
// sends it whole.
int AteOAlinhamento(const double* destino, int quantas) {
  const auto endereco = reinterpret_cast<uintptr_t>(destino);
  if (endereco % sizeof(double) != 0) return quantas;
  const int antes = static_cast<int>((64 - endereco % 64) % 64 / sizeof(double));
  return antes < quantas ? antes : quantas;
}

// The streamed vectors from j on (destino + j aligned to 64 bytes); gives
// the end of the last whole one.
int FluxoSse2(const double* bloco, int j, int quantas, double* destino) {
  for (; j + 2 <= quantas; j += 2) _mm_stream_pd(destino + j, _mm_loadu_pd(bloco + j));
  return j;
}

[[gnu::target("avx2")]] int FluxoAvx2(const double* bloco, int j, int quantas, double* destino) {
  for (; j + 4 <= quantas; j += 4) _mm256_stream_pd(destino + j, _mm256_loadu_pd(bloco + j));
  return j;
}

[[gnu::target("avx512f")]] int FluxoAvx512(const double* bloco, int j, int quantas, double* destino) {
  for (; j + 8 <= quantas; j += 8) _mm512_stream_pd(destino + j, _mm512_loadu_pd(bloco + j));
  return j;
}
#endif

}  // namespace

GravacaoEmFluxo::GravacaoEmFluxo(size_t barras) : GravacaoEmFluxo(VetoresDasSomas(), GravaEmFluxo(barras)) {}

GravacaoEmFluxo::GravacaoEmFluxo(VetoresSomas vetores, bool emFluxo) : vetores_(vetores), emFluxo_(emFluxo) {}

GravacaoEmFluxo::~GravacaoEmFluxo() {
#if defined(__x86_64__)
  if (emFluxo_) _mm_sfence();
#endif
}

void GravacaoEmFluxo::Grava(const double* bloco, int quantas, double* destino) const {
  if (quantas <= 0) return;
  int j = 0;
#if defined(__x86_64__)
  if (emFluxo_) {
    const int antes = AteOAlinhamento(destino, quantas);
    std::memcpy(destino, bloco, antes * sizeof(double));
    if (vetores_ == VetoresSomas::Avx512)
      j = FluxoAvx512(bloco, antes, quantas, destino);
    else if (vetores_ == VetoresSomas::Avx2)
      j = FluxoAvx2(bloco, antes, quantas, destino);
    else
      j = FluxoSse2(bloco, antes, quantas, destino);
  }
#endif
  std::memcpy(destino + j, bloco + j, (quantas - j) * sizeof(double));
}

}  // namespace qv

#pragma once
// Writing a pass's finished blocks of bars into its output series.
//
// A pass that works a block of bars in small buffers writes each block to
// its output once. For a large output the lines it writes are not read
// again by the pass, and ordinary stores would first read each line from
// memory (to own it) and then push the inputs the pass still reads out of
// the shared cache. Streaming stores write whole lines straight to memory,
// with no read. For a small output ordinary stores are better: the chart
// reads the series right after the pass, and it then finds it in cache.
#include <cstddef>

#include "indicadores/somas_em_ordem.h"

namespace qv {

// An output series of at least this many bytes (1 MiB, 131072 bars) is
// written with streaming stores: about one core's share of the second-level
// cache. Below it the series stays in cache for whoever reads it next.
inline constexpr size_t kBytesParaGravarEmFluxo = size_t{1} << 20;

// Whether the blocks of an output series of `barras` bars are streamed.
constexpr bool GravaEmFluxo(size_t barras) { return barras >= kBytesParaGravarEmFluxo / sizeof(double); }

// Writes blocks into the output series of one pass. With streaming, each
// block's stores up to the first 64-byte boundary of its place, and those
// after its last whole vector, are ordinary; the vectors between them are
// streamed on the widest vectors chosen (SSE2 at least on x86-64; other
// processors write ordinary stores only). Streamed stores are ordered with
// the others only by a fence, which the destructor issues: drop the object
// once the pass has written its last block and before the outputs are read
// elsewhere.
class GravacaoEmFluxo {
 public:
  // For output series of `barras` bars, on the vectors VetoresDasSomas()
  // gives.
  explicit GravacaoEmFluxo(size_t barras);
  // On the given vectors (which the processor must have), streamed or not.
  GravacaoEmFluxo(VetoresSomas vetores, bool emFluxo);
  ~GravacaoEmFluxo();
  GravacaoEmFluxo(const GravacaoEmFluxo&) = delete;
  GravacaoEmFluxo& operator=(const GravacaoEmFluxo&) = delete;

  // destino[j] = bloco[j] for j below `quantas`; the two must not overlap.
  void Grava(const double* bloco, int quantas, double* destino) const;

  bool EmFluxo() const { return emFluxo_; }

 private:
  VetoresSomas vetores_;
  bool emFluxo_;
};

}  // namespace qv

#include "platform/memoria_aquecida.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qv {

MemoriaAquecida::MemoriaAquecida(std::size_t bytes) {
  // The C library maps a block this large on its own and, once such a
  // block is freed, serves blocks up to its size from the heap, keeping up
  // to twice that much there after a free. So: one block mapped and freed
  // (which moves that limit), then one a little smaller, now from the
  // heap, touched a part at a time and freed (its pages stay with the heap).
  if (bytes < 16) return;
  if (void* mapeado = std::malloc(bytes)) {
    // Written once so that the compiler keeps the pair.
    static_cast<volatile char*>(mapeado)[0] = 0;
    std::free(mapeado);
  }
  tamanho_ = bytes - bytes / 16;
  bloco_ = static_cast<char*>(std::malloc(tamanho_));
  if (!bloco_) tamanho_ = 0;
}

MemoriaAquecida::~MemoriaAquecida() { std::free(bloco_); }

bool MemoriaAquecida::Passo(std::size_t passo) {
  if (!bloco_) return false;
  const std::size_t parte = std::min(std::max<std::size_t>(passo, 1), tamanho_ - feito_);
  // Called through a volatile pointer: the compiler may not drop the writes
  // to a block that is freed unread.
  static void* (*volatile preenche)(void*, int, std::size_t) = std::memset;
  preenche(bloco_ + feito_, 0, parte);
  feito_ += parte;
  if (feito_ < tamanho_) return true;
  std::free(bloco_);
  bloco_ = nullptr;
  return false;
}

void DevolveMemoriaLivre() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace qv

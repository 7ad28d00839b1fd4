#include "platform/memoria_aquecida.h"

#include <cstdlib>
#include <cstring>

namespace qv {

void AqueceMemoriaGrande(std::size_t bytes) {
  // The C library maps a block this large on its own and, once such a
  // block is freed, serves blocks up to its size from the heap, keeping up
  // to twice that much there after a free. So: one block mapped and freed
  // (which moves that limit), then one a little smaller, now from the
  // heap, touched and freed (its pages stay with the heap).
  if (void* mapeado = std::malloc(bytes)) {
    // Written once so that the compiler keeps the pair.
    static_cast<volatile char*>(mapeado)[0] = 0;
    std::free(mapeado);
  }
  const std::size_t menor = bytes - bytes / 16;
  if (void* heap = std::malloc(menor)) {
    // Called through a volatile pointer: the compiler may not drop the
    // writes to a block that is freed unread.
    static void* (*volatile preenche)(void*, int, std::size_t) = std::memset;
    preenche(heap, 0, menor);
    std::free(heap);
  }
}

}  // namespace qv

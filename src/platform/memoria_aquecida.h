#pragma once
// Makes the process's heap hold a given amount of memory already touched, so
// that the large pictures a window makes next (each up to that size) are
// carved from pages the system has already given, instead of faulting every
// page in at their first fill. Only where the memory comes from changes:
// every allocation gets the same bytes as before. Done in short steps while
// the user waits.
#include <cstddef>

namespace qv {

class MemoriaAquecida {
 public:
  explicit MemoriaAquecida(std::size_t bytes);
  ~MemoriaAquecida();
  MemoriaAquecida(const MemoriaAquecida&) = delete;
  MemoriaAquecida& operator=(const MemoriaAquecida&) = delete;

  // Touches the next part (at most `passo` bytes); false once all of it was
  // touched and handed back to the heap.
  bool Passo(std::size_t passo);

 private:
  char* bloco_ = nullptr;
  std::size_t tamanho_ = 0;
  std::size_t feito_ = 0;
};

// Gives the heap's free pages back to the system. The C library keeps
// freed memory in the heap (up to twice the largest block it ever mapped
// on its own, so the warmed room above stays whole); once a window's
// pictures have been made, what is left free there is only held, never
// used, and counts in the process's memory.
void DevolveMemoriaLivre();

}  // namespace qv

#pragma once
// Makes the process's heap hold `bytes` of memory already touched, so that
// the large pictures a window makes next (each up to that size) are carved
// from pages the system has already given, instead of faulting every page
// in at their first fill. Only where the memory comes from changes: every
// allocation gets the same bytes as before. Call it while the user waits.
#include <cstddef>

namespace qv {

void AqueceMemoriaGrande(std::size_t bytes);

}  // namespace qv

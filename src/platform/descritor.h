#pragma once
// Small helpers over raw file descriptors.
#include <cstddef>

namespace qv {

// Writes all n bytes, retrying short writes and interrupted calls.
bool GravaTudo(int fd, const char* dados, size_t n);

}  // namespace qv

/*
 * Loops over write(2), moving past the bytes each call accepted; an error other than EINTR stops
 * it partway through.
 */
#include "platform/descritor.h"

#include <cerrno>
#include <unistd.h>

namespace qv {

bool GravaTudo(int fd, const char* dados, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, dados, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    dados += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

}  // namespace qv

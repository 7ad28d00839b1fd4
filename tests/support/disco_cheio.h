#pragma once
// A disk that takes no more than `bytes` in any file, for as long as the
// object lives: every write past that offset fails with EFBIG (SIGXFSZ is
// ignored meanwhile, so the write fails instead of ending the test), as a
// full disk makes it fail.
#include <csignal>
#include <sys/resource.h>

namespace qv::teste {

class DiscoCheio {
 public:
  explicit DiscoCheio(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &antes_);
    sinal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit pouco = antes_;
    pouco.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &pouco);
  }
  ~DiscoCheio() {
    ::setrlimit(RLIMIT_FSIZE, &antes_);
    std::signal(SIGXFSZ, sinal_);
  }
  DiscoCheio(const DiscoCheio&) = delete;
  DiscoCheio& operator=(const DiscoCheio&) = delete;

 private:
  rlimit antes_{};
  void (*sinal_)(int) = SIG_DFL;
};

}  // namespace qv::teste

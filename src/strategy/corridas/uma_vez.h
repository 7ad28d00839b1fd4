#pragma once
// Waits of a run's workers for one another: what they wait for (a shared
// series, a symbol's preparation, a table entry under a lock) is most often
// done within tens of microseconds, while a thread that goes to sleep may
// take longer than that to get its core back. So they spin for a short
// while before they sleep.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <utility>

namespace qv {

inline void PausaDeGiro() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// Spins until `pronto()` or a fifth of a millisecond has passed; whether it
// came true.
template <class Pronto>
bool GiraAte(Pronto&& pronto) {
  constexpr auto kGiro = std::chrono::microseconds(200);
  std::chrono::steady_clock::time_point fim{};
  for (unsigned k = 0;; ++k) {
    if (pronto()) return true;
    if ((k & 63) == 63) {
      const auto agora = std::chrono::steady_clock::now();
      if (fim == std::chrono::steady_clock::time_point{}) fim = agora + kGiro;
      else if (agora >= fim) return false;
    }
    PausaDeGiro();
  }
}

// Locks `m` (exclusive or shared), spinning a while on its try form first.
template <class M>
void TravaGirando(M& m) {
  if (!GiraAte([&] { return m.try_lock(); })) m.lock();
}
template <class M>
void TravaPartilhadaGirando(M& m) {
  if (!GiraAte([&] { return m.try_lock_shared(); })) m.lock_shared();
}

// std::once_flag with a spinning wait: the first thread to ask does it, the
// others wait for it; a throw lets the next one try.
class UmaVez {
 public:
  template <class F>
  void Faz(F&& f) {
    for (;;) {
      uint8_t e = e_.load(std::memory_order_acquire);
      if (e == kFeito) return;
      if (e == kLivre) {
        if (Tenta(e, f)) return;
        continue;
      }
      if (!GiraAte([&] { return e_.load(std::memory_order_acquire) != kFazendo; })) e_.wait(kFazendo);
    }
  }
  // Does it when nobody has started it; never waits. Whether it is done.
  template <class F>
  bool FazSeLivre(F&& f) {
    uint8_t e = e_.load(std::memory_order_acquire);
    if (e == kLivre && Tenta(e, f)) return true;
    return e_.load(std::memory_order_acquire) == kFeito;
  }
  bool Feito() const { return e_.load(std::memory_order_acquire) == kFeito; }

 private:
  static constexpr uint8_t kLivre = 0, kFazendo = 1, kFeito = 2;
  template <class F>
  bool Tenta(uint8_t& e, F& f) {
    if (!e_.compare_exchange_strong(e, kFazendo, std::memory_order_acq_rel)) return false;
    try {
      f();
    } catch (...) {
      e_.store(kLivre, std::memory_order_release);
      e_.notify_all();
      throw;
    }
    e_.store(kFeito, std::memory_order_release);
    e_.notify_all();
    return true;
  }
  std::atomic<uint8_t> e_{kLivre};
};

}  // namespace qv

#pragma once
// Waiting in a window test: the event loop keeps running (timers, posted
// calls, paints) until the condition holds or the time is up.
#include <QApplication>

#include <chrono>
#include <functional>
#include <thread>

namespace qv::teste {

inline bool AguardaEventos(const std::function<bool()>& condicao, int msMaximo = 20000) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(msMaximo);
  while (std::chrono::steady_clock::now() < fim) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (condicao()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return condicao();
}

// The event loop runs for that long, whatever happens: for what must not
// happen in that time.
inline void RodaEventosPor(int ms) {
  AguardaEventos([] { return false; }, ms);
}

}  // namespace qv::teste

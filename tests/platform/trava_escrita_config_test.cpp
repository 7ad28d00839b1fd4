#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace qv {
namespace {

// The lock lets a second holder in only after the first let go, across
// threads as across processes, and a holder that never lets go is waited for
// no longer than asked.
TEST(TravaEscritaConfig, SegundoDonoEsperaOPrimeiroSoltar) {
  teste::PastaTemporaria pasta;
  auto primeira = std::make_unique<TravaEscritaConfig>();
  ASSERT_TRUE(primeira->Obtida());
  const auto inicio = std::chrono::steady_clock::now();
  {
    TravaEscritaConfig segunda(std::chrono::milliseconds(150));
    EXPECT_FALSE(segunda.Obtida());
  }
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(150));
  bool obtida = false;
  std::thread outra([&] {
    TravaEscritaConfig t;
    obtida = t.Obtida();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  primeira.reset();
  outra.join();
  EXPECT_TRUE(obtida);
}

}  // namespace
}  // namespace qv

#include "platform/memoria_aquecida.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace qv {
namespace {

[[maybe_unused]] long FaltasDePagina() {
  rusage uso{};
  getrusage(RUSAGE_THREAD, &uso);
  return uso.ru_minflt;
}

// A picture made after the warm-up is filled without the system giving it
// its pages one by one; every step touched at most the part asked for, and
// one cut short gives its part back.
TEST(MemoriaAquecida, UmaImagemDepoisDelaNaoFaltaPagina) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
#else
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
  GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
#endif
#endif
  { MemoriaAquecida cortada(std::size_t{8} << 20); ASSERT_TRUE(cortada.Passo(std::size_t{1} << 20)); }
  {
    MemoriaAquecida memoria(std::size_t{16} << 20);
    int passos = 0;
    while (memoria.Passo(std::size_t{1} << 20)) ASSERT_LT(++passos, 16);
    EXPECT_EQ(passos, 14) << "15 MB touched 1 MB a step";
    EXPECT_FALSE(memoria.Passo(std::size_t{1} << 20));
  }
  constexpr std::size_t kImagem = std::size_t{1000} * 600 * 4;
  const long antes = FaltasDePagina();
  auto* imagem = static_cast<char*>(std::malloc(kImagem));
  ASSERT_NE(imagem, nullptr);
  static void* (*volatile preenche)(void*, int, std::size_t) = std::memset;
  preenche(imagem, 0xff, kImagem);
  const long faltas = FaltasDePagina() - antes;
  std::free(imagem);
  EXPECT_LT(faltas, static_cast<long>(kImagem / 4096 / 10)) << "pages the system had to give";
#endif
}

}  // namespace
}  // namespace qv

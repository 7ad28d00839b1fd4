#include "platform/memoria_aquecida.h"

#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace qv {
namespace {

long FaltasDePagina() {
  rusage uso{};
  getrusage(RUSAGE_THREAD, &uso);
  return uso.ru_minflt;
}

// A picture of the chart's size, made, filled and freed: the page faults
// its filling took (-1 when it could not be made).
constexpr std::size_t kImagem = std::size_t{1000} * 600 * 4;
long FaltasAoPreencherImagem() {
  const long antes = FaltasDePagina();
  auto* imagem = static_cast<char*>(std::malloc(kImagem));
  if (!imagem) return -1;
  static void* (*volatile preenche)(void*, int, std::size_t) = std::memset;
  preenche(imagem, 0xff, kImagem);
  const long faltas = FaltasDePagina() - antes;
  std::free(imagem);
  return faltas;
}

// What the start does in a process of its own: the warm-up, then a picture.
// Returns 0, or what went wrong: 1 a wrong number of steps, 2 a step past
// the end, 3 the picture's pages still given one by one.
QV_PROCESSO_FILHO(aquece_e_pinta) {
  { MemoriaAquecida cortada(std::size_t{8} << 20); if (!cortada.Passo(std::size_t{1} << 20)) return 1; }
  {
    MemoriaAquecida memoria(std::size_t{16} << 20);
    int passos = 0;
    while (memoria.Passo(std::size_t{1} << 20))
      if (++passos >= 16) break;
    if (passos != 14) return 1;  // 15 MB touched 1 MB a step
    if (memoria.Passo(std::size_t{1} << 20)) return 2;
  }
  const long faltas = FaltasAoPreencherImagem();
  return faltas >= 0 && faltas < static_cast<long>(kImagem / 4096 / 10) ? 0 : 3;
}

// The warm-up, then its room given back: a picture made afterwards gets
// its pages from the system again (the heap no longer holds them). Returns
// 0, or 1 when the picture still found its pages in the heap.
QV_PROCESSO_FILHO(aquece_e_devolve) {
  {
    MemoriaAquecida memoria(std::size_t{16} << 20);
    while (memoria.Passo(std::size_t{1} << 20)) {
    }
  }
  DevolveMemoriaLivre();
  return FaltasAoPreencherImagem() > static_cast<long>(kImagem / 4096 / 2) ? 0 : 1;
}

// A picture made after the warm-up is filled without the system giving it
// its pages one by one; every step touched at most the part asked for, and
// one cut short gives its part back. Measured in a fresh process, as the
// program's start is: the heap a test run has left behind keeps memory in
// its own way.
TEST(MemoriaAquecida, UmaImagemDepoisDelaNaoFaltaPagina) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
#else
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
  GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
#endif
#endif
  EXPECT_EQ(teste::EsperaFilho(teste::IniciaFilho("aquece_e_pinta")), 0)
      << "1: steps, 2: a step past the end, 3: pages the system had to give";
#endif
}

// What the warm-up left free goes back to the system when asked.
TEST(MemoriaAquecida, DevolvidaOSistemaDaAsPaginasOutraVez) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
#else
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
  GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
#endif
#endif
  EXPECT_EQ(teste::EsperaFilho(teste::IniciaFilho("aquece_e_devolve")), 0)
      << "the picture found its pages still held by the heap";
#endif
}

}  // namespace
}  // namespace qv

/*
 * Computes a digest by running 64-byte blocks through ProcessaBloco, which updates a four-word
 * state in place. CalculaMD5 on bytes feeds it the whole blocks first, then a padded tail built in
 * a local buffer, and finally writes the state as hexadecimal. The text overload only converts to
 * code-page bytes and calls the other one.
 */
#include "common/md5.h"

#include "platform/codec_ansi.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace qv {
namespace {

// Per-step left rotations and the constants floor(abs(sin(i + 1)) * 2^32).
constexpr std::array<int, 64> kRotacao = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr std::array<uint32_t, 64> kSeno = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
    0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
    0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
    0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
    0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
    0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
    0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
    0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
    0xeb86d391};

void ProcessaBloco(std::array<uint32_t, 4>& estado, const unsigned char* bloco) {
  uint32_t m[16];
  // Words are assembled low byte first whatever the machine's byte order: bytes 01 02 03 04 give
  // 0x04030201.
  for (int i = 0; i < 16; ++i)
    m[i] = static_cast<uint32_t>(bloco[4 * i]) | (static_cast<uint32_t>(bloco[4 * i + 1]) << 8) |
           (static_cast<uint32_t>(bloco[4 * i + 2]) << 16) |
           (static_cast<uint32_t>(bloco[4 * i + 3]) << 24);
  uint32_t a = estado[0], b = estado[1], c = estado[2], d = estado[3];
  for (int i = 0; i < 64; ++i) {
    uint32_t f;
    int g;
    // Each group of 16 steps has its own mixing function and its own order of reading the words;
    // step 17, for example, reads word (5 * 17 + 1) % 16 = 6.
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (d & b) | (~d & c);
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    // The sums rely on unsigned 32-bit wraparound, which the algorithm requires.
    const uint32_t novo = b + std::rotl(a + f + kSeno[i] + m[g], kRotacao[i]);
    a = d;
    d = c;
    c = b;
    b = novo;
  }
  // The block's result is added to the previous state, not put in its place, so each digest
  // depends on all earlier blocks.
  estado[0] += a;
  estado[1] += b;
  estado[2] += c;
  estado[3] += d;
}

}  // namespace

std::string CalculaMD5(std::span<const unsigned char> bytes) {
  std::array<uint32_t, 4> estado = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  const size_t n = bytes.size();
  size_t i = 0;
  for (; i + 64 <= n; i += 64) ProcessaBloco(estado, bytes.data() + i);

  // Last one or two blocks: the rest, 0x80, zeros, the length in bits.
  unsigned char fim[128] = {};
  const size_t resto = n - i;
  // Skipped when nothing is left, as an empty span may have a null pointer, which memcpy must not
  // receive.
  if (resto) std::memcpy(fim, bytes.data() + i, resto);
  fim[resto] = 0x80;
  // The marker byte and the 8-byte length need 9 bytes after the rest: 55 left over still fit in
  // one block, 56 need a second.
  const size_t blocos = resto + 9 <= 64 ? 1 : 2;
  const uint64_t bits = static_cast<uint64_t>(n) * 8;
  // The length fills the last 8 bytes of the final block, low byte first.
  for (int k = 0; k < 8; ++k) fim[blocos * 64 - 8 + k] = static_cast<unsigned char>(bits >> (8 * k));
  for (size_t k = 0; k < blocos; ++k) ProcessaBloco(estado, fim + 64 * k);

  static constexpr char kHex[] = "0123456789abcdef";
  std::string saida;
  saida.reserve(32);
  for (uint32_t palavra : estado) {
    // Each word is written low byte first, so 0x67452301 would read "01234567".
    for (int k = 0; k < 4; ++k) {
      const unsigned byte = (palavra >> (8 * k)) & 0xFF;
      saida.push_back(kHex[byte >> 4]);
      saida.push_back(kHex[byte & 15]);
    }
  }
  return saida;
}

std::string CalculaMD5(std::string_view texto) {
  const std::string bytes = TextoParaAnsi(texto);
  return CalculaMD5(std::span<const unsigned char>(
      reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

}  // namespace qv

/*
 * Computes SHA-256 over bytes given in pieces of any size, and reads published digests. Acrescenta
 * gathers input into 64-byte blocks and hands each full one to Bloco, which folds it into the
 * state words; Hex sends the padding down the same road and prints the state. DigestPublicado
 * gives its digits in the same lower-case form, so both sides compare as plain strings.
 */
#include "common/sha256.h"

#include <cctype>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>

namespace qv {
namespace {

constexpr uint32_t kK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must be 1 to 31: with 0 the left shift would be by 32, which is undefined for a 32-bit value.
constexpr uint32_t Rot(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

Sha256::Sha256()
    : h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Bloco(const unsigned char* b) {
  uint32_t w[64];
  // Words are built high byte first, whatever the host's byte order: 61 62 63 80 becomes
  // 0x61626380.
  for (int i = 0; i < 16; ++i)
    w[i] = (uint32_t(b[4 * i]) << 24) | (uint32_t(b[4 * i + 1]) << 16) | (uint32_t(b[4 * i + 2]) << 8) |
           uint32_t(b[4 * i + 3]);
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = Rot(w[i - 15], 7) ^ Rot(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = Rot(w[i - 2], 17) ^ Rot(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = h_[0], b2 = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
  for (int i = 0; i < 64; ++i) {
    const uint32_t t1 = h + (Rot(e, 6) ^ Rot(e, 11) ^ Rot(e, 25)) + ((e & f) ^ (~e & g)) + kK[i] + w[i];
    const uint32_t t2 = (Rot(a, 2) ^ Rot(a, 13) ^ Rot(a, 22)) + ((a & b2) ^ (a & c) ^ (b2 & c));
    // The order matters: each variable takes its neighbour's old value before that neighbour is
    // overwritten, so e = d + t1 must come before d = c.
    h = g, g = f, f = e, e = d + t1, d = c, c = b2, b2 = a, a = t1 + t2;
  }
  h_[0] += a, h_[1] += b2, h_[2] += c, h_[3] += d, h_[4] += e, h_[5] += f, h_[6] += g, h_[7] += h;
}

void Sha256::Acrescenta(const void* dados, size_t n) {
  const auto* p = static_cast<const unsigned char*>(dados);
  total_ += n;
  while (n > 0) {
    // With 60 bytes held and 10 given, 4 complete the block, Bloco runs, and the other 6 start the
    // next one.
    const size_t parte = std::min(n, sizeof bloco_ - usados_);
    std::memcpy(bloco_ + usados_, p, parte);
    usados_ += parte, p += parte, n -= parte;
    if (usados_ == sizeof bloco_) {
      Bloco(bloco_);
      usados_ = 0;
    }
  }
}

std::string Sha256::Hex() {
  // Taken before the padding, because Acrescenta counts the padding bytes in total_ too.
  const uint64_t bits = total_ * 8;
  const unsigned char um = 0x80, zero = 0;
  // The zeros stop at 56 to leave 8 bytes for the length. A tail of 60 bytes becomes 61 here, so 3
  // zeros close that block and 56 more go into another.
  Acrescenta(&um, 1);
  while (usados_ != 56) Acrescenta(&zero, 1);
  unsigned char tamanho[8];
  for (int i = 0; i < 8; ++i) tamanho[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
  // These 8 bytes fill the block to 64, which makes Acrescenta run the last Bloco.
  Acrescenta(tamanho, 8);
  static const char kHex[] = "0123456789abcdef";
  std::string r;
  for (uint32_t v : h_)
    for (int i = 28; i >= 0; i -= 4) r += kHex[(v >> i) & 0xf];
  return r;
}

std::string CalculaSHA256(std::string_view bytes) {
  Sha256 s;
  s.Acrescenta(bytes.data(), bytes.size());
  return s.Hex();
}

std::optional<std::string> CalculaSHA256Arquivo(const std::string& caminho) {
  struct Fecha {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Fecha> f(std::fopen(caminho.c_str(), "rbe"));
  if (!f) return std::nullopt;
  Sha256 s;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) s.Acrescenta(buffer, n);
  // fread returns 0 both at the end and on an error; without this test the digest of a partly read
  // file would pass for the whole one.
  if (std::ferror(f.get())) return std::nullopt;
  return s.Hex();
}

std::string DigestPublicado(std::string_view texto) {
  size_t i = 0;
  while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
  std::string d;
  for (; i < texto.size() && d.size() < 64; ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(texto[i])));
    if (!std::isxdigit(static_cast<unsigned char>(c))) break;
    d += c;
  }
  // Stopping at 64 digits is not enough: a 65th character that is not white space makes the text
  // no digest, and the result is empty.
  const bool termina = i == texto.size() || std::isspace(static_cast<unsigned char>(texto[i]));
  return d.size() == 64 && termina ? d : std::string();
}

}  // namespace qv

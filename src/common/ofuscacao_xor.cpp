#include "common/ofuscacao_xor.h"

namespace qv {
namespace {

uint16_t Gira16(uint16_t v) { return static_cast<uint16_t>((v << 1) | (v >> 15)); }

uint8_t GiraEsquerda(uint8_t v, int bits) {
  return static_cast<uint8_t>((v << bits) | (v >> (8 - bits)));
}

// Key: every password byte (last to first) feeds its low seven bits into a
// CRC-like register with the polynomial 0x1020.
uint16_t CalculaChave(std::string_view senha) {
  uint16_t chave = 0, base = 0x8000, fim = 0xFFFF;
  for (size_t k = senha.size(); k-- > 0;) {
    uint8_t c = static_cast<uint8_t>(senha[k]) & 0x7F;
    for (int bit = 0; bit < 8; ++bit) {
      base = Gira16(base);
      if (base & 1) base ^= 0x1020;
      if (c & 1) chave ^= base;
      c >>= 1;
      fim = Gira16(fim);
      if (fim & 1) fim ^= 0x1020;
    }
  }
  return chave ^ fim;
}

// Verifier: each byte rotated left by its 1-based position within a 15-bit
// field, all of them and the length folded together by XOR.
uint16_t CalculaVerificador(std::string_view senha) {
  uint16_t v = static_cast<uint16_t>(senha.size()) ^ 0xCE4B;
  for (size_t k = 0; k < senha.size(); ++k) {
    const uint16_t c = static_cast<uint8_t>(senha[k]);
    const int giro = static_cast<int>((k + 1) % 15);
    const uint16_t girado = static_cast<uint16_t>(((c << giro) | (c >> (15 - giro))) & 0x7FFF);
    v ^= girado;
  }
  return v;
}

}  // namespace

std::optional<ChaveXor> PreparaChaveXor(std::string_view senha) {
  if (senha.empty() || senha.size() > 15) return std::nullopt;
  static constexpr uint8_t kEnchimento[15] = {0xBB, 0xFF, 0xFF, 0xBA, 0xFF, 0xFF, 0xB9, 0x80,
                                              0x00, 0xBE, 0x0F, 0x00, 0xBF, 0x0F, 0x00};
  ChaveXor r;
  r.Chave = CalculaChave(senha);
  r.Verificador = CalculaVerificador(senha);
  for (size_t k = 0; k < 16; ++k) {
    r.Matriz[k] = k < senha.size() ? static_cast<uint8_t>(senha[k]) : kEnchimento[k - senha.size()];
  }
  const uint8_t bytesChave[2] = {static_cast<uint8_t>(r.Chave & 0xFF),
                                 static_cast<uint8_t>(r.Chave >> 8)};
  for (size_t k = 0; k < 16; ++k) {
    r.Matriz[k] = GiraEsquerda(static_cast<uint8_t>(r.Matriz[k] ^ bytesChave[k & 1]), 2);
  }
  return r;
}

void OfuscaXor(const std::array<uint8_t, 16>& matriz, size_t indice, uint8_t* dados, size_t n) {
  indice &= 0x0F;
  for (size_t k = 0; k < n; ++k) {
    dados[k] = GiraEsquerda(static_cast<uint8_t>(dados[k] ^ matriz[indice]), 5);
    indice = (indice + 1) & 0x0F;
  }
}

void DesfazXor(const std::array<uint8_t, 16>& matriz, size_t indice, uint8_t* dados, size_t n) {
  indice &= 0x0F;
  for (size_t k = 0; k < n; ++k) {
    dados[k] = static_cast<uint8_t>(GiraEsquerda(dados[k], 3) ^ matriz[indice]);
    indice = (indice + 1) & 0x0F;
  }
}

}  // namespace qv

#pragma once
// The password protection of the old spreadsheet formats (BIFF2 to BIFF5,
// and BIFF8 files saved with the "weak" option): a 16-bit key and a 16-bit
// verifier derived from the password go into the file-password record, and
// every record body after it is obfuscated byte by byte against a 16-byte
// array derived from the password and the key.
//
// The byte of the array that a body starts with is
// (stream offset of the body + body length) mod 16, then the next one for
// each further byte, wrapping around.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

struct ChaveXor {
  uint16_t Chave = 0;        // the key stored in the record
  uint16_t Verificador = 0;  // the password verifier stored in the record
  std::array<uint8_t, 16> Matriz{};
};

// Derives key, verifier and array from the password bytes (Windows-1252,
// 1 to 15 bytes); nothing for an empty or longer password.
std::optional<ChaveXor> PreparaChaveXor(std::string_view senhaAnsi);

// Obfuscates (or restores) n bytes in place, the first one against
// Matriz[indice mod 16].
void OfuscaXor(const std::array<uint8_t, 16>& matriz, size_t indice, uint8_t* dados, size_t n);
void DesfazXor(const std::array<uint8_t, 16>& matriz, size_t indice, uint8_t* dados, size_t n);

}  // namespace qv

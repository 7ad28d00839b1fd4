#pragma once
// SHA-256 (FIPS 180-4) as 64 lower-case hexadecimal digits: checks a
// downloaded archive against the digest the service publishes beside it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Incremental form, for files read in parts.
class Sha256 {
 public:
  Sha256();
  void Acrescenta(const void* dados, size_t n);
  std::string Hex();  // ends the digest; the object is then spent

 private:
  void Bloco(const unsigned char* b);
  uint32_t h_[8];
  unsigned char bloco_[64];
  size_t usados_ = 0;
  uint64_t total_ = 0;
};

// Digest of the bytes as they are.
std::string CalculaSHA256(std::string_view bytes);

// Digest of a file's bytes, read in parts; nullopt when it cannot be read.
std::optional<std::string> CalculaSHA256Arquivo(const std::string& caminho);

// The digest a ".sha256" file publishes: the 64 hexadecimal digits at its
// start ("<digest>" or sha256sum's "<digest>  <name>"), lower-cased; empty
// when there are none.
std::string DigestPublicado(std::string_view texto);

}  // namespace qv

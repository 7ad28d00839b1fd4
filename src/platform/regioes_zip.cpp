/*
 * Checks that the members of a zip archive and its central directory occupy separate byte ranges
 * of the file. The end record at the tail locates the directory, which is read whole into memory;
 * each of its entries then leads to a local header, from which the member's range is worked out.
 * The ranges are sorted and compared last. Offsets and lengths come from the archive itself, so
 * they are checked against the file size or the directory buffer before use, and the first failure
 * ends the work with its message.
 */
#include "platform/regioes_zip.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace qv {
namespace {

constexpr uint32_t kAssinaturaLocal = 0x04034b50;
constexpr uint32_t kAssinaturaCentral = 0x02014b50;
constexpr uint32_t kAssinaturaFim = 0x06054b50;
constexpr uint32_t kAssinaturaLocalizador64 = 0x07064b50;
constexpr uint32_t kAssinaturaFim64 = 0x06064b50;
constexpr size_t kFim = 22, kLocalizador64 = 20, kFim64 = 56, kCentral = 46, kLocal = 30;
// A directory of the largest archive accepted (100,000 members with long
// names) is a few MB; anything far beyond that is not read into memory.
constexpr uint64_t kMaximoDiretorio = 128ull << 20;

// Built byte by byte, low byte first, so neither the alignment of p nor the byte order of the
// machine matters.
uint16_t L16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t L32(const unsigned char* p) { return L16(p) | static_cast<uint32_t>(L16(p + 2)) << 16; }
uint64_t L64(const unsigned char* p) { return L32(p) | static_cast<uint64_t>(L32(p + 4)) << 32; }

class Leitor {
 public:
  explicit Leitor(const std::string& caminho) : fd_(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC)) {
    // When fstat fails the size stays 0, and Le then refuses any read of one byte or more.
    struct stat st {};
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0) tamanho_ = static_cast<uint64_t>(st.st_size);
  }
  ~Leitor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Leitor(const Leitor&) = delete;
  Leitor& operator=(const Leitor&) = delete;

  bool Aberto() const { return fd_ >= 0; }
  uint64_t Tamanho() const { return tamanho_; }

  // Exactly n bytes at pos, all inside the file.
  bool Le(uint64_t pos, unsigned char* destino, size_t n) const {
    // Compared by subtraction: pos may be any 64-bit value taken from the archive, and pos + n
    // could wrap around.
    if (pos > tamanho_ || n > tamanho_ - pos) return false;
    while (n > 0) {
      const ssize_t lidos = ::pread(fd_, destino, n, static_cast<off_t>(pos));
      if (lidos < 0 && errno == EINTR) continue;
      // A zero here means the file became shorter after its size was taken.
      if (lidos <= 0) return false;
      destino += lidos;
      pos += static_cast<uint64_t>(lidos);
      n -= static_cast<size_t>(lidos);
    }
    return true;
  }

 private:
  int fd_;
  uint64_t tamanho_ = 0;
};

struct Diretorio {
  uint64_t entradas = 0, inicio = 0, tamanho = 0;
};

// The end record: the last signature whose comment reaches exactly the end
// of the file, then the zip64 record when the plain one is saturated.
bool LeDiretorio(const Leitor& a, Diretorio& d) {
  // The comment length is a 16-bit field, so the end record starts within the last 22 + 65535
  // bytes.
  const uint64_t cauda = std::min<uint64_t>(a.Tamanho(), kFim + 0xFFFF);
  if (cauda < kFim) return false;
  std::vector<unsigned char> fim(cauda);
  if (!a.Le(a.Tamanho() - cauda, fim.data(), fim.size())) return false;
  // One past the last possible start, as the loop steps back before it looks: with a 22-byte tail
  // pos begins at 1 and offset 0 is the first tried.
  size_t pos = cauda - kFim + 1;
  for (;;) {
    if (pos-- == 0) return false;
    if (L32(&fim[pos]) == kAssinaturaFim && pos + kFim + L16(&fim[pos + 20]) == cauda) break;
  }
  const uint64_t posFim = a.Tamanho() - cauda + pos;
  d.entradas = L16(&fim[pos + 10]);
  d.tamanho = L32(&fim[pos + 12]);
  d.inicio = L32(&fim[pos + 16]);
  if (d.entradas != 0xFFFF && d.tamanho != 0xFFFFFFFF && d.inicio != 0xFFFFFFFF) return true;

  unsigned char loc[kLocalizador64], fim64[kFim64];
  // The locator sits immediately before the end record, and its bytes from 8 on give the zip64
  // record's absolute position.
  if (posFim < kLocalizador64 || !a.Le(posFim - kLocalizador64, loc, sizeof loc) ||
      L32(loc) != kAssinaturaLocalizador64)
    return false;
  if (!a.Le(L64(loc + 8), fim64, sizeof fim64) || L32(fim64) != kAssinaturaFim64) return false;
  d.entradas = L64(fim64 + 32);
  d.tamanho = L64(fim64 + 40);
  d.inicio = L64(fim64 + 48);
  return true;
}

}  // namespace

VerificacaoRegioes VerificaRegioesZip(const std::string& arquivo, unsigned long long entradas) {
  VerificacaoRegioes r;
  auto recusa = [&r](const char* erro) {
    r.erro = erro;
    return r;
  };
  const Leitor a(arquivo);
  if (!a.Aberto()) return recusa("arquivo não encontrado");
  Diretorio d;
  // The order matters: the start is known to be inside the file before it is subtracted from the
  // size.
  if (!LeDiretorio(a, d) || d.entradas != entradas || d.inicio > a.Tamanho() ||
      d.tamanho > a.Tamanho() - d.inicio)
    return recusa("arquivo zip danificado");
  if (d.tamanho > kMaximoDiretorio) return recusa("arquivo zip com membros demais");
  std::vector<unsigned char> cd(static_cast<size_t>(d.tamanho));
  if (!a.Le(d.inicio, cd.data(), cd.size())) return recusa("arquivo zip danificado");

  // [start, end) of every entry, and of the directory itself.
  std::vector<std::pair<uint64_t, uint64_t>> regioes;
  regioes.reserve(static_cast<size_t>(d.entradas) + 1);
  // With the directory in the list, a member that runs into it counts as an overlap too.
  regioes.emplace_back(d.inicio, d.inicio + d.tamanho);
  size_t p = 0;
  for (uint64_t k = 0; k < d.entradas; ++k) {
    if (cd.size() - p < kCentral || L32(&cd[p]) != kAssinaturaCentral) return recusa("arquivo zip danificado");
    const unsigned char* e = &cd[p];
    const uint16_t flags = L16(e + 8);
    uint64_t comprimido = L32(e + 20), tamanho = L32(e + 24), local = L32(e + 42);
    const size_t nome = L16(e + 28), extra = L16(e + 30), comentario = L16(e + 32);
    // Keeps p from passing the end of cd, which the unsigned cd.size() - p relies on at the next
    // entry.
    if (cd.size() - p - kCentral < nome + extra + comentario) return recusa("arquivo zip danificado");
    // Saturated fields are in the zip64 extra field, in this order.
    for (size_t q = 0; q + 4 <= extra;) {
      const unsigned char* campo = e + kCentral + nome + q;
      const size_t largura = L16(campo + 2);
      if (q + 4 + largura > extra) break;
      if (L16(campo) == 0x0001) {
        size_t v = 4;
        // Only saturated fields are stored, so v advances just for those: if local alone is
        // saturated, its value is at offset 4, right after the id and the length.
        for (uint64_t* valor : {&tamanho, &comprimido, &local}) {
          if (*valor != 0xFFFFFFFF) continue;
          if (v + 8 > 4 + largura) return recusa("arquivo zip danificado");
          *valor = L64(campo + v);
          v += 8;
        }
      }
      q += 4 + largura;
    }
    p += kCentral + nome + extra + comentario;

    unsigned char cab[kLocal];
    // Bounding comprimido by the file size also keeps the sum below from wrapping around.
    if (!a.Le(local, cab, sizeof cab) || L32(cab) != kAssinaturaLocal || comprimido > a.Tamanho())
      return recusa("arquivo zip danificado");
    // The name and extra lengths come from the local header, as they may differ from the
    // directory's. A member at 0 with a 5-byte name, no extra field and 10 bytes of data ends at
    // 30 + 5 + 10 = 45, or at 57 with a descriptor.
    uint64_t fim = local + kLocal + L16(cab + 26) + L16(cab + 28) + comprimido;
    if (flags & 0x0008) fim += 12;  // the data descriptor, at its shortest
    if (fim > a.Tamanho()) return recusa("arquivo zip danificado");
    regioes.emplace_back(local, fim);
  }
  // Once sorted by start, comparing neighbours is enough. The ends are exclusive, so [0, 45) and
  // [45, 90) may touch, while a second range starting at 44 is refused.
  std::sort(regioes.begin(), regioes.end());
  for (size_t i = 1; i < regioes.size(); ++i)
    if (regioes[i].first < regioes[i - 1].second) return recusa("arquivo zip com membros sobrepostos");
  r.ok = true;
  return r;
}

}  // namespace qv

#include "feeds/resposta_intra.h"

#include <cstdint>
#include <cstring>

namespace qv {

namespace {

// Fields 3 to 6 (open, high, low, close) of a record "date-time-o-h-l-c-...".
bool PrecoZero(std::string_view registro) {
  size_t inicio = 0;
  for (int campo = 1; campo <= 6; ++campo) {
    const size_t fim = registro.find('-', inicio);
    const std::string_view valor =
        registro.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio);
    if (campo >= 3 && valor == "0") return true;
    if (fim == std::string_view::npos) return false;
    inicio = fim + 1;
  }
  return false;
}

// Bytes of `w` equal to `c`: 0x80 in each such byte, exactly.
uint64_t Iguais(uint64_t w, unsigned char c) {
  constexpr uint64_t k7f = 0x7f7f7f7f7f7f7f7fULL;
  const uint64_t v = w ^ (0x0101010101010101ULL * c);
  return ~(((v & k7f) + k7f) | v | k7f);
}

}  // namespace

// Eight bytes at a time (a record is some forty
// bytes of digits and dashes, so a byte loop would be most of the reading).
bool TemZeroEntreTracos(std::string_view t) {
  size_t i = 0;
  for (; i + 8 <= t.size(); i += 6) {
    uint64_t w;
    std::memcpy(&w, t.data() + i, 8);
    const uint64_t d = Iguais(w, '-'), z = Iguais(w, '0');
    // A start at byte j (0 to 5) of the word; the next word starts at j = 6.
    if (d & (z >> 8) & (d >> 16) & 0x0000808080808080ULL) return true;
  }
  for (; i + 2 < t.size(); ++i)
    if (t[i] == '-' && t[i + 1] == '0' && t[i + 2] == '-') return true;
  return false;
}

RespostaIntra LeRespostaIntra(std::string_view resposta, std::string_view simbolo) {
  RespostaIntra r;
  if (resposta.find("intraday.asp") != std::string_view::npos) {
    const size_t http = resposta.find("http://");
    if (http == std::string_view::npos) return r;
    r.forma = RespostaIntra::Forma::Redireciona;
    for (char c : resposta.substr(http))
      if (c != '\r' && c != '\n') r.texto += c;
    return r;
  }
  const size_t arroba = resposta.find('@');
  if (arroba == std::string_view::npos) return r;
  const std::string_view registros = resposta.substr(arroba);
  const bool zero = TemZeroEntreTracos(registros);
  if (simbolo.size() < 5 || !zero) {
    r.texto = std::string(registros);
  } else {
    r.texto.reserve(registros.size());
    size_t inicio = 0;
    while (inicio < registros.size()) {
      size_t fim = registros.find('@', inicio + 1);
      if (fim == std::string_view::npos) fim = registros.size();
      const std::string_view registro = registros.substr(inicio, fim - inicio);
      if (!PrecoZero(registro.substr(1))) r.texto += registro;
      inicio = fim;
    }
  }
  if (r.texto.size() > 1)
    r.forma = RespostaIntra::Forma::Registros;
  else
    r.texto.clear();
  return r;
}

}  // namespace qv

/*
 * Expands a packed six-character stamp into date and time text, one character per field.
 */
#include "trading/decodifica_hora.h"

namespace qv {

std::optional<std::string> DecodificaHora(std::string_view carimbo, bool anoQuatroDigitos) {
  if (carimbo.size() < 6) return std::nullopt;
  const char* separadores[6] = {"/", anoQuatroDigitos ? "/20" : "/", " ", ":", ":", ""};
  std::string texto;
  texto.reserve(19);
  for (int i = 0; i < 6; ++i) {
    const int c = static_cast<unsigned char>(carimbo[i]);
    // The upper bound keeps `n` within 60, so two digits suffice: "+" has code 43 and gives "10".
    if (c >= 33 && c <= 93) {
      const int n = c - 33;
      texto += static_cast<char>('0' + n / 10);
      texto += static_cast<char>('0' + n % 10);
    }
    texto += separadores[i];
  }
  return texto;
}

}  // namespace qv

/*
 * Percent-encodes a value byte by byte after TextoParaAnsi has converted it, so "a b" becomes
 * "a%20b".
 */
#include "agent/codifica_agente.h"

#include "platform/codec_ansi.h"

namespace qv {

std::string CodificaValorAgente(std::string_view texto) {
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  // The unsigned type keeps bytes from 0x80 up positive as table indexes: 0xE7 gives 14 and 7,
  // "%E7".
  for (unsigned char c : TextoParaAnsi(texto)) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += hex[c >> 4];
      r += hex[c & 15];
    }
  }
  return r;
}

}  // namespace qv

/*
 * Escapes text for a URL and turns named HTML entities into UTF-8, both in one pass from left to
 * right into a new string. CodificaURL reads whole characters through ProximoCaractere, so that an
 * accented letter becomes a single Windows-1252 escape and not one per UTF-8 byte. What neither
 * recognises is copied through byte for byte.
 */
#include "data/codifica_url.h"

#include <array>
#include <cstdint>

#include "platform/codec_ansi.h"

namespace qv {
namespace {

// One UTF-8 character from texto at i; i moves past it. An invalid byte is
// taken as a character of its own that has no Windows-1252 code.
char32_t ProximoCaractere(std::string_view texto, size_t& i, size_t& tamanho) {
  auto b0 = static_cast<unsigned char>(texto[i]);
  // The lead byte tells the length; 0 marks a byte that cannot start a character, such as a stray
  // 0x80 to 0xBF.
  size_t n = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > texto.size()) {
    tamanho = 1;
    ++i;
    return 0xFFFFFFFF;
  }
  // The mask leaves the payload bits: for "é" (C3 A9), 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives
  // 0xE9.
  char32_t c = n == 1 ? b0 : b0 & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    auto b = static_cast<unsigned char>(texto[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the byte that broke the sequence is read again as a
      // possible start.
      tamanho = 1;
      ++i;
      return 0xFFFFFFFF;
    }
    c = (c << 6) | (b & 0x3F);
  }
  tamanho = n;
  i += n;
  return c;
}

bool SempreCodificado(char32_t c) {
  if (c == '%') return true;
  if (c >= 0x20 && c <= 0x2F) return true;         // blank ! " # $ % & ' ( ) * + , - . /
  if (c >= 0x3A && c <= 0x40) return true;         // : ; < = > ? @
  if (c >= 0x5B && c <= 0x60) return true;         // [ \ ] ^ _ `
  return false;
}

void AcrescentaEscape(std::string& saida, int codigo) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  saida += '%';
  // Two digits hold one byte, so codigo must lie within 0 to 0xFF.
  saida += kHex[(codigo >> 4) & 0xF];
  saida += kHex[codigo & 0xF];
}

// Entity names for the codes 160 to 255, in code order.
constexpr std::array<std::string_view, 96> kEntidades = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// The longest name above ("curren", "plusmn"...) has six letters.
constexpr size_t kMaiorNome = 6;

// The code of the entity whose name starts at inicio and ends at the next
// ";", or -1.
int CodigoEntidade(std::string_view texto, size_t inicio) {
  size_t fim = texto.find(';', inicio);
  if (fim == std::string_view::npos || fim - inicio < 2 || fim - inicio > kMaiorNome) return -1;
  std::string_view nome = texto.substr(inicio, fim - inicio);
  // The place in the table gives the code: "eacute" is entry 73, hence 233.
  for (size_t k = 0; k < kEntidades.size(); ++k)
    if (kEntidades[k] == nome) return 160 + static_cast<int>(k);
  return -1;
}

}  // namespace

std::string CodificaURL(std::string_view texto, bool somenteEspeciais) {
  std::string saida;
  saida.reserve(texto.size() * 3);
  size_t i = 0;
  while (i < texto.size()) {
    size_t inicio = i, tamanho = 0;
    char32_t c = ProximoCaractere(texto, i, tamanho);
    if (SempreCodificado(c)) {
      AcrescentaEscape(saida, static_cast<int>(c));
      continue;
    }
    if (!somenteEspeciais) {
      bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      bool chaves = c >= 0x7B && c <= 0x7E;  // { | } ~
      // The mark for an invalid byte is kept away from CodigoAnsi; its -1 fails the 0x7F test
      // below, and the raw byte is copied.
      int codigo = c == 0xFFFFFFFF ? -1 : CodigoAnsi(c);
      if (letra || chaves || codigo >= 0x7F) {
        AcrescentaEscape(saida, letra || chaves ? static_cast<int>(c) : codigo);
        continue;
      }
    }
    saida.append(texto.substr(inicio, tamanho));
  }
  return saida;
}

std::string DecodificaHTML(std::string& texto) {
  if (texto.find('&') == std::string::npos) return texto;
  std::string saida;
  saida.reserve(texto.size());
  size_t i = 0;
  while (i < texto.size()) {
    int codigo = texto[i] == '&' ? CodigoEntidade(texto, i + 1) : -1;
    if (codigo < 0) {
      // An "&" that starts no known entity is copied alone and the scan resumes right after it: in
      // "&&eacute;" the second one is still decoded.
      saida += texto[i++];
      continue;
    }
    // Codes 160-255 are the same in Latin-1 and Unicode: two UTF-8 bytes.
    saida += static_cast<char>(0xC0 | (codigo >> 6));
    // For 233 the pair is 0xC3 0xA9.
    saida += static_cast<char>(0x80 | (codigo & 0x3F));
    i = texto.find(';', i) + 1;
  }
  // Assigned only after the loop, which still reads texto.
  texto = saida;
  return saida;
}

}  // namespace qv

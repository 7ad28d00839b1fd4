/*
 * Converts between UTF-8 and Windows-1252 one character at a time, with the Unicode code point as
 * the middle step. Towards bytes, LeUtf8 decodes and CodigoAnsi looks for the byte; towards text,
 * CaractereAnsi gives the code point and AnexaUtf8 encodes it. Both directions share the one table
 * for 0x80-0x9F, which keeps them each other's inverse. Bad input never stops a conversion.
 */
#include "platform/codec_ansi.h"

#include <array>

namespace qv {
namespace {

// 0x80-0x9F: the only range where Windows-1252 differs from Latin-1.
constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough, since no character of the code page lies above U+FFFF. Byte 0x80 is
// U+20AC and comes out as E2 82 AC.
void AnexaUtf8(std::string& saida, char32_t c) {
  if (c < 0x80) {
    saida.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    saida.push_back(static_cast<char>(0xC0 | (c >> 6)));
    saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    saida.push_back(static_cast<char>(0xE0 | (c >> 12)));
    saida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 character at texto[i]; advances i. Returns U+FFFD
// (never in the code page) for an invalid or truncated sequence, consuming
// one byte.
char32_t LeUtf8(std::string_view texto, size_t& i) {
  const auto b0 = static_cast<unsigned char>(texto[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t c = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    c = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // i + extra is the index of the sequence's last byte, so it must be below the size.
  if (i + extra >= texto.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(texto[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the byte that broke the sequence is read again by
      // itself: C3 41 gives "?A".
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // Smallest code point for each count of extra bytes. A longer form than needed is refused: C0 80
  // decodes to 0, below 0x80. Surrogates and values above U+10FFFF are refused too.
  constexpr char32_t kMinimo[] = {0, 0x80, 0x800, 0x10000};
  if (c < kMinimo[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += extra + 1;
  return c;
}

}  // namespace

char32_t CaractereAnsi(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kFaixa80[byte - 0x80];
  return byte;
}

int CodigoAnsi(char32_t c) {
  // Here byte and code point are equal. U+0080 to U+009F must go through the table: U+0081 is
  // found there, U+0080 is not and gives -1.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (size_t k = 0; k < kFaixa80.size(); ++k)
    if (kFaixa80[k] == c) return static_cast<int>(0x80 + k);
  return -1;
}

std::string TextoParaAnsi(std::string_view utf8) {
  std::string saida;
  // Each character takes at least one byte of input and gives exactly one, so this never has to
  // grow.
  saida.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const int b = CodigoAnsi(LeUtf8(utf8, i));
    saida.push_back(static_cast<char>(b < 0 ? '?' : b));
  }
  return saida;
}

std::string AnsiParaTexto(std::string_view ansi) {
  std::string saida;
  saida.reserve(ansi.size() + ansi.size() / 4);
  for (unsigned char b : ansi) AnexaUtf8(saida, CaractereAnsi(b));
  return saida;
}

}  // namespace qv

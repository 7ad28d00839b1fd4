#pragma once
// The one place where text becomes bytes. Inside the program text is UTF-8;
// files the user exchanges, digests, window messages and server requests use
// Windows-1252, one byte per character.
//
// Every byte 0x00-0xFF has a character: the five bytes that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls
// U+0081, U+008D, U+008F, U+0090 and U+009D, so any byte string survives
// AnsiParaTexto followed by TextoParaAnsi.
//
// Characters outside the code page become '?' (0x3F), as the Windows
// conversion does with its default character; an invalid UTF-8 sequence
// counts as one such character per bad byte.
#include <string>
#include <string_view>

namespace qv {

// UTF-8 text to Windows-1252 bytes.
std::string TextoParaAnsi(std::string_view utf8);

// Windows-1252 bytes to UTF-8 text.
std::string AnsiParaTexto(std::string_view ansi);

// The byte of one Unicode character, or -1 when the code page has none.
int CodigoAnsi(char32_t caractere);

// The Unicode character of one byte.
char32_t CaractereAnsi(unsigned char byte);

}  // namespace qv

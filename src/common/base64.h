#pragma once
// Standard Base64 (error records, bodies of layout, study and strategy files,
// the login payload) and the own-alphabet code (signal messages, signal
// lists, the quote service's request token). Texts become bytes through the
// Windows-1252 codec, one byte per character, and decoded bytes become
// characters the same way.
#include <string>
#include <string_view>

namespace qv {

// RFC 4648 alphabet with "=" padding; "\r\n" after every 64 output
// characters, also after the last group when the output ends on a multiple
// of 64. An empty text gives an empty text.
std::string CodificaBase64(std::string_view texto);

// Ignores CR, LF, TAB and blanks; a last group of fewer than 4 symbols is
// completed with "="; decoding stops at the first invalid group and returns
// what the groups before it gave.
std::string DecodificaBase64(std::string_view base64);

// The built-in own alphabet: 64 distinct printable characters.
extern const std::string_view kAlfabetoProprioPadrao;

// True for 64 distinct characters with codes 33 to 126.
bool AlfabetoValido(std::string_view alfabeto);

// The setting "AlfabetoProprio" of section "Codigos", or the built-in
// alphabet when it is missing or not valid.
std::string ConfigAlfabetoProprio();

// The Base64 bit layout over the own alphabet, without padding or line
// breaks: 2, 3 or 4 symbols for a last group of 1, 2 or 3 characters.
// These use the alphabet read once per process (ConfigAlfabetoProprio).
std::string CodificaB64Prop(std::string_view texto);
// Never fails and validates nothing: a symbol outside the alphabet counts
// as -1 in the byte formulas.
std::string DecodificaB64Prop(std::string_view codigo);

// The same over an explicit alphabet (the built-in one when not valid).
std::string CodificaB64Prop(std::string_view texto, std::string_view alfabeto);
std::string DecodificaB64Prop(std::string_view codigo, std::string_view alfabeto);

}  // namespace qv

#pragma once
// Text transformations for web traffic: percent-encoding of values that
// travel in a URL, and decoding of the named Latin-1 entities of HTML.
#include <string>
#include <string_view>

namespace qv {

// Percent-encodes a text (UTF-8) as "%XX" escapes, XX the character's
// Windows-1252 code in upper-case hexadecimal.
// Always encoded: "%" and the ASCII punctuation [ \ ] ^ _ ` blank ! " # $ &
// ' ( ) * + , - . / : ; < = > ? @.
// Encoded only when somenteEspeciais is false: the letters A-Z and a-z,
// { | } ~ and every character whose Windows-1252 code is 0x7F to 0xFF.
// Never encoded: digits, control characters and characters without a
// Windows-1252 code (they stay as UTF-8).
std::string CodificaURL(std::string_view texto, bool somenteEspeciais);

// Replaces every named entity of the HTML 4 Latin-1 set ("&nbsp;" to
// "&yuml;", codes 160 to 255, names in exact case) with its character;
// "&amp;", "&lt;", "&gt;", "&quot;", numeric references and unknown names
// stay as they are. The argument receives the decoded text too.
std::string DecodificaHTML(std::string& texto);

}  // namespace qv

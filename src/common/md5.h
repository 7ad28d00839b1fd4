#pragma once
// MD5 (RFC 1321) as 32 lower-case hexadecimal digits: request-cache keys,
// the robot authorisation digest, the login password digest.
#include <span>
#include <string>
#include <string_view>

namespace qv {

// Digest of the text's Windows-1252 bytes, one byte per character (a
// character outside the code page hashes as "?"), never of its UTF-8 form.
std::string CalculaMD5(std::string_view texto);

// Digest of the bytes as they are.
std::string CalculaMD5(std::span<const unsigned char> bytes);

}  // namespace qv

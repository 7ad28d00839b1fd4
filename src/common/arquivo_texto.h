#pragma once
// Whole-file text reading and writing, file presence, keyed values in a
// text, and INI files. Text files hold Windows-1252 bytes without a byte-order
// mark, exactly as the text stands: no line break added or removed.
//
// Files are replaced whole: the new content goes to a temporary file in the
// same folder, which is then renamed over the old one, so a crash or a full
// disk leaves the old file or the new one, never part of either.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Replaces the file with the bytes as they are. False, with the old file
// untouched, when the folder is missing, the file is read-only (no owner
// write permission) or is not a regular file, or the write fails. True only
// once the bytes are on the disk (synced), the file was closed without
// error, holds exactly their size and stands under the target's name.
bool GravaArquivoBytes(const std::string& caminho, std::string_view bytes);

// The whole file's bytes; no value when it cannot be read.
std::optional<std::string> LeArquivoBytes(const std::string& caminho);

// The same for a file that may hold at most `maximo` bytes: no value, with
// at most that many bytes read (a file that grows while it is read
// included), when it holds more.
std::optional<std::string> LeArquivoBytes(const std::string& caminho, size_t maximo);

// Writes the text as Windows-1252 (a character outside the code page becomes
// "?"). Failures are not reported beyond the result.
bool GravaTexto(const std::string& caminho, std::string_view texto);

// The whole file as text; empty when it cannot be read.
std::string LeTexto(const std::string& caminho);

// Replaces the file with the text (note the order: text first) and tells
// whether a file now stands at the path. False without touching anything
// when the text or the path is empty or the file cannot be replaced.
bool GravaArquivoTexto(std::string_view texto, const std::string& caminho);

// True when the path names at least one regular, not hidden, file; "*" and
// "?" may stand in the last component. False for an empty path, a folder,
// and files whose names start with "." (hidden on this system).
bool ExisteArquivo(std::string_view caminho);

// The value after the first occurrence of `chave` (exact case, anywhere in
// the text) up to the next `delimitador`; empty when the key is absent or no
// delimiter follows it.
std::string PegaValor(std::string_view texto, std::string_view chave,
                      std::string_view delimitador);

// The value of a key of an INI file, read as the Windows profile-string
// reader does: section and key names compared without regard to case and
// trimmed of blanks; the value trimmed and stripped of one pair of matching
// quotes ("..." or '...'); lines starting with ";" are comments; only the
// first section of a name counts, and in it the first line of the key;
// `padrao` when the file, the section or the key is missing or the key line
// has no "=". The file is Windows-1252 (UTF-8 after a UTF-8 byte-order mark).
std::string LeValorPerfil(const std::string& caminho, std::string_view secao,
                          std::string_view chave, std::string_view padrao = {});

// A key of an INI file in the program folder. `buffer` plays the old
// fixed-size destination: its length is the capacity, so at most
// length - 1 characters of the value arrive; on return it holds the value
// with its terminator and what is left of its old content, trimmed of
// blanks. No value (buffer untouched) when the buffer is empty.
std::optional<std::string> LeINI(std::string_view secao, std::string_view chave,
                                 std::string& buffer, std::string_view arquivo);

// The same with the usual buffer of 1000 blanks (values up to 999
// characters).
std::string LeINI(std::string_view secao, std::string_view chave, std::string_view arquivo);

}  // namespace qv

#pragma once
// A whole copy of a database file through SQLite's online backup, for the
// copies the user keeps (the portfolio's backups and the copy kept before a
// restore): a consistent picture of the source, its log included, even while
// another connection of ours holds it open.
//
// The pages go into a temporary file beside the target (the form of
// platform/temporarios.h), which is made a plain single-file database (no
// log), synced and only then renamed over the target, so a failure or a
// crash leaves the old target as it was.
#include <string>

namespace qv {

// False, with the target untouched and the reason in `erro` when given, when
// the source is not a database that opens or the copy cannot be written.
bool CopiaBancoInteiro(const std::string& origem, const std::string& destino, std::string* erro = nullptr);

}  // namespace qv

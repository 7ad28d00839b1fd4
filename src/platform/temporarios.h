#pragma once
// Temporary files of the program's whole-file writes, downloads, database
// creations and unpackings. They all take one form beside their target,
//   "<folder>/.<name>.tmp-<pid>-<n>"
// (a database's -wal, -shm and -journal files follow it), so that the start
// can find the ones left by a process that was killed or failed and remove
// them, and never touch one whose process still runs.
#include <string>

namespace qv {

// A fresh temporary name beside `destino` in the form above.
std::string NomeTemporario(const std::string& destino);

// True when the file name has the form above; pid receives its process.
bool EhNomeTemporario(const std::string& nome, long& pid);

// Removes from the folder (and its sub-folders when `subpastas`) every
// temporary of the form above, file or folder, whose process is gone.
// Symbolic links to folders are not followed. Returns how many names were
// removed.
int RemoveTemporariosOrfaos(const std::string& pasta, bool subpastas);

}  // namespace qv

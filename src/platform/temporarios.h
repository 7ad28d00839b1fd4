#pragma once
// Temporary files of the program's whole-file writes, downloads, database
// creations and unpackings. They all take one form beside their target,
//   "<folder>/.<name>.tmp-<pid>-<n>"
// (a database's -wal, -shm and -journal files follow it), so that the start
// can find the ones left by a process that was killed or failed and remove
// them, and never touch one whose process still runs.
//
// The pid in the name alone cannot tell that: a process of ours in another
// PID namespace (a container, a sandbox) is invisible here, or its number
// belongs to someone else here. So the writer holds a lock on its temporary
// (flock, released by the kernel whatever way the process ends), and the
// clean-up removes only a temporary whose lock it can take.
#include <string>

namespace qv {

// A fresh temporary name beside `destino` in the form above.
std::string NomeTemporario(const std::string& destino);

// True when the file name has the form above; pid receives its process.
bool EhNomeTemporario(const std::string& nome, long& pid);

// Takes the temporary's lock on a descriptor of it (file or folder), held
// until that descriptor is closed. False when the lock cannot be taken (a
// file system without locks): the temporary is then kept by its pid alone.
bool TravaTemporario(int fd);

// Removes from the folder (and its sub-folders when `subpastas`) every
// temporary of the form above, file or folder, whose lock is free and whose
// process is not seen (a database's journal files go by the lock of their
// database; an entry that cannot be locked, a symbolic link, by the pid).
// Symbolic links to folders are not followed. Returns how many names were
// removed.
int RemoveTemporariosOrfaos(const std::string& pasta, bool subpastas);

// The same for the temporaries of one target alone, beside it: for a file
// written outside the folders the start sweeps (a backup the user keeps
// elsewhere), so that the leftovers of writes killed before never pile up
// there. Nothing else of that folder is touched.
int RemoveTemporariosOrfaosDe(const std::string& destino);

}  // namespace qv

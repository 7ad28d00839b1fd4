#pragma once
// The user's whole set-up: a backup of a folder into the archive
// "Arquivos/backup_geral.zip", and the return to the initial configuration.
#include <functional>
#include "platform/dialogos.h"
#include <string>

namespace qv {

// The backup archive, under the program folder.
std::string ArquivoBackupGeral();

// Adds every file and folder of `pasta` to the backup archive (created when
// missing; members of an earlier backup that the folder no longer has stay).
// True when the archive was written; false when the folder is missing, the
// archive exists but is not a zip archive, or writing failed.
bool BackupGeral(const std::string& pasta);

// Ends this process at once, without unloading its windows.
[[noreturn]] void EncerraProcessoJa();

// Asks the user through `d`; on "Sim" keeps a copy of the settings store beside it
// (nothing is deleted when the copy cannot be written), deletes every setting of the program ("Quorvex")
// and of the agent ("BorvelAgt"), says so, starts the closing program
// "fzqn.exe" of the program folder when there is one, and ends the process
// through `encerra`. Returns false when the user declined or no copy could be
// written (nothing changed);
// true only when `encerra` returned.
bool RestauraConfig(Dialogos& d, const std::function<void()>& encerra = EncerraProcessoJa);

}  // namespace qv

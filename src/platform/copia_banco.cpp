/*
 * Copies an SQLite database through the backup API into a temporary file, then renames that over
 * the destination. The order carries the guarantee: copy, close, fsync, rename, fsync of the
 * folder, so the destination's name never leads to a half-written copy. A failure before the
 * rename leaves the destination as it was and removes the temporary file with its side files.
 */
#include "platform/copia_banco.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/temporarios.h"

namespace qv {

namespace {

// SQLite may leave journal files beside a database; names that do not exist are simply passed
// over.
void Remove(const std::string& caminho) {
  for (const char* sufixo : {"", "-journal", "-wal", "-shm"}) std::remove((caminho + sufixo).c_str());
}

bool Sincroniza(const std::string& caminho) {
  const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

// The folder entry of the rename reaches the disk too.
void SincronizaPasta(const std::string& caminho) {
  const std::string pasta = std::filesystem::path(caminho).parent_path().string();
  // A bare file name such as "copia.db" has an empty parent path, which stands for the current
  // folder.
  const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// SQLite can hand back a handle even when opening fails, and that one must be closed too; the
// destructor covers each way out of the block.
struct Conexoes {
  sqlite3* origem = nullptr;
  sqlite3* destino = nullptr;
  ~Conexoes() {
    if (destino) sqlite3_close_v2(destino);
    if (origem) sqlite3_close_v2(origem);
  }
};

// Always false, so a caller can report and fail in one expression.
bool Falha(std::string* erro, const std::string& texto) {
  if (erro) *erro = texto;
  return false;
}

}  // namespace

bool CopiaBancoInteiro(const std::string& origem, const std::string& destino, std::string* erro) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(origem, ec)) return Falha(erro, "arquivo de origem inexistente");
  const std::string temporario = NomeTemporario(destino);
  // Held locked while it is written, so that no start-up clean-up of another
  // process takes it from under the copy.
  const int trava = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (trava < 0) return Falha(erro, "não foi possível criar " + temporario);
  TravaTemporario(trava);
  bool ok = false;
  {
    Conexoes c;
    std::string motivo;
    // Opening alone does not read the file. The query does, so a file that is not a database fails
    // here, before any copying.
    if (sqlite3_open_v2(origem.c_str(), &c.origem, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_exec(c.origem, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
      motivo = c.origem ? sqlite3_errmsg(c.origem) : "sem memória";
    } else if (sqlite3_open_v2(temporario.c_str(), &c.destino, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      motivo = c.destino ? sqlite3_errmsg(c.destino) : "sem memória";
    } else {
      sqlite3_busy_timeout(c.origem, 5000);
      sqlite3_backup* b = sqlite3_backup_init(c.destino, "main", c.origem, "main");
      if (!b) {
        motivo = sqlite3_errmsg(c.destino);
      } else {
        int r;
        int tentativas = 0;
        do {
          // -1 asks for all remaining pages in one step. A busy or locked database is tried again
          // after 50 ms, up to 200 steps, which makes about 10 s of these pauses at most.
          r = sqlite3_backup_step(b, -1);
          if (r == SQLITE_BUSY || r == SQLITE_LOCKED) sqlite3_sleep(50);
        } while ((r == SQLITE_OK || r == SQLITE_BUSY || r == SQLITE_LOCKED) && ++tentativas < 200);
        // Needed after a failed copy as well, since it releases the backup object.
        const int fim = sqlite3_backup_finish(b);
        if (r != SQLITE_DONE || fim != SQLITE_OK) motivo = sqlite3_errmsg(c.destino);
      }
      // The copy carries the source's journal mode in its header; a copy the
      // user moves around must hold everything in its one file.
      if (motivo.empty() &&
          sqlite3_exec(c.destino, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        motivo = sqlite3_errmsg(c.destino);
    }
    if (!motivo.empty()) Falha(erro, motivo);
    ok = motivo.empty();
    // Closed here rather than by the destructor, which ignores the result. If it fails, the
    // pointer stays set and the destructor releases the handle.
    if (ok && c.destino && sqlite3_close(c.destino) != SQLITE_OK) ok = Falha(erro, "falha ao fechar a cópia");
    if (ok) c.destino = nullptr;
  }
  // Runs after both connections are closed and before the rename, so the new name can only show
  // contents already on the disk.
  if (ok && !Sincroniza(temporario)) ok = Falha(erro, "falha ao gravar a cópia no disco");
  if (ok && ::rename(temporario.c_str(), destino.c_str()) != 0) ok = Falha(erro, "não foi possível gravar " + destino);
  ::close(trava);
  if (!ok) {
    Remove(temporario);
    return false;
  }
  // The copy is already in place, so a failure here does not change the result.
  SincronizaPasta(destino);
  return true;
}

}  // namespace qv

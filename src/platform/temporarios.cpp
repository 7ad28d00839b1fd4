#include "platform/temporarios.h"
#include "platform/textos.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMarca = ".tmp-";

// A process that no longer exists. One that exists under another user
// (EPERM) counts as alive: its number may have been reused, and a file we
// cannot be sure of stays.
bool ProcessoTerminou(long pid) {
  if (pid <= 0) return false;
  if (pid == static_cast<long>(::getpid())) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The name whose lock stands for the entry: a database's journal files go
// with their database.
std::string Principal(const std::string& caminho) {
  std::string_view p(caminho);
  for (std::string_view sufixo : {"-wal", "-shm", "-journal"})
    if (p.ends_with(sufixo)) return std::string(p.substr(0, p.size() - sufixo.size()));
  return caminho;
}

// Takes the lock of a temporary for the time of its removal: the descriptor
// holding it (-2 when the principal is gone, so nothing can hold it; -3 for
// an entry that cannot be locked, left to the pid), or -1 when someone
// holds it or it cannot be opened.
int TomaTrava(const std::string& principal) {
  struct stat st {};
  if (::lstat(principal.c_str(), &st) != 0) return errno == ENOENT ? -2 : -1;
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return -3;
  const int fd = ::open(principal.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool TravaTemporario(int fd) {
  if (fd < 0) return false;
  while (::flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) return false;
  return true;
}

std::string NomeTemporario(const std::string& destino) {
  static std::atomic<unsigned> contador{0};
  const fs::path p(destino);
  const std::string pasta = p.parent_path().string();
  return (pasta.empty() ? std::string() : pasta + "/") + "." + p.filename().string() + std::string(kMarca) +
         std::to_string(::getpid()) + "-" + std::to_string(contador.fetch_add(1) + 1);
}

bool EhNomeTemporario(const std::string& nome, long& pid) {
  if (nome.size() < 2 || nome[0] != '.') return false;
  std::string_view resto(nome);
  // The journal files of a temporary database go with it.
  for (std::string_view sufixo : {"-wal", "-shm", "-journal"})
    if (resto.ends_with(sufixo)) {
      resto.remove_suffix(sufixo.size());
      break;
    }
  const size_t marca = resto.rfind(kMarca);
  if (marca == std::string_view::npos || marca < 2) return false;
  const std::string_view numeros = resto.substr(marca + kMarca.size());
  const size_t traco = numeros.find('-');
  if (traco == std::string_view::npos) return false;
  const std::string_view p = numeros.substr(0, traco), n = numeros.substr(traco + 1);
  if (!SoDigitos(p) || !SoDigitos(n) || p.size() > 9) return false;
  pid = std::stol(std::string(p));
  return true;
}

namespace {

// The sweep of RemoveTemporariosOrfaos over the names that begin with
// `prefixo` (every name for an empty one).
int RemoveOrfaos(const std::string& pasta, bool subpastas, std::string_view prefixo) {
  int removidos = 0;
  std::error_code ec;
  // Listed first, removed after: a folder is not changed while it is read.
  std::vector<fs::path> orfaos, subs;
  std::vector<int> travas;  // held until the orphans are gone
  std::map<std::string, int> tomadas;  // principal name -> TomaTrava's answer
  for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    std::error_code ec2;
    const fs::file_status st = it->symlink_status(ec2);
    if (ec2) continue;
    long pid = 0;
    if (!nome.starts_with(prefixo)) continue;
    if (EhNomeTemporario(nome, pid)) {
      // A live writer holds the lock wherever its pid is seen, so a free
      // lock is what makes an orphan; the pid still keeps a temporary whose
      // writer here has only just made it and not yet locked it.
      if (!ProcessoTerminou(pid)) continue;
      // A database and its journal files share one lock: taken once.
      const std::string principal = Principal(it->path().string());
      auto achada = tomadas.find(principal);
      if (achada == tomadas.end()) {
        achada = tomadas.emplace(principal, TomaTrava(principal)).first;
        if (achada->second >= 0) travas.push_back(achada->second);
      }
      if (achada->second == -1) continue;
      orfaos.push_back(it->path());
    } else if (subpastas && fs::is_directory(st)) {
      subs.push_back(it->path());
    }
  }
  for (const fs::path& p : orfaos) {
    std::error_code ec2;
    if (fs::remove_all(p, ec2) > 0 && !ec2) ++removidos;
  }
  for (int fd : travas) ::close(fd);
  for (const fs::path& s : subs) removidos += RemoveOrfaos(s.string(), true, prefixo);
  return removidos;
}

}  // namespace

int RemoveTemporariosOrfaos(const std::string& pasta, bool subpastas) { return RemoveOrfaos(pasta, subpastas, {}); }

int RemoveTemporariosOrfaosDe(const std::string& destino) {
  const fs::path p(destino);
  const std::string nome = p.filename().string();
  if (nome.empty()) return 0;
  const std::string pasta = p.parent_path().string();
  // ".<name>.tmp-": the marker keeps "a.bku" from taking "a.bku2"'s.
  return RemoveOrfaos(pasta.empty() ? "." : pasta, false, "." + nome + std::string(kMarca));
}

}  // namespace qv

#include "platform/temporarios.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string_view>
#include <vector>
#include <unistd.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMarca = ".tmp-";

bool SoDigitos(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// A process that no longer exists. One that exists under another user
// (EPERM) counts as alive: its number may have been reused, and a file we
// cannot be sure of stays.
bool ProcessoTerminou(long pid) {
  if (pid <= 0) return false;
  if (pid == static_cast<long>(::getpid())) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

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

int RemoveTemporariosOrfaos(const std::string& pasta, bool subpastas) {
  int removidos = 0;
  std::error_code ec;
  // Listed first, removed after: a folder is not changed while it is read.
  std::vector<fs::path> orfaos, subs;
  for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    std::error_code ec2;
    const fs::file_status st = it->symlink_status(ec2);
    if (ec2) continue;
    long pid = 0;
    if (EhNomeTemporario(nome, pid)) {
      if (ProcessoTerminou(pid)) orfaos.push_back(it->path());
    } else if (subpastas && fs::is_directory(st)) {
      subs.push_back(it->path());
    }
  }
  for (const fs::path& p : orfaos) {
    std::error_code ec2;
    if (fs::remove_all(p, ec2) > 0 && !ec2) ++removidos;
  }
  for (const fs::path& s : subs) removidos += RemoveTemporariosOrfaos(s.string(), true);
  return removidos;
}

}  // namespace qv

#include "platform/caminhos.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

std::string Ambiente(const char* nome) {
  const char* v = std::getenv(nome);
  return v && *v ? std::string(v) : std::string();
}

std::string Home() {
  std::string h = Ambiente("HOME");
  return h.empty() ? std::string("/tmp") : h;
}

}  // namespace

void AplicaModoPrivado() { ::umask(077); }

bool CaminhoExiste(const std::string& caminho) {
  struct stat st {};
  return ::lstat(caminho.c_str(), &st) == 0;
}

bool CriaPastaPropria(const std::string& pasta) {
  if (pasta.empty()) return false;
  struct stat st {};
  if (::stat(pasta.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const std::filesystem::path pai = std::filesystem::path(pasta).parent_path();
  if (!pai.empty() && pai != std::filesystem::path(pasta)) CriaPastaPropria(pai.string());
  // mkdir never changes an existing folder; the mask may only narrow 0700.
  if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST) return false;
  return ::stat(pasta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PreparaPastaExecucao(const std::string& pasta) {
  const std::filesystem::path pai = std::filesystem::path(pasta).parent_path();
  if (!pai.empty()) CriaPastaPropria(pai.string());
  // mkdir does not follow a symbolic link in the last component: a planted
  // link makes it fail with EEXIST and the checks below refuse it.
  if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (::lstat(pasta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
  if ((st.st_mode & 077) != 0) {
    // Ours but looser (an older run, another mask): tightened through a
    // descriptor of that very folder, so a swap after the check changes
    // nothing else.
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat dentro {};
    const bool mesma = ::fstat(fd, &dentro) == 0 && dentro.st_dev == st.st_dev && dentro.st_ino == st.st_ino &&
                       dentro.st_uid == ::getuid();
    const bool apertou = mesma && ::fchmod(fd, 0700) == 0;
    ::close(fd);
    if (!apertou) return false;
  }
  return PastaPrivada(pasta);
}

std::string MotivoPastaConfigInsegura(const std::string& arquivoConfig) {
  std::string pasta = std::filesystem::path(arquivoConfig).parent_path().string();
  if (pasta.empty()) pasta = ".";
  struct stat st {};
  if (::stat(pasta.c_str(), &st) != 0) return {};  // missing: created ours, 0700
  if (st.st_uid != ::getuid() && st.st_uid != 0)
    return "a pasta " + pasta + " pertence a outro usuário";
  if (st.st_mode & 022) return "outros usuários podem gravar na pasta " + pasta;
  return {};
}

std::string PastaExecutavel() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string PastaPrograma() {
  std::string p = Ambiente("QUORVEX_HOME");
  if (p.empty()) p = Home() + "/.local/share/Quorvex";
  CriaPastaPropria(p);
  return p;
}

std::string ArquivoConfig() {
  std::string p = Ambiente("QUORVEX_SETTINGS");
  if (p.empty()) p = Home() + "/.config/Quorvex/settings.sqlite";
  const std::string pasta = std::filesystem::path(p).parent_path().string();
  if (!pasta.empty()) CriaPastaPropria(pasta);
  return p;
}

std::string PastaExecucao() {
  std::string p = Ambiente("QUORVEX_RUNTIME");
  if (!p.empty()) {
    // The user's own choice: created when missing, never changed.
    CriaPastaPropria(p);
    return p;
  }
  std::string xdg = Ambiente("XDG_RUNTIME_DIR");
  if (!xdg.empty()) {
    p = xdg + "/quorvex";
    if (PreparaPastaExecucao(p)) return p;
  }
  // Without a runtime folder: a folder of our own in /tmp, unless someone
  // else got there first, in which case one under the user's home.
  p = "/tmp/quorvex-" + std::to_string(::getuid());
  if (PreparaPastaExecucao(p)) return p;
  p = Home() + "/.cache/Quorvex/run";
  PreparaPastaExecucao(p);
  return p;
}

std::string CaminhoPrograma(const std::string& relativo) {
  std::string r = relativo;
  for (char& c : r)
    if (c == '\\') c = '/';
  while (!r.empty() && r.front() == '/') r.erase(r.begin());
  return PastaPrograma() + "/" + r;
}

bool PastaPrivada(const std::string& pasta) {
  struct stat st {};
  return ::lstat(pasta.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
         (st.st_mode & 077) == 0;
}

}  // namespace qv

#include "platform/caminhos.h"

#include <cstdlib>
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

void CriaPasta(const std::string& pasta, bool privada) {
  std::error_code ec;
  std::filesystem::create_directories(pasta, ec);
  if (privada) ::chmod(pasta.c_str(), 0700);
}

}  // namespace

std::string PastaPrograma() {
  std::string p = Ambiente("QUORVEX_HOME");
  if (p.empty()) p = Home() + "/.local/share/Quorvex";
  CriaPasta(p, false);
  return p;
}

std::string ArquivoConfig() {
  std::string p = Ambiente("QUORVEX_SETTINGS");
  if (p.empty()) p = Home() + "/.config/Quorvex/settings.sqlite";
  CriaPasta(std::filesystem::path(p).parent_path().string(), true);
  return p;
}

std::string PastaExecucao() {
  std::string p = Ambiente("QUORVEX_RUNTIME");
  if (!p.empty()) {
    CriaPasta(p, true);
    return p;
  }
  std::string xdg = Ambiente("XDG_RUNTIME_DIR");
  if (!xdg.empty()) {
    p = xdg + "/quorvex";
    CriaPasta(p, true);
    return p;
  }
  // Without a runtime folder: a folder of our own in /tmp, unless someone
  // else got there first, in which case one under the user's home.
  p = "/tmp/quorvex-" + std::to_string(::getuid());
  CriaPasta(p, true);
  if (PastaPrivada(p)) return p;
  p = Home() + "/.cache/Quorvex/run";
  CriaPasta(p, true);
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

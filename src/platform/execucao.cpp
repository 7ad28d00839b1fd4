#include "platform/execucao.h"

#include "platform/caminhos.h"
#include "platform/temporarios.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <string_view>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace qv {
namespace {

std::string Base(const std::string& caminho) {
  size_t barra = caminho.rfind('/');
  return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

bool NomeValido(const std::string& nome) {
  return !nome.empty() && nome != "." && nome != ".." &&
         nome.find('/') == std::string::npos && nome.find('\0') == std::string::npos;
}

// A symlink `nome` -> `alvo` in the private programs folder; its path, or
// empty when it cannot be made. Made under a temporary name and renamed, so a
// concurrent start of the same name never sees a half-made link.
std::string LinkComNome(const std::string& alvo, const std::string& nome) {
  const std::string execucao = PastaExecucao();
  const std::string pasta = execucao + "/programas";
  if (!PastaPrivada(execucao)) return {};
  if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST) return {};
  if (!PastaPrivada(pasta)) return {};
  const std::string link = pasta + "/" + nome;
  std::error_code ec;
  if (std::filesystem::is_symlink(link, ec) && std::filesystem::read_symlink(link, ec) == alvo)
    return link;
  const std::string temporario = NomeTemporario(link);
  if (::symlink(alvo.c_str(), temporario.c_str()) != 0) return {};
  if (::rename(temporario.c_str(), link.c_str()) != 0) {
    ::unlink(temporario.c_str());
    return {};
  }
  return link;
}

// Ours with `extra` in place of the entries of the same names; false when
// an entry of `extra` names no variable.
bool AmbienteDoFilho(const std::vector<std::string>& extra, std::vector<char*>& envp) {
  std::vector<std::string_view> nomes;
  for (const std::string& e : extra) {
    const size_t igual = e.find('=');
    if (igual == 0 || igual == std::string::npos || e.find('\0') != std::string::npos) return false;
    nomes.emplace_back(e.data(), igual + 1);
  }
  for (char** v = environ; v && *v; ++v) {
    const std::string_view atual(*v);
    bool trocado = false;
    for (std::string_view n : nomes) trocado = trocado || atual.substr(0, n.size()) == n;
    if (!trocado) envp.push_back(*v);
  }
  for (const std::string& e : extra) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  return true;
}

void ColheQuandoTerminar(pid_t pid) {
  try {
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the child stays a zombie until we end, which the
    // process list does not show.
  }
}

}  // namespace

std::string ProcuraNoPath(const std::string& programa) {
  const char* path = std::getenv("PATH");
  std::string_view resto = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!resto.empty()) {
    size_t fim = resto.find(':');
    std::string pasta(resto.substr(0, fim));
    resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
    if (pasta.empty()) continue;
    std::string candidato = pasta + "/" + programa;
    if (::access(candidato.c_str(), X_OK) == 0) return candidato;
  }
  return {};
}

pid_t IniciaPrograma(const std::string& caminho, const std::vector<std::string>& args,
                     const std::string& pastaTrabalho, const std::string& nomeProcesso,
                     const std::vector<std::string>& ambiente) {
  if (caminho.empty() || caminho.find('\0') != std::string::npos) return 0;
  if (!nomeProcesso.empty() && !NomeValido(nomeProcesso)) return 0;
  std::vector<char*> envp;
  if (!ambiente.empty() && !AmbienteDoFilho(ambiente, envp)) return 0;

  // Absolute, so that a relative path means our folder even when the child
  // changes to another one before it executes.
  std::error_code ec;
  std::string executado = std::filesystem::absolute(caminho, ec).lexically_normal().string();
  if (ec) return 0;
  std::string argv0 = caminho;
  if (!nomeProcesso.empty()) {
    argv0 = nomeProcesso;
    if (nomeProcesso != Base(caminho)) {
      if (::access(executado.c_str(), X_OK) != 0) return 0;
      // Without the link the program still runs, with the right argv[0]
      // though under its file's own name.
      const std::string link = LinkComNome(executado, nomeProcesso);
      if (!link.empty()) executado = link;
    }
  }

  std::vector<std::string> todos;
  todos.reserve(args.size() + 1);
  todos.push_back(argv0);
  todos.insert(todos.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : todos) argv.push_back(s.data());
  argv.push_back(nullptr);

  posix_spawnattr_t atributos;
  posix_spawn_file_actions_t acoes;
  posix_spawnattr_init(&atributos);
  posix_spawn_file_actions_init(&acoes);
  sigset_t vazio, todosSinais;
  sigemptyset(&vazio);
  sigfillset(&todosSinais);
  sigdelset(&todosSinais, SIGKILL);
  sigdelset(&todosSinais, SIGSTOP);
  posix_spawnattr_setsigmask(&atributos, &vazio);
  posix_spawnattr_setsigdefault(&atributos, &todosSinais);
  posix_spawnattr_setflags(&atributos,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  if (!pastaTrabalho.empty()) posix_spawn_file_actions_addchdir_np(&acoes, pastaTrabalho.c_str());
  // Our sockets and database files stay ours.
  posix_spawn_file_actions_addclosefrom_np(&acoes, 3);

  pid_t pid = 0;
  int erro = ::posix_spawn(&pid, executado.c_str(), &acoes, &atributos, argv.data(),
                           ambiente.empty() ? environ : envp.data());
  posix_spawn_file_actions_destroy(&acoes);
  posix_spawnattr_destroy(&atributos);
  if (erro != 0 || pid <= 0) return 0;
  ColheQuandoTerminar(pid);
  return pid;
}

bool DefineNomeProcesso(const std::string& nome) {
  if (nome.empty() || nome.find('\0') != std::string::npos) return false;
  return ::prctl(PR_SET_NAME, nome.c_str(), 0, 0, 0) == 0;
}

bool AbreDocumento(const std::string& caminhoOuUrl) {
  if (caminhoOuUrl.empty()) return false;
  const char* escolhido = std::getenv("QUORVEX_XDG_OPEN");
  std::string abridor = escolhido && *escolhido ? std::string(escolhido) : ProcuraNoPath("xdg-open");
  if (abridor.empty() || ::access(abridor.c_str(), X_OK) != 0) return false;
  // xdg-open reads a leading "-" as one of its options; such a text can only
  // be a relative file name.
  std::string alvo = caminhoOuUrl.front() == '-' ? "./" + caminhoOuUrl : caminhoOuUrl;
  return IniciaPrograma(abridor, {alvo}) != 0;
}

}  // namespace qv

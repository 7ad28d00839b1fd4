#include "support/espaco_processos.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::teste {
namespace {

// Set for the tests' process: a test binary that a test starts again (a
// chart window's copy, a child) is already inside.
constexpr const char* kIsolado = "QUORVEX_TESTE_ISOLADO";

bool EscreveArquivo(const char* caminho, const std::string& texto) {
  const int fd = open(caminho, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
  close(fd);
  return ok;
}

// A process namespace (for the children of this process) and a mount
// namespace (for a /proc of its own). As root, or with the capability, that is
// all; a user without it makes a user namespace first, in which the user's
// ids stay the same (so the tests' checks of file permissions do not change).
bool CriaEspacos() {
  if (unshare(CLONE_NEWPID | CLONE_NEWNS) == 0) return true;
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNS) != 0) return false;
  return EscreveArquivo("/proc/self/setgroups", "deny") &&
         EscreveArquivo("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
         EscreveArquivo("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

volatile sig_atomic_t g_destino = 0;

void Repassa(int sinal) {
  if (g_destino > 0) kill(g_destino, sinal);
}

void RepassaSinais() {
  struct sigaction acao {};
  acao.sa_handler = Repassa;
  acao.sa_flags = SA_RESTART;
  sigemptyset(&acao.sa_mask);
  for (int sinal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaction(sinal, &acao, nullptr);
}

// The namespace's init (pid 1): a /proc that shows only this namespace, the
// tests started afresh under it, every orphan the tests leave reaped. When
// the tests end it ends, and the kernel ends whatever they left running. The
// tests' wait status goes back to the outer process through `canal`.
[[noreturn]] void Init(int canal, char** argv) {
  // The outer process gone (a time-out's kill) takes the namespace with it.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("proc", "/proc", "proc", MS_NOSUID | MS_NOEXEC | MS_NODEV, nullptr) != 0)
    std::fprintf(stderr, "test: /proc do namespace não montado (%s); os testes veem todos os processos\n",
                 std::strerror(errno));
  // Shared memory named after a pid (Open MPI's segments) likewise: a
  // /dev/shm of its own.
  if (mount("tmpfs", "/dev/shm", "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") != 0)
    std::fprintf(stderr, "test: /dev/shm do namespace não montado (%s)\n", std::strerror(errno));
  const pid_t testes = fork();
  if (testes < 0) _exit(126);
  if (testes == 0) {
    // A fresh start, so the tests' process carries nothing of this one (and,
    // in a user namespace, keeps no capability beyond the user's).
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "test: execv: %s\n", std::strerror(errno));
    _exit(127);
  }
  g_destino = testes;
  RepassaSinais();
  int estado = 0;
  for (;;) {
    int s = 0;
    const pid_t p = waitpid(-1, &s, 0);
    if (p == testes) {
      estado = s;
      break;
    }
    if (p < 0 && errno != EINTR) {
      estado = 126 << 8;
      break;
    }
  }
  if (write(canal, &estado, sizeof estado) != static_cast<ssize_t>(sizeof estado)) _exit(126);
  _exit(0);
}

}  // namespace

int IsolaEmEspacoDeProcessos(int argc, char** argv) {
  if (std::getenv(kIsolado)) return -1;
  if (const char* sem = std::getenv("QUORVEX_TESTE_SEM_ESPACO"); sem && std::string_view(sem) == "1") return -1;
  // Listing the tests (CTest's discovery) starts nothing.
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with("--gtest_list_tests")) return -1;
  int canal[2];
  if (pipe2(canal, O_CLOEXEC) != 0) return -1;
  if (!CriaEspacos()) {
    std::fprintf(stderr, "test: sem namespace de processos (%s); os testes veem todos os processos\n",
                 std::strerror(errno));
    close(canal[0]);
    close(canal[1]);
    return -1;
  }
  setenv(kIsolado, "1", 1);
  // A temporary folder of its own as well: programs that name files in the
  // temporary folder after their pid (Open MPI's session folder, for one)
  // would otherwise meet the files of another namespace's process with the
  // same pid. It goes when the tests end.
  std::string temporaria;
  {
    const char* base = std::getenv("TMPDIR");
    std::string modelo = std::string(base && *base ? base : "/tmp") + "/quorvex-espaco-XXXXXX";
    if (mkdtemp(modelo.data())) {
      // As open as the folder it stands for (tests hand paths in it to a
      // process of another user).
      ::chmod(modelo.c_str(), 01777);
      temporaria = modelo;
      setenv("TMPDIR", temporaria.c_str(), 1);
    }
  }
  const pid_t init = fork();
  if (init < 0) {
    std::fprintf(stderr, "test: fork: %s\n", std::strerror(errno));
    return 1;
  }
  if (init == 0) {
    close(canal[0]);
    Init(canal[1], argv);
  }
  close(canal[1]);
  g_destino = init;
  RepassaSinais();
  int estado = 0;
  const bool lido = read(canal[0], &estado, sizeof estado) == static_cast<ssize_t>(sizeof estado);
  int s = 0;
  while (waitpid(init, &s, 0) < 0 && errno == EINTR) {
  }
  if (!temporaria.empty()) {
    std::error_code erro;
    std::filesystem::remove_all(temporaria, erro);
  }
  if (!lido) {
    if (WIFSIGNALED(s)) estado = s;
    else return 1;
  }
  if (WIFEXITED(estado)) return WEXITSTATUS(estado);
  if (WIFSIGNALED(estado)) {
    // The same end as the tests' (CTest reports a crash by its signal).
    const int sinal = WTERMSIG(estado);
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
    return 128 + sinal;
  }
  return 1;
}

}  // namespace qv::teste

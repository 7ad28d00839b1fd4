#include "platform/processos.h"

#include <sched.h>

#include "platform/textos.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace qv {
namespace {

// The kernel keeps at most 15 bytes of a process name.
constexpr size_t kTamanhoComm = 15;
// Kernel threads carry this flag in /proc/<pid>/stat.
constexpr unsigned long kFlagThreadKernel = 0x00200000;

std::string LeProc(const std::string& caminho, size_t maximo = 4096) {
  std::string conteudo;
  int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return conteudo;
  char buf[4096];
  while (conteudo.size() < maximo) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    conteudo.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return conteudo;
}

std::string Base(std::string_view caminho) {
  size_t barra = caminho.rfind('/');
  return std::string(barra == std::string_view::npos ? caminho : caminho.substr(barra + 1));
}

std::string PastaPid(pid_t pid) { return "/proc/" + std::to_string(pid); }

struct EstadoProc {
  bool lido = false;
  char estado = '?';
  unsigned long flags = 0;
  std::string comm;  // the kernel's name, as /proc/<pid>/comm gives it
};

EstadoProc LeEstado(const std::string& pasta) {
  EstadoProc e;
  const std::string stat = LeProc(pasta + "/stat");
  // The name between parentheses may itself hold ") ", so the fields start
  // after the last ')'.
  size_t fim = stat.rfind(')');
  size_t inicio = stat.find('(');
  if (inicio == std::string::npos || fim == std::string::npos || fim < inicio ||
      fim + 2 >= stat.size())
    return e;
  e.comm = stat.substr(inicio + 1, fim - inicio - 1);
  const char* p = stat.c_str() + fim + 2;
  e.estado = *p;
  // flags is the seventh field after the name: state ppid pgrp session tty tpgid flags.
  for (int campo = 0; campo < 6 && *p; ++campo) {
    while (*p && *p != ' ') ++p;
    while (*p == ' ') ++p;
  }
  e.flags = std::strtoul(p, nullptr, 10);
  e.lido = true;
  return e;
}

// The owner of /proc/<pid> is the process's effective uid (root for a
// process that made itself non-dumpable): a cheap stat, so other users'
// processes cost nothing more.
bool DoUsuario(const std::string& pasta) {
  struct stat st {};
  return ::stat(pasta.c_str(), &st) == 0 && st.st_uid == ::getuid();
}

bool Vivo(const EstadoProc& e) { return e.lido && e.estado != 'Z' && e.estado != 'X'; }

std::string NomeExe(const std::string& pasta) {
  char buf[4096];
  ssize_t n = ::readlink((pasta + "/exe").c_str(), buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string_view alvo(buf, static_cast<size_t>(n));
  constexpr std::string_view kApagado = " (deleted)";
  if (alvo.size() > kApagado.size() && alvo.substr(alvo.size() - kApagado.size()) == kApagado)
    alvo.remove_suffix(kApagado.size());
  return Base(alvo);
}

std::string NomeArgv0(const std::string& pasta) {
  const std::string cmdline = LeProc(pasta + "/cmdline");
  return Base(std::string_view(cmdline.c_str()));  // up to the first NUL
}

// The kernel threads: every one is started by kthreadd (pid 2), whose
// children the kernel lists in one file. Knowing them up front spares the
// walk over /proc their stat reads, most of its time where the user may see
// them (root). Empty when the list cannot be read: each pid is then told
// apart by its stat, as before. A kernel thread that ends and leaves its pid
// to a user process during the walk would need the pids to wrap around in
// that instant. In a process namespace of its own (a container, a sandbox)
// pid 2 is an ordinary process, whose children are not kernel threads: the
// list is taken only when pid 2 is itself one.
std::vector<long> ThreadsDoKernel() {
  std::vector<long> pids;
  if (!(LeEstado("/proc/2").flags & kFlagThreadKernel)) return pids;
  const std::string filhos = LeProc("/proc/2/task/2/children", size_t{1} << 20);
  const char* p = filhos.c_str();
  for (;;) {
    char* fim = nullptr;
    const long pid = std::strtol(p, &fim, 10);
    if (fim == p) break;
    if (pid > 0) pids.push_back(pid);
    p = fim;
  }
  if (!pids.empty()) pids.push_back(2);
  std::sort(pids.begin(), pids.end());
  return pids;
}

int PidfdAbre(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

bool Sinaliza(int pidfd, pid_t pid, int sinal) {
  if (pidfd >= 0) return ::syscall(SYS_pidfd_send_signal, pidfd, sinal, nullptr, 0) == 0;
  return ::kill(pid, sinal) == 0;
}

// Waits up to ms for the process to end (become a zombie or vanish).
bool EsperaFim(int pidfd, pid_t pid, int ms) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  if (pidfd >= 0) {
    // A pidfd becomes readable when its process ends.
    for (;;) {
      auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                       limite - std::chrono::steady_clock::now()).count();
      pollfd p{pidfd, POLLIN, 0};
      int r = ::poll(&p, 1, static_cast<int>(std::max<long long>(resta, 0)));
      if (r > 0) return true;
      if (r == 0) return false;
      if (errno != EINTR) break;
    }
  }
  for (;;) {
    if (!ProcessoExiste(pid)) return true;
    if (std::chrono::steady_clock::now() >= limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

std::vector<InfoProcesso> ListaProcessos() {
  std::vector<InfoProcesso> lista;
  DIR* dir = ::opendir("/proc");
  if (!dir) return lista;
  const uid_t eu = ::getuid();
  const std::vector<long> kernel = ThreadsDoKernel();
  while (dirent* d = ::readdir(dir)) {
    char* fim = nullptr;
    long pid = std::strtol(d->d_name, &fim, 10);
    if (fim == d->d_name || *fim != '\0' || pid <= 0) continue;
    if (std::binary_search(kernel.begin(), kernel.end(), pid)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), d->d_name, &st, 0) != 0 || st.st_uid != eu) continue;
    const std::string pasta = "/proc/" + std::string(d->d_name);
    const EstadoProc estado = LeEstado(pasta);
    if (!Vivo(estado) || (estado.flags & kFlagThreadKernel)) continue;

    InfoProcesso info;
    info.pid = static_cast<pid_t>(pid);
    info.nomeArgv0 = NomeArgv0(pasta);
    info.nomeExe = NomeExe(pasta);
    const std::string& comm = estado.comm;
    if (!comm.empty()) {
      info.nome = comm;
      if (comm.size() == kTamanhoComm) {
        for (const std::string* inteiro : {&info.nomeArgv0, &info.nomeExe})
          if (inteiro->size() > info.nome.size() && inteiro->starts_with(comm)) info.nome = *inteiro;
      }
    } else {
      info.nome = !info.nomeArgv0.empty() ? info.nomeArgv0 : info.nomeExe;
    }
    // A process that ended between the directory walk and the reads.
    if (info.nome.empty()) continue;
    lista.push_back(std::move(info));
  }
  ::closedir(dir);
  std::sort(lista.begin(), lista.end(),
            [](const InfoProcesso& a, const InfoProcesso& b) { return a.pid < b.pid; });
  return lista;
}

bool EhProgramaProprio(std::string_view nome) {
  if (nome == "borvel" || nome == "tarimba55" || nome == "BorvelAgt") return true;
  constexpr std::string_view kJanela = "borvel_";
  if (!nome.starts_with(kJanela) || nome.size() == kJanela.size()) return false;
  return std::all_of(nome.begin() + kJanela.size(), nome.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

std::string NomeDeBusca(std::string_view nomeProcesso) {
  std::string nome = MaiusculasAscii(nomeProcesso);
  if (EhProgramaProprio(nomeProcesso)) nome += ".EXE";
  return nome;
}

bool NomeCasaProcesso(std::string_view nomeProcesso, std::string_view procurado) {
  return NomeDeBusca(nomeProcesso).find(MaiusculasAscii(procurado)) != std::string::npos;
}

bool ProcessoCasaNome(const InfoProcesso& processo, std::string_view procurado) {
  return NomeCasaProcesso(processo.nome, procurado) ||
         (!processo.nomeArgv0.empty() && NomeCasaProcesso(processo.nomeArgv0, procurado));
}

bool ProcessoExiste(pid_t pid) {
  if (pid <= 0) return false;
  return Vivo(LeEstado(PastaPid(pid)));
}

std::string MarcaProcesso(pid_t pid) {
  if (pid <= 0) return {};
  const std::string stat = LeProc(PastaPid(pid) + "/stat");
  size_t fim = stat.rfind(')');
  if (fim == std::string::npos || fim + 2 >= stat.size()) return {};
  const char* p = stat.c_str() + fim + 2;
  if (*p == 'Z' || *p == 'X') return {};
  // starttime is the twentieth field after the name (field 22 of the line).
  for (int campo = 0; campo < 19 && *p; ++campo) {
    while (*p && *p != ' ') ++p;
    while (*p == ' ') ++p;
  }
  char* final = nullptr;
  unsigned long long inicio = std::strtoull(p, &final, 10);
  if (final == p) return {};
  return std::to_string(pid) + ":" + std::to_string(inicio);
}

bool TerminaProcesso(pid_t pid) {
  if (pid <= 1 || pid == ::getpid()) return false;
  // The pidfd pins this very process, so a pid reused after it ends never
  // receives the SIGKILL meant for it.
  int pidfd = PidfdAbre(pid);
  if (pidfd < 0 && errno != ENOSYS) return false;
  const std::string pasta = PastaPid(pid);
  bool resultado = false;
  if (DoUsuario(pasta) && ProcessoExiste(pid)) {
    if (Sinaliza(pidfd, pid, SIGTERM) && EsperaFim(pidfd, pid, 1000)) {
      resultado = true;
    } else {
      Sinaliza(pidfd, pid, SIGKILL);
      resultado = EsperaFim(pidfd, pid, 1000);
    }
  }
  if (pidfd >= 0) ::close(pidfd);
  return resultado;
}

unsigned NucleosDoProcesso() {
  cpu_set_t c;
  CPU_ZERO(&c);
  if (sched_getaffinity(0, sizeof c, &c) == 0) {
    const int n = CPU_COUNT(&c);
    if (n > 0) return static_cast<unsigned>(n);
  }
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : n;
}

}  // namespace qv

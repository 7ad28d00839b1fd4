#include "strategy/corridas/lancamento_grade.h"

#include "platform/execucao.h"
#include "platform/processos.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>

namespace qv {

namespace {
bool EhArquivo(const std::string& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

std::optional<PedidoGrade> PedidoDasOpcoes(const std::string& arquivoHosts, const std::string& ranks,
                                           const std::string& pastaProgramas, std::string& erro) {
  PedidoGrade p;
  int n = 0;
  const auto r = std::from_chars(ranks.data(), ranks.data() + ranks.size(), n);
  if (ranks.empty() || r.ec != std::errc() || r.ptr != ranks.data() + ranks.size() || n < 1 || n > 1024) {
    erro = "Número de processos inválido: use de 1 a 1024.";
    return std::nullopt;
  }
  p.ranks = n;
  if (!arquivoHosts.empty() && !EhArquivo(arquivoHosts)) {
    erro = "Arquivo de máquinas não encontrado: " + arquivoHosts;
    return std::nullopt;
  }
  p.arquivoHosts = arquivoHosts;
  p.mpirun = ProcuraNoPath("mpirun");
  if (p.mpirun.empty()) {
    erro = "O mpirun não está instalado (pacote openmpi-bin).";
    return std::nullopt;
  }
  p.grade = pastaProgramas + "/borvel-grade";
  if (pastaProgramas.empty() || !EhArquivo(p.grade)) {
    erro = "O programa borvel-grade não está instalado junto do borvel.";
    return std::nullopt;
  }
  p.comoRoot = ::geteuid() == 0;
  return p;
}

std::vector<std::string> ArgumentosMpirun(const PedidoGrade& p) {
  std::vector<std::string> a;
  if (p.comoRoot) a.push_back("--allow-run-as-root");
  if (p.arquivoHosts.empty()) {
    // On this machine alone more ranks than cores are the user's choice.
    a.push_back("--oversubscribe");
  } else {
    a.push_back("--hostfile");
    a.push_back(p.arquivoHosts);
  }
  a.push_back("-np");
  a.push_back(std::to_string(p.ranks < 1 ? 1 : p.ranks));
  a.push_back(p.grade);
  a.push_back(p.descricao);
  a.push_back(p.resultado);
  a.push_back(std::to_string(p.threads));
  return a;
}

std::vector<std::string> AmbienteMpirun(const PedidoGrade& p) {
  if (!p.arquivoHosts.empty()) return {};
  // - pml ob1: the point-to-point layer over Open MPI's own transports, so
  //   no rank opens the fabric libraries (PSM, PSM2, OFI) to find no fabric;
  // - btl self,vader: a rank's messages to itself and shared memory, all
  //   that ranks of one machine use (no TCP listeners on every interface);
  // - hwloc without its PCI and Linux I/O discovery: it reads every device's
  //   configuration space, in mpirun and again in every rank, and these
  //   transports place nothing by device.
  static const char* const kLocais[][2] = {
      {"OMPI_MCA_pml", "ob1"}, {"OMPI_MCA_btl", "self,vader"}, {"HWLOC_COMPONENTS", "-pci,-linuxio"}};
  std::vector<std::string> a;
  for (const auto& [nome, valor] : kLocais)
    if (!std::getenv(nome)) a.push_back(std::string(nome) + "=" + valor);
  return a;
}

LancamentoGrade::~LancamentoGrade() { Para(); }

bool LancamentoGrade::Inicia(const PedidoGrade& p) {
  Para();
  pid_ = IniciaPrograma(p.mpirun, ArgumentosMpirun(p), {}, {}, AmbienteMpirun(p));
  return pid_ > 0;
}

bool LancamentoGrade::EmCurso() const { return pid_ > 0 && ProcessoExiste(pid_); }

void LancamentoGrade::Para() {
  if (EmCurso()) TerminaProcesso(pid_);
  pid_ = 0;
}

}  // namespace qv

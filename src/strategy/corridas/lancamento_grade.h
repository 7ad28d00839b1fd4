#pragma once
// Starting borvel-grade under mpirun for a run that goes beyond one
// machine: the argument vector (no shell: a host file or folder name with
// blanks or quotes reaches mpirun as it is), the start through the
// platform's process layer, the wait for its end and the stop by its pid.
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qv {

struct PedidoGrade {
  std::string mpirun;        // the mpirun program
  std::string grade;         // borvel-grade, beside borvel
  std::string arquivoHosts;  // "" = this machine only
  int ranks = 2;
  unsigned threads = 1;      // per rank
  std::string descricao, resultado;
  bool comoRoot = false;     // running as root: mpirun refuses unless told
};

// The request from the strategy window's settings: the host file ("" this
// machine alone; else it must exist), the number of processes (1 to 1024),
// mpirun on the PATH and borvel-grade in `pastaProgramas`. No value, and
// `erro` in the system's words, when one of them is wrong.
std::optional<PedidoGrade> PedidoDasOpcoes(const std::string& arquivoHosts, const std::string& ranks,
                                           const std::string& pastaProgramas, std::string& erro);

// The arguments after the program name.
std::vector<std::string> ArgumentosMpirun(const PedidoGrade& p);

// What mpirun's environment gets besides ours ("NOME=valor"): on this
// machine alone, Open MPI's shared-memory transport and no probing of the
// network transports or of the I/O devices, which cost a run more than its
// ranks' start; a variable already set in ours stays as the user set it.
// Nothing for a host file: its machines choose for themselves.
std::vector<std::string> AmbienteMpirun(const PedidoGrade& p);

class LancamentoGrade {
 public:
  ~LancamentoGrade();
  // False when mpirun could not be started.
  bool Inicia(const PedidoGrade& p);
  bool EmCurso() const;
  // Ends mpirun by its pid (it ends its ranks).
  void Para();
  // The run has its result: mpirun ends by itself from here, neither
  // stopped nor watched.
  void Solta() { pid_ = 0; }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = 0;
};

}  // namespace qv

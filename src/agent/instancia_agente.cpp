#include "agent/instancia_agente.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/armazem_config.h"
#include "platform/caminhos.h"

namespace qv {

InicioAgente TomaInstanciaAgente() {
  const std::string caminho = PastaExecucao() + "/BorvelAgt.instancia";
  // Kept open (never closed) for as long as the process lives.
  const int fd = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return InicioAgente::Recusado;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    GravaConfig("BorvelAgt", "SAIR", "SAIR", "");
    return InicioAgente::Primeiro;
  }
  if (LeConfig("BorvelAgt", "SAIR", "SAIR", "") != "COT") {
    ::close(fd);
    return InicioAgente::Recusado;
  }
  GravaConfig("BorvelAgt", "SAIR", "SAIR", "");
  // The agent that asked for this start ends at once; its lock goes with it.
  for (int i = 0; i < 100; ++i) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return InicioAgente::Liberado;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return InicioAgente::Liberado;
}

}  // namespace qv

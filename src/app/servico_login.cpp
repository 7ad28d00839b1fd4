#include "app/servico_login.h"

namespace qv {
namespace {

ServicoLogin*& Servico() {
  static ServicoLogin* servico = nullptr;
  return servico;
}

}  // namespace

void DefineServicoLogin(ServicoLogin* servico) { Servico() = servico; }
ServicoLogin* ServicoLoginAtual() { return Servico(); }

}  // namespace qv

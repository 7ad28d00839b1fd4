#include "strategy/corridas/lancamento_grade.h"

#include "platform/execucao.h"
#include "platform/processos.h"

namespace qv {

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

LancamentoGrade::~LancamentoGrade() { Para(); }

bool LancamentoGrade::Inicia(const PedidoGrade& p) {
  Para();
  pid_ = IniciaPrograma(p.mpirun, ArgumentosMpirun(p));
  return pid_ > 0;
}

bool LancamentoGrade::EmCurso() const { return pid_ > 0 && ProcessoExiste(pid_); }

void LancamentoGrade::Para() {
  if (EmCurso()) TerminaProcesso(pid_);
  pid_ = 0;
}

}  // namespace qv

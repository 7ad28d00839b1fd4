/*
 * Supplies the default behaviour of the program around a window's signal actions, and records in
 * each window's parts' states which program it uses. Robot orders and router notices do nothing
 * here, while mail, log files and sounds go to the common helpers. DefineProgramaDaJanela must run
 * before ProgramaDe can return a program.
 */
#include "strategy/programa_sinal.h"

#include "chart/pintura/estados_partes.h"
#include "common/email_alerta.h"
#include "common/shell.h"
#include "common/som.h"

namespace qv {

namespace {

// What a window keeps of its program among its parts' states.
struct ProgramaDaJanela {
  ProgramaDoSinal* programa = nullptr;
};

}  // namespace

void ProgramaDoSinal::EnviaOrdemRobo(bool /*compra*/, int /*barra*/) {}

std::string ProgramaDoSinal::DescreveEstrategia(int /*janela*/, bool /*curta*/) { return {}; }

ResultadoAcao ProgramaDoSinal::IniciaEmail(const std::string& linha, const ConfigSmtp& smtp) {
  const std::optional<MensagemEmail> m = MensagemDaLinha(linha);
  if (!m) return {false, "linha de alerta ilegível"};
  const ResultadoSmtp r = EnviaEmailSmtp(smtp, *m, 30000);
  return {r.ok, r.erro};
}

// Reports the router as absent without trying anything, whatever the text.
DesfechoEnvio ProgramaDoSinal::TentaRoteador(const std::string& /*texto*/, bool /*ordem*/) {
  return DesfechoEnvio::Ausente;
}

void ProgramaDoSinal::RoteadorAusente() {}

void ProgramaDoSinal::RoteadorNaoConfirmou() {}

bool ProgramaDoSinal::MostraArquivo(const std::string& caminho) { return AbreArquivo(caminho, 1); }

bool ProgramaDoSinal::MostraLogOrdem(const std::string& caminho) { return MostraArquivo(caminho); }

ResultadoAcao ProgramaDoSinal::TocaSom(const std::string& nome) {
  // The qv:: is needed: inside the class the plain name finds this method, not the free function.
  const SomTocado r = qv::TocaSom(nome, janela1_);
  return {r.resultado == ResultadoSom::Tocado || r.resultado == ResultadoSom::AbertoNoNavegador, r.aviso};
}

ProgramaDoSinal* ProgramaDe(const EstadosDasPartes& partes) {
  const ProgramaDaJanela* p = partes.Procura<ProgramaDaJanela>();
  return p ? p->programa : nullptr;
}

// Only the address is kept, in both states, so the program must outlive the window's use of it.
void DefineProgramaDaJanela(EstadosDasPartes& partes, ProgramaDoSinal& programa) {
  partes.De<ProgramaDaJanela>().programa = &programa;
  partes.De<SomDaJanela>().tocador = &programa;
}

}  // namespace qv

#include "strategy/corridas/execucao_corrida.h"

#include <sys/stat.h>

#include "platform/caminhos.h"
#include "platform/execucao.h"
#include "platform/relogio.h"

namespace qv {

ExecucaoCorrida::ExecucaoCorrida(std::unique_ptr<CorridaEstrategia> corrida, const Relogio& relogio, QObject* pai)
    : QObject(pai), corrida_(std::move(corrida)), relogio_(relogio) {
  timer_.setInterval(static_cast<int>(kIntervaloCanal));
  connect(&timer_, &QTimer::timeout, this, [this] { Tique(); });
}

ExecucaoCorrida::~ExecucaoCorrida() {
  timer_.stop();
  corrida_->Para();
}

std::string ExecucaoCorrida::ProgramaTarimba() {
  const std::string pasta = PastaExecutavel();
  return pasta.empty() ? std::string() : pasta + "/tarimba55";
}

bool ExecucaoCorrida::Abre(const PosicaoTarimba& posicao, int numJanela) {
  canal_.Abre(relogio_.Agora(), posicao, numJanela);
  const std::string programa = ProgramaTarimba();
  struct stat st {};
  if (programa.empty() || ::stat(programa.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return IniciaPrograma(programa, {canal_.Id()}) != 0;
}

void ExecucaoCorrida::Inicia() {
  corrida_->Inicia();
  timer_.start();
  // The first keys go out at once, not a tick later.
  Tique();
}

void ExecucaoCorrida::Para() { corrida_->Para(); }

void ExecucaoCorrida::Tique() {
  if (!timer_.isActive()) return;
  if (corrida_->Tique(canal_.Aberto() ? &canal_ : nullptr, relogio_.Tique())) return;
  timer_.stop();
  emit terminou();
}

}  // namespace qv

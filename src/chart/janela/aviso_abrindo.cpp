#include "chart/janela/aviso_abrindo.h"

namespace qv {

namespace {
AvisoAbrindo*& Atual() {
  static AvisoAbrindo* a = nullptr;
  return a;
}
}  // namespace

void DefineAvisoAbrindo(AvisoAbrindo* aviso) { Atual() = aviso; }
AvisoAbrindo* AvisoAbrindoAtual() { return Atual(); }

AvisoAbrindoDurante::AvisoAbrindoDurante(int janela) : aviso_(Atual()) {
  if (aviso_) aviso_->Mostra(janela);
}

AvisoAbrindoDurante::~AvisoAbrindoDurante() {
  if (aviso_) aviso_->Esconde();
}

}  // namespace qv

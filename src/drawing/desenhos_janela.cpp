#include "drawing/desenhos_janela.h"

namespace qv {

void DesenhosDaJanela::ApagaObjetos(int /*janela: no object drawn yet*/) {}
void DesenhosDaJanela::ApagaObjetosTicker(int /*janela: no object drawn yet*/) {}
void DesenhosDaJanela::EscondeCursor(int /*janela: no crosshair yet*/) {}
void DesenhosDaJanela::LeituraBarra(int /*janela: no readout yet*/) {}
void DesenhosDaJanela::DesarmaFerramentas(int /*janela: no tool to arm yet*/) {}
void DesenhosDaJanela::DesenhaObjetos(ContextoPintura& /*c: no object drawn yet*/) {}
void DesenhosDaJanela::DesenhaObjetosOsc(ContextoPintura& /*c*/, int /*slot*/) {}

}  // namespace qv

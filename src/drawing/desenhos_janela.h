#pragma once
// The mouse tools and drawn objects of a chart window. Neither the tools nor
// the objects are built yet: there is no crosshair, readout, armed tool or
// object of theirs to hide, clear or paint.
#include "chart/servicos_janela.h"

namespace qv {

class DesenhosDaJanela : public ServicoDesenhosJanela {
 public:
  void ApagaObjetos(int janela) override;
  void ApagaObjetosTicker(int janela) override;
  void EscondeCursor(int janela) override;
  void LeituraBarra(int janela) override;
  void DesarmaFerramentas(int janela) override;
  void DesenhaObjetos(ContextoPintura& c) override;
  void DesenhaObjetosOsc(ContextoPintura& c, int slot) override;
};

}  // namespace qv

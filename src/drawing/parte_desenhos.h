#pragma once
// The drawn objects on the paint road of every chart window: on the price
// pane, then on each auxiliary pane, the first of the closing steps (after
// the price-pane studies, before the robot's order marks and the legends),
// so that the objects lie over the bars and the studies.
#include "chart/janela/parte_janela.h"
#include "chart/pintura/passos_pintura.h"

namespace qv {

class DesenhosDaJanela;

class ParteDesenhos : public ParteJanela, public PassoPintura {
 public:
  explicit ParteDesenhos(DesenhosDaJanela& desenhos) : desenhos_(desenhos) {}
  MomentoPintura Momento() const override { return MomentoPintura::Fechamento; }
  int Ordem() const override { return 0; }
  // Each pane on its own: objects that fail on one pane leave the others drawn.
  void Executa(ContextoPintura& c) const override;
  std::vector<const PassoPintura*> Passos() const override { return {this}; }

 private:
  DesenhosDaJanela& desenhos_;
};

}  // namespace qv

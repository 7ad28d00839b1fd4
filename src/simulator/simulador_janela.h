#pragma once
// The trade-filter simulator as the chart windows see it: while its window
// is open it drives the charts, and their timers hold back (the window only
// lists a search's trades, so it is never open in that sense); a full paint
// outside a list search with the trade-list option deletes the window's
// trade list (dados/MLP.<window>.dat), the first step of the paint road
// (right after the paint's state is cleared, before the chart's open orders).
#include "chart/janela/parte_janela.h"
#include "chart/janela/simulador_graficos.h"
#include "chart/pintura/passos_pintura.h"

namespace qv {

struct EstadoListaMLP;

class SimuladorDaJanela : public SimuladorDosGraficos {
 public:
  bool Aberto() const override;
};

class ParteSimulador : public ParteJanela, public PassoPintura {
 public:
  explicit ParteSimulador(EstadoListaMLP& lista) : lista_(lista) {}
  MomentoPintura Momento() const override { return MomentoPintura::AntesTitulo; }
  int Ordem() const override { return 0; }
  void Executa(ContextoPintura& c) const override;
  std::vector<const PassoPintura*> Passos() const override { return {this}; }

 private:
  EstadoListaMLP& lista_;
};

}  // namespace qv

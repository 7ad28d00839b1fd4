#pragma once
// The trade-filter simulator as the chart windows see it: while its window
// is shown it holds the charts (their timers wait), and a full paint
// outside a list search with the trade-list option, while the window is not
// shown, deletes the window's trade list (dados/MLP.<window>.dat), the first
// step of the paint road (right after the paint's state is cleared, before
// the chart's open orders).
#include "chart/janela/parte_janela.h"
#include "chart/janela/simulador_graficos.h"
#include "chart/pintura/passos_pintura.h"

namespace qv {

struct EstadoListaMLP;
class SimuladorDoPrograma;

class SimuladorDaJanela : public SimuladorDosGraficos {
 public:
  explicit SimuladorDaJanela(const SimuladorDoPrograma& s) : s_(s) {}
  bool Aberto() const override;

 private:
  const SimuladorDoPrograma& s_;
};

class ParteSimulador : public ParteJanela, public PassoPintura {
 public:
  ParteSimulador(EstadoListaMLP& lista, const SimuladorDosGraficos& simulador) : lista_(lista), simulador_(simulador) {}
  MomentoPintura Momento() const override { return MomentoPintura::AntesTitulo; }
  int Ordem() const override { return 0; }
  void Executa(ContextoPintura& c) const override;
  std::vector<const PassoPintura*> Passos() const override { return {this}; }

 private:
  EstadoListaMLP& lista_;
  const SimuladorDosGraficos& simulador_;
};

}  // namespace qv

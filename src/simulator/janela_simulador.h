#pragma once
// The simulator's window in the program: one per process, opened by the
// list search in the MLP mode on its trades and by the main menu on the
// last trades handed over; while it is shown it holds the charts (their
// timers wait, no paint deletes the trade list).
#include <QPointer>
#include <optional>

#include "simulator/entrega_mlp.h"
#include "simulator/frm_mlp.h"
#include "strategy/corridas/simulador_mlp.h"

namespace qv {

class Dialogos;
class Registro;

class SimuladorDoPrograma : public SimuladorMLP {
 public:
  // The program's dialogs are taken from `r` when the window first opens.
  SimuladorDoPrograma(const Registro& r, HistoricoIBOVMLP& historico) : r_(r), historico_(historico) {}
  ~SimuladorDoPrograma() override;
  SimuladorDoPrograma(const SimuladorDoPrograma&) = delete;
  SimuladorDoPrograma& operator=(const SimuladorDoPrograma&) = delete;

  void Mostra(const EntregaSimuladorMLP& entrega, QWidget* grafico) override;
  // The main menu's command: the window again on the last trades.
  void mnuMLP_Click();
  bool Aberto() const { return janela_ && janela_->isVisible(); }
  FrmMLP* Janela() const { return janela_; }

 private:
  void Abre(QWidget* grafico);
  const Registro& r_;
  HistoricoIBOVMLP& historico_;
  std::optional<UltimaEntregaMLP> ultima_;
  QPointer<FrmMLP> janela_;
};

}  // namespace qv

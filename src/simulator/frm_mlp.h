#pragma once
// frmMLP, the trade-filter simulator's window, in its least form: the
// trades a list search in the MLP mode collected, one row each (symbol,
// entry date and price, exit date and price; an open trade without its
// exit). Closing it shows chart window 1 again.
#include <QPointer>
#include <QWidget>

#include "strategy/corridas/simulador_mlp.h"

class QTreeWidget;

namespace qv {

class FrmMLP : public QWidget {
  Q_OBJECT

 public:
  FrmMLP();
  void Preenche(const TabelaOperMLP& tabela, QWidget* grafico);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QTreeWidget* lvwOper_;
  QPointer<QWidget> grafico_;
};

class SimuladorMLPJanela : public SimuladorMLP {
 public:
  void Mostra(const TabelaOperMLP& tabela, QWidget* grafico) override;
};

}  // namespace qv

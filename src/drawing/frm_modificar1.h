#pragma once
// The object editor "Modificar": the list of a chart window's drawn objects
// and the buttons that delete one, recolour it, make a line thicker or
// thinner, build a Fibonacci fan on a Fibonacci object and change a text's
// wording. Each change is stored at once and the chart repainted.
#include <QDialog>

#include "drawing/comandos_desenho.h"

#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;

namespace qv {

class frmModificar1 : public QDialog {
  Q_OBJECT

 public:
  // `repinta` rescales and repaints the chart after each change.
  frmModificar1(JanelaDesenho& j, std::function<void()> repinta, QWidget* pai = nullptr);
  ~frmModificar1() override;
  // Closing ends the chosen object's highlight.
  void done(int r) override;

  // The list filled from the window's lists; false (and the editor closed
  // with its warning, after this call returns) when there is none.
  bool ModLoad();

  // The buttons, as a click runs them.
  void cmdApagar_Click();
  void cmdMais_Click();
  void cmdMenos_Click();
  void cboCor_Click();
  void cmdFan_Click();
  void cmdTexto_Click();

  QListWidget* lstMod = nullptr;
  QPushButton* cmdApagar = nullptr;
  QPushButton* cmdMais = nullptr;
  QPushButton* cmdMenos = nullptr;
  QComboBox* cboCor = nullptr;
  QPushButton* cmdFan = nullptr;
  QPushButton* cmdTexto = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void lstMod_Click();
  // Runs one change of the lists: stored and repainted when it changed them.
  void Muda(const std::function<bool(ListasObjetos&)>& mudanca);

  JanelaDesenho& j_;
  std::function<void()> repinta_;
};

}  // namespace qv

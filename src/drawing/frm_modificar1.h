#pragma once
// The object editor "Modificar": the list of a chart window's drawn objects
// and the controls that act on the chosen one: "+" and "-" make a line
// thicker or thinner, the colour box recolours a line or a text, one button
// draws a parallel to a line, builds a Fibonacci fan on a Fibonacci object
// or changes a text's wording (its caption follows the kind), "&Mover"
// hands the object's handle to the pointer and "&Apagar" deletes it. Each
// change is stored at once and the chart repainted.
#include <QDialog>

#include "drawing/comandos_desenho.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace qv {

class RepinturaEditor;
class Dialogos;
struct LinhaEditor;

class frmModificar1 : public QDialog {
  Q_OBJECT

 public:
  // `repinta` rescales and repaints the window `j` after each change;
  // `dialogos`: the window's boxes.
  frmModificar1(JanelaDesenho& j, RepinturaEditor& repinta, Dialogos& dialogos, QWidget* pai = nullptr);
  ~frmModificar1() override;
  // Closing ends the chosen object's highlight.
  void done(int r) override;

  // The list filled from the window's lists; false (and the editor closed
  // with its warning, after this call returns) when there is none.
  bool ModLoad();

  // The controls, as a click runs them.
  void cmdApagar_Click();
  void Mais_Click();
  void Menos_Click();
  void cboCor_Click();
  void cmdParalela_Click();
  void cmdMover_Click();

  // Tab order as the window shows them.
  QPushButton* Mais = nullptr;
  QPushButton* Menos = nullptr;
  QComboBox* cboCor = nullptr;
  QPushButton* cmdParalela = nullptr;
  QPushButton* cmdMover = nullptr;
  QPushButton* cmdApagar = nullptr;
  QListWidget* lstMod = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void lstMod_Click();
  std::optional<LinhaEditor> Escolhido() const;
  // Runs one change of the lists: stored and repainted when it changed them.
  void Muda(const std::function<bool(ListasObjetos&)>& mudanca);
  void Repinta();

  JanelaDesenho& j_;
  RepinturaEditor& repinta_;
  Dialogos& dialogos_;
};

}  // namespace qv

#pragma once
// The optimisation front end "Calibrador de Estudos" (frmEstratAuto): four
// study slots of up to four variables, each with its from, to and step
// fields. The strategy window fills it (Prepara), shows it, and on
// `calibrar` reads the ranges (Campos): with Conj it keeps them for a list
// run, otherwise it starts the optimisation with them. Its fields keep
// what was typed for the next use while the program runs.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>

#include "platform/dialogos.h"
#include "strategy/corridas/frente_otimizacao.h"

namespace qv {

class FrmEstratAuto : public QWidget {
  Q_OBJECT

 public:
  explicit FrmEstratAuto(Dialogos& dialogos, QWidget* pai = nullptr);

  // Set by the caller before the window is shown: a list run's ranges.
  bool Conj = false;

  // Shows the slots in use and their variables, captions them, sets an
  // absent variable's fields to "0" and shrinks the window by the slots in
  // use.
  void Prepara(const std::array<EstudoDaFrente, 4>& estudos);
  // The 48 texts as the fields hold them.
  FaixasOtimizacao Campos() const;
  const Frente& FrenteAtual() const { return frente_; }

 signals:
  // "&Calibrar" accepted every field; the window is hidden.
  void calibrar(bool conj);

 private:
  void cmdStratZUZ_Click();
  // The "from", "to" and "step" field of variable k of a slot.
  QWidget* Campo(int slot, int k, int qual) const;
  static QString Texto(const QWidget* campo);
  static void DefineTexto(QWidget* campo, const QString& t);

  Dialogos& dialogos_;
  Frente frente_;
  struct Slot {
    QLabel* lblEstudo = nullptr;
    std::array<QLabel*, 4> lblVar{}, a{}, lbPasso{};
    QLineEdit* txtDe1 = nullptr;
    std::array<QComboBox*, 3> txtDe{};  // variables 2 to 4
    std::array<QLineEdit*, 4> txtAte{}, txtPasso{};
  };
  std::array<Slot, 4> slots_;
  QPushButton* cmdStratZUZ_;
};

}  // namespace qv

#pragma once
// The operating-mode chooser frmEscolha ("Escolha como prefere operar:"),
// shown once while the access installs the order-book program: "Manual",
// "Robôs" (which asks for the terms of use to be accepted) or "Sair". Its one
// result is whether the user chose robots.
#include "app/escolha_operacao.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace qv {

class Dialogos;

class frmEscolha : public QDialog {
  Q_OBJECT

 public:
  frmEscolha(Dialogos& dialogos, QWidget* dono);
  // True after "CONTINUAR >" with "Li e Concordo" ticked; false for "Manual",
  // "Sair" or a chooser closed any other way.
  bool UsaRobo = false;

  void lblGraf_Click(int indice);
  void lblContrato_Click();
  void cmdContrato_Click();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QLabel* RotuloEscolha(int indice, const QString& texto, int x, int y, int w, int h, double pontos);

  Dialogos& dialogos_;
  QLabel* lblGraf_[5] = {};
  QFrame* fraContrato = nullptr;
  QLabel* lblContrato = nullptr;
  QCheckBox* chkContrato = nullptr;
  QPushButton* cmdContrato = nullptr;
};

// The chooser as the access window asks for it.
class EscolhaOperacaoQt : public EscolhaOperacao {
 public:
  explicit EscolhaOperacaoQt(Dialogos& dialogos) : dialogos_(dialogos) {}
  bool EscolheRobos(QWidget* dono) override;

 private:
  Dialogos& dialogos_;
};

// The terms of use of the robots: the service site's document, over https.
std::string EnderecoTermosRobos();

}  // namespace qv

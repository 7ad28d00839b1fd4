#pragma once
// frmSobre, the about box ("Sobre o Quorvex"): the banner, the version, the
// service site and the support address as links, the legal notice, and the
// user contract that "VER CONTRATO" unfolds over the window. Modeless, one
// at a time.
#include <QDialog>
#include <string>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace qv {

class frmSobre : public QDialog {
  Q_OBJECT

 public:
  explicit frmSobre(QWidget* dono);
  ~frmSobre() override;
  static frmSobre* Mostra(QWidget* dono);

  void lblAlt_Click();
  void lblZQ_Click();
  void lblEmail_Click();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QLabel *imgZQr_, *lblRelease_, *lblZQ_, *lblEmail_, *lblAlt_;
  QPushButton* cmdOK_;
  QTextBrowser* rtbContrato_;
};

// "Versão: major.minor.revision".
std::string TextoVersao();

}  // namespace qv

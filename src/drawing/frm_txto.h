#pragma once
// The text dialog "frmTxto": the wording, style and colour of a text object
// the text tool places on a chart pane. A borderless box centred on the
// chart: three style boxes, the text (shown in the chosen style and
// colour), a palette to pick the colour from and "&OK". OK gives the typed
// text (lines joined by CR LF); Esc gives nothing, and nothing is placed.
//
// The style of the last text stays for the next one (the program's
// EstiloTexto); the colour starts from the background's default each time.
#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

// Bold, italic and underline of the next text (TxtEmNegrito, TxtItalico,
// TxtSublinhado), kept for the program: one, registered by LigaDrawing.
struct EstiloTexto {
  bool negrito = false;
  bool italico = false;
  bool sublinhado = false;
};

// The default colour of a new text (a 0x00BBGGRR number): teal on the
// white background, cyan on the black one.
long CorTextoPadrao(bool fundoPreto);

class frmTxto : public QDialog {
  Q_OBJECT

 public:
  // `estilo`: the style the boxes start from and keep. `fundoPreto`: the
  // chart has the black background. `grafico`: the chart window the dialog
  // is centred on and owned by.
  frmTxto(EstiloTexto& estilo, bool fundoPreto, QWidget* grafico);

  // After the dialog closes: the typed text after OK (CR LF between lines),
  // empty when it closed any other way.
  const std::string& TextoInserir() const { return textoInserir_; }
  // The chosen colour, a 0x00BBGGRR number (TxtCor).
  long TxtCor() const { return txtCor_; }

  // A press on the palette at (x, y) of its picture: the colour under it.
  void Picture1_MouseDown(int x, int y);

  QCheckBox* chkNegrito = nullptr;
  QCheckBox* chkItalico = nullptr;
  QCheckBox* chkSubli = nullptr;
  QPlainTextEdit* txtTxto = nullptr;
  QLabel* Picture1 = nullptr;
  QLabel* lblCor = nullptr;
  QPushButton* cmdOK = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;

 private:
  void MostraCor();
  void AplicaEstilo();
  void cmdOK_Click();

  EstiloTexto& estilo_;
  long txtCor_;
  bool fundoPreto_;
  std::string textoInserir_;
};

}  // namespace qv

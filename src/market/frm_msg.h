#pragma once
// frmMsg, the announcement popup ("Novidades"): the service's message text
// in a small window kept above the others, in the top-left corner of the
// screen and sized to its text. A web address inside the text makes the text
// clickable: the click opens the address and closes the popup; OK closes it.
// Modeless; it deletes itself when closed.
#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace qv {

class frmMsg : public QDialog {
  Q_OBJECT

 public:
  explicit frmMsg(QWidget* pai = nullptr);

  // Lays the popup out for the text ("|" or CR LF between lines) without
  // showing it.
  void Carrega(const std::string& Rodape);

  QLabel* lblMsg;
  QPushButton* cmdOK;
  // The address a click on the text opens; empty: the text is no link.
  const std::string& TagLblMsg() const { return link_; }

  void cmdOK_Click();
  void lblMsg_Click();

 protected:
  bool event(QEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::string link_;
};

// The link of an announcement text: from the first "http" of the
// lower-cased text up to the first blank or line break after it (or the end);
// empty when the text holds no "http".
std::string LinkDoAnuncio(const std::string& texto);

// What both callers do: closes an announcement still open, loads a fresh
// one hidden, gives it the text and shows it modeless. Returns the window.
frmMsg* MostraAnuncio(const std::string& texto);

}  // namespace qv

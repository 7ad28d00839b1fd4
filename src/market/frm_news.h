#pragma once
// frmNews, the news window in its least form: the sources, the count, the
// day and the text filter, "Procurar", and the list; a double-click opens
// the item. The list comes through FonteNoticias, so the chart program and
// the quote agent each give their own.
#include <QWidget>

#include "market/lista_noticias.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qv {

class frmNews : public QWidget {
  Q_OBJECT

 public:
  explicit frmNews(FonteNoticias& fonte, QWidget* pai = nullptr);

  // The list loaded again with the current choices.
  void CarregaNoticias();
  QListWidget* Lista() const { return lstNoticias_; }
  // Top and Left in twips to Pref\mnuNoticiastop and mnuNoticiasleft (both
  // programs' news windows share them).
  void GravaPosicao();
  // The saved place: Top 2055 and Left 360 twips when the saved one is not
  // a number or lies beyond the screen.
  void Posiciona();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void AbreItem();

  FonteNoticias& fonte_;
  void chkTexto_Click();

  QCheckBox *chkNot0_, *chkNot1_, *chkData_, *chkTexto_, *chkAlarme_, *chkAtual_;
  QLineEdit* txtSom_;
  QPushButton *cmdProc_, *cmdTeste_;
  ToqueNoticias toque_;
  QDateEdit* dtpData_;
  QComboBox* cboLinhas_;
  QLineEdit* txtFiltro_;
  QRadioButton *optQualquer_, *optFrase_;
  QListWidget* lstNoticias_;
};

}  // namespace qv

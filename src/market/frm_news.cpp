/*
 * Lists news items that match the chosen sources, day, count and text, and can sound an alarm when
 * the list changes. The search button and the minute timer both run CarregaNoticias, which reads
 * the controls, asks fonte_ for the rows and then replaces, clears or keeps the list. toque_ is
 * consulted twice in each load, before the request and after the list has settled. chkTexto_
 * switches the text filter and the alarm controls together.
 */
#include "market/frm_news.h"
#include <cmath>
#include "common/chaves_config.h"
#include "platform/numeros.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "common/monitores_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/codec_ansi.h"

namespace qv {

// The source is held by reference and must outlive the window, whose timer and buttons keep
// calling it.
frmNews::frmNews(FonteNoticias& fonte, QWidget* pai) : QWidget(pai), fonte_(fonte) {
  setObjectName("frmNews");
  setWindowTitle(QString::fromUtf8("Notícias"));
  auto* caixa = new QVBoxLayout(this);

  auto* filtro = new QGroupBox(QString::fromUtf8("Filtro"), this);
  auto* gf = new QGridLayout(filtro);
  chkTexto_ = new QCheckBox("&Texto:", filtro);
  chkTexto_->setObjectName("chkTexto");
  txtFiltro_ = new QLineEdit(filtro);
  txtFiltro_->setObjectName("txtFiltro");
  txtFiltro_->setEnabled(false);
  optQualquer_ = new QRadioButton("&Qualquer uma das palavras", filtro);
  optQualquer_->setObjectName("optFiltro0");
  optQualquer_->setChecked(true);
  optFrase_ = new QRadioButton("A &Frase exata", filtro);
  optFrase_->setObjectName("optFiltro1");
  chkAlarme_ = new QCheckBox("A&larme: Ao chegar nova notícia tocar o seguinte som:", filtro);
  chkAlarme_->setObjectName("chkAlarme");
  // Read-only, so the saved sound changes only through the "..." button, which updates the field
  // and the preference together.
  txtSom_ = new QLineEdit(QString::fromStdString(LeConfig("Quorvex", kSecaoPref, "SomNot")), filtro);
  txtSom_->setObjectName("txtSom");
  txtSom_->setReadOnly(true);
  cmdProc_ = new QPushButton("...", filtro);
  cmdProc_->setObjectName("cmdProc");
  cmdTeste_ = new QPushButton("&Testar", filtro);
  cmdTeste_->setObjectName("cmdTeste");
  // The boxes keep their own width: a click beside the caption is no click on them.
  gf->addWidget(chkTexto_, 0, 0, Qt::AlignLeft);
  gf->addWidget(txtFiltro_, 0, 1, 1, 3);
  gf->addWidget(optQualquer_, 1, 1);
  gf->addWidget(optFrase_, 1, 2);
  gf->addWidget(chkAlarme_, 2, 0, 1, 2, Qt::AlignLeft);
  gf->addWidget(txtSom_, 2, 2);
  gf->addWidget(cmdProc_, 2, 3);
  gf->addWidget(cmdTeste_, 2, 4);
  connect(chkTexto_, &QCheckBox::toggled, this, [this] { chkTexto_Click(); });
  connect(cmdTeste_, &QPushButton::clicked, this, [this] { fonte_.TocaSom(txtSom_->text().toStdString()); });
  connect(cmdProc_, &QPushButton::clicked, this, [this] {
    const std::string escolhido = fonte_.EscolheSom(CaminhoPrograma("Sons"));
    if (escolhido.empty()) return;  // cancelled: both stay
    txtSom_->setText(QString::fromStdString(escolhido));
    GravaConfig("Quorvex", kSecaoPref, "SomNot", escolhido);
  });
  // No toggle has happened yet, so the switched-off look is applied by hand. It touches all the
  // filter controls and must follow their creation.
  chkTexto_Click();

  auto* tipo = new QGroupBox(QString::fromUtf8("Notícias"), this);
  auto* gt = new QGridLayout(tipo);
  chkNot0_ = new QCheckBox("&Ag. Brasil", tipo);
  chkNot0_->setObjectName("chkNot0");
  chkNot0_->setChecked(true);
  chkNot1_ = new QCheckBox("&Valor Online", tipo);
  chkNot1_->setObjectName("chkNot1");
  chkNot1_->setChecked(true);
  chkData_ = new QCheckBox("&Data", tipo);
  chkData_->setObjectName("chkData");
  dtpData_ = new QDateEdit(QDate::currentDate(), tipo);
  dtpData_->setObjectName("dtpData");
  dtpData_->setEnabled(false);
  cboLinhas_ = new QComboBox(tipo);
  cboLinhas_->setObjectName("cboLinhas");
  // The counts are padded to three digits because CarregaNoticias sends the first three
  // characters: "015 Notícias" gives "015".
  for (const char* n : {"015", "030", "050", "075", "100", "200", "500", "950"})
    cboLinhas_->addItem(QString::fromUtf8(n) + QString::fromUtf8(" Notícias"));
  // Position 2 is "050".
  cboLinhas_->setCurrentIndex(2);
  auto* procurar = new QPushButton("P&rocurar", tipo);
  procurar->setObjectName("cmdProcurar");
  procurar->setDefault(true);
  gt->addWidget(chkNot0_, 0, 0, Qt::AlignLeft);
  gt->addWidget(chkNot1_, 0, 1, Qt::AlignLeft);
  gt->addWidget(chkData_, 1, 0, Qt::AlignLeft);
  gt->addWidget(dtpData_, 1, 1);
  gt->addWidget(cboLinhas_, 2, 0);
  gt->addWidget(procurar, 2, 1);
  connect(chkData_, &QCheckBox::toggled, dtpData_, &QWidget::setEnabled);
  // One source at least: the last one unchecked brings "Ag. Brasil" back.
  for (QCheckBox* c : {chkNot0_, chkNot1_})
    connect(c, &QCheckBox::toggled, this, [this] {
      // setChecked raises toggled again, but by then one source is ticked, so the nested call
      // stops at the test.
      if (!chkNot0_->isChecked() && !chkNot1_->isChecked()) chkNot0_->setChecked(true);
    });
  connect(procurar, &QPushButton::clicked, this, [this] {
    // Override cursors stack, so each one set here needs its matching restore after the load.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    CarregaNoticias();
    QApplication::restoreOverrideCursor();
  });

  lstNoticias_ = new QListWidget(this);
  lstNoticias_->setObjectName("lstNoticias");
  connect(lstNoticias_, &QListWidget::itemDoubleClicked, this, [this] { AbreItem(); });

  // The minute refresh, while the window is loaded (minimised too).
  auto* Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(60000);
  // The hidden switch that gates the minute refresh; nothing changes it.
  chkAtual_ = new QCheckBox("&Atualizar tela de notícias a cada 1 minuto.", this);
  chkAtual_->setObjectName("chkAtual");
  chkAtual_->setChecked(true);
  chkAtual_->hide();
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (chkAtual_->isChecked()) CarregaNoticias();
  });
  Timer1->start();
  // The tooltip repeats the clicked row in full, for text wider than the list.
  connect(lstNoticias_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { lstNoticias_->setToolTip(item->text()); });

  caixa->addWidget(filtro);
  caixa->addWidget(tipo);
  caixa->addWidget(lstNoticias_, 1);
  resize(760, 520);
}

// Switches the whole filter group with the check box. When off, the text field holds an italic
// hint instead of a filter, so readers of txtFiltro_ must look at chkTexto_ first. Switching on
// empties the field, which means a text typed earlier does not survive turning the filter off.
void frmNews::chkTexto_Click() {
  const bool ligado = chkTexto_->isChecked();
  static const QString kDica = QString::fromUtf8("<-- Clique no flag \"Texto\" para ativar este filtro");
  QFont f = txtFiltro_->font();
  f.setItalic(!ligado);
  txtFiltro_->setFont(f);
  txtFiltro_->setText(ligado ? QString() : kDica);
  // The alarm does not come back with the filter; it has to be ticked again.
  if (!ligado) chkAlarme_->setChecked(false);
  for (QWidget* w : std::initializer_list<QWidget*>{txtFiltro_, optQualquer_, optFrase_, chkAlarme_, txtSom_, cmdProc_,
                                                    cmdTeste_})
    w->setEnabled(ligado);
  const QString fundo = ligado ? "white" : "rgb(224, 224, 224)";
  txtFiltro_->setStyleSheet("background-color: " + fundo + ";");
  txtSom_->setStyleSheet("background-color: " + fundo + ";");
}

// Loads with the controls as they stand. A missing reply or "0" clears the list, a reply without
// rows keeps the old one, and other replies replace it. The sound check runs at the end of each of
// these paths.
void frmNews::CarregaNoticias() {
  const std::string data =
      chkData_->isChecked() ? dtpData_->date().toString(QStringLiteral("dd/MM/yyyy")).toStdString() : std::string();
  // Taken before the request, with the filter used for this load; toca() passes the answer on once
  // the rows are in place.
  const bool podeTocar = toque_.PodeTocar(chkTexto_->isChecked(), chkAlarme_->isChecked(), txtFiltro_->text().toStdString());
  // Without the check box an empty filter is sent, which keeps the hint text out of the request.
  const std::string filtro =
      chkTexto_->isChecked() ? FiltroNoticias(txtFiltro_->text().toStdString(), optQualquer_->isChecked()) : std::string();
  std::string fontes;
  // Each source carries its own closing bar, so both together give "Ag. Brasil|Valor Online|".
  if (chkNot0_->isChecked()) fontes += "Ag. Brasil|";
  if (chkNot1_->isChecked()) fontes += "Valor Online|";
  const std::string linhas = cboLinhas_->currentText().left(3).toStdString();
  const std::optional<std::string> r = fonte_.ListaNoticias(fontes, linhas, data, filtro);
  // Reads row 0 at the time of the call, so it has to run after the list has its final content; an
  // empty list gives an empty string.
  auto toca = [&] {
    const std::string primeira = lstNoticias_->count() ? lstNoticias_->item(0)->text().toStdString() : std::string();
    if (toque_.Toca(podeTocar, primeira)) fonte_.TocaSom(txtSom_->text().toStdString());
  };
  if (!r || *r == "0") {
    lstNoticias_->clear();
    lstNoticias_->setToolTip({});
    toca();
    return;
  }
  const std::vector<std::string> itens = LinhasNoticias(*r);
  if (itens.empty()) {  // an empty reply leaves the list as it was
    toca();
    return;
  }
  // Cleared only now that there are rows to replace the old ones; the tooltip goes too, as it
  // quoted an old row.
  lstNoticias_->clear();
  lstNoticias_->setToolTip({});
  // The service speaks Windows-1252.
  for (const std::string& l : itens) lstNoticias_->addItem(QString::fromStdString(AnsiParaTexto(l)));
  // The rows for assistive tools, as a report's are.
  QStringList mostradas;
  // Capped at 100 rows, since up to 950 can be asked for.
  for (int i = 0; i < lstNoticias_->count() && i < 100; ++i) mostradas << lstNoticias_->item(i)->text();
  lstNoticias_->setAccessibleDescription(mostradas.join(" | "));
  toca();
}

void frmNews::GravaPosicao() {
  // For a maximised window pos() is the maximised corner, so the place it would return to is saved
  // instead.
  const QPoint p = isMaximized() ? normalGeometry().topLeft() : pos();
  GravaConfig("Quorvex", kSecaoPref, "mnuNoticiastop", TextoNumero(std::round(TwipsDePixels(p.y()))));
  GravaConfig("Quorvex", kSecaoPref, "mnuNoticiasleft", TextoNumero(std::round(TwipsDePixels(p.x()))));
}

void frmNews::Posiciona() {
  const QScreen* tela = QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->geometry() : QRect(0, 0, 1600, 1000);
  // Returns the saved twips when they are a number below the limit, otherwise the default. On a
  // screen 28800 twips wide a saved left of 30000 gives 360, while negative values are accepted.
  auto salvo = [](const char* chave, double limite, double padrao) {
    const std::optional<double> v = LeNumero(LeConfig("Quorvex", kSecaoPref, chave));
    return v && *v < limite ? *v : padrao;
  };
  move(PixelsDeTwips(salvo("mnuNoticiasleft", TwipsDePixels(area.width()), 360)),
       PixelsDeTwips(salvo("mnuNoticiastop", TwipsDePixels(area.height()), 2055)));
}

// Saves while the window still has its place, so the next Posiciona can bring it back there.
void frmNews::closeEvent(QCloseEvent* e) {
  GravaPosicao();
  QWidget::closeEvent(e);
}

// The row's text is the only tie to the news item: ItemDaLinha derives from it what to open, so
// changing how rows are shown affects opening too.
void frmNews::AbreItem() {
  const QListWidgetItem* atual = lstNoticias_->currentItem();
  if (!atual) return;
  fonte_.AbreNoticia(ItemDaLinha(atual->text().toStdString()));
}

}  // namespace qv

#include "market/frm_news.h"
#include <cmath>
#include "platform/numeros.h"
#include "platform/armazem_config.h"
#include "common/monitores_qt.h"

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
  gf->addWidget(chkTexto_, 0, 0);
  gf->addWidget(txtFiltro_, 0, 1, 1, 2);
  gf->addWidget(optQualquer_, 1, 1);
  gf->addWidget(optFrase_, 1, 2);
  connect(chkTexto_, &QCheckBox::toggled, txtFiltro_, &QWidget::setEnabled);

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
  for (const char* n : {"015", "030", "050", "075", "100", "200", "500", "950"})
    cboLinhas_->addItem(QString::fromUtf8(n) + QString::fromUtf8(" Notícias"));
  cboLinhas_->setCurrentIndex(2);
  auto* procurar = new QPushButton("P&rocurar", tipo);
  procurar->setObjectName("cmdProcurar");
  procurar->setDefault(true);
  gt->addWidget(chkNot0_, 0, 0);
  gt->addWidget(chkNot1_, 0, 1);
  gt->addWidget(chkData_, 1, 0);
  gt->addWidget(dtpData_, 1, 1);
  gt->addWidget(cboLinhas_, 2, 0);
  gt->addWidget(procurar, 2, 1);
  connect(chkData_, &QCheckBox::toggled, dtpData_, &QWidget::setEnabled);
  // One source at least: the last one unchecked brings "Ag. Brasil" back.
  for (QCheckBox* c : {chkNot0_, chkNot1_})
    connect(c, &QCheckBox::toggled, this, [this] {
      if (!chkNot0_->isChecked() && !chkNot1_->isChecked()) chkNot0_->setChecked(true);
    });
  connect(procurar, &QPushButton::clicked, this, [this] { CarregaNoticias(); });

  lstNoticias_ = new QListWidget(this);
  lstNoticias_->setObjectName("lstNoticias");
  connect(lstNoticias_, &QListWidget::itemDoubleClicked, this, [this] { AbreItem(); });

  // The minute refresh, while the window is loaded (minimised too).
  auto* Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(60000);
  connect(Timer1, &QTimer::timeout, this, [this] { CarregaNoticias(); });
  Timer1->start();
  connect(lstNoticias_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { lstNoticias_->setToolTip(item->text()); });

  caixa->addWidget(filtro);
  caixa->addWidget(tipo);
  caixa->addWidget(lstNoticias_, 1);
  resize(760, 520);
}

void frmNews::CarregaNoticias() {
  const std::string data =
      chkData_->isChecked() ? dtpData_->date().toString(QStringLiteral("dd/MM/yyyy")).toStdString() : std::string();
  std::string filtro;
  if (chkTexto_->isChecked()) {
    filtro = txtFiltro_->text().toStdString();
    if (optQualquer_->isChecked())
      for (size_t p; (p = filtro.find(' ')) != std::string::npos;) filtro.replace(p, 1, "\xC2\xA3");
  }
  std::string fontes;
  if (chkNot0_->isChecked()) fontes += "Ag. Brasil|";
  if (chkNot1_->isChecked()) fontes += "Valor Online|";
  const std::string linhas = cboLinhas_->currentText().left(3).toStdString();
  const std::optional<std::string> r = fonte_.ListaNoticias(fontes, linhas, data, filtro);
  if (!r || *r == "0") {
    lstNoticias_->clear();
    return;
  }
  const std::vector<std::string> itens = LinhasNoticias(*r);
  if (itens.empty()) return;  // an empty reply leaves the list as it was
  lstNoticias_->clear();
  // The service speaks Windows-1252.
  for (const std::string& l : itens) lstNoticias_->addItem(QString::fromStdString(AnsiParaTexto(l)));
  // The rows for assistive tools, as a report's are.
  QStringList mostradas;
  for (int i = 0; i < lstNoticias_->count() && i < 100; ++i) mostradas << lstNoticias_->item(i)->text();
  lstNoticias_->setAccessibleDescription(mostradas.join(" | "));
}

void frmNews::GravaPosicao() {
  const QPoint p = isMaximized() ? normalGeometry().topLeft() : pos();
  GravaConfig("Quorvex", "Pref", "mnuNoticiastop", TextoNumero(std::round(TwipsDePixels(p.y()))));
  GravaConfig("Quorvex", "Pref", "mnuNoticiasleft", TextoNumero(std::round(TwipsDePixels(p.x()))));
}

void frmNews::Posiciona() {
  const QScreen* tela = QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->geometry() : QRect(0, 0, 1600, 1000);
  auto salvo = [](const char* chave, double limite, double padrao) {
    const std::optional<double> v = LeNumero(LeConfig("Quorvex", "Pref", chave));
    return v && *v < limite ? *v : padrao;
  };
  move(PixelsDeTwips(salvo("mnuNoticiasleft", TwipsDePixels(area.width()), 360)),
       PixelsDeTwips(salvo("mnuNoticiastop", TwipsDePixels(area.height()), 2055)));
}

void frmNews::closeEvent(QCloseEvent* e) {
  GravaPosicao();
  QWidget::closeEvent(e);
}

void frmNews::AbreItem() {
  const QListWidgetItem* atual = lstNoticias_->currentItem();
  if (!atual) return;
  fonte_.AbreNoticia(ItemDaLinha(atual->text().toStdString()));
}

}  // namespace qv

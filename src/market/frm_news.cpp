#include "market/frm_news.h"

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

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/dialogos_qt.h"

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
  chkAlarme_ = new QCheckBox(QString::fromUtf8("A&larme: Ao chegar nova notícia tocar o seguinte som:"), filtro);
  chkAlarme_->setObjectName("chkAlarme");
  txtSom_ = new QLineEdit(QString::fromStdString(LeConfig(kAplicacao, "Pref", "SomNot")), filtro);
  txtSom_->setObjectName("txtSom");
  txtSom_->setReadOnly(true);
  auto* proc = new QPushButton("...", filtro);
  proc->setObjectName("cmdProc");
  cmdProc_ = proc;
  auto* teste = new QPushButton("&Testar", filtro);
  teste->setObjectName("cmdTeste");
  cmdTeste_ = teste;
  // The boxes keep their own width: a click beside the caption is no click on them.
  gf->addWidget(chkTexto_, 0, 0, Qt::AlignLeft);
  gf->addWidget(txtFiltro_, 0, 1, 1, 3);
  gf->addWidget(optQualquer_, 1, 1);
  gf->addWidget(optFrase_, 1, 2);
  gf->addWidget(chkAlarme_, 2, 0, 1, 4, Qt::AlignLeft);
  gf->addWidget(txtSom_, 3, 0, 1, 2);
  gf->addWidget(proc, 3, 2);
  gf->addWidget(teste, 3, 3);
  connect(chkTexto_, &QCheckBox::toggled, this, [this](bool ligado) { LigaTexto(ligado); });
  connect(proc, &QPushButton::clicked, this, [this] { EscolheSom(); });
  connect(teste, &QPushButton::clicked, this, [this] { fonte_.TocaSomNoticia(txtSom_->text().toStdString()); });
  LigaTexto(false);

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

void frmNews::LigaTexto(bool ligado) {
  txtFiltro_->setEnabled(ligado);
  optQualquer_->setEnabled(ligado);
  optFrase_->setEnabled(ligado);
  if (!ligado) chkAlarme_->setChecked(false);
  for (QWidget* w : {static_cast<QWidget*>(chkAlarme_), static_cast<QWidget*>(txtSom_), cmdProc_, cmdTeste_})
    w->setEnabled(ligado);
}

void frmNews::EscolheSom() {
  const std::string escolhido = DialogosQt().AbreArquivo("Som do alarme de notícias", "Arquivos de Som (*.wav)|*.wav",
                                                         CaminhoPrograma("Sons"));
  if (escolhido.empty()) return;
  txtSom_->setText(QString::fromStdString(escolhido));
  GravaConfig(kAplicacao, "Pref", "SomNot", escolhido);
}

void frmNews::CarregaNoticias() {
  // The alarm rings only for a load with the same filter as the one before:
  // a changed filter brings a new list, not new news.
  bool podeTocar = false;
  if (chkTexto_->isChecked()) {
    const std::string f = txtFiltro_->text().toStdString();
    if (f != filtroAnterior_) filtroAnterior_ = f;
    else podeTocar = chkAlarme_->isChecked();
  }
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
  } else if (const std::vector<std::string> itens = LinhasNoticias(*r); !itens.empty()) {
    // An empty reply leaves the list as it was.
    lstNoticias_->clear();
    // The service speaks Windows-1252.
    for (const std::string& l : itens) lstNoticias_->addItem(QString::fromStdString(AnsiParaTexto(l)));
  }
  // The rows for assistive tools, as a report's are.
  QStringList mostradas;
  for (int i = 0; i < lstNoticias_->count() && i < 100; ++i) mostradas << lstNoticias_->item(i)->text();
  lstNoticias_->setAccessibleDescription(mostradas.join(" | "));
  const std::string topo = lstNoticias_->count() ? lstNoticias_->item(0)->text().toStdString() : std::string();
  if (podeTocar && !topo.empty() && topo != noticiaTopo_) fonte_.TocaSomNoticia(txtSom_->text().toStdString());
  noticiaTopo_ = topo;
}

void frmNews::AbreItem() {
  const QListWidgetItem* atual = lstNoticias_->currentItem();
  if (!atual) return;
  fonte_.AbreNoticia(ItemDaLinha(atual->text().toStdString()));
}

}  // namespace qv

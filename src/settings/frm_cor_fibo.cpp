/*
 * Edits the look and percentage of one Fibonacci level at a time, for the background chosen by the
 * radio buttons. The level and the background together pick the stored entry: MostraSelecionado
 * reads it into the controls and Salva writes the controls back to it. The invisible box drives
 * which line controls are on view, through its toggled signal, whether the user or the code
 * changes it. Edits live only on screen, and a new choice or a return to the window replaces them
 * with the stored values.
 */
#include "settings/frm_cor_fibo.h"

#include "chart/janela/comandos_grafico.h"
#include "common/formularios.h"
#include "platform/dialogos.h"
#include "platform/texto_qt.h"
#include "settings/combos_linhas.h"
#include "settings/estilos_linhas.h"
#include "settings/frm_cor_mm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

// Fills both pairs of palette roles because labels and option buttons draw with Window and
// WindowText, while push buttons use Button and ButtonText. Without autoFillBackground a child
// widget would not paint its own background.
void Cores(QWidget* w, QColor fundo, QColor texto) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fundo);
  p.setColor(QPalette::Button, fundo);
  p.setColor(QPalette::WindowText, texto);
  p.setColor(QPalette::ButtonText, texto);
  w->setPalette(p);
}

void Negrito12(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  f.setPointSize(12);
  w->setFont(f);
}

}  // namespace

frmCorFibo::frmCorFibo(Dialogos& dialogos, ComandosGrafico* grafico, QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint),
      dialogos_(dialogos),
      grafico_(grafico) {
  setObjectName("frmCorFibo");
  setWindowTitle("Cores e Configs do Fibonacci");
  setAttribute(Qt::WA_DeleteOnClose);
  Cores(this, QColor(224, 224, 224), Qt::black);

  auto* v = new QVBoxLayout(this);
  auto* fundos = new QHBoxLayout;
  optFundo_[0] = new QRadioButton("Fundo Branco", this);
  optFundo_[1] = new QRadioButton("Fundo Preto", this);
  Cores(optFundo_[0], Qt::white, Qt::black);
  Cores(optFundo_[1], Qt::black, Qt::white);
  for (int b = 0; b < 2; ++b) {
    optFundo_[b]->setObjectName(QString("optFundo%1").arg(b));
    Negrito12(optFundo_[b]);
    fundos->addWidget(optFundo_[b]);
    connect(optFundo_[b], &QRadioButton::clicked, this, [this] { MostraSelecionado(); });
  }
  // Checking in code does not send clicked, so MostraSelecionado does not run yet; the boxes it
  // fills are created further down. The other button is cleared, as both share a parent.
  optFundo_[1]->setChecked(true);
  v->addLayout(fundos);

  cmdEstudos_ = new QComboBox(this);
  cmdEstudos_->setObjectName("cmdEstudos");
  // Items are added in level order, so the index in the list is the level number that Nivel()
  // returns.
  for (int i = 0; i < kNumNiveisFibo; ++i) {
    const std::string_view l = LegendaNivelFibo(i);
    cmdEstudos_->addItem(Q(l));
  }
  v->addWidget(cmdEstudos_);

  chkInvisivel_ = new QCheckBox("Invisível", this);
  chkInvisivel_->setObjectName("chkInvisivel");
  Negrito12(chkInvisivel_);
  Cores(chkInvisivel_, QColor(255, 0, 0), Qt::white);
  v->addWidget(chkInvisivel_, 0, Qt::AlignLeft);

  auto* g = new QGridLayout;
  const CaixasLinha caixas = CriaCaixasLinha(this, g, false);
  cboCor_ = caixas.cor;
  cboEstilo_ = caixas.estilo;
  cboEspessura_ = caixas.espessura;
  // The captions are kept so that Visibilidade can hide them along with their boxes.
  for (int k = 0; k < 3; ++k) rotulos_[k] = caixas.rotulos[static_cast<size_t>(k)];
  auto* label2 = new QLabel("Percentual da Linha:", this);
  label2->setObjectName("Label2");
  txtPerc_ = new QLineEdit("0", this);
  txtPerc_->setObjectName("txtPerc");
  txtPerc_->setAlignment(Qt::AlignCenter);
  auto* perc = new QHBoxLayout;
  perc->addWidget(txtPerc_);
  auto* label3 = new QLabel("%", this);
  label3->setObjectName("Label3");
  perc->addWidget(label3);
  g->addWidget(label2, 3, 0);
  g->addLayout(perc, 3, 1);
  v->addLayout(g);

  auto* botoes = new QHBoxLayout;
  auto* cmdSalvar = new QPushButton("&Salvar", this);
  cmdSalvar->setObjectName("cmdSalvar");
  Cores(cmdSalvar, QColor(192, 255, 192), Qt::black);
  auto* cmdReset = new QPushButton("Restaurar Configs Originais", this);
  cmdReset->setObjectName("cmdReset");
  botoes->addWidget(cmdSalvar);
  botoes->addWidget(cmdReset);
  v->addLayout(botoes);

  connect(cmdEstudos_, &QComboBox::activated, this, [this] { MostraSelecionado(); });
  connect(cboEstilo_, &QComboBox::activated, this, [this] { AplicaRegraEstilo(cboEstilo_, cboEspessura_); });
  // Also when the box changes in code, as a level is shown.
  connect(chkInvisivel_, &QCheckBox::toggled, this, [this] { Visibilidade(); });
  connect(cmdSalvar, &QPushButton::clicked, this, [this] { Salva(); });
  connect(cmdReset, &QPushButton::clicked, this, [this] { Restaura(); });
  // Has to come after all the controls exist and toggled is connected, since showing an invisible
  // level relies on that signal to hide the boxes.
  MostraSelecionado();
  // A fixed size, wide enough for the whole caption in the title bar.
  adjustSize();
  setFixedSize(std::max(width(), 420), height());
  CentraSobre(*this, dono);
}

// 0 is the white background, 1 the black one; this number selects the stored set.
int frmCorFibo::Fundo() const { return optFundo_[0]->isChecked() ? 0 : 1; }

// With nothing selected, level 0 is used, so the index is never negative.
int frmCorFibo::Nivel() const { return cmdEstudos_->currentIndex() < 0 ? 0 : cmdEstudos_->currentIndex(); }

void frmCorFibo::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // The event comes on both gaining and losing activation, hence the second test. The type test
  // also matters early: the constructor's title and palette changes arrive here before the
  // controls exist.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) MostraSelecionado();
}

void frmCorFibo::Visibilidade() {
  const bool mostra = !chkInvisivel_->isChecked();
  for (QLabel* l : rotulos_) l->setVisible(mostra);
  for (QComboBox* c : {cboCor_, cboEstilo_, cboEspessura_}) c->setVisible(mostra);
}

// Loads the stored entry for the chosen level and background. Run it after any change of either,
// because Salva writes to whatever is selected at that moment.
void frmCorFibo::MostraSelecionado() {
  const NivelFiboMostrado m = LeNivelFibo(Nivel(), Fundo());
  if (!m.linha.invisivel) {
    chkInvisivel_->setChecked(false);
    MostraCor(cboCor_, m.linha.cor);
    // Back to the first item before searching, so the style of the level shown before cannot
    // linger.
    cboEstilo_->setCurrentIndex(0);
    EscolheNumero(cboEstilo_, m.linha.estilo);
    cboEspessura_->setCurrentIndex(0);
    // Has to sit between style and width. For a broken line it closes the width list at its first
    // item, and the test below then skips the stored width; for a solid one the stored width is
    // chosen.
    AplicaRegraEstilo(cboEstilo_, cboEspessura_);
    if (cboEspessura_->isEnabled()) EscolheNumero(cboEspessura_, m.linha.espessura);
  } else {
    // Only the tick is set: the boxes are hidden by the signal and keep the values of the level
    // shown before.
    chkInvisivel_->setChecked(true);
  }
  txtPerc_->setText(QString::fromStdString(m.percentual));
  // The retracement's own 100 % and 200 % lines are neither moved nor hidden.
  txtPerc_->setEnabled(!m.fixo);
  // Follows the visibility branch so that it has the last word: a fixed level ends unticked, with
  // its line controls on view, even if it is stored as invisible.
  if (m.fixo) chkInvisivel_->setChecked(false);
  chkInvisivel_->setEnabled(!m.fixo);
}

void frmCorFibo::Salva() {
  // Read once, so the entry written and the level named in the message are the same.
  const int nivel = Nivel();
  EstiloLinhaGravado e;
  e.invisivel = chkInvisivel_->isChecked();
  e.cor = CorMostrada(cboCor_);
  e.estilo = NumeroDoItem(cboEstilo_, 0);
  e.espessura = NumeroDoItem(cboEspessura_, 1);
  GravaNivelFibo(nivel, Fundo(), e, txtPerc_->text().toStdString());
  // The entry is stored before the chart is told to redraw. Without a chart window the dialog
  // still saves.
  if (grafico_) grafico_->MaxMin(0, 0);
  dialogos_.Mensagem("Configurações da " + std::string(LegendaNivelFibo(nivel)) + "\r\nsalvas com sucesso.",
                     "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

// Any answer but yes leaves everything as it is. After the reset the controls still hold old
// values, so they are loaded again.
void frmCorFibo::Restaura() {
  if (dialogos_.Mensagem("Tem certeza que deseja voltar os padrões de TODAS\r\nas linhas para o original?", "Pergunta",
                         BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  RestauraFibos();
  MostraSelecionado();
  if (grafico_) grafico_->MaxMin(0, 0);
  dialogos_.Mensagem("Configurações restauradas com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

}  // namespace qv

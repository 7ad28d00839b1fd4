/*
 * Runs a fixed-size modal dialog that shows, for the study picked in a combo box, whether it
 * starts with the program and with which parameters, and stores the user's choice. Each pick runs
 * MostraEstado, which reads the stored state for the session's window number. The save button runs
 * Salva, which hands the choice to SalvaEstudoInicio and shows what comes back. The dialog caches
 * no state of its own: both methods take the study from the combo's current text.
 */
#include "settings/frm_estudos.h"

#include "common/formularios.h"
#include "common/sessao.h"
#include "settings/estudos_inicio.h"
#include "settings/frm_auto.h"
#include "studies/estudos_preco.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// The options dialog opened from here: the design defaults, owned by this
// window, answering into the emptied text.
class OpcoesDoInicio : public OpcoesAnaliseAutomatica {
 public:
  explicit OpcoesDoInicio(QWidget* dono) : dono_(dono) {}
  void Mostra(std::string& Stri) override {
    // Without a returned value Stri stays as the caller passed it; a returned text replaces it,
    // even an empty one.
    if (std::optional<std::string> r = MostraOpcoesAnalise(dono_, "")) Stri = *r;
  }

 private:
  QWidget* dono_;
};

// Sets both text roles, so the one helper serves labels and radio buttons whichever role the style
// draws with.
void PintaTexto(QWidget* w, QColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

}  // namespace

frmEstudos::frmEstudos(Dialogos& dialogos, QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      dialogos_(dialogos) {
  setObjectName("frmEstudos");
  setWindowTitle("Escolher quais estudos abrir junto com o programa");
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(p);

  auto* v = new QVBoxLayout(this);
  auto* label1 = new QLabel(
      "Por meio das opções abaixo é possível escolher quais estudos deverão iniciar junto com o Quorvex. Eles "
      "poderão ser ligados e desligados normalmente durante a operação do programa.",
      this);
  label1->setObjectName("Label1");
  label1->setWordWrap(true);
  v->addWidget(label1);
  cmdEstudos_ = new QComboBox(this);
  cmdEstudos_->setObjectName("cmdEstudos");
  for (const std::string& e : ListaEstudosInicio()) cmdEstudos_->addItem(QString::fromStdString(e));
  v->addWidget(cmdEstudos_);

  auto* g = new QGridLayout;
  optEst_[0] = new QRadioButton("&Iniciar com o Quorvex", this);
  optEst_[1] = new QRadioButton("&Não iniciar com o Quorvex", this);
  for (int k = 0; k < 2; ++k) {
    optEst_[k]->setObjectName(QString("optEst%1").arg(k));
    QFont f = optEst_[k]->font();
    f.setBold(true);
    optEst_[k]->setFont(f);
    g->addWidget(optEst_[k], k, 0);
  }
  PintaTexto(optEst_[0], QColor(0, 128, 0));
  PintaTexto(optEst_[1], QColor(255, 0, 0));
  // The two radio buttons share this dialog as parent, so Qt keeps them exclusive: checking one
  // unchecks the other.
  optEst_[1]->setChecked(true);
  auto* label2 = new QLabel("Parâmetros:", this);
  label2->setObjectName("Label2");
  lblParam_ = new QLabel(this);
  lblParam_->setObjectName("lblParam");
  PintaTexto(label2, QColor(0, 0, 255));
  PintaTexto(lblParam_, QColor(0, 0, 255));
  g->addWidget(label2, 0, 1);
  g->addWidget(lblParam_, 1, 1);
  auto* cmdSalvar = new QPushButton("&Salvar", this);
  cmdSalvar->setObjectName("cmdSalvar");
  QPalette ps = cmdSalvar->palette();
  ps.setColor(QPalette::Button, QColor(192, 255, 192));
  cmdSalvar->setPalette(ps);
  g->addWidget(cmdSalvar, 0, 2, 2, 1);
  g->setColumnStretch(1, 1);
  v->addLayout(g);

  // The activated signal comes from user picks only, so the constructor calls MostraEstado itself
  // for the first entry.
  connect(cmdEstudos_, &QComboBox::activated, this, [this] { MostraEstado(); });
  connect(cmdSalvar, &QPushButton::clicked, this, [this] { Salva(); });
  MostraEstado();
  // The height is taken once all the widgets are in the layout, then frozen, so centring works
  // with the final size.
  resize(560, sizeHint().height());
  setFixedSize(size());
  CentraSobre(*this, dono);
}

// Resets to "do not start" with no parameters first, so the early return leaves the right display
// for a study that is not stored to start.
void frmEstudos::MostraEstado() {
  optEst_[1]->setChecked(true);
  lblParam_->clear();
  const EstadoEstudoInicio e = EstadoEstudo(cmdEstudos_->currentText().toStdString(), SessaoAtual().NumJanela);
  if (!e.iniciar) return;
  optEst_[0]->setChecked(true);
  lblParam_->setText(QString::fromStdString(e.parametros));
}

// An unconfirmed result leaves the widgets untouched. A confirmed one shows the resulting
// parameters and may put the choice back to "do not start".
void frmEstudos::Salva() {
  OpcoesDoInicio opcoes(this);
  const SalvaEstudoResultado r = SalvaEstudoInicio(cmdEstudos_->currentText().toStdString(), optEst_[0]->isChecked(),
                                                   SessaoAtual().NumJanela, dialogos_, opcoes);
  if (!r.confirmado) return;
  lblParam_->setText(QString::fromStdString(r.parametros));
  if (r.voltaNaoIniciar) optEst_[1]->setChecked(true);
}

void MostraFrmEstudos(Dialogos& dialogos, QWidget* dono) {
  frmEstudos f(dialogos, dono);
  f.exec();
}

}  // namespace qv

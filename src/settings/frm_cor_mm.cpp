/*
 * Edits the colour, style and width of one moving average at a time, and holds the style rule that
 * the Fibonacci dialog uses as well. The position in the list is the key for everything:
 * MostraSelecionada loads that entry into the boxes and Salva writes the boxes back to it, then
 * has the chart redraw.
 */
#include "settings/frm_cor_mm.h"

#include "chart/janela/comandos_grafico.h"
#include "common/formularios.h"
#include "platform/dialogos.h"
#include "settings/combos_linhas.h"
#include "settings/estilos_linhas.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

// Index 0 is the solid line. With style index 2 and width index 3, the width drops to index 0 and
// its list is disabled; going back to solid enables the list but does not bring index 3 back. Code
// that sets the style must call this itself, as activated answers only to the user.
void AplicaRegraEstilo(QComboBox* cboEstilo, QComboBox* cboEspessura) {
  const bool solida = cboEstilo->currentIndex() == 0;
  cboEspessura->setEnabled(solida);
  if (!solida) cboEspessura->setCurrentIndex(0);
}

frmCorMM::frmCorMM(Dialogos& dialogos, ComandosGrafico* grafico, QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint),
      dialogos_(dialogos),
      grafico_(grafico) {
  setObjectName("frmCorMM");
  setWindowTitle("Cores e Espessuras das Médias Móveis");
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(p);

  auto* v = new QVBoxLayout(this);
  auto* label1 = new QLabel("Selecione a Média Móvel:", this);
  label1->setObjectName("Label1");
  v->addWidget(label1);
  cmdEstudos_ = new QComboBox(this);
  cmdEstudos_->setObjectName("cmdEstudos");
  // Added in position order, so the list index can be passed straight to LeEstiloMedia and
  // GravaEstiloMedia.
  for (int i = 0; i < kNumMedias; ++i) cmdEstudos_->addItem(QString::fromStdString(LegendaMedia(i)));
  v->addWidget(cmdEstudos_);

  auto* g = new QGridLayout;
  // No average is drawn white or black.
  const CaixasLinha caixas = CriaCaixasLinha(this, g, true);
  cboCor_ = caixas.cor;
  cboEstilo_ = caixas.estilo;
  cboEspessura_ = caixas.espessura;
  v->addLayout(g);

  cmdSalvar_ = new QPushButton("&Salvar", this);
  cmdSalvar_->setObjectName("cmdSalvar");
  QPalette ps = cmdSalvar_->palette();
  ps.setColor(QPalette::Button, QColor(192, 255, 192));
  cmdSalvar_->setPalette(ps);
  v->addWidget(cmdSalvar_);

  connect(cmdEstudos_, &QComboBox::activated, this, [this] { MostraSelecionada(); });
  connect(cboEstilo_, &QComboBox::activated, this, [this] { AplicaRegraEstilo(cboEstilo_, cboEspessura_); });
  connect(cmdSalvar_, &QPushButton::clicked, this, [this] { Salva(); });
  MostraSelecionada();
  // A fixed size, wide enough for the whole caption in the title bar.
  adjustSize();
  setFixedSize(std::max(width(), 420), height());
  CentraSobre(*this, dono);
}

// Also receives the title and palette changes made in the constructor, before the boxes exist; the
// test on the event type keeps those from loading anything.
void frmCorMM::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Coming back to the window discards what was changed on screen.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) MostraSelecionada();
}

void frmCorMM::MostraSelecionada() {
  const EstiloLinhaGravado e = LeEstiloMedia(cmdEstudos_->currentIndex() < 0 ? 0 : cmdEstudos_->currentIndex());
  MostraCor(cboCor_, e.cor);
  cboEstilo_->setCurrentIndex(0);
  EscolheNumero(cboEstilo_, e.estilo);
  cboEspessura_->setCurrentIndex(0);
  // Runs once the style is set and before the width is chosen, so a stored width is applied only
  // to a solid line.
  AplicaRegraEstilo(cboEstilo_, cboEspessura_);
  if (cboEspessura_->isEnabled()) EscolheNumero(cboEspessura_, e.espessura);
}

void frmCorMM::Salva() {
  const int posicao = cmdEstudos_->currentIndex() < 0 ? 0 : cmdEstudos_->currentIndex();
  // Only colour, style and width are filled in; invisivel keeps its default, as this window has no
  // control for it.
  EstiloLinhaGravado e;
  e.cor = CorMostrada(cboCor_);
  e.estilo = NumeroDoItem(cboEstilo_, 0);
  e.espessura = NumeroDoItem(cboEspessura_, 1);
  GravaEstiloMedia(posicao, e);
  // The chart may be null; the values are already stored by then.
  if (grafico_) grafico_->MaxMin(0, 0);
  dialogos_.Mensagem("Configurações da " + LegendaMedia(posicao) + "\r\nsalvas com sucesso.", "Sucesso",
                     BotoesMsg::Ok, IconeMsg::Informacao);
}

}  // namespace qv

/*
 * Builds a small stay-on-top window in code and refreshes it from a repeating timer. Each tick
 * checks the parent process, reads the section, lets VisorDoTesteMLP turn the values into display
 * texts and a fraction, and copies those into the widgets. The abort button takes a separate path:
 * it writes a request through the same section object and ends the process if that succeeds. The
 * section, process and clock are held by reference, so they must outlive the window.
 */
#include "progress_tool/frm_tarimba_mlp.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "platform/texto_qt.h"

namespace qv {

frmTarimbaMLP::frmTarimbaMLP(SecaoTesteTarimbaMLP& secao, ProcessoTarimba& processo, const Relogio& relogio,
                             QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowStaysOnTopHint),
      secao_(secao),
      processo_(processo),
      relogio_(relogio),
      inicio_(relogio.Tique()) {
  setObjectName("frmTarimbaMLP");
  setWindowTitle(QStringLiteral("AutoTeste - Quorvex"));
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
  paleta.setColor(QPalette::WindowText, Qt::black);
  setPalette(paleta);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(16, 12, 16, 12);
  // Each call appends its label to the layout, so the order of the calls below is the order on
  // screen.
  const auto rotulo = [&](const char* nome, bool negrito) {
    auto* r = new QLabel(this);
    r->setObjectName(nome);
    if (negrito) {
      QFont f = r->font();
      f.setBold(true);
      f.setPointSizeF(f.pointSizeF() * 1.2);
      r->setFont(f);
    }
    l->addWidget(r);
    return r;
  };
  lblTeste_ = rotulo("lblTeste", true);
  lblEtapa_ = rotulo("lblEtapa", false);
  lblCandidato_ = rotulo("lblCandidato", false);
  lblValor_ = rotulo("lblValor", true);
  lblFaixa_ = rotulo("lblFaixa", false);
  lblTempo_ = rotulo("lblTempo", false);
  pgbTeste_ = new QProgressBar(this);
  pgbTeste_->setObjectName("pgbTeste");
  pgbTeste_->setRange(0, 1000);
  pgbTeste_->setTextVisible(false);
  l->addWidget(pgbTeste_);
  cmdAborta_ = new QPushButton(QStringLiteral("Abortar"), this);
  cmdAborta_->setObjectName("cmdAborta");
  l->addWidget(cmdAborta_, 0, Qt::AlignRight);
  connect(cmdAborta_, &QPushButton::clicked, this, [this] { cmdAborta_Click(); });
  setFixedWidth(420);
  Timer1_.setInterval(100);
  connect(&Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1_.start();
  // Fills the labels at once instead of after the first 100 ms. It must stay last, since the tick
  // writes to every label and to the bar.
  Timer1_Timer();
}

void frmTarimbaMLP::Timer1_Timer() {
  // The system process never returns from Encerra; the return stops the tick for an implementation
  // that does.
  if (!processo_.PaiVivo()) return processo_.Encerra();
  // The tick difference is divided by 1000, so 2500 ticks since construction are passed as 2.5.
  visor_ = VisorDoTesteMLP(secao_.Le(), static_cast<double>(relogio_.Tique() - inicio_) / 1000);
  if (visor_.terminou) return processo_.Encerra();
  lblTeste_->setText(Q(visor_.teste));
  lblEtapa_->setText(Q(visor_.etapa));
  lblCandidato_->setText(Q(visor_.candidato));
  lblValor_->setText(Q(visor_.valor));
  lblFaixa_->setText(Q(visor_.faixa));
  lblTempo_->setText(Q(visor_.tempo));
  // The bar runs from 0 to 1000, so a fraction of 0.256 shows as 256.
  pgbTeste_->setValue(static_cast<int>(std::lround(visor_.fracao * 1000)));
}

// When the request is not stored, the window and its timer carry on and the button can be pressed
// again.
void frmTarimbaMLP::cmdAborta_Click() {
  // The test reads the request before its next candidate; the tool's work
  // is done once the store holds it.
  if (secao_.PedeAborto()) processo_.Encerra();
}

}  // namespace qv

// The ticker box's suggestion list: the rows the suggestion filter chose,
// floating under the box while the user types; a row clicked opens its
// symbol as Enter in the box would.
#include "chart/visao/controles_ticker.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/pintura_retida_qt.h"
#include "platform/apos_pintura_qt.h"
#include "chart/visao/visao_zoom.h"
#include "common/monitores_qt.h"
#include "platform/texto_qt.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <QListWidget>
#include <QToolBar>

namespace qv {

void frmGraphic1::CriaSugestoes() {
  txtSugest = new QListWidget(this);
  txtSugest->setObjectName("txtSugest");
  // A floating list (from the window's start) that never takes the focus
  // from the ticker box.
  txtSugest->setFocusPolicy(Qt::NoFocus);
  txtSugest->hide();
  connect(txtSugest, &QListWidget::itemClicked, this, [this] { txtSugest_Click(); });
}

void frmGraphic1::MostraSugestoes(const std::vector<std::string>& linhas, int alturaTwips) {
  txtSugest->clear();
  for (const std::string& l : linhas) txtSugest->addItem(Q(l));
  if (linhas.empty()) {
    txtSugest->hide();
    return;
  }
  // Rows as tall as the font needs, never less than the list's own measure.
  const int linhasVisiveis = alturaTwips / 270;
  const int alturaLinha = std::max(PixelsDeTwips(270), txtSugest->sizeHintForRow(0));
  const int largura = std::max(txtTicker->width() * 2, 360);
  txtSugest->resize(largura, linhasVisiveis * alturaLinha + 2 * txtSugest->frameWidth());
  // Right under the box, over the chart, left edges aligned.
  txtSugest->move(txtTicker->mapToGlobal(QPoint(0, txtTicker->height())));
  txtSugest->show();
  txtSugest->raise();
}

void frmGraphic1::txtSugest_Click() {
  const QListWidgetItem* item = txtSugest->currentItem();
  if (!item) return;
  const std::string simbolo = SimboloDaSugestao(item->text().toStdString());
  txtSugest->hide();
  txtTicker->setEditText(Q(simbolo));
  txtTicker->setFocus();
  int k = kTeclaEnter;
  txtTicker_KeyPress(k);
}

void frmGraphic1::AplicaSugestoes(const Sugestoes& sugestoes) {
  const QSignalBlocker b(txtTicker);
  const QString atual = txtTicker->currentText();
  txtTicker->clear();
  for (const std::string& simbolo : sugestoes.simbolos) txtTicker->addItem(QString::fromStdString(simbolo));
  txtTicker->setEditText(atual);
  BDEstudos[2] = sugestoes.indicesEFuturos;
  if (sugestoes.recentes) BDEstudos[3] = *sugestoes.recentes;
}

// While the start's paints are held the window is not on the screen yet:
// the count waits for its first frame, and at most as long as the hold waits
// for a window the window system does not expose.
void frmGraphic1::GravaSugestaoDaCarga(const RegistroSugestao& registro) {
  // An earlier load's count goes first: the counts add up in load order.
  GravaSugestaoPendente();
  if (!pinturaRetida_ || !pinturaRetida_->Retida()) {
    GravaSugestao(registro_.Servico<ProgramaDoBanco>(), registro);
    return;
  }
  sugestaoPendente_ = registro;
  AposPrimeiraPintura(this, [this] { GravaSugestaoPendente(); });
  QTimer::singleShot(PinturaRetida::kEsperaExposicaoMs, this, [this] { GravaSugestaoPendente(); });
}

void frmGraphic1::GravaSugestaoPendente() {
  if (const std::optional<RegistroSugestao> r = std::exchange(sugestaoPendente_, std::nullopt))
    GravaSugestao(registro_.Servico<ProgramaDoBanco>(), *r);
}

}  // namespace qv

// The robot list's scroll bar "VScroll1" beside the list: its range starts
// at the first shown row that no longer fits in the list's view and ends
// one past the last shown row, so each of its steps moves the list by one
// row; every change of the view's or the list's height puts the list back
// at the top, as adding a row does.
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

#include "robos/janela/frm_vx.h"

namespace qv {

namespace {

// Watches the view and the list: a change of height asks for the bar's
// range again (once the layout has placed the rows), and the wheel over the
// list turns the bar, so the list moves by rows as the bar moves it.
class VigiaListaJan : public QObject {
 public:
  VigiaListaJan(QScrollArea* area, QScrollBar* barra, std::function<void()> refaz)
      : QObject(area), barra_(barra), refaz_(std::move(refaz)) {
    area->viewport()->installEventFilter(this);
    area->widget()->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::Resize) {
      const auto* r = static_cast<QResizeEvent*>(ev);
      if (r->oldSize().height() != r->size().height() && !pendente_) {
        pendente_ = true;
        QTimer::singleShot(0, this, [this] {
          pendente_ = false;
          refaz_();
        });
      }
    } else if (ev->type() == QEvent::Wheel) {
      if (barra_->isVisible()) QCoreApplication::sendEvent(barra_, ev);
      return true;
    }
    return false;
  }

 private:
  QScrollBar* barra_;
  std::function<void()> refaz_;
  bool pendente_ = false;
};

}  // namespace

void frmVX::MontaBarraRobos(QScrollArea* area) {
  picN1 = area;
  // The area's own bar follows VScroll1 unseen: it moves the list.
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setFocusPolicy(Qt::StrongFocus);
  VScroll1->setSingleStep(1);
  VScroll1->hide();
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
  // A move of the area itself (the focus reaching a row out of sight, its
  // page keys) shows on the bar as the rows it moved.
  connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    if (!VScroll1->isVisible() || movendoLista_) return;
    const QSignalBlocker calado(VScroll1);
    VScroll1->setValue(VScroll1->minimum() + (v + passoLinha_ - 1) / passoLinha_);
  });
  new VigiaListaJan(area, VScroll1, [this] { Form_Resize(); });
}

void frmVX::Form_Resize() {
  if (!picN1 || !VScroll1) return;
  // Rows placed as at the top of the list, whatever its scroll now.
  const int visao = picN1->viewport()->height();
  // The first shown row whose foot lies below the view; none, or row 0
  // itself, leaves nothing for the bar to do.
  int primeira = -1, ultima = -1;
  bool medido = false;
  for (int i = 0; i < kRobosVX; ++i) {
    const QLabel* l = robos_[i].lAtQt;
    if (l->isHidden()) continue;
    if (primeira < 0 && l->y() + l->height() > visao) primeira = i;
    // A step is the distance between two shown rows as the layout placed
    // them (the hidden rows take no room).
    if (ultima >= 0 && !medido) {
      passoLinha_ = std::max(1, l->y() - robos_[ultima].lAtQt->y());
      medido = true;
    }
    ultima = i;
  }
  picN1->verticalScrollBar()->setValue(0);
  const QSignalBlocker calado(VScroll1);
  if (primeira <= 0) {
    VScroll1->hide();
    VScroll1->setRange(0, 0);
    return;
  }
  VScroll1->setRange(primeira, ultima + 1);
  // A page: the rows above the first that does not fit.
  VScroll1->setPageStep(primeira);
  VScroll1->setValue(primeira);
  VScroll1->show();
}

void frmVX::VScroll1_Change() {
  const int deslocamento = VScroll1->value() - VScroll1->minimum();
  // Past the list's end the area stops at its foot; the bar keeps the
  // value the user chose.
  movendoLista_ = true;
  picN1->verticalScrollBar()->setValue(deslocamento <= 0 ? 0 : deslocamento * passoLinha_);
  movendoLista_ = false;
}

}  // namespace qv

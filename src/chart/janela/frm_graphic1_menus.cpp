// The menus a chart window pops up from its own events: the right button
// and the double click on its panes, the right button on its toolbar and a
// click on the analysis-comment picture. Every one opens once the event
// that asked for it has returned, never inside it.
#include "chart/janela/frm_graphic1.h"

#include "chart/janela/servicos_janela.h"
#include "chart/janela/servico_menus_janela.h"
#include "common/monitores_qt.h"
#include "common/salva_jpg.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace qv {

QMenu* MenuNomeado(const std::string& nome) {
  const QString procurado = QString::fromStdString(nome);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == procurado)
      if (auto* m = qobject_cast<QMenu*>(w)) return m;
    if (auto* m = w->findChild<QMenu*>(procurado)) return m;
  }
  return nullptr;
}

// The container that owns the menus is never shown: a menu belongs to the
// chart window that opens it while it is open, so that the window manager
// gives the pointer back to the chart when it closes.
void frmGraphic1::AbreMenuNaJanela(QMenu* m, QPoint onde, bool modal) {
  menus_.MarcaEstudos(pintura_.menus);
  m->winId();
  if (QWindow* w = m->windowHandle()) w->setTransientParent(window()->windowHandle());
  if (modal)
    m->exec(onde);
  else
    m->popup(onde);
}

void frmGraphic1::MostraMenu(const std::string& nome, const OrdensDoClique* ordens, std::function<void()> depois) {
  if (nome == "a3") {
    if (ordens)
      menus_.PreparaOrdensClick(*ordens);
    else
      menus_.OcultaOrdensClick();
  }
  const QPoint onde = QCursor::pos();
  QTimer::singleShot(0, this, [this, nome, onde, depois = std::move(depois)] {
    // Modal, as a pop-up menu is: the command chosen runs before the chart
    // sees the pointer again.
    if (QMenu* m = MenuNomeado(nome)) AbreMenuNaJanela(m, onde, true);
    if (depois) depois();
  });
}

// Under the icon, at the window's left edge; its first item offers what the
// window's own maximise button would do now.
void frmGraphic1::imgICO_MouseUp() {
  menus_.LegendaIcone(Maximizada);
  const QPoint onde = mapToGlobal(QPoint(0, PixelsDeTwips(270)));
  QTimer::singleShot(0, this, [this, onde] {
    if (QMenu* m = MenuNomeado("mnuIcon")) AbreMenuNaJanela(m, onde, true);
  });
}

std::string frmGraphic1::AnaliseIA() {
  return estudos_.AnaliseIA(estado_.serie, estado_.tagTicker, estado_.valores.janela,
                            [this](const std::string& caminho) { return SalvaJPG(P->grab().toImage(), caminho, 100) == 0; });
}

bool frmGraphic1::AbreMenuDoEvento(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick && tipo != QEvent::MouseButtonRelease)
    return false;
  const Qt::MouseButton botao = static_cast<QMouseEvent*>(evento)->button();
  if (objeto == picAnalise && tipo == QEvent::MouseButtonRelease) {
    MostraMenu("mnuAnalise");
    return true;
  }
  for (QFrame* p2 : P2) {
    if (objeto != p2) continue;
    // An auxiliary pane's drawing menu has no click orders: no price there.
    // A second right press soon after the first comes as a double click.
    if ((tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick) && botao == Qt::RightButton) {
      MostraMenu("a3");
      return true;
    }
    if (tipo == QEvent::MouseButtonDblClick && botao == Qt::LeftButton) {
      MostraMenu("a7");
      return true;
    }
  }
  return false;
}

}  // namespace qv

#include "platform/mapa_controles_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>
#include <QTableView>
#include <QTreeWidget>
#include <QWidget>

#include <cstdlib>
#include <unistd.h>

namespace qv {
namespace {

QString Limpo(QString texto) {
  texto.replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
  return texto;
}

QString TextoDe(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  // A password box shows its mask: the map is a file, and no secret goes there.
  if (auto* e = qobject_cast<const QLineEdit*>(w))
    return e->echoMode() == QLineEdit::Normal ? e->text() : e->displayText();
  if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* t = qobject_cast<const QTreeWidget*>(w)) {
    // A report's rows: the cells of a row joined by ";", the rows by " | "
    // (the first rows only, so a long report keeps the map small).
    QStringList linhas;
    for (int i = 0; i < t->topLevelItemCount() && i < 100; ++i) {
      const QTreeWidgetItem* item = t->topLevelItem(i);
      QStringList celulas;
      for (int c = 0; c < item->columnCount(); ++c) celulas << item->text(c);
      linhas << celulas.join(';');
    }
    return linhas.join(" | ");
  }
  if (auto* v = qobject_cast<const QTableView*>(w); v && v->model()) {
    // The same for a table, its shown columns in the order shown.
    const QAbstractItemModel* m = v->model();
    QStringList linhas;
    for (int i = 0; i < m->rowCount() && i < 100; ++i) {
      QStringList celulas;
      for (int c = 0; c < m->columnCount(); ++c)
        if (!v->isColumnHidden(c)) celulas << m->index(i, c).data().toString();
      linhas << celulas.join(';');
    }
    return linhas.join(" | ");
  }
  return {};
}

// "1" or "0" for a button the user can check (radio and check boxes), empty
// for every other control.
const char* MarcadoDe(const QWidget* w) {
  auto* b = qobject_cast<const QAbstractButton*>(w);
  if (!b || !b->isCheckable()) return "";
  return b->isChecked() ? "1" : "0";
}

// The current cell of a table or list ("row,column"), empty for every other
// control: a test that clicks a cell knows the click was taken before it
// types (the window manager can hand the keyboard over before it replays
// the click that raised the window).
QString AtualDe(const QWidget* w) {
  auto* v = qobject_cast<const QAbstractItemView*>(w);
  if (!v || !v->currentIndex().isValid()) return {};
  return QString::number(v->currentIndex().row()) + ',' + QString::number(v->currentIndex().column());
}

// What the map says a control shows: its text or, for a surface that draws
// what it shows, its accessible description.
QString TextoDoMapa(const QWidget* w) {
  const QString t = TextoDe(w);
  return t.isEmpty() ? w->accessibleDescription() : t;
}

class Vigia : public QObject {
 public:
  explicit Vigia(QString arquivo) : arquivo_(std::move(arquivo)) {
    timer_.setSingleShot(true);
    timer_.setInterval(120);
    connect(&timer_, &QTimer::timeout, this, [this] { Grava(); });
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    switch (evento->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Paint:
      case QEvent::FocusIn:
      case QEvent::WindowTitleChange:
      case QEvent::WindowStateChange:
      case QEvent::Close:
        if (objeto->isWidgetType() && !timer_.isActive()) timer_.start();
        break;
      // A window's pending placement came or went (kColocacaoPendente).
      case QEvent::DynamicPropertyChange:
        if (objeto->isWidgetType() && static_cast<QWidget*>(objeto)->isWindow() && !timer_.isActive())
          timer_.start();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Grava() {
    QSaveFile f(arquivo_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    QTextStream s(&f);
    const QWidget* foco = QApplication::focusWidget();
    for (QWidget* janela : QApplication::topLevelWidgets()) {
      if (!janela->isVisible()) continue;
      const QString id = QString::number(janela->winId());
      const QString titulo = Limpo(janela->windowTitle());
      QList<QWidget*> todos{janela};
      todos += janela->findChildren<QWidget*>();
      for (QWidget* w : todos) {
        if (!w->isVisible()) continue;
        const QPoint origem = w->mapToGlobal(QPoint(0, 0));
        // Any menu is a QMenu to the tests, however it lays its items out.
        const char* classe = qobject_cast<QMenu*>(w) ? "QMenu" : w->metaObject()->className();
        s << id << '\t' << titulo << '\t' << w->objectName() << '\t' << classe << '\t'
          << Limpo(TextoDoMapa(w)) << '\t' << origem.x() << '\t' << origem.y() << '\t' << w->width() << '\t'
          << w->height() << '\t' << (w == foco ? 1 : 0) << '\t' << MarcadoDe(w) << '\t'
          << (w->isEnabled() ? 1 : 0) << '\t' << AtualDe(w);
        if (w == janela) s << '\t' << (janela->property(kColocacaoPendente).toBool() ? 1 : 0);
        s << '\n';
        if (auto* menu = qobject_cast<QMenu*>(w)) GravaItens(s, id, titulo, menu);
      }
    }
    s.flush();
    f.commit();
  }

  // The items of an open menu are no widgets: each gets a line of class
  // QAction with its place in the menu, so a test can point at it as a
  // user does (the text without the shortcut column).
  // A menu that lays its items out itself (in columns) says where each
  // one stands through its GeometriaItem.
  static QRect GeometriaDoItem(QMenu* menu, QAction* a) {
    QRect r;
    if (menu->metaObject()->indexOfMethod("GeometriaItem(QAction*)") >= 0 &&
        QMetaObject::invokeMethod(menu, "GeometriaItem", Qt::DirectConnection, Q_RETURN_ARG(QRect, r),
                                  Q_ARG(QAction*, a)))
      return r;
    return menu->actionGeometry(a);
  }

  static void GravaItens(QTextStream& s, const QString& id, const QString& titulo, QMenu* menu) {
    for (QAction* a : menu->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      const QRect r = GeometriaDoItem(menu, a);
      if (r.isEmpty()) continue;
      const QPoint origem = menu->mapToGlobal(r.topLeft());
      s << id << '\t' << titulo << '\t' << a->objectName() << "\tQAction\t" << Limpo(a->text().section('\t', 0, 0))
        << '\t' << origem.x() << '\t' << origem.y() << '\t' << r.width() << '\t' << r.height() << "\t0\t"
        << (a->isCheckable() ? (a->isChecked() ? "1" : "0") : "") << '\t' << (a->isEnabled() ? 1 : 0) << '\n';
    }
  }

  QString arquivo_;
  QTimer timer_;
};

}  // namespace

void LigaMapaControles() {
  const char* pasta = std::getenv("QUORVEX_MAPA_CONTROLES");
  if (!pasta || !*pasta || !qApp) return;
  QDir().mkpath(QString::fromLocal8Bit(pasta));
  auto* vigia = new Vigia(QString::fromLocal8Bit(pasta) + "/" + QString::number(::getpid()) + ".tsv");
  vigia->setParent(qApp);
  qApp->installEventFilter(vigia);
}

}  // namespace qv

#include "platform/marca_pintura_qt.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace qv {
namespace {

bool& MarcaLigada() {
  static bool ligada = false;
  return ligada;
}

long long AgoraMonotonico() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void Escreve(const char* marca, const QString& titulo) {
  std::fprintf(stderr, "%s %lld %s\n", marca, AgoraMonotonico(), titulo.toUtf8().constData());
  std::fflush(stderr);
}

void Escreve(const char* marca, const QWidget* janela) { Escreve(marca, janela->windowTitle()); }

class VigiaPintura : public QObject {
 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto->isWindowType()) {
      VeNativa(static_cast<QWindow*>(objeto), evento);
      return false;
    }
    if (!objeto->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(objeto);
    if (evento->type() == QEvent::MouseButtonRelease) {
      // Before the widget acts on the click; a release its widget ignores
      // goes on to the parents and is written again, the first one counts.
      Escreve("quorvex-soltou", w->window());
    } else if (evento->type() == QEvent::Hide && w->isWindow()) {
      pintadas_.remove(w);
    } else if (evento->type() == QEvent::Paint) {
      QWidget* janela = w->window();
      // A hidden window's paint goes to a picture, not to the screen.
      if (janela->isVisible() && !pintadas_.contains(janela)) {
        pintadas_.insert(janela);
        // The paint event arrives before any widget of the window draws;
        // a zero timer fires once the whole window is drawn and flushed.
        QPointer<QWidget> alvo(janela);
        QTimer::singleShot(0, this, [alvo] {
          if (!alvo) return;
          Escreve("quorvex-pintou", alvo);
        });
      }
    }
    return false;
  }

 private:
  // The window system's first expose of a top-level window: it is mapped
  // on the screen, whether or not anything was painted in it yet.
  void VeNativa(QWindow* nativa, QEvent* evento) {
    if (evento->type() == QEvent::Hide) {
      mapeadas_.remove(nativa);
    } else if (evento->type() == QEvent::Expose && !nativa->parent() && nativa->isExposed() &&
               !mapeadas_.contains(nativa)) {
      mapeadas_.insert(nativa);
      Escreve("quorvex-mapeou", nativa->title());
    }
  }

  QSet<QWidget*> pintadas_;
  QSet<QWindow*> mapeadas_;
};

// Watches one widget until its paint on the screen, then marks it once the
// event loop is back (the paint is flushed by then) and goes.
class VigiaProximaPintura : public QObject {
 public:
  VigiaProximaPintura(QWidget* widget, const char* marca) : QObject(widget), marca_(marca) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::Paint || objeto != parent() || pintou_) return false;
    auto* w = static_cast<QWidget*>(objeto);
    if (!w->window()->isVisible()) return false;
    pintou_ = true;
    QTimer::singleShot(0, this, [this] {
      Escreve(marca_, static_cast<QWidget*>(parent())->window());
      deleteLater();
    });
    return false;
  }

 private:
  const char* marca_;
  bool pintou_ = false;
};

}  // namespace

void MarcaProximaPintura(QWidget* widget, const char* marca) {
  if (!MarcaLigada() || !widget || !marca) return;
  widget->installEventFilter(new VigiaProximaPintura(widget, marca));
}

void LigaMarcaPintura() {
  const char* pede = std::getenv("QUORVEX_MARCA_PINTURA");
  // Once per process: a second watcher would write every mark twice.
  if (!pede || !qApp || MarcaLigada()) return;
  MarcaLigada() = true;
  auto* vigia = new VigiaPintura;
  vigia->setParent(qApp);
  qApp->installEventFilter(vigia);
}

}  // namespace qv

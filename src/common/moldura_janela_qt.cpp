#include "common/moldura_janela_qt.h"

#include "common/monitores.h"
#include "platform/mapa_controles_qt.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace qv {

namespace {

constexpr const char* kNomePendente = "qv_moldura_pendente";
// A window manager that has not framed a shown window by then may never
// (no window manager, or a frameless window): the placement made with no
// frame stands and nobody waits for the window any longer. A frame that
// still comes later (a window manager slowed down) gets the rectangle then.
constexpr int kPrazoMolduraMs = 3000;

QMargins Margens(const QWidget* j) {
  const QRect f = j->frameGeometry(), c = j->geometry();
  const QMargins m{c.left() - f.left(), c.top() - f.top(), f.right() - c.right(), f.bottom() - c.bottom()};
  // Before the window manager has published the frame's extents, Qt takes
  // the frame from the window tree: for a window not framed yet that is
  // the window itself, no offset, and the difference between the size it
  // has on the server and the size last asked for on the right and at the
  // bottom, which can be anything, negative too. Taken for a frame, that
  // grew the window past the screen. A frame lies around its client and
  // holds it at an offset.
  if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return {};
  if (m.left() == 0 && m.top() == 0) return {};
  return m;
}

bool MolduraConhecida(const QWidget* j) { return j->isVisible() && !Margens(j).isNull(); }

bool EstadoNormal(const QWidget* j) {
  return !(j->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

QRect NaAreaDeTrabalho(const QRect& moldura) {
  // A rectangle whose centre is on no screen comes back to the primary one.
  const QScreen* tela = QGuiApplication::screenAt(moldura.center());
  if (!tela) tela = QGuiApplication::primaryScreen();
  if (!tela) return moldura;
  const QRect a = tela->availableGeometry();
  const RetanguloPixels r = DentroDaArea({moldura.left(), moldura.top(), moldura.left() + moldura.width(),
                                          moldura.top() + moldura.height()},
                                         {a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
  return {r.Left, r.Top, r.Largura(), r.Altura()};
}

// The client's rectangle inside a frame `moldura` with margins `m`.
QRect ClienteNaMoldura(const QRect& moldura, const QMargins& m) {
  return {moldura.left() + m.left(), moldura.top() + m.top(),
          std::max(1, moldura.width() - m.left() - m.right()), std::max(1, moldura.height() - m.top() - m.bottom())};
}

void Aplica(QWidget* j, const QRect& moldura) {
  const QRect alvo = NaAreaDeTrabalho(moldura);
  if (j->frameGeometry() == alvo) return;
  const QMargins m = Margens(j);
  // move() places the frame's corner; the size is the client's.
  j->move(alvo.topLeft());
  j->resize(ClienteNaMoldura(alvo, m).size());
}

class MolduraPendente : public QObject {
 public:
  MolduraPendente(QWidget* janela, const QRect& moldura) : QObject(janela), janela_(janela), moldura_(moldura) {
    setObjectName(kNomePendente);
    prazo_.setSingleShot(true);
    prazo_.setInterval(kPrazoMolduraMs);
    connect(&prazo_, &QTimer::timeout, this, [this] { Vence(); });
    janela->installEventFilter(this);
    janela->setProperty(kColocacaoPendente, true);
    if (janela->isVisible()) prazo_.start();
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != janela_ || feito_) return false;
    switch (evento->type()) {
      case QEvent::Show:
        if (!prazo_.isActive()) prazo_.start();
        break;
      // Qt learns the frame from the window manager's reparenting and
      // its move of the client into the frame.
      case QEvent::Move:
      case QEvent::Resize:
        if (tardia_) ConcluiTardia();
        else if (MolduraConhecida(janela_)) Conclui();
        break;
      // A late frame can leave the client where it was on the screen (no
      // move): its first paint or activation once framed tells.
      case QEvent::Paint:
      case QEvent::WindowActivate:
        if (tardia_) ConcluiTardia();
        break;
      default:
        break;
    }
    return false;
  }

 public:
  // Past the deadline, only watching for a late frame: the window counts as
  // placed.
  bool Tardia() const { return tardia_; }

  // A newer placement replaces this one.
  void Cancela() {
    if (feito_) return;
    feito_ = true;
    prazo_.stop();
    setObjectName(QString());
    if (janela_) {
      janela_->removeEventFilter(this);
      janela_->setProperty(kColocacaoPendente, QVariant());
    }
    deleteLater();
  }

 private:
  // The window manager framed nothing in time: the window is released to
  // whoever waits for it, its unframed placement standing. The frame the
  // window manager then adds still lands the window where it was asked
  // for; framed as is, its title bar could be off the screen. Only the
  // window manager can move a window before framing it, so the first frame
  // is not a move of the user's.
  void Vence() {
    if (feito_ || !janela_ || MolduraConhecida(janela_) || !janela_->isVisible()) return Conclui();
    tardia_ = true;
    janela_->setProperty(kColocacaoPendente, QVariant());
  }

  // The widget learns a late frame's corner only at the window's next move,
  // which may not come: the frame is taken from the window system, and the
  // client's own rectangle inside it is asked for.
  void ConcluiTardia() {
    const QWindow* w = janela_ ? janela_->windowHandle() : nullptr;
    if (feito_ || !w || w->frameMargins().isNull()) return;
    feito_ = true;
    if (EstadoNormal(janela_)) janela_->setGeometry(ClienteNaMoldura(NaAreaDeTrabalho(moldura_), w->frameMargins()));
    feito_ = false;
    Cancela();
  }

  void Conclui() {
    if (feito_) return;
    // Without a frame by now the first placement stands; a window the
    // user maximised meanwhile keeps that. The placement counts as pending
    // until the move is asked for, so that nobody aims at the window
    // between the two; the move's own events find it under way.
    feito_ = true;
    if (janela_ && MolduraConhecida(janela_) && EstadoNormal(janela_)) Aplica(janela_, moldura_);
    feito_ = false;
    Cancela();
  }

  QPointer<QWidget> janela_;
  QRect moldura_;
  QTimer prazo_;
  bool feito_ = false;
  bool tardia_ = false;
};

MolduraPendente* Pendente(const QWidget* janela) {
  for (QObject* filho : janela->children())
    if (filho->objectName() == QLatin1String(kNomePendente))
      if (auto* p = dynamic_cast<MolduraPendente*>(filho)) return p;
  return nullptr;
}

}  // namespace

void ColocaMoldura(QWidget* janela, const QRect& moldura) {
  if (!janela || moldura.width() <= 0 || moldura.height() <= 0) return;
  if (MolduraPendente* antiga = Pendente(janela)) antiga->Cancela();
  Aplica(janela, moldura);
  if (!MolduraConhecida(janela) && !janela->windowFlags().testFlag(Qt::FramelessWindowHint))
    new MolduraPendente(janela, moldura);
}

bool ColocacaoPendente(const QWidget* janela) {
  const MolduraPendente* p = janela ? Pendente(janela) : nullptr;
  return p && !p->Tardia();
}

}  // namespace qv

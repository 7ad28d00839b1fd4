/*
 * Keeps the widget's drawing in an image, copies it to the screen on repaint and paints the
 * overlay items over that copy. Drawing goes through canvas_, whose painter is ended with Conclui
 * before the image is read or replaced. AjustaImagem runs wherever the image or canvas is handed
 * out, so the size is right even before a resize event. Changes to overlay items only ask for
 * repaints: paintEvent records the region of each item, and the next change uses that record to
 * erase it.
 */
#include "platform/caixa_desenho.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace qv {
namespace {

// The codes are bits and add up: left and right held together give 3. Any other button adds
// nothing.
int BotaoAntigo(Qt::MouseButtons botoes) {
  int b = 0;
  if (botoes & Qt::LeftButton) b |= 1;
  if (botoes & Qt::RightButton) b |= 2;
  if (botoes & Qt::MiddleButton) b |= 4;
  return b;
}

int ShiftAntigo(Qt::KeyboardModifiers mods) {
  int s = 0;
  if (mods & Qt::ShiftModifier) s |= 1;
  if (mods & Qt::ControlModifier) s |= 2;
  if (mods & Qt::AltModifier) s |= 4;
  return s;
}

}  // namespace

CaixaDesenho::CaixaDesenho(QWidget* pai) : QWidget(pai) {
  // paintEvent fills each requested rectangle from the image, so Qt need not erase the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt sends move events only while a button is held.
  setMouseTracking(true);
  AjustaImagem(size());
  // The first drawing after each repaint asks for the next one.
  canvas_.DefineAoComecar([this] { update(); });
}

CaixaDesenho::~CaixaDesenho() { canvas_.Conclui(); }

CanvasQt& CaixaDesenho::TelaQt() {
  AjustaImagem(size());
  return canvas_;
}

const QImage& CaixaDesenho::Imagem() {
  AjustaImagem(size());
  canvas_.Conclui();
  return imagem_;
}

void CaixaDesenho::AjustaImagem(const QSize& tamanho) {
  // A QImage with a zero side is null and cannot be painted on, hence at least one pixel each way.
  const QSize t(std::max(tamanho.width(), 1), std::max(tamanho.height(), 1));
  if (imagem_.size() == t) return;
  // An open painter still works on the old image, so it ends before that image is copied and
  // replaced.
  canvas_.Conclui();
  QImage nova(t, QImage::Format_RGB32);
  nova.fill(CorQt(canvas_.CorFundo()));
  if (!imagem_.isNull()) {
    QPainter p(&nova);
    p.drawImage(0, 0, imagem_);
  }
  imagem_ = std::move(nova);
  canvas_.DefineDispositivo(&imagem_);
}

void CaixaDesenho::paintEvent(QPaintEvent* evento) {
  AjustaImagem(size());
  canvas_.Conclui();
  QPainter p(this);
  // Only the rectangles asked for: a moving crosshair asks for two thin
  // strips, not the whole picture.
  for (const QRect& r : evento->region()) p.drawImage(r, imagem_, r);
  p.setRenderHint(QPainter::Antialiasing, false);
  for (auto& e : sobrepostos_) {
    // A hidden item records an empty region, so showing it later does not repaint a place it has
    // already left.
    e.pintado = e.item.visivel ? RegiaoDe(e.item) : QRegion();
    if (e.item.visivel) PintaSobreposto(p, e.item);
  }
}

QRegion CaixaDesenho::RegiaoDe(const ItemSobreposto& item) const {
  // A pen's width spreads to both sides of its line; one pixel more covers
  // where a wide or dashed pen ends.
  const int folga = std::max(item.largura, 1) / 2 + 2;
  const Canvas& c = canvas_;
  const QPoint a(c.ColunaPixel(item.x1), c.LinhaPixel(item.y1));
  const QPoint b(c.ColunaPixel(item.x2), c.LinhaPixel(item.y2));
  const auto faixa = [folga](QPoint de, QPoint ate) {
    return QRect(de, ate).normalized().adjusted(-folga, -folga, folga, folga);
  };
  switch (item.tipo) {
    case ItemSobreposto::Tipo::Linha:
      return QRegion(faixa(a, b));
    // Four strips instead of the full box, so that moving a large outline leaves its inside alone.
    case ItemSobreposto::Tipo::Retangulo: {
      QRegion r(faixa(a, QPoint(b.x(), a.y())));
      r += faixa(QPoint(a.x(), b.y()), b);
      r += faixa(a, QPoint(a.x(), b.y()));
      r += faixa(QPoint(b.x(), a.y()), b);
      return r;
    }
    case ItemSobreposto::Tipo::Cruz: {
      QRegion r(faixa(QPoint(0, a.y()), QPoint(width() - 1, a.y())));
      r += faixa(QPoint(a.x(), 0), QPoint(a.x(), height() - 1));
      return r;
    }
  }
  // Reached only by a value outside the enumeration; the whole widget then counts as covered.
  return QRegion(rect());
}

// Leaves pintado as it is, because the screen shows the old place until paintEvent runs. An item
// moved from A to B to C before one repaint asks for A, B and C together, and A is erased.
void CaixaDesenho::Renova(const Entrada& e) {
  update(e.item.visivel ? e.pintado.united(RegiaoDe(e.item)) : e.pintado);
}

void CaixaDesenho::PintaSobreposto(QPainter& p, const ItemSobreposto& item) {
  const int largura = std::max(item.largura, 1);
  p.setPen(CanetaQt(item.cor, largura, item.estilo));
  p.setBrush(Qt::NoBrush);
  const Canvas& c = canvas_;
  const QPoint a(c.ColunaPixel(item.x1), c.LinhaPixel(item.y1));
  const QPoint b(c.ColunaPixel(item.x2), c.LinhaPixel(item.y2));
  switch (item.tipo) {
    case ItemSobreposto::Tipo::Linha:
      p.drawLine(a, b);
      break;
    case ItemSobreposto::Tipo::Retangulo:
      // QRect(a, b) includes both corners, while drawRect puts the right and bottom lines one
      // width and height away. With a at x 10 and b at x 20 the width is 11; taking off 1 puts the
      // right line on 20.
      p.drawRect(QRect(a, b).normalized().adjusted(0, 0, -1, -1));
      break;
    case ItemSobreposto::Tipo::Cruz:
      p.drawLine(QPoint(0, a.y()), QPoint(width() - 1, a.y()));
      p.drawLine(QPoint(a.x(), 0), QPoint(a.x(), height() - 1));
      break;
  }
}

void CaixaDesenho::resizeEvent(QResizeEvent* evento) {
  // Done before Redimensionada, so that its receivers can draw at the new size at once.
  AjustaImagem(evento->size());
  QWidget::resizeEvent(evento);
  emit Redimensionada();
}

// The pointer goes into the vector and holds only until an item is added or removed.
CaixaDesenho::Entrada* CaixaDesenho::Procura(int id) {
  for (auto& e : sobrepostos_) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

int CaixaDesenho::AdicionaSobreposto(const ItemSobreposto& item) {
  const int id = proximoId_++;
  // Nothing is on the screen yet, so the region starts empty and Renova asks only for the new
  // place, or for nothing when the item is hidden.
  sobrepostos_.push_back({id, item, QRegion()});
  Renova(sobrepostos_.back());
  return id;
}

bool CaixaDesenho::AlteraSobreposto(int id, const ItemSobreposto& item) {
  Entrada* e = Procura(id);
  if (!e) return false;
  e->item = item;
  Renova(*e);
  return true;
}

bool CaixaDesenho::MoveSobreposto(int id, double x1, double y1, double x2, double y2) {
  Entrada* e = Procura(id);
  if (!e) return false;
  e->item.x1 = x1;
  e->item.y1 = y1;
  e->item.x2 = x2;
  e->item.y2 = y2;
  Renova(*e);
  return true;
}

bool CaixaDesenho::MostraSobreposto(int id, bool visivel) {
  Entrada* e = Procura(id);
  if (!e) return false;
  if (e->item.visivel != visivel) {
    e->item.visivel = visivel;
    Renova(*e);
  }
  return true;
}

bool CaixaDesenho::RemoveSobreposto(int id) {
  Entrada* e = Procura(id);
  if (!e) return false;
  // Comes before the erase, since e points at the entry being removed.
  update(e->pintado);
  std::erase_if(sobrepostos_, [id](const Entrada& x) { return x.id == id; });
  return true;
}

void CaixaDesenho::LimpaSobrepostos() {
  if (sobrepostos_.empty()) return;
  // The regions are gathered first because clearing the list loses them.
  QRegion pintados;
  for (const auto& e : sobrepostos_) pintados += e.pintado;
  sobrepostos_.clear();
  update(pintados);
}

const ItemSobreposto* CaixaDesenho::Sobreposto(int id) const {
  for (const auto& e : sobrepostos_) {
    if (e.id == id) return &e.item;
  }
  return nullptr;
}

void CaixaDesenho::mousePressEvent(QMouseEvent* evento) {
  const QPointF pos = evento->position();
  // A press or release reports the one button that changed; a move reports all those held, 0 when
  // there is none.
  emit BotaoPressionado(BotaoAntigo(evento->button()), ShiftAntigo(evento->modifiers()),
                        canvas_.UsuarioDePixelX(pos.x()), canvas_.UsuarioDePixelY(pos.y()));
}

void CaixaDesenho::mouseMoveEvent(QMouseEvent* evento) {
  const QPointF pos = evento->position();
  emit MouseMovido(BotaoAntigo(evento->buttons()), ShiftAntigo(evento->modifiers()),
                   canvas_.UsuarioDePixelX(pos.x()), canvas_.UsuarioDePixelY(pos.y()));
}

void CaixaDesenho::mouseReleaseEvent(QMouseEvent* evento) {
  const QPointF pos = evento->position();
  emit BotaoSolto(BotaoAntigo(evento->button()), ShiftAntigo(evento->modifiers()),
                  canvas_.UsuarioDePixelX(pos.x()), canvas_.UsuarioDePixelY(pos.y()));
}

void CaixaDesenho::mouseDoubleClickEvent(QMouseEvent* evento) {
  // The base handler calls mousePressEvent, so the second press is also reported as
  // BotaoPressionado, before DuploClique.
  QWidget::mouseDoubleClickEvent(evento);
  emit DuploClique();
}

}  // namespace qv

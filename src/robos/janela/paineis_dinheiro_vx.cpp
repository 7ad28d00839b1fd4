/*
 * Paints the money panel's small fixed-size widgets with QPainter. Each Define compares the new
 * values with those held and asks for a repaint only when one differs, so it can be called on
 * every refresh; paintEvent then draws from the held values alone. PosicoesEscalaDe turns the
 * engine's state into the positions the scale's Define takes. The shield holds no values and is
 * drawn the same each time.
 */
#include "robos/janela/paineis_dinheiro_vx.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

QColor CorQt(const CorVX& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

BarraPosicaoVX::BarraPosicaoVX(QWidget* pai) : QWidget(pai) {
  setObjectName("picPos");
  setFixedSize(100, 14);
}

void BarraPosicaoVX::Define(const CorVX& fundo, const CorVX& cor, double largura) {
  if (fundo == fundo_ && cor == cor_ && largura == largura_) return;
  fundo_ = fundo;
  cor_ = cor;
  largura_ = largura;
  update();
}

void BarraPosicaoVX::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), CorQt(fundo_));
  // The scale runs 0..100 across the box; a share outside it is clipped.
  const double share = std::clamp(largura_, 0.0, 100.0);
  // At 100 pixels wide a share of 37.5 rounds to 38 pixels and one of 0.4 to none, which leaves
  // the background alone.
  const int w = static_cast<int>(std::lround(share * width() / 100.0));
  if (w > 0) p.fillRect(0, 0, w, height(), CorQt(cor_));
}

PosicoesEscalaVX PosicoesEscalaDe(const EstadoGerenciadorVX& e) {
  // The order must follow the struct's fields: all are doubles, so a swapped pair would still
  // compile.
  return {e.lineMinX1, e.lineMaxX1, e.linePrecoX, e.lineRedX2, e.lineGreenX1};
}

EscalaDinheiroVX::EscalaDinheiroVX(QWidget* pai) : QWidget(pai) {
  setObjectName("escalaDinheiro");
  // 3840 twips at 15 to a pixel make 256 pixels.
  setFixedSize(kLarguraTwips / 15, 14);
}

void EscalaDinheiroVX::Define(const PosicoesEscalaVX& p) {
  if (p == p_) return;
  p_ = p;
  update();
}

void EscalaDinheiroVX::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A result far outside the day's span (none is, but a finite value
  // should never draw off the widget's own ints) stays at the edges.
  auto x = [this](double twips) {
    const double px = std::isfinite(twips) ? twips / 15.0 : 0.0;
    // Clamped before the cast to int: 1920 twips give pixel 128, while 9000 would give 600 and
    // stay at 255.
    return static_cast<int>(std::lround(std::clamp(px, 0.0, static_cast<double>(width() - 1))));
  };
  const int meio = height() / 2;
  p.setPen(QPen(QColor(255, 0, 0), 2));
  p.drawLine(x(p_.minX1), meio, x(p_.redX2), meio);
  p.drawLine(x(p_.minX1), 1, x(p_.minX1), height() - 2);
  p.setPen(QPen(QColor(0, 192, 0), 2));
  p.drawLine(x(p_.greenX1), meio, x(p_.maxX1), meio);
  p.drawLine(x(p_.maxX1), 1, x(p_.maxX1), height() - 2);
  p.setPen(QPen(QColor(255, 255, 255), 2));
  // Drawn last, so the result's mark stays visible over the red and green lines.
  p.drawLine(x(p_.precoX), 0, x(p_.precoX), height() - 1);
}

ImagemEscudoVX::ImagemEscudoVX(QWidget* pai) : QWidget(pai) {
  setObjectName("imgEscudo");
  setFixedSize(16, 18);
}

void ImagemEscudoVX::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath escudo;
  escudo.moveTo(8, 1);
  escudo.lineTo(15, 4);
  escudo.quadTo(15, 13, 8, 17);
  escudo.quadTo(1, 13, 1, 4);
  escudo.closeSubpath();
  p.fillPath(escudo, QColor(0, 160, 0));
  p.setPen(QPen(QColor(255, 255, 128), 1.5));
  p.drawPath(escudo);
}

}  // namespace qv

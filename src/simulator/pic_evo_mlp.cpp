/*
 * Draws the equity chart into an off-screen image and only copies that image when painting, so a
 * repaint costs no new drawing. New figures and resizes rebuild the image through Redesenha.
 * Pointer moves leave it alone: they turn the pixel back into chart units, ask for the reading
 * there and show it in a label that a timer hides.
 */
#include "simulator/pic_evo_mlp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/canvas_qt.h"
#include "simulator/pinta_evolucao_mlp.h"

namespace qv {

PicEvoMLP::PicEvoMLP(QWidget* pai) : QWidget(pai), lblDados_(new QLabel(QStringLiteral("----"), this)) {
  setObjectName(QStringLiteral("picEvo"));
  // Without tracking, moves would arrive only while a button is held; click focus is what lets Esc
  // reach keyPressEvent.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  lblDados_->setObjectName(QStringLiteral("lblDados"));
  lblDados_->setStyleSheet(QStringLiteral("color: rgb(255,255,0); background: transparent;"));
  lblDados_->hide();
  Timer1_.setInterval(1000);
  connect(&Timer1_, &QTimer::timeout, lblDados_, &QLabel::hide);
  Timer1_.start();
}

void PicEvoMLP::Mostra(FigurasEvolucaoMLP figuras, std::vector<std::string> datas, int decimais) {
  figuras_ = std::move(figuras);
  datas_ = std::move(datas);
  decimais_ = decimais;
  Redesenha();
}

void PicEvoMLP::Redesenha() {
  if (width() <= 0 || height() <= 0) return;
  imagem_ = QImage(size(), QImage::Format_RGB32);
  {
    CanvasQt c(&imagem_);
    PintaEvolucaoMLP(c, figuras_);
    c.Conclui();
  }
  // The map of controls names what the chart shows.
  setAccessibleDescription(QString::fromStdString(figuras_.textoTotal + " " + figuras_.textoRegressao));
  update();
}

void PicEvoMLP::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (imagem_.size() != size())
    p.fillRect(rect(), Qt::black);
  else
    p.drawImage(0, 0, imagem_);
}

void PicEvoMLP::resizeEvent(QResizeEvent*) { Redesenha(); }

void PicEvoMLP::mouseMoveEvent(QMouseEvent* e) {
  const FigurasEvolucaoMLP& f = figuras_;
  double topo = f.topo, base = f.base;
  // The same fallback band as in PintaEvolucaoMLP: both must agree, or the reading would not match
  // the curve under the pointer.
  if (!(topo > base)) topo = f.Maximo + 1, base = f.Minimo - 1;
  const double direita = f.direita > f.esquerda ? f.direita : f.esquerda + 1;
  const double X = f.esquerda + e->position().x() * (direita - f.esquerda) / std::max(1, width());
  // base lies below topo, so Y falls as the pixel grows: with topo 100, base -50 and height 300,
  // pixel 100 gives 50.
  const double Y = topo + e->position().y() * (base - topo) / std::max(1, height());
  const std::string t = LeituraEvolucaoMLP(f, datas_, X, Y, decimais_);
  if (t.empty()) return;
  QString texto = QString::fromStdString(t);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lblDados_->setText(texto);
  lblDados_->adjustSize();
  // The label sits left of the pointer with a gap of a tenth of its width: at x 200 a label 100
  // wide starts at 90, and at x 50 the -60 is held at 0.
  const int x = static_cast<int>(e->position().x() - 1.1 * lblDados_->width());
  const bool sobreCurva = Y > f.Minimo;
  const int y = static_cast<int>(e->position().y() + (sobreCurva ? lblDados_->height() / 3 : lblDados_->height()));
  lblDados_->move(std::max(0, x), std::min(y, height() - lblDados_->height()));
  lblDados_->show();
  Timer1_.setInterval(3000);
  Timer1_.start();
}

void PicEvoMLP::mouseDoubleClickEvent(QMouseEvent*) {
  emit AlternaTamanho();
}

void PicEvoMLP::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && ampliado) {
    emit AlternaTamanho();
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace qv

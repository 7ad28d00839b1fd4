// The floor of the crosshair benchmark: a bare Qt Widgets window that keeps
// a chart-like picture and, on every pointer move, repaints a crosshair over
// it (a vertical and a horizontal line through the pointer and a small box
// with the price and the bar under it). Only what the crosshair covered and
// covers now is repainted, each rectangle copied from the kept picture on
// its own; with --inteira every move repaints the whole window instead.
//
//   cruz_nua <width> <height> [--inteira]
//
// cruz.py starts it at the chart window's size and sends it the same moves.
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kBarras = 10000;

// Candles of a wandering series over a grid, at the window's size.
QImage Grafico(QSize tamanho) {
  QImage imagem(tamanho, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter g(&imagem);
  g.setPen(QColor(220, 220, 220));
  for (int x = 0; x < tamanho.width(); x += 50) g.drawLine(x, 0, x, tamanho.height());
  for (int y = 0; y < tamanho.height(); y += 40) g.drawLine(0, y, tamanho.width(), y);
  // A wandering close, then its bars scaled into the picture.
  std::vector<double> fechamento(kBarras);
  double preco = 0;
  for (int i = 0; i < kBarras; ++i) {
    preco += std::sin(i * 0.37) + 0.6 * std::sin(i * 0.0071) + 0.3 * std::sin(i * 1.3);
    fechamento[static_cast<size_t>(i)] = preco;
  }
  const auto [menor, maior] = std::minmax_element(fechamento.begin(), fechamento.end());
  const double baixo = *menor - 2, alto = *maior + 2;
  const auto y = [&](double v) { return tamanho.height() * (0.95 - 0.9 * (v - baixo) / (alto - baixo)); };
  const double passo = static_cast<double>(tamanho.width()) / kBarras;
  for (int i = 1; i < kBarras; ++i) {
    const double abre = fechamento[static_cast<size_t>(i - 1)], fecha = fechamento[static_cast<size_t>(i)];
    g.setPen(fecha >= abre ? QColor(0, 128, 0) : QColor(200, 0, 0));
    g.drawLine(QPointF(i * passo, y(std::max(abre, fecha) + 1.5)), QPointF(i * passo, y(std::min(abre, fecha) - 1.5)));
  }
  return imagem;
}

class Janela : public QWidget {
 public:
  explicit Janela(bool inteira) : inteira_(inteira) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void resizeEvent(QResizeEvent*) override { imagem_ = Grafico(size()); }

  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint antes = ponto_;
    ponto_ = e->position().toPoint();
    const double preco = 10 + 20.0 * (height() - ponto_.y()) / std::max(1, height());
    const int barra = ponto_.x() * kBarras / std::max(1, width());
    texto_ = QStringLiteral("Barra %1  %2").arg(barra).arg(preco, 0, 'f', 2);
    const QRect caixaAntes = caixa_;
    caixa_ = QFontMetrics(font()).boundingRect(texto_).adjusted(-3, -2, 3, 2);
    caixa_.moveTopLeft(ponto_ + QPoint(8, 8));
    if (inteira_) {
      update();
      return;
    }
    QRegion r = Cobre(antes) + caixaAntes + Cobre(ponto_) + caixa_;
    update(r);
  }

  void paintEvent(QPaintEvent* e) override {
    QPainter g(this);
    // Rectangle by rectangle, each its own clip: Qt copies a rectangle's
    // rows straight across, where a clip of many rectangles goes row by row.
    for (const QRect& r : e->region()) {
      g.setClipRect(r);
      g.drawImage(r.topLeft(), imagem_, r);
    }
    g.setClipping(false);
    g.setPen(Qt::red);
    g.drawLine(ponto_.x(), 0, ponto_.x(), height());
    g.drawLine(0, ponto_.y(), width(), ponto_.y());
    g.fillRect(caixa_, QColor(255, 255, 225));
    g.setPen(Qt::black);
    g.drawRect(caixa_.adjusted(0, 0, -1, -1));
    g.drawText(caixa_, Qt::AlignCenter, texto_);
  }

 private:
  // The two one-pixel lines through p.
  QRegion Cobre(QPoint p) const {
    return QRegion(p.x() - 1, 0, 3, height()) + QRegion(0, p.y() - 1, width(), 3);
  }

  bool inteira_;
  QImage imagem_;
  QPoint ponto_{-10, -10};
  QString texto_;
  QRect caixa_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int largura = 1000, altura = 600;
  bool inteira = false;
  int n = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--inteira") == 0)
      inteira = true;
    else if (n++ == 0)
      largura = std::atoi(argv[i]);
    else
      altura = std::atoi(argv[i]);
  }
  Janela janela(inteira);
  janela.setWindowTitle(QStringLiteral("cruz nua"));
  janela.resize(largura, altura);
  janela.show();
  return app.exec();
}

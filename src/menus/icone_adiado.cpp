#include "menus/icone_adiado.h"

#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>
#include <QPixmap>

#include <memory>
#include <optional>
#include <utility>

namespace qv {
namespace {

class MotorAdiado : public QIconEngine {
 public:
  explicit MotorAdiado(std::function<QIcon()> faz) : faz_(std::move(faz)) {}

  // As the engine of an icon made of pixmaps paints: the pixmap for the
  // rectangle at the device's pixel ratio, drawn into it.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* dispositivo = painter->device();
    const qreal razao = dispositivo ? dispositivo->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * razao, mode, state));
  }

  // The size given here is already in device pixels: the icon's own engine
  // answers it at a ratio of 1, and its pixmap is the size it would give.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icone().pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pixmap(size, mode, state).size();
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icone().availableSizes(mode, state);
  }
  void addPixmap(const QPixmap& p, QIcon::Mode mode, QIcon::State state) override { Icone().addPixmap(p, mode, state); }
  void addFile(const QString& arquivo, const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    Icone().addFile(arquivo, size, mode, state);
  }
  // Every picture made through here draws something: asking whether it is
  // empty need not draw it.
  bool isNull() override { return false; }

  QIconEngine* clone() const override {
    auto* copia = new MotorAdiado(faz_);
    copia->icone_ = icone_;
    return copia;
  }

 private:
  QIcon& Icone() {
    if (!icone_) icone_ = faz_();
    return *icone_;
  }

  std::function<QIcon()> faz_;
  std::optional<QIcon> icone_;
};

// Draws each side on its first use. The choice of drawing for a size is the
// one an icon of pixmaps makes, by area: the smallest not below the size's,
// else the largest.
class MotorPorLado : public QIconEngine {
 public:
  MotorPorLado(std::vector<int> lados, std::function<QPixmap(int)> desenha)
      : lados_(std::move(lados)), desenha_(std::move(desenha)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* dispositivo = painter->device();
    const qreal razao = dispositivo ? dispositivo->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * razao, mode, state));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Desenho(Lado(size)).pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pixmap(size, mode, state).size();
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> tamanhos;
    if (mode == QIcon::Normal && state == QIcon::Off)
      for (int lado : lados_) tamanhos << QSize(lado, lado);
    return tamanhos;
  }
  bool isNull() override { return lados_.empty(); }

  QIconEngine* clone() const override {
    auto* copia = new MotorPorLado(lados_, desenha_);
    copia->feitos_ = feitos_;
    return copia;
  }

 private:
  int Lado(const QSize& size) const {
    const long long pedida = static_cast<long long>(size.width()) * size.height();
    int escolhido = 0;
    long long area = -1;
    for (int lado : lados_) {
      const long long a = static_cast<long long>(lado) * lado;
      const bool serve = a >= pedida;
      const bool escolhidoServe = area >= pedida;
      if (area < 0 || (serve && (!escolhidoServe || a < area)) || (!serve && !escolhidoServe && a > area)) {
        escolhido = lado;
        area = a;
      }
    }
    return escolhido;
  }
  QIcon& Desenho(int lado) {
    auto f = feitos_.find(lado);
    if (f == feitos_.end()) f = feitos_.emplace(lado, QIcon(desenha_(lado))).first;
    return f->second;
  }

  std::vector<int> lados_;
  std::function<QPixmap(int)> desenha_;
  std::map<int, QIcon> feitos_;
};

}  // namespace

QIcon IconeAdiadoPorLado(std::vector<int> lados, std::function<QPixmap(int)> desenha) {
  return QIcon(new MotorPorLado(std::move(lados), std::move(desenha)));
}

QIcon IconeAdiado(std::function<QIcon()> faz) { return QIcon(new MotorAdiado(std::move(faz))); }

}  // namespace qv

// The floor of the start-up benchmark: a bare Qt Widgets window with a line
// of text, started, painted once and closed. It writes the same stderr line
// as the program's paint marker, so partida.py times both the same way.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

long long AgoraMonotonico() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

class Janela : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Janela nua"));
    if (pintou_) return;
    pintou_ = true;
    QTimer::singleShot(0, this, [] {
      std::fprintf(stderr, "quorvex-pintou %lld nua\n", AgoraMonotonico());
      std::fflush(stderr);
      QApplication::quit();
    });
  }

 private:
  bool pintou_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Janela janela;
  janela.setWindowTitle(QStringLiteral("nua"));
  janela.resize(640, 400);
  janela.show();
  return app.exec();
}

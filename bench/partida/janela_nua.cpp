// The floor of the start-up benchmark: a bare Qt Widgets window with a line
// of text, started, painted once and closed. It writes the same stderr lines
// as the program's paint marker, so partida.py times both the same way.
// With --duas it is the floor of a start through a launcher: the first
// window waits for a click, which closes it and shows a second window of
// the chart window's first size. With --fica it is the idle benchmark's
// floor: the window is shown and stays until it is closed.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

long long AgoraMonotonico() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void Marca(const char* marca, const QWidget* janela) {
  std::fprintf(stderr, "%s %lld %s\n", marca, AgoraMonotonico(), janela->windowTitle().toUtf8().constData());
  std::fflush(stderr);
}

class Janela : public QWidget {
 public:
  // segunda: the window the click on this one shows; none ends the program
  // once this one is painted, unless fica keeps it open.
  explicit Janela(Janela* segunda = nullptr, bool fica = false) : segunda_(segunda), fica_(fica) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Janela nua"));
    if (pintou_) return;
    pintou_ = true;
    QTimer::singleShot(0, this, [this] {
      Marca("quorvex-pintou", this);
      if (!segunda_ && !fica_) QApplication::quit();
    });
  }

  void mouseReleaseEvent(QMouseEvent*) override {
    if (!segunda_) return;
    Marca("quorvex-soltou", this);
    hide();
    segunda_->show();
  }

 private:
  Janela* segunda_;
  bool fica_;
  bool pintou_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool duas = argc > 1 && std::strcmp(argv[1], "--duas") == 0;
  const bool fica = argc > 1 && std::strcmp(argv[1], "--fica") == 0;
  Janela segunda;
  segunda.setWindowTitle(QStringLiteral("nua 2"));
  segunda.resize(1000, 600);
  Janela janela(duas ? &segunda : nullptr, fica);
  janela.setWindowTitle(QStringLiteral("nua"));
  janela.resize(640, 400);
  janela.show();
  return app.exec();
}

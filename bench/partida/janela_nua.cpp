// The floor of the start-up benchmark: a bare Qt Widgets window with a line
// of text, started, painted once and closed. It writes the same stderr lines
// as the program's paint marker, so partida.py times both the same way.
// With --duas it is the floor of a start through a launcher: the first
// window waits for a click, which closes it and shows a second window of
// the chart window's first size. With --fica it is the idle benchmark's
// floor: the window is shown and stays until it is closed; --fita adds
// the floor of the chart window's ticker tape to it: a black strip with a
// line of coloured rich text moved 50 twips to the left every 100 ms, the
// way a Qt program moves a label, coming back in from the right once it has
// gone by.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>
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

// The tape: its text box fills itself, so Qt moves it by copying what is
// on the window.
void PoeFita(QWidget& janela) {
  auto* faixa = new QWidget(&janela);
  faixa->setAutoFillBackground(true);
  QPalette p = faixa->palette();
  p.setColor(QPalette::Window, Qt::black);
  faixa->setPalette(p);
  faixa->setGeometry(0, 0, janela.width(), 25);
  QString html = QStringLiteral("<span style=\"white-space:pre\"><span style=\"color:#ffffff\">IBOVESPA - Cotações de "
                                "18/08/2011     </span>");
  for (int i = 0; i < 59; ++i) {
    html += QStringLiteral("<span style=\"color:#ffffff\">ATIV%1  </span><span style=\"color:%2\">%3,%4%   </span>")
                .arg(i, 2, 10, QChar('0'))
                .arg(i % 3 ? QStringLiteral("#00ff00") : QStringLiteral("#ff0000"))
                .arg(i % 7)
                .arg(i % 100, 2, 10, QChar('0'));
  }
  html += QStringLiteral("</span>");
  auto* texto = new QLabel(faixa);
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPixelSize(15);
  fonte.setBold(true);
  texto->setFont(fonte);
  texto->setTextFormat(Qt::RichText);
  texto->setText(html);
  texto->setAutoFillBackground(true);
  texto->resize(texto->sizeHint().width(), faixa->height());
  auto* passo = new QTimer(faixa);
  auto esquerda = std::make_shared<int>(faixa->width() * 15);
  QObject::connect(passo, &QTimer::timeout, texto, [texto, faixa, esquerda] {
    *esquerda -= 50;
    if (*esquerda / 15 + texto->width() < 0) *esquerda = faixa->width() * 15;
    texto->move(*esquerda / 15, 0);
  });
  texto->move(*esquerda / 15, 0);
  passo->start(100);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool duas = argc > 1 && std::strcmp(argv[1], "--duas") == 0;
  const bool fica = argc > 1 && std::strcmp(argv[1], "--fica") == 0;
  const bool fita = fica && argc > 2 && std::strcmp(argv[2], "--fita") == 0;
  Janela segunda;
  segunda.setWindowTitle(QStringLiteral("nua 2"));
  segunda.resize(1000, 600);
  Janela janela(duas ? &segunda : nullptr, fica);
  janela.setWindowTitle(QStringLiteral("nua"));
  janela.resize(640, 400);
  if (fita) {
    // Below the chart window's own tape, so that neither covers the other.
    if (const QScreen* tela = janela.screen()) janela.move(0, tela->availableGeometry().bottom() - 450);
    PoeFita(janela);
  }
  janela.show();
  return app.exec();
}

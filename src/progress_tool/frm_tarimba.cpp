#include "progress_tool/frm_tarimba.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QProgressBar>

#include <cmath>

#include "common/moldura_janela_qt.h"
#include "common/monitores_qt.h"
#include "platform/fontes.h"
#include "platform/numeros.h"
#include "platform/texto_qt.h"
#include "platform/unidades.h"
#include "progress_tool/fundo_tarimba.h"

namespace qv {

namespace {

QRect Lugar(double x, double y, double l, double a) {
  return QRect(PixelsDeTwips(x), PixelsDeTwips(y), PixelsDeTwips(l), PixelsDeTwips(a));
}

// Qt's bars take whole numbers: every bar runs over this many parts of its
// range, whatever its minimum and maximum.
constexpr int kPartesBarra = 10000;

QFont Verdana(double pontos, bool negrito) {
  QFont f(Q(FamiliaFonte("Verdana")));
  f.setPixelSize(PixelsDaFonte(pontos));
  f.setBold(negrito);
  return f;
}

QProgressBar* Barra(QWidget* pai, const char* nome, const QRect& lugar, Qt::Orientation sentido) {
  auto* b = new QProgressBar(pai);
  b->setObjectName(nome);
  b->setOrientation(sentido);
  b->setRange(0, kPartesBarra);
  b->setValue(0);
  b->setTextVisible(false);
  b->setGeometry(lugar);
  return b;
}

void MostraBarra(QProgressBar* b, const BarraTarimba& barra) {
  b->setValue(static_cast<int>(std::lround(barra.Fracao() * kPartesBarra)));
}

struct DesenhoRotulo {
  QRect lugar;
  const char* texto;
  QColor cor;
  double pontos;
  bool negrito;
};

}  // namespace

QSize frmTarimba::TamanhoExterno() { return {PixelsDeTwips(9060), PixelsDeTwips(7200)}; }

frmTarimba::frmTarimba(SecaoTarimba& secao, ProcessoTarimba& processo, Relogio& relogio, Dialogos& dialogos,
                       QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      secao_(secao),
      processo_(processo),
      relogio_(relogio),
      dialogos_(dialogos) {
  setObjectName("frmTarimba");
  setWindowTitle(Q(kLegendaTarimba));
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));
  setPalette(paleta);
  // Until the window manager's frame is known the client takes the Part of
  // the outer size that a standard frame leaves.
  setFixedSize(PixelsDeTwips(8940), PixelsDeTwips(6690));

  const QRect fundo = Lugar(0, -40, 9000, 6810);
  Image2_ = new QLabel(this);
  Image2_->setObjectName("Image2");
  Image2_->setGeometry(fundo);
  Image2_->setPixmap(PintaFundoTarimba(false));
  Image1_ = new QLabel(this);
  Image1_->setObjectName("Image1");
  Image1_->setGeometry(fundo);
  Image1_->setPixmap(PintaFundoTarimba(true));
  Image1_->hide();

  const QColor azul(0, 0, 0xFF), vermelhoEscuro(0x80, 0x40, 0x40), verde(0, 0x80, 0);
  const DesenhoRotulo rotulos[9] = {
      {Lugar(3720, 360, 5130, 705), "XXXXXXXXXXXXXXXXXXXXXX", azul, 14.25, false},
      {Lugar(4920, 1200, 1440, 345), "XX:XX:XX", vermelhoEscuro, 14.25, false},
      {Lugar(1920, 2040, 1260, 270), "XX:XX:XX", Qt::white, 12, true},
      {Lugar(3480, 2615, 1260, 270), "XX:XX:XX", verde, 12, true},
      {Lugar(2640, 3285, 1035, 270), "", Qt::white, 12, true},
      {Lugar(3405, 3720, 1380, 270), "XX de XXX", Qt::white, 12, true},
      {Lugar(5160, 4115, 1125, 270), "0,00 seg", Qt::white, 12, true},
      {Lugar(3480, 6140, 1440, 345), "XX:XX:XX", vermelhoEscuro, 14.25, false},
      {Lugar(7830, 6100, 870, 345), "0,0 %", Qt::white, 14.25, false},
  };
  for (int i = 0; i < 9; ++i) {
    const DesenhoRotulo& d = rotulos[i];
    auto* l = new QLabel(Q(d.texto), this);
    l->setObjectName(QStringLiteral("lblX%1").arg(i));
    l->setFont(Verdana(d.pontos, d.negrito));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, d.cor);
    l->setPalette(p);
    l->setGeometry(d.lugar);
    l->setAttribute(Qt::WA_TranslucentBackground);
    lblX_[static_cast<size_t>(i)] = l;
  }
  // Label 0 keeps its box and breaks long texts into its two lines; the
  // others fit their text, the percentage keeping its right edge.
  lblX_[0]->setWordWrap(true);
  lblX_[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblX_[8]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  direitaLbl8_ = rotulos[8].lugar.right();

  lblAbort_ = new QLabel(this);
  lblAbort_->setObjectName("lblAbort");
  lblAbort_->setFont(Verdana(9.75, true));
  lblAbort_->setGeometry(Lugar(240, 4700, 3135, 735));
  lblAbort_->setFrameShape(QFrame::Panel);
  lblAbort_->setFrameShadow(QFrame::Sunken);
  lblAbort_->setLineWidth(1);
  lblAbort_->installEventFilter(this);

  pgbPerc_ = Barra(this, "pgbPerc", Lugar(405, 5660, 8175, 220), Qt::Horizontal);
  pgbPerc2_ = Barra(this, "pgbPerc2", Lugar(3345, 4700, 105, 730), Qt::Vertical);
  pgbPerc3_ = Barra(this, "pgbPerc3", Lugar(8760, 405, 105, 5535), Qt::Vertical);
  for (int i = 1; i < 9; ++i) lblX_[static_cast<size_t>(i)]->adjustSize();
  lblX_[8]->move(direitaLbl8_ - lblX_[8]->width() + 1, lblX_[8]->y());

  Timer1_.setInterval(100);
  connect(&Timer1_, &QTimer::timeout, this, &frmTarimba::Timer1_Timer);
}

frmTarimba::~frmTarimba() = default;

InstanteTarimba frmTarimba::Agora() const {
  return {relogio_.Agora(), static_cast<int64_t>(relogio_.Tique())};
}

void frmTarimba::Form_Load() {
  const ValoresSecao carga = secao_.Le();
  progresso_ = std::make_unique<ProgressoTarimba>(carga, Agora());
  // Left and Top are twips of the outer window; either may be missing or
  // not a number, and then that edge stays where the system put it.
  const std::optional<double> esquerda = LeNumero(carga.Left), topo = LeNumero(carga.Top);
  if ((esquerda && std::isfinite(*esquerda)) || (topo && std::isfinite(*topo))) {
    const QRect atual = frameGeometry();
    const int x = esquerda && std::isfinite(*esquerda) ? static_cast<int>(std::lround(*esquerda / kTwipsPorPixel)) : atual.x();
    const int y = topo && std::isfinite(*topo) ? static_cast<int>(std::lround(*topo / kTwipsPorPixel)) : atual.y();
    ColocaMoldura(this, QRect(QPoint(x, y), TamanhoExterno()));
  }
  setWindowTitle(Q(progresso_->Visor().legenda));
  Timer1_.start();
}

void frmTarimba::Timer1_Timer() {
  if (!progresso_) return;
  if (!processo_.PaiVivo()) {
    processo_.Encerra();
    return;
  }
  if (progresso_->Tique(secao_.Le(), Agora()) == FimTique::Encerra) {
    Timer1_.stop();
    processo_.Encerra();
    return;
  }
  MostraVisor();
}

void frmTarimba::MostraVisor() {
  const VisorTarimba& v = progresso_->Visor();
  for (size_t i = 0; i < v.lblX.size(); ++i) {
    QLabel* l = lblX_[i];
    const QString texto = Q(v.lblX[i]);
    if (l->text() == texto) continue;
    l->setText(texto);
    if (i > 0) l->adjustSize();
  }
  lblX_[8]->move(direitaLbl8_ - lblX_[8]->width() + 1, lblX_[8]->y());
  if (v.imagemConjunto && Image1_->isHidden()) Image1_->show();
  MostraBarra(pgbPerc_, v.pgbPerc);
  MostraBarra(pgbPerc2_, v.pgbPerc2);
  MostraBarra(pgbPerc3_, v.pgbPerc3);
  const QString legenda = Q(v.legenda);
  if (windowTitle() != legenda) setWindowTitle(legenda);
}

void frmTarimba::Form_Resize() {
  // The outer size stays whatever the user or the window manager tries:
  // the client is what the frame leaves of it.
  const QRect f = frameGeometry(), c = geometry();
  const int margemL = f.width() - c.width(), margemA = f.height() - c.height();
  if (margemL <= 0 && margemA <= 0) return;  // no frame known yet
  const QSize cliente(TamanhoExterno().width() - margemL, TamanhoExterno().height() - margemA);
  if (minimumSize() != cliente || maximumSize() != cliente) setFixedSize(cliente);
}

void frmTarimba::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Form_Resize();
}

void frmTarimba::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // Qt learns the frame's width from the window manager's move of the
  // client into it.
  Form_Resize();
}

void frmTarimba::closeEvent(QCloseEvent* e) {
  // Closing is a request to abort: the process ends only through the
  // question's Sim, never by unloading the window.
  e->ignore();
  if (!perguntando_) PerguntaAbortar();
}

}  // namespace qv

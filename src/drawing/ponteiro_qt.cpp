#include "drawing/ponteiro_qt.h"

#include "chart/janela/lotes_janela.h"
#include "platform/registro.h"

#include "chart/janela/comandos_grafico.h"
#include "chart/janela/ferramentas_grafico.h"
#include "chart/janela/servicos_janela.h"
#include "common/chaves_config.h"
#include "platform/dialogos.h"
#include "drawing/caixa_texto_guardada.h"
#include "drawing/frm_txto.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/texto_qt.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <optional>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qv {

namespace {

QColor Rgb(long c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
// Record colours are the 0x00BBGGRR numbers the files carry.
QColor DoRegistro(long c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

constexpr int kLadoAlca = 7;

// The overlays draw their lines and boxes through one of two tracers: one
// paints them, the other only gathers the pixels they cover. A move of the
// pointer then asks for the repaint of what the overlay covered and what it
// covers now (two thin strips for the crosshair), not of the whole pane and
// the chart picture under it.
QRect Cobre(QRectF r, int largura) {
  const int folga = std::max(largura, 1) / 2 + 2;
  return r.normalized().toAlignedRect().adjusted(-folga, -folga, folga, folga);
}

// The part of a level or upright line that a repaint of rectangle `r`
// shows: its ends brought in to a few pixels outside the rectangle, so that
// the pen's cap falls outside the clip and the pixels inside are the whole
// line's. Qt's line drawing walks the whole length it is given, clip or not;
// the pane's upright line is hundreds of rows, of which a repainted
// rectangle shows a few.
constexpr double kFora = 2;
QLineF DentroDe(QPointF a, QPointF b, const QRect& r) {
  const auto traz = [](double v, double menor, double maior) { return std::clamp(v, menor, maior); };
  if (a.y() == b.y()) {
    const double x0 = r.left() - kFora, x1 = r.right() + 1 + kFora;
    return QLineF(traz(a.x(), x0, x1), a.y(), traz(b.x(), x0, x1), b.y());
  }
  const double y0 = r.top() - kFora, y1 = r.bottom() + 1 + kFora;
  return QLineF(a.x(), traz(a.y(), y0, y1), b.x(), traz(b.y(), y0, y1));
}

// The pixels an aliased one-pixel solid level line from a to b sets: the
// row its height falls in, from the column of one end to the column of the
// other, both included (for an upright line, the column its place falls in
// and the rows of its ends); Qt's thin-line drawing sets exactly these.
QRect PixelsDaLinha(QPointF a, QPointF b) {
  const auto pixel = [](double v) { return static_cast<int>(std::floor(v)); };
  if (a.y() == b.y()) {
    const int x0 = pixel(std::min(a.x(), b.x())), x1 = pixel(std::max(a.x(), b.x()));
    return QRect(x0, pixel(a.y()), x1 - x0 + 1, 1);
  }
  const int y0 = pixel(std::min(a.y(), b.y())), y1 = pixel(std::max(a.y(), b.y()));
  return QRect(pixel(a.x()), y0, 1, y1 - y0 + 1);
}

struct PintaSobreposicao {
  QPainter& g;
  QRegion& coberto;
  // What this paint repaints: the painter's clip.
  const QRegion& repintada;
  void Linha(QPointF a, QPointF b, const QPen& caneta) {
    g.setPen(caneta);
    const QRect area = Cobre(QRectF(a, b), caneta.width());
    // A thin line across a clip of many rectangles goes through Qt's span
    // clipping row by row; clipped to each rectangle it crosses, on its own,
    // it is drawn straight. Only a level or upright thin line keeps every
    // pixel so (a slanted one would start again at each rectangle's edge).
    if ((a.x() == b.x() || a.y() == b.y()) && caneta.width() <= 1 && repintada.rectCount() > 1) {
      // A solid line of one pixel is one run of pixels, filled without the
      // line drawing's walk. The clip's rectangles cut an upright run into
      // pieces that follow on from each other (each band of the clip is a
      // rectangle of its own); such pieces are filled as one, clipped to
      // that piece: a clip costs about as much as the fill of a short piece.
      const bool cheia = caneta.style() == Qt::SolidLine && caneta.color().alpha() == 255 &&
                         !g.testRenderHint(QPainter::Antialiasing) && a != b;
      const QRect pixels = cheia ? PixelsDaLinha(a, b) : QRect();
      QRect junta;  // the pieces so far that follow on from each other
      const auto enche = [&](const QRect& t) {
        g.setClipRect(t);
        g.fillRect(t, caneta.color());
      };
      for (const QRect& r : repintada) {
        if (!r.intersects(area)) continue;
        if (cheia) {
          const QRect t = pixels & r;
          if (t.isEmpty()) continue;
          const bool segue = !junta.isEmpty() && (a.x() == b.x() ? t.left() == junta.left() && t.top() == junta.bottom() + 1
                                                                  : t.top() == junta.top() && t.left() == junta.right() + 1);
          if (segue) {
            junta = junta.united(t);
          } else {
            if (!junta.isEmpty()) enche(junta);
            junta = t;
          }
        } else {
          g.setClipRect(r);
          g.drawLine(DentroDe(a, b, r));
        }
      }
      if (!junta.isEmpty()) enche(junta);
      g.setClipping(false);
    } else {
      g.drawLine(a, b);
    }
    coberto += area;
  }
  void Retangulo(const QRectF& r, const QPen& caneta, const QBrush& fundo) {
    g.setPen(caneta);
    g.setBrush(fundo);
    g.drawRect(r);
    coberto += Cobre(r, caneta.width());
  }
};

struct CobreSobreposicao {
  QRegion& coberto;
  void Linha(QPointF a, QPointF b, const QPen& caneta) { coberto += Cobre(QRectF(a, b), caneta.width()); }
  void Retangulo(const QRectF& r, const QPen& caneta, const QBrush&) { coberto += Cobre(r, caneta.width()); }
};

// The repaint of an overlay after its model changed: what it covered at its
// last paint and what it covers now.
template <typename Sobreposicao>
void Renova(Sobreposicao& o) {
  QRegion agora;
  CobreSobreposicao cobre{agora};
  o.Percorre(cobre);
  o.update(o.pintado.united(agora));
}

}  // namespace

// The overlay: a transparent layer over the price pane that lets the
// pointer through to it.
class SobreposicaoQt : public QWidget {
 public:
  SobreposicaoQt(ComandosGrafico& j, PonteiroPreco& p) : QWidget(j.PainelPreco()), j_(j), p_(p) {
    setObjectName("sobreposicaoP");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(j.PainelPreco()->rect());
  }

  // What it covered at its last paint.
  QRegion pintado;

  template <typename Tracador>
  void Percorre(Tracador& t) {
    const SobreposicaoPreco& s = p_.Sobreposicao();
    auto linha = [&](const LinhaSobreposta& l) {
      double x1, y1, x2, y2;
      if (!l.visivel || !j_.PixelDoPonto(l.x1, l.y1, x1, y1) || !j_.PixelDoPonto(l.x2, l.y2, x2, y2)) return;
      t.Linha(QPointF(x1, y1), QPointF(x2, y2), QPen(Rgb(l.cor), l.largura));
    };
    linha(s.lineH);
    linha(s.lineV);
    linha(s.Line1);
    for (const auto& l : s.lineF) linha(l);
    linha(s.Line2);
    const FerramentaAtiva& f = FerramentasDaJanela(j_.Valores().janela);
    for (const Alca& a : f.alcas) {
      double px, py;
      if (a.tag == f.Reto && p_.arrastando) {
        if (!j_.PixelDoPonto(p_.alcaX, p_.alcaY, px, py)) continue;
      } else if (!j_.PixelDoPonto(a.x, a.y, px, py)) {
        continue;
      }
      t.Retangulo(QRectF(px - kLadoAlca / 2.0, py - kLadoAlca / 2.0, kLadoAlca, kLadoAlca),
                  QPen(a.tag == f.Reto ? Qt::red : Qt::black, 1), DoRegistro(a.cor));
    }
    double zx, zy;
    if (s.sZoom && j_.PixelDoPonto(s.zoomX, s.zoomY, zx, zy))
      t.Retangulo(QRectF(zx, zy - 6, 12, 12), QPen(Qt::blue, 1), Qt::NoBrush);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter g(this);
    pintado = QRegion();
    PintaSobreposicao pinta{g, pintado, e->region()};
    Percorre(pinta);
  }

 private:
  ComandosGrafico& j_;
  PonteiroPreco& p_;
};

// The crosshair over the auxiliary panes: on every shown pane the vertical
// line at the pointer's bar, on the pane under the pointer its horizontal
// line too.
class SobreposicaoPainelQt : public QWidget {
 public:
  SobreposicaoPainelQt(QWidget* painel, int k, PonteiroQt& p) : QWidget(painel), k_(k), p_(p) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(painel->rect());
  }

  // What it covered at its last paint.
  QRegion pintado;

  template <typename Tracador>
  void Percorre(Tracador& t) {
    const SobreposicaoPreco& s = p_.ponteiro_.Sobreposicao();
    const QPen cursor(Rgb(kRgbVermelhoCursor), 1);
    double x1, y1, x2, y2;
    if (s.lineV.visivel && p_.PixelDoPainel(k_, s.lineV.x1, 0, x1, y1))
      t.Linha(QPointF(x1, 0), QPointF(x1, height()), cursor);
    if (s.painel == k_ && p_.PixelDoPainel(k_, 0, s.yPainel, x1, y1) && p_.PixelDoPainel(k_, 100, s.yPainel, x2, y2))
      t.Linha(QPointF(x1, y1), QPointF(x2, y2), cursor);
    // The rubber bands of a drawing begun on this pane.
    auto linha = [&](const LinhaSobreposta& l) {
      if (!l.visivel || !p_.PixelDoPainel(k_, l.x1, l.y1, x1, y1) || !p_.PixelDoPainel(k_, l.x2, l.y2, x2, y2)) return;
      t.Linha(QPointF(x1, y1), QPointF(x2, y2), QPen(Rgb(l.cor), l.largura));
    };
    const auto k = static_cast<size_t>(k_);
    linha(s.Line1b[k]);
    for (const auto& l : s.lineFb[k]) linha(l);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter g(this);
    pintado = QRegion();
    PintaSobreposicao pinta{g, pintado, e->region()};
    Percorre(pinta);
  }

 private:
  int k_;
  PonteiroQt& p_;
};

PonteiroQt::PonteiroQt(ComandosGrafico& janela, ListasObjetos& objetos, ServicoMenuDesenhar& menu,
                       EstiloTexto& estiloTexto)
    : QObject(janela.JanelaQt()), j_(janela), objetos_(objetos), painel_(janela.PainelPreco()), menu_(menu), estiloTexto_(estiloTexto),
      ponteiro_(*this, FerramentasDaJanela(janela.Valores().janela)) {
  sobreposicao_ = new SobreposicaoQt(janela, ponteiro_);
  txtValor_ = Caixa("txtValor");
  txtData_ = Caixa("txtData");
  lblLine2_ = Caixa("lblLine2");
  lblToolTip_ = Caixa("lblToolTip");
  txtDados_ = Caixa("txtDados");
  txtDadoV_ = Caixa("txtDadoV");
  txtVariacao_ = Caixa("txtVariacao");
  txtVariacao_->setMargin(0);
  sobreposicao_->show();
  painel_->installEventFilter(this);
  for (int k = 0; k < 3; ++k) {
    QWidget* painel = janela.PainelAuxiliar(k);
    if (!painel) continue;
    paineis_[static_cast<size_t>(k)] = painel;
    painel->setMouseTracking(true);
    painel->installEventFilter(this);
    auto* o = new SobreposicaoPainelQt(painel, k, *this);
    o->show();
    sobreposicoesP2_[static_cast<size_t>(k)] = o;
  }
}

bool PonteiroQt::PontoDoPainel(int k, double px, double py, double& x, double& y) const {
  const QWidget* painel = paineis_[static_cast<size_t>(k)];
  if (!painel || painel->width() <= 0 || painel->height() <= 0) return false;
  const VistaDosPaineis j = j_.VistaPaineis();
  x = -1 + px * (j.xMax + 101) / painel->width();
  y = 110 - py * (110 + j.yMax) / painel->height();
  return true;
}

bool PonteiroQt::PixelDoPainel(int k, double x, double y, double& px, double& py) const {
  const QWidget* painel = paineis_[static_cast<size_t>(k)];
  const VistaDosPaineis j = j_.VistaPaineis();
  if (!painel || j.xMax + 101 <= 0 || 110 + j.yMax <= 0) return false;
  px = (x + 1) * painel->width() / (j.xMax + 101);
  py = (110 - y) * painel->height() / (110 + j.yMax);
  return true;
}

PonteiroQt::~PonteiroQt() = default;

void PonteiroQt::MarcarRetas() { j_.Ferramentas().MarcarRetas(j_.Valores().janela); }

CaixaTextoGuardada* PonteiroQt::Caixa(const char* nome) {
  auto* l = new CaixaTextoGuardada(painel_);
  l->setObjectName(nome);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->setAutoFillBackground(true);
  l->setMargin(1);
  l->hide();
  return l;
}

bool PonteiroQt::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == painel_ && evento->type() == QEvent::Resize && sobreposicao_) sobreposicao_->setGeometry(painel_->rect());
  for (int k = 0; k < 3; ++k) {
    QWidget* painel = paineis_[static_cast<size_t>(k)];
    if (objeto != painel) continue;
    if (evento->type() == QEvent::Resize && sobreposicoesP2_[static_cast<size_t>(k)])
      sobreposicoesP2_[static_cast<size_t>(k)]->setGeometry(painel->rect());
    // A second middle press soon after the first comes as a double click;
    // the left one's double click opens the Maintenance menu.
    const bool duplo = evento->type() == QEvent::MouseButtonDblClick &&
                       static_cast<QMouseEvent*>(evento)->button() == Qt::MiddleButton;
    if (evento->type() == QEvent::MouseButtonPress || duplo) {
      auto* e = static_cast<QMouseEvent*>(evento);
      const int botao = e->button() == Qt::RightButton ? 2 : e->button() == Qt::MiddleButton ? 4 : 1;
      double x, y;
      if (botao != 2 && PontoDoPainel(k, e->position().x(), e->position().y(), x, y)) {
        ponteiro_.MouseDownPainel(k, botao, x, y);
        Mostra();
      }
    }
    if (evento->type() == QEvent::MouseMove) {
      const QPointF pos = static_cast<QMouseEvent*>(evento)->position();
      double x, y;
      // The header's idle second starts again: what it would close or
      // open waits while the pointer moves over a pane.
      j_.AdiaEsperaCabecalho();
      if (PontoDoPainel(k, pos.x(), pos.y(), x, y)) {
        const EscalaPainelOsc& e = j_.VistaPaineis().escalaP2[static_cast<size_t>(k)];
        ponteiro_.MovePainel(k, x, y, e.MaxP2, e.MinP2);
        Mostra();
      }
    }
  }
  return false;
}

VistaDosPaineis PonteiroQt::Vista() { return j_.VistaPaineis(); }
ListasObjetos& PonteiroQt::Objetos() { return objetos_; }
bool PonteiroQt::PressaoNoPreco(int barra) { return j_.PressaoNoPreco(barra); }
void PonteiroQt::MaxMin() { j_.MaxMin(0, 0); }
void PonteiroQt::FocoP() {
  if (!painel_->hasFocus()) painel_->setFocus(Qt::MouseFocusReason);
}

void PonteiroQt::Tolerancia() {
  double x0, y0, x1, y1;
  if (j_.PontoDoPixel(0, 0, x0, y0) && j_.PontoDoPixel(kLadoAlca, kLadoAlca, x1, y1))
    ponteiro_.DefineTolerancia(std::abs(x1 - x0), std::abs(y1 - y0));
}

bool PonteiroQt::MostraCaixa(CaixaTextoGuardada* l, const CaixaSobreposta& c, bool centrada, bool larguraMinima) {
  if (!l) return false;
  double px, py;
  if (!c.visivel || !j_.PixelDoPonto(c.x, c.y, px, py)) {
    l->hide();
    return false;
  }
  l->DefineTexto(c.texto, true);
  // Font and colours are set only when they change: setting them again
  // resolves them anew against the parent's at every move.
  QFont fonte = l->font();
  fonte.setBold(c.negrito);
  fonte.setPointSizeF(c.pontos > 0 ? c.pontos : painel_->font().pointSizeF());
  if (fonte != l->font()) l->setFont(fonte);
  const QColor fundo = Rgb(c.fundo), frente = Rgb(c.cor);
  if (l->palette().color(QPalette::Window) != fundo || l->palette().color(QPalette::WindowText) != frente) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, fundo);
    pal.setColor(QPalette::WindowText, frente);
    l->setPalette(pal);
  }
  // Sized once, to the wider of its text and its least width.
  double px2, py2;
  const bool minima = larguraMinima && c.largura > 0 && j_.PixelDoPonto(c.x + c.largura, c.y, px2, py2);
  l->AjustaTamanho(minima ? static_cast<int>(std::ceil(px2 - px)) : 0);
  int x = static_cast<int>(px), y = static_cast<int>(py);
  if (centrada) x -= l->width() / 2;
  x = std::clamp(x, 0, std::max(0, painel_->width() - l->width()));
  y = std::clamp(y, 0, std::max(0, painel_->height() - l->height()));
  l->move(x, y);
  l->show();
  return true;
}

namespace {

// Raises the widgets, children of one parent, in this order (the last on
// top), unless they already are the top of its stack in this order. A
// raise that changes the order repaints the raised widget's whole area and
// everything under it, and the crosshair's overlay covers the whole pane:
// raised at every move behind the boxes, it would repaint the whole chart
// at every move.
void Empilha(QWidget* pai, std::initializer_list<QWidget*> ordem) {
  QWidget* lista[8];
  size_t n = 0;
  for (QWidget* w : ordem)
    if (w && n < std::size(lista)) lista[n++] = w;
  const QObjectList& filhos = pai->children();
  bool emOrdem = static_cast<size_t>(filhos.size()) >= n;
  for (size_t i = 0; emOrdem && i < n; ++i)
    emOrdem = filhos[static_cast<qsizetype>(filhos.size() - n + i)] == lista[i];
  if (emOrdem) return;
  for (size_t i = 0; i < n; ++i) lista[i]->raise();
}

// Sets the pointer's shape, unless the widget has it already (setting it
// again reaches the window system at every move).
void DefineCursor(QWidget* w, Qt::CursorShape forma) {
  if (!w->testAttribute(Qt::WA_SetCursor) || w->cursor().shape() != forma) w->setCursor(forma);
}

}  // namespace

void PonteiroQt::Mostra() {
  Tolerancia();
  const SobreposicaoPreco& s = ponteiro_.Sobreposicao();
  // The boxes, the header box and the overlay stay stacked in this order
  // over the price pane.
  const auto visivel = [](CaixaTextoGuardada* l, bool mostrada) -> QWidget* { return mostrada ? l : nullptr; };
  QWidget* const valor = visivel(txtValor_, MostraCaixa(txtValor_, s.txtValor));
  QWidget* const data = visivel(txtData_, MostraCaixa(txtData_, s.txtData, true));
  QWidget* const linha2 = visivel(lblLine2_, MostraCaixa(lblLine2_, s.lblLine2));
  QWidget* const dica = visivel(lblToolTip_, MostraCaixa(lblToolTip_, s.lblToolTip));
  QWidget* const variacao = visivel(txtVariacao_, MostraCaixa(txtVariacao_, s.txtVariacao, false, true));
  // The study's value box stands on the pane under the pointer.
  QWidget* painelDadoV = nullptr;
  if (txtDadoV_) {
    double px, py;
    QWidget* painel = s.painel >= 0 ? paineis_[static_cast<size_t>(s.painel)] : nullptr;
    if (painel && s.txtDadoV.visivel && PixelDoPainel(s.painel, s.txtDadoV.x, s.txtDadoV.y, px, py)) {
      if (txtDadoV_->parentWidget() != painel) txtDadoV_->setParent(painel);
      txtDadoV_->DefineTexto(s.txtDadoV.texto);
      // As the other boxes: colours set again only when they change.
      const QColor fundo = Rgb(s.txtDadoV.fundo), frente = Rgb(s.txtDadoV.cor);
      if (txtDadoV_->palette().color(QPalette::Window) != fundo ||
          txtDadoV_->palette().color(QPalette::WindowText) != frente) {
        QPalette pal = txtDadoV_->palette();
        pal.setColor(QPalette::Window, fundo);
        pal.setColor(QPalette::WindowText, frente);
        txtDadoV_->setPalette(pal);
      }
      txtDadoV_->AjustaTamanho();
      txtDadoV_->move(std::clamp(static_cast<int>(px), 0, std::max(0, painel->width() - txtDadoV_->width())),
                      std::clamp(static_cast<int>(py), 0, std::max(0, painel->height() - txtDadoV_->height())));
      txtDadoV_->show();
      painelDadoV = painel;
    } else {
      txtDadoV_->hide();
    }
  }
  // On each auxiliary pane its overlay on top, over the study's value box
  // when the box stands there.
  for (size_t k = 0; k < sobreposicoesP2_.size(); ++k)
    if (auto& o = sobreposicoesP2_[k]) {
      Empilha(paineis_[k], {paineis_[k] == painelDadoV ? txtDadoV_.data() : nullptr, o.data()});
      Renova(*o);
    }
  EscreveCabecalho(ponteiro_.txtDados);
  DefineCursor(painel_, s.cursorTexto ? Qt::IBeamCursor
                        : !FerramentasDaJanela(j_.Valores().janela).Reto.empty() ? Qt::CrossCursor
                                                                                                   : Qt::ArrowCursor);
  // The text tool's I-beam over the pane it would write on.
  for (int k = 0; k < 3; ++k)
    if (QWidget* painel = paineis_[static_cast<size_t>(k)])
      DefineCursor(painel, s.painelTexto == k ? Qt::IBeamCursor : Qt::ArrowCursor);
  Empilha(painel_, {valor, data, linha2, dica, variacao, txtDados_.data(), sobreposicao_.data()});
  if (sobreposicao_) Renova(*sobreposicao_);
}

void PonteiroQt::EscondeCursor() {
  ponteiro_.txtDados = LeituraUltimaBarra(j_.VistaPaineis());
  ponteiro_.EscondeCursor();
  Mostra();
  if (txtValor_) txtValor_->hide();
  if (txtData_) txtData_->hide();
}

void PonteiroQt::MostraLeituraUltimaBarra() {
  ponteiro_.txtDados = LeituraUltimaBarra(j_.VistaPaineis());
  Mostra();
}

// Only the header box changes: a paint leaves the crosshair where it was.
void PonteiroQt::MostraCabecalho(const std::string& linha) {
  EscreveCabecalho(linha);
  if (txtDados_) Empilha(painel_, {txtDados_.data()});
}

void PonteiroQt::EscreveCabecalho(const std::string& linha) {
  if (&linha != &ponteiro_.txtDados) ponteiro_.txtDados = linha;
  if (!txtDados_) return;
  txtDados_->DefineTexto(linha);
  txtDados_->AjustaTamanho();
  txtDados_->move(2, 2);
  txtDados_->setVisible(!linha.empty());
}

// ---------------------------------------------------------------------------
// The text window and the pop-up open after the pointer event returns.

void PonteiroQt::PedeTexto(double x, double y) {
  QTimer::singleShot(0, this, [this, x, y] {
    const TextoInserido t = PerguntaTexto();
    ponteiro_.InsereTexto(x, y, t);
    Mostra();
  });
}

void PonteiroQt::PedeTextoPainel(int k, double x, double y) {
  QTimer::singleShot(0, this, [this, k, x, y] {
    const TextoInserido t = PerguntaTexto();
    ponteiro_.InsereTextoPainel(k, x, y, t);
    Mostra();
  });
}

void PonteiroQt::Adverte(const std::string& texto) {
  QTimer::singleShot(0, this, [this, texto] {
    j_.Servicos().Servico<Dialogos>().Mensagem(texto, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao, 1);
  });
}

// The default colour follows the chart's black background as stored; the
// style is the one last chosen in this program.
TextoInserido PonteiroQt::PerguntaTexto() {
  const std::string chave = "CorFundo" + std::to_string(j_.Valores().janela) + "-1";
  const std::string fundo = LeConfig(kAplicacao, kSecaoPref, chave);
  frmTxto d(estiloTexto_, !fundo.empty() && fundo != "False", j_.JanelaQt());
  d.exec();
  TextoInserido t;
  t.texto = d.TextoInserir();
  t.cor = d.TxtCor();
  t.negrito = estiloTexto_.negrito;
  t.italico = estiloTexto_.italico;
  t.sublinhado = estiloTexto_.sublinhado;
  return t;
}

double PonteiroQt::LoteAtivo(const std::string& simbolo) {
  for (const LotesDaJanela* l : j_.Servicos().Extensoes<LotesDaJanela>())
    return l->LoteAtivo(j_.Valores().janela, simbolo);
  return 0;
}

// The right click's orders go to the container's "&Desenhar" menu, which
// opens with them once the press has returned.
void PonteiroQt::MostraMenuOrdem(const MenuOrdem& m) {
  QTimer::singleShot(0, this, [this, m] { menu_.MostraMenuDesenhar(m); });
}

}  // namespace qv

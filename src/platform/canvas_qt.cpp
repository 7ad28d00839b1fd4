#include "platform/canvas_qt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/fontes.h"

namespace qv {
namespace {

// Continuous pixel coordinates beyond this are cut back to the surface
// (plus a margin) before they become ints, so a far-away end point neither
// overflows nor changes the visible part of a line or box.
constexpr double kForaDoAlcance = 1e6;

// Clips the segment to [minX, maxX] x [minY, maxY] (Liang-Barsky); false
// when nothing of it is inside.
bool RecortaSegmento(double& x1, double& y1, double& x2, double& y2, double minX, double minY,
                     double maxX, double maxY) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - minX, maxX - x1, y1 - minY, maxY - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  return true;
}

bool Longe(double v) { return std::fabs(v) > kForaDoAlcance; }

}  // namespace

QColor CorQt(Cor cor) {
  const Cor c = CorRgb(cor);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

QPen CanetaQt(Cor cor, int largura, EstiloLinha estilo) {
  if (estilo == EstiloLinha::Invisivel) return QPen(Qt::NoPen);
  QPen caneta(CorQt(cor));
  if (largura > 1) {
    // Styles other than solid need a one-pixel pen, as on Windows.
    caneta.setWidth(largura);
    caneta.setCapStyle(Qt::RoundCap);
    caneta.setJoinStyle(Qt::RoundJoin);
    return caneta;
  }
  caneta.setWidth(1);
  caneta.setCosmetic(true);
  // A square cap covers the last pixel, so a line draws both end points.
  caneta.setCapStyle(Qt::SquareCap);
  caneta.setJoinStyle(Qt::MiterJoin);
  switch (estilo) {
    case EstiloLinha::Tracejado: caneta.setDashPattern({18, 6}); break;
    case EstiloLinha::Pontilhado: caneta.setDashPattern({3, 3}); break;
    case EstiloLinha::TracoPonto: caneta.setDashPattern({9, 6, 3, 6}); break;
    case EstiloLinha::TracoPontoPonto: caneta.setDashPattern({9, 3, 3, 3, 3, 3}); break;
    default: break;
  }
  return caneta;
}

QBrush PincelQt(Cor cor, EstiloPreenchimento estilo) {
  const QColor c = CorQt(cor);
  switch (estilo) {
    case EstiloPreenchimento::Solido: return QBrush(c, Qt::SolidPattern);
    case EstiloPreenchimento::Transparente: return QBrush(Qt::NoBrush);
    case EstiloPreenchimento::LinhasHorizontais: return QBrush(c, Qt::HorPattern);
    case EstiloPreenchimento::LinhasVerticais: return QBrush(c, Qt::VerPattern);
    case EstiloPreenchimento::DiagonalAscendente: return QBrush(c, Qt::BDiagPattern);
    case EstiloPreenchimento::DiagonalDescendente: return QBrush(c, Qt::FDiagPattern);
    case EstiloPreenchimento::Cruz: return QBrush(c, Qt::CrossPattern);
    case EstiloPreenchimento::CruzDiagonal: return QBrush(c, Qt::DiagCrossPattern);
  }
  return QBrush(Qt::NoBrush);
}

CanvasQt::CanvasQt(QPaintDevice* dispositivo) : CanvasEstado(0, 0) { DefineDispositivo(dispositivo); }

CanvasQt::~CanvasQt() { Conclui(); }

void CanvasQt::DefineDispositivo(QPaintDevice* dispositivo) {
  Conclui();
  dispositivo_ = dispositivo;
  if (dispositivo_) {
    DefineTamanhoPixels(dispositivo_->width(), dispositivo_->height());
  } else {
    DefineTamanhoPixels(0, 0);
  }
}

void CanvasQt::Conclui() {
  if (pintor_.isActive()) pintor_.end();
}

QPainter* CanvasQt::Pintor() {
  if (pintor_.isActive()) return &pintor_;
  if (!dispositivo_ || LarguraPixels() <= 0 || AlturaPixels() <= 0) return nullptr;
  // Fails when another painter holds the device; then the call draws nothing.
  if (!pintor_.begin(dispositivo_)) return nullptr;
  pintor_.setRenderHint(QPainter::Antialiasing, false);
  pintor_.setRenderHint(QPainter::TextAntialiasing, false);
  pintor_.setBrushOrigin(0, 0);
  if (aoComecar_) aoComecar_();
  return &pintor_;
}

const QFont& CanvasQt::FonteQt() {
  const Fonte& f = FonteAtual();
  if (!fonteQt_ || f.nome != fonteFeita_.nome || f.tamanho != fonteFeita_.tamanho ||
      f.negrito != fonteFeita_.negrito || f.italico != fonteFeita_.italico ||
      f.sublinhado != fonteFeita_.sublinhado) {
    QFont q(QString::fromStdString(FamiliaFonte(f.nome)));
    q.setPixelSize(PixelsDaFonte(f.tamanho));
    q.setBold(f.negrito);
    q.setItalic(f.italico);
    q.setUnderline(f.sublinhado);
    q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    q.setKerning(false);
    fonteQt_ = q;
    fonteFeita_ = f;
  }
  return *fonteQt_;
}

void CanvasQt::DesenhaLinha(double x1, double y1, double x2, double y2, Cor cor) {
  if (EstiloTraco() == EstiloLinha::Invisivel) return;
  double px1 = PixelX(x1), py1 = PixelY(y1), px2 = PixelX(x2), py2 = PixelY(y2);
  if (Longe(px1) || Longe(py1) || Longe(px2) || Longe(py2)) {
    const double m = 64.0 + LarguraTraco();
    if (!RecortaSegmento(px1, py1, px2, py2, -m, -m, LarguraPixels() + m, AlturaPixels() + m)) return;
  }
  QPainter* p = Pintor();
  if (!p) return;
  const int largura = LarguraTraco();
  p->setPen(CanetaQt(cor, largura, EstiloTraco()));
  const QPoint a(PixelInteiro(px1), PixelInteiro(py1)), b(PixelInteiro(px2), PixelInteiro(py2));
  if (largura == 1) {
    p->drawLine(a, b);
  } else {
    // A wide pen is centred on the middle of the end pixels.
    p->drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
  }
}

void CanvasQt::DesenhaCaixa(double x1, double y1, double x2, double y2, Cor cor, bool preenchida) {
  const int largura = LarguraTraco();
  const EstiloLinha estilo = EstiloTraco();
  // Corners outside the surface are pulled in to just beyond its edge: the
  // visible part stays the same and the numbers stay small.
  const int m = 64 + largura;
  auto limitaX = [&](double x) { return std::clamp(PixelInteiro(PixelX(x)), -m, LarguraPixels() + m); };
  auto limitaY = [&](double y) { return std::clamp(PixelInteiro(PixelY(y)), -m, AlturaPixels() + m); };
  const int c1 = limitaX(x1), c2 = limitaX(x2), l1 = limitaY(y1), l2 = limitaY(y2);
  const int esq = std::min(c1, c2), dir = std::max(c1, c2);
  const int topo = std::min(l1, l2), base = std::max(l1, l2);
  const QRect area(QPoint(esq, topo), QPoint(dir, base));  // both corners included

  QPainter* p = Pintor();
  if (!p) return;
  if (preenchida) {
    p->fillRect(area, CorQt(cor));
  } else if (EstiloPreench() != EstiloPreenchimento::Transparente) {
    p->fillRect(area, PincelQt(CorPreenchimento(), EstiloPreench()));
  }

  if (estilo == EstiloLinha::Invisivel) return;
  if (preenchida && (largura == 1 || estilo == EstiloLinha::InternoSolido)) return;
  const EstiloLinha estiloContorno = preenchida ? EstiloLinha::Solido : estilo;
  p->setBrush(Qt::NoBrush);

  if (esq == dir || topo == base) {
    // A flat box is the one line between its corners.
    p->setPen(CanetaQt(cor, largura, estiloContorno));
    if (largura == 1) {
      p->drawLine(QPoint(esq, topo), QPoint(dir, base));
    } else {
      p->drawLine(QPointF(esq + 0.5, topo + 0.5), QPointF(dir + 0.5, base + 0.5));
    }
    return;
  }
  if (largura == 1) {
    p->setPen(CanetaQt(cor, 1, estiloContorno));
    p->drawRect(QRect(esq, topo, dir - esq, base - topo));  // outline covers esq..dir
    return;
  }
  QPen caneta = CanetaQt(cor, largura, estiloContorno);
  caneta.setJoinStyle(Qt::MiterJoin);
  caneta.setCapStyle(Qt::SquareCap);
  if (estiloContorno == EstiloLinha::InternoSolido) {
    // The whole width of the outline inside the box's pixels.
    const double meia = largura / 2.0;
    const QRectF dentro(esq + meia, topo + meia, (dir + 1 - esq) - largura, (base + 1 - topo) - largura);
    if (dentro.width() <= 0 || dentro.height() <= 0) {
      p->fillRect(area, CorQt(cor));
      return;
    }
    p->setPen(caneta);
    p->drawRect(dentro);
    return;
  }
  p->setPen(caneta);
  p->drawRect(QRectF(esq + 0.5, topo + 0.5, dir - esq, base - topo));
}

void CanvasQt::DesenhaCirculo(double x, double y, double raio, Cor cor, double aspecto) {
  const double cx = PixelX(x), cy = PixelY(y);
  // The radius is measured along x whatever the aspect.
  const double r = std::fabs(EscalaX(raio, Unidade::Usuario, Unidade::Pixel));
  const double rx = aspecto > 1 ? r / aspecto : r;
  const double ry = aspecto > 1 ? r : r * aspecto;
  if (Longe(cx) || Longe(cy) || Longe(rx) || Longe(ry)) return;
  QPainter* p = Pintor();
  if (!p) return;
  const int largura = LarguraTraco();
  const EstiloLinha estilo = EstiloTraco();
  const QPoint c(PixelInteiro(cx), PixelInteiro(cy));
  const int irx = PixelInteiro(rx), iry = PixelInteiro(ry);
  if (irx == 0 && iry == 0) {
    if (estilo != EstiloLinha::Invisivel) p->fillRect(QRect(c, QSize(1, 1)), CorQt(cor));
    return;
  }
  if (largura == 1) {
    p->setBrush(PincelQt(CorPreenchimento(), EstiloPreench()));
    p->setPen(CanetaQt(cor, 1, estilo));
    p->drawEllipse(QRect(c.x() - irx, c.y() - iry, 2 * irx, 2 * iry));
    return;
  }
  // A wide outline is filled as the ring between two ellipses around the
  // centre pixel's middle (the stroker leaves stray pixels). The radii end
  // half-way between pixel centres, so the ring is exactly `largura` pixels
  // thick: centred on the radius, or inside it for InternoSolido.
  const QPointF centro = QPointF(c) + QPointF(0.5, 0.5);
  const double fora = estilo == EstiloLinha::InternoSolido ? 0.5 : (largura - 1) / 2 + 0.5;
  const double dentro = largura - fora;
  QPainterPath interior;
  interior.addEllipse(centro, irx + 0.5, iry + 0.5);
  p->fillPath(interior, PincelQt(CorPreenchimento(), EstiloPreench()));
  if (estilo == EstiloLinha::Invisivel) return;
  QPainterPath anel;
  anel.setFillRule(Qt::OddEvenFill);
  anel.addEllipse(centro, irx + fora, iry + fora);
  if (irx - dentro > 0 && iry - dentro > 0) anel.addEllipse(centro, irx - dentro, iry - dentro);
  p->fillPath(anel, CorQt(cor));
}

void CanvasQt::DesenhaPonto(double x, double y, Cor cor) {
  const double px = PixelX(x), py = PixelY(y);
  if (Longe(px) || Longe(py)) return;
  QPainter* p = Pintor();
  if (!p) return;
  const QPoint c(PixelInteiro(px), PixelInteiro(py));
  const int largura = LarguraTraco();
  if (largura == 1) {
    p->fillRect(QRect(c, QSize(1, 1)), CorQt(cor));
    return;
  }
  p->setPen(Qt::NoPen);
  p->setBrush(CorQt(cor));
  p->drawEllipse(QPointF(c) + QPointF(0.5, 0.5), largura / 2.0, largura / 2.0);
}

void CanvasQt::DesenhaTexto(double x, double y, std::string_view linha) {
  if (!qGuiApp) return;
  const double px = PixelX(x), py = PixelY(y);
  if (Longe(px) || Longe(py)) return;
  QPainter* p = Pintor();
  if (!p) return;
  p->setFont(FonteQt());
  p->setPen(CorQt(CorCaneta()));
  const QFontMetrics medidas(p->font(), dispositivo_);
  p->drawText(QPoint(PixelInteiro(px), PixelInteiro(py) + medidas.ascent()),
              QString::fromUtf8(linha.data(), static_cast<qsizetype>(linha.size())));
}

void CanvasQt::PreencheFundo() {
  QPainter* p = Pintor();
  if (!p) return;
  p->fillRect(QRect(0, 0, LarguraPixels(), AlturaPixels()), CorQt(CorFundo()));
}

TamanhoTexto CanvasQt::MedeLinha(std::string_view linha) {
  if (MetricaDefinida() || !qGuiApp) return CanvasEstado::MedeLinha(linha);
  const QFontMetrics medidas(FonteQt());
  const QString texto = QString::fromUtf8(linha.data(), static_cast<qsizetype>(linha.size()));
  return {static_cast<double>(medidas.horizontalAdvance(texto)), static_cast<double>(medidas.height())};
}

bool CanvasQt::SalvaImagem(const std::string& caminho, std::string_view formato, int qualidade) {
  Conclui();
  std::string fmt(formato);
  std::transform(fmt.begin(), fmt.end(), fmt.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (fmt == "JPG") fmt = "JPEG";
  if (fmt != "PNG" && fmt != "JPEG" && fmt != "BMP") return false;

  QImage imagem;
  if (auto* img = dynamic_cast<QImage*>(dispositivo_)) {
    imagem = *img;
  } else if (auto* pixmap = dynamic_cast<QPixmap*>(dispositivo_)) {
    imagem = pixmap->toImage();
  }
  if (imagem.isNull() || caminho.empty()) return false;
  if (qualidade != -1) qualidade = std::clamp(qualidade, 0, 100);

  QSaveFile arquivo(QString::fromStdString(caminho));
  if (!arquivo.open(QIODevice::WriteOnly)) return false;
  if (!imagem.save(&arquivo, fmt.c_str(), qualidade)) {
    arquivo.cancelWriting();
    return false;
  }
  return arquivo.commit();
}

}  // namespace qv

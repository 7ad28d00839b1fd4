#include "platform/canvas_qt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <cwchar>
#include <cmath>

#include "platform/fontes.h"
#include "platform/recorte_segmento.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

// Continuous pixel coordinates beyond this are cut back to the surface
// (plus a margin) before they become ints, so a far-away end point neither
// overflows nor changes the visible part of a line or box.
constexpr double kForaDoAlcance = 1e6;

bool Longe(double v) { return std::fabs(v) > kForaDoAlcance; }

// PixelInteiro without the call: floor by truncation inside the range where
// it is exact, the shared routine outside it.
inline int Pixel(double p) {
  const double v = p + 0.5 + 1e-9;
  if (v > -1e9 && v < 1e9) {
    const int t = static_cast<int>(v);
    return v < t ? t - 1 : t;
  }
  return PixelInteiro(p);
}

// The opaque pixel value of a colour in a 32-bit picture.
QRgb PixelDe(Cor cor) {
  const Cor c = CorRgb(cor);
  return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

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
  DescarregaLinhas();
  if (pintor_.isActive()) pintor_.end();
  pintorAberto_ = false;
  canetaValida_ = false;
  quadro_ = {};
}

void CanvasQt::Quadro::Preenche(int esq, int topo, int dir, int base, QRgb cor) const {
  esq = std::max(esq, 0);
  topo = std::max(topo, 0);
  dir = std::min(dir, largura - 1);
  base = std::min(base, altura - 1);
  if (esq > dir || topo > base) return;
  if (esq == dir) {  // a column: one pixel a row
    uchar* p = bits + topo * bytesLinha + esq * static_cast<qsizetype>(sizeof(QRgb));
    for (int y = topo; y <= base; ++y, p += bytesLinha) *reinterpret_cast<QRgb*>(p) = cor;
    return;
  }
  // The C library's fill of 32-bit values (wchar_t is 32 bits here) stores
  // many pixels a step and reads nothing back (a whole picture's background
  // is cleared each paint).
  static_assert(sizeof(wchar_t) == sizeof(QRgb));
  const auto valor = static_cast<wchar_t>(cor);
  const auto largas = static_cast<size_t>(dir - esq + 1);
  const auto linha = [&](int y) { return reinterpret_cast<wchar_t*>(bits + y * bytesLinha) + esq; };
  if (esq == 0 && dir == largura - 1 && static_cast<size_t>(bytesLinha) == largas * sizeof(QRgb)) {
    // Rows without padding: one run.
    std::wmemset(linha(topo), valor, largas * static_cast<size_t>(base - topo + 1));
    return;
  }
  for (int y = topo; y <= base; ++y) std::wmemset(linha(y), valor, largas);
}

QPainter* CanvasQt::AbrePintor() {
  if (pintor_.isActive()) return &pintor_;
  if (!dispositivo_ || LarguraPixels() <= 0 || AlturaPixels() <= 0) return nullptr;
  // A picture shared with a copy is made the painter's own before it
  // opens, so that the painter and the direct writes reach the same pixels.
  auto* imagem = dynamic_cast<QImage*>(dispositivo_);
  const bool direto = imagem && (imagem->format() == QImage::Format_RGB32 ||
                                 imagem->format() == QImage::Format_ARGB32 ||
                                 imagem->format() == QImage::Format_ARGB32_Premultiplied);
  if (direto) imagem->bits();
  // Fails when another painter holds the device; then the call draws nothing.
  if (!pintor_.begin(dispositivo_)) return nullptr;
  pintorAberto_ = true;
  quadro_ = {};
  if (direto && imagem->isDetached()) {
    // The raster painter draws at once into the same memory, without a
    // transform or a clip (this canvas sets neither), so a write here and
    // a QPainter call keep their order.
    quadro_.bits = const_cast<uchar*>(imagem->constBits());
    quadro_.bytesLinha = imagem->bytesPerLine();
    quadro_.largura = imagem->width();
    quadro_.altura = imagem->height();
  }
  pintor_.setRenderHint(QPainter::Antialiasing, false);
  pintor_.setRenderHint(QPainter::TextAntialiasing, false);
  pintor_.setBrushOrigin(0, 0);
  canetaValida_ = false;
  if (aoComecar_) aoComecar_();
  return &pintor_;
}

namespace {

// The three switches as one number, read one byte each: a switch is often
// set just before a text is drawn, and one wide read of the bytes just
// written waits for the write to reach the cache.
unsigned Estilos(const Fonte& f) {
  return static_cast<unsigned>(f.negrito) | static_cast<unsigned>(f.italico) << 1 |
         static_cast<unsigned>(f.sublinhado) << 2;
}


// Caches of texts are emptied when they reach this many entries: a chart's
// labels repeat from paint to paint, a stream of new numbers must not grow
// them without end.
constexpr size_t kTextosGuardados = 4096;

}  // namespace

CanvasQt::FonteFeita& CanvasQt::FonteQt() {
  // Nothing of the font was set since it was last found: the same one.
  if (fonteUsada_ < fontes_.size() && fonteConferida_ == GeracaoFonte()) return fontes_[fonteUsada_];
  const Fonte& f = FonteAtual();
  const uint64_t nome = GeracaoNomeFonte();
  // The name is compared only when it was set since it last matched.
  const auto mesma = [&](FonteFeita& feita) {
    if (!(feita.atributos.tamanho == f.tamanho && Estilos(feita.atributos) == Estilos(f))) return false;
    if (feita.nomeConferido != nome) {
      if (feita.atributos.nome != f.nome) return false;
      feita.nomeConferido = nome;
    }
    return true;
  };
  const auto achada = [&]() -> FonteFeita& {
    fonteConferida_ = GeracaoFonte();
    return fontes_[fonteUsada_];
  };
  if (fonteUsada_ < fontes_.size() && mesma(fontes_[fonteUsada_])) return achada();
  // A study that marks its bars in bold between plain texts goes back and
  // forth between two fonts.
  if (fonteAnterior_ < fontes_.size() && mesma(fontes_[fonteAnterior_])) {
    std::swap(fonteUsada_, fonteAnterior_);
    return achada();
  }
  for (size_t k = 0; k < fontes_.size(); ++k) {
    if (mesma(fontes_[k])) {
      fonteAnterior_ = fonteUsada_;
      fonteUsada_ = k;
      return achada();
    }
  }
  QFont q(QString::fromStdString(FamiliaFonte(f.nome)));
  q.setPixelSize(PixelsDaFonte(f.tamanho));
  q.setBold(f.negrito);
  q.setItalic(f.italico);
  q.setUnderline(f.sublinhado);
  q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
  q.setKerning(false);
  FonteFeita nova;
  nova.atributos = f;
  nova.fonte = q;
  const QFontMetrics medidas(q);
  nova.ascendente = medidas.ascent();
  nova.altura = medidas.height();
  nova.nomeConferido = nome;
  fontes_.push_back(std::move(nova));
  fonteAnterior_ = fonteUsada_;
  fonteUsada_ = fontes_.size() - 1;
  return achada();
}

void CanvasQt::AplicaCaneta(Cor cor, int largura, EstiloLinha estilo) {
  if (canetaValida_ && canetaCor_ == cor && canetaLargura_ == largura && canetaEstilo_ == estilo) return;
  pintor_.setPen(CanetaQt(cor, largura, estilo));
  canetaValida_ = true;
  canetaCor_ = cor;
  canetaLargura_ = largura;
  canetaEstilo_ = estilo;
}

void CanvasQt::AplicaSemCaneta() {
  pintor_.setPen(Qt::NoPen);
  canetaValida_ = false;
}

const std::vector<CanvasQt::Coluna>& CanvasQt::TracadoLinha(int dx, int dy, EstiloLinha estilo) {
  constexpr int lado = 2 * kAlcanceTracado + 1;
  // The pixels of a shape depend on nothing but the shape and the pen, so
  // every canvas of a thread shares them: a new window's first paint finds
  // them made.
  // One table a pen, found once a call: a line of the chart's studies looks
  // its shape up here.
  struct Tracados {
    std::vector<std::vector<Coluna>> colunas;
    std::vector<uint8_t> feitos;
  };
  thread_local std::array<Tracados, 5> porCaneta;
  Tracados& t = porCaneta[static_cast<size_t>(estilo)];
  if (t.colunas.empty()) {
    t.colunas.resize(lado * lado);
    t.feitos.assign(lado * lado, 0);
  }
  const size_t k = static_cast<size_t>((dy + kAlcanceTracado) * lado + (dx + kAlcanceTracado));
  std::vector<Coluna>& colunas = t.colunas[k];
  if (t.feitos[k]) return colunas;
  // Drawn in a scratch picture with a margin on every side by the same pen
  // and call as every other one-pixel line, then read back.
  const int margem = 4;
  const int largura = std::abs(dx) + 1 + 2 * margem, altura = std::abs(dy) + 1 + 2 * margem;
  QImage rascunho(largura, altura, QImage::Format_RGB32);
  rascunho.fill(0);
  const QPoint origem(dx < 0 ? largura - 1 - margem : margem, dy < 0 ? altura - 1 - margem : margem);
  {
    QPainter g(&rascunho);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(CanetaQt(0xFFFFFF, 1, estilo));
    g.drawLine(origem, origem + QPoint(dx, dy));
  }
  const uchar* bits = rascunho.constBits();
  const qsizetype bytesLinha = rascunho.bytesPerLine();
  const auto aceso = [&](int x, int y) {
    return (reinterpret_cast<const QRgb*>(bits + y * bytesLinha)[x] & 0xFFFFFF) != 0;
  };
  const int passo = dx < 0 ? -1 : 1;
  for (int x = dx < 0 ? largura - 1 : 0; x >= 0 && x < largura; x += passo) {
    for (int y = 0; y < altura; ++y) {
      if (!aceso(x, y)) continue;
      int fim = y;
      while (fim + 1 < altura && aceso(x, fim + 1)) ++fim;
      colunas.push_back({x - origem.x(), y - origem.y(), fim - origem.y()});
      y = fim;
    }
  }
  t.feitos[k] = 1;
  return colunas;
}

const CanvasQt::PassoColuna* CanvasQt::PassoUmaColuna(int dy) {
  if (dy < -kAlcanceTracado || dy > kAlcanceTracado) return nullptr;
  // 0: not looked at yet; 1: two runs, one in each column, kept in passos;
  // 2: drawn some other way (then the caller takes TracadoLinha's runs).
  thread_local std::array<PassoColuna, 2 * kAlcanceTracado + 1> passos{};
  thread_local std::array<uint8_t, 2 * kAlcanceTracado + 1> estado{};
  const auto k = static_cast<size_t>(dy + kAlcanceTracado);
  if (estado[k] == 0) {
    const std::vector<Coluna>& c = TracadoLinha(1, dy);
    estado[k] = 2;
    if (c.size() == 2 && c[0].x == 0 && c[1].x == 1) {
      passos[k] = {c[0].topo, c[0].base, c[1].topo, c[1].base};
      estado[k] = 1;
    }
  }
  return estado[k] == 1 ? &passos[k] : nullptr;
}

const std::vector<QRect>* CanvasQt::TracadoLargo(QPoint a, QPoint b, int largura) {
  const auto chave = std::make_tuple(a.x(), a.y(), b.x(), b.y(), largura);
  if (auto achado = tracadosLargos_.find(chave); achado != tracadosLargos_.end()) return &achado->second;
  // A line seen once is drawn by the painter; the second time it is kept.
  if (largosVistos_.size() >= 4096) largosVistos_.clear();
  if (largosVistos_.emplace(chave, true).second) return nullptr;
  if (tracadosLargos_.size() >= 4096) tracadosLargos_.clear();
  const QSize tamanho(LarguraPixels(), AlturaPixels());
  if (rascunhoLargo_.size() != tamanho) {
    rascunhoLargo_ = QImage(tamanho, QImage::Format_RGB32);
    rascunhoLargo_.fill(0);
  }
  {
    QPainter g(&rascunhoLargo_);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(CanetaQt(0xFFFFFF, largura, EstiloLinha::Solido));
    g.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
  }
  std::vector<QRect>& linhas = tracadosLargos_[chave];
  // What the pen can reach, cut to the picture; left clean for the next.
  const QRect area = QRect(a, b).normalized().adjusted(-largura - 2, -largura - 2, largura + 2, largura + 2) &
                     rascunhoLargo_.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* px = reinterpret_cast<QRgb*>(rascunhoLargo_.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      if ((px[x] & 0xFFFFFF) == 0) continue;
      int fim = x;
      while (fim + 1 <= area.right() && (px[fim + 1] & 0xFFFFFF) != 0) ++fim;
      linhas.emplace_back(x, y, fim - x + 1, 1);
      x = fim;
    }
    std::fill(px + area.left(), px + area.right() + 1, QRgb(0));
  }
  return &linhas;
}

inline void CanvasQt::EscreveColuna(const ColunaPendente& p) const {
  // Quadro::Preenche for one column, without its tests for wider boxes.
  const Quadro& q = quadro_;
  if (!q.bits || p.x < 0 || p.x >= q.largura) return;
  const int topo = std::max(p.topo, 0), base = std::min(p.base, q.altura - 1);
  uchar* px = q.bits + topo * q.bytesLinha + p.x * static_cast<qsizetype>(sizeof(QRgb));
  for (int y = topo; y <= base; ++y, px += q.bytesLinha) *reinterpret_cast<QRgb*>(px) = p.cor;
}

void CanvasQt::AcrescentaColuna(int x, int topo, int base, QRgb cor) {
  size_t mesma = numPendentes_;
  for (size_t k = 0; k < numPendentes_;) {
    ColunaPendente& p = pendentes_[k];
    if (p.cor == cor) {
      mesma = k++;
      continue;
    }
    // A pending column of another colour under these pixels was drawn
    // before them. The pixels these cover end in this colour whatever it
    // left there, so it keeps only the pixels these leave (it is dropped
    // when they cover it all); when these lie inside it, with pixels of it
    // left above and below, it is written first.
    if (p.x == x && topo <= p.base && base >= p.topo) {
      if (topo <= p.topo && base >= p.base) {
        p = pendentes_[--numPendentes_];
        if (mesma == numPendentes_) mesma = k;
        continue;
      }
      if (topo <= p.topo) {
        p.topo = base + 1;
      } else if (base >= p.base) {
        p.base = topo - 1;
      } else {
        EscreveColuna(p);
        p = pendentes_[--numPendentes_];
        if (mesma == numPendentes_) mesma = k;
        continue;
      }
    }
    ++k;
  }
  if (mesma < numPendentes_) {
    ColunaPendente& p = pendentes_[mesma];
    if (p.x == x && topo <= p.base + 1 && base + 1 >= p.topo) {
      p.topo = std::min(p.topo, topo);
      p.base = std::max(p.base, base);
      return;
    }
    EscreveColuna(p);
    p = {x, topo, base, cor};
    return;
  }
  if (numPendentes_ == kColunasPendentes) {
    // No two pending columns share a pixel: any may go first.
    EscreveColuna(pendentes_[0]);
    pendentes_[0] = pendentes_[--numPendentes_];
  }
  pendentes_[numPendentes_++] = {x, topo, base, cor};
}

void CanvasQt::DescarregaColuna() {
  for (size_t k = 0; k < numPendentes_; ++k) EscreveColuna(pendentes_[k]);
  numPendentes_ = 0;
}

void CanvasQt::LiberaArea(int esq, int topo, int dir, int base) {
  if (!linhas_.empty()) DescarregaLinhas();
  for (size_t k = 0; k < numPendentes_;) {
    ColunaPendente& p = pendentes_[k];
    if (p.x >= esq && p.x <= dir && p.topo <= base && p.base >= topo) {
      EscreveColuna(p);
      p = pendentes_[--numPendentes_];
      continue;
    }
    ++k;
  }
}

void CanvasQt::DescarregaLinhas() {
  DescarregaColuna();
  if (linhas_.empty()) return;
  if (pintor_.isActive()) {
    AplicaCaneta(corLinhas_, 1, EstiloLinha::Solido);
    pintor_.drawLines(linhas_.data(), static_cast<int>(linhas_.size()));
  }
  linhas_.clear();
}

bool CanvasQt::LinhaDireta(const Quadro& q, QPoint a, QPoint b, QRgb px, EstiloLinha estilo) {
  const bool solida = estilo == EstiloLinha::Solido;
  if (solida && a.x() == b.x()) {
    if (!linhas_.empty()) DescarregaLinhas();
    AcrescentaColuna(a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y()), px);
    return true;
  }
  if (solida && a.y() == b.y()) {
    const int esq = std::min(a.x(), b.x()), dir = std::max(a.x(), b.x());
    LiberaArea(esq, a.y(), dir, a.y());
    q.Preenche(esq, a.y(), dir, a.y(), px);
    return true;
  }
  // Both ends inside the picture (off its edge by more than a pixel):
  // nothing of the line is cut away.
  if (std::abs(b.x() - a.x()) <= kAlcanceTracado && std::abs(b.y() - a.y()) <= kAlcanceTracado &&
      LongeDaBorda(q, a, b)) {
    if (!linhas_.empty()) DescarregaLinhas();
    for (const Coluna& d : TracadoLinha(b.x() - a.x(), b.y() - a.y(), estilo))
      AcrescentaColuna(a.x() + d.x, a.y() + d.topo, a.y() + d.base, px);
    return true;
  }
  return false;
}

void CanvasQt::Polilinha(std::span<const double> x, std::span<const double> y) {
  const size_t pontos = std::min(x.size(), y.size());
  if (pontos < 2) return;
  const Cor cor = CorCaneta();
  const Quadro* q = LarguraTraco() == 1 && EstiloTraco() == EstiloLinha::Solido && Pintor() ? Direto() : nullptr;
  if (!q) {
    Canvas::Polilinha(x, y);
    return;
  }
  const QRgb px = PixelDe(cor);
  // Each point's pixel is found once and serves both lines that meet there.
  // A point whose pixel the quick product cannot settle (far off the
  // surface, not finite, or too near a half pixel) sends its lines the way
  // of Linha, which cuts, refuses or divides as every line does.
  if (colunasPontos_.size() < pontos) {
    colunasPontos_.resize(pontos);
    linhasPontos_.resize(pontos);
    pontosPerto_.resize(pontos);
  }
  PixelsRapidos(x.data(), y.data(), pontos, colunasPontos_.data(), linhasPontos_.data(), pontosPerto_.data());
  const auto perto = [&](size_t k, QPoint& p) {
    p = QPoint(colunasPontos_[k], linhasPontos_[k]);
    return pontosPerto_[k] != 0;
  };
  if (!linhas_.empty()) DescarregaLinhas();
  // With many points to a pixel column, most lines stay in one column: its
  // rows are gathered here and handed on when the line leaves it.
  int colX = 0, colTopo = 0, colBase = -1;  // none while colBase < colTopo
  const auto entregaColuna = [&] {
    if (colBase < colTopo) return;
    if (!linhas_.empty()) DescarregaLinhas();
    AcrescentaColuna(colX, colTopo, colBase, px);
    colBase = colTopo - 1;
  };
  const auto juntaColuna = [&](int x, int topo, int base) {
    if (colBase >= colTopo && colX == x && topo <= colBase + 1 && base + 1 >= colTopo) {
      colTopo = std::min(colTopo, topo);
      colBase = std::max(colBase, base);
    } else {
      entregaColuna();
      colX = x;
      colTopo = topo;
      colBase = base;
    }
  };
  const int* const colunas = colunasPontos_.data();
  const int* const linhas = linhasPontos_.data();
  const uint8_t* const pertos = pontosPerto_.data();
  QPoint a, b;
  bool temA = perto(0, a);
  for (size_t k = 1; k < pontos; ++k) {
    if (temA) {
      // A run of points in a's column: its lines, each touching the one
      // before, set the rows from the least of the points to the greatest.
      const int x = a.x();
      int topo = a.y(), base = a.y();
      size_t j = k;
      for (; j < pontos && pertos[j] && colunas[j] == x; ++j) {
        topo = std::min(topo, linhas[j]);
        base = std::max(base, linhas[j]);
      }
      if (j > k) {
        juntaColuna(x, topo, base);
        a = QPoint(x, linhas[j - 1]);
        k = j - 1;  // the line from the run's last point is next
        continue;
      }
    }
    const bool temB = perto(k, b);
    const PassoColuna* passo = nullptr;
    if (temA && temB && a.x() == b.x()) {
      juntaColuna(a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y()));
    } else if (temA && temB && b.x() == a.x() + 1 && LongeDaBorda(*q, a, b) &&
               (passo = PassoUmaColuna(b.y() - a.y()))) {
      // Into the next column: the first run ends this column's pixels, the
      // second starts the next one's.
      juntaColuna(a.x(), a.y() + passo->topo0, a.y() + passo->base0);
      juntaColuna(b.x(), a.y() + passo->topo1, a.y() + passo->base1);
    } else {
      entregaColuna();
      if (!(temA && temB && LinhaDireta(*q, a, b, px))) CanvasEstado::Linha(x[k - 1], y[k - 1], x[k], y[k], cor);
    }
    a = b;
    temA = temB;
  }
  entregaColuna();
  // The current point ends where the last line drawn ends.
  for (size_t k = pontos - 1; k >= 1; --k) {
    if (std::isfinite(x[k]) && std::isfinite(y[k]) && std::isfinite(x[k - 1]) && std::isfinite(y[k - 1])) {
      DefinePontoAtual(x[k], y[k]);
      break;
    }
  }
  // A line that goes on from the last point has its first pixel.
  if (temA) GuardaFim(x[pontos - 1], y[pontos - 1], a);
}

void CanvasQt::PixelsDasPontas(const double* x1, const double* y1, const double* x2, const double* y2, size_t n) {
  if (colunasPontos_.size() < n) {
    colunasPontos_.resize(n);
    linhasPontos_.resize(n);
    pontosPerto_.resize(n);
  }
  if (colunasFins_.size() < n) {
    colunasFins_.resize(n);
    linhasFins_.resize(n);
    finsPerto_.resize(n);
  }
  PixelsRapidos(x1, y1, n, colunasPontos_.data(), linhasPontos_.data(), pontosPerto_.data());
  PixelsRapidos(x2, y2, n, colunasFins_.data(), linhasFins_.data(), finsPerto_.data());
}

void CanvasQt::Linhas(const LoteLinhas& lote) {
  const size_t n = lote.Tamanho();
  if (n == 0) return;
  const bool estilos = lote.ComEstilos();
  if (LarguraTraco() != 1 || (!estilos && EstiloTraco() != EstiloLinha::Solido) || !Pintor()) {
    Canvas::Linhas(lote);
    return;
  }
  PixelsDasPontas(lote.x1.data(), lote.y1.data(), lote.x2.data(), lote.y2.data(), n);
  const Quadro* q = Direto();
  Cor corPx = lote.cor[0];
  QRgb px = PixelDe(corPx);
  // The last line that moves the current point: one with finite ends.
  size_t ultima = n;
  for (size_t k = 0; k < n; ++k) {
    const Cor cor = lote.cor[k];
    const EstiloLinha estilo = estilos ? lote.estilo[k] : EstiloLinha::Solido;
    if (estilos) DefineEstiloTraco(estilo);
    if (!(pontosPerto_[k] && finsPerto_[k]) || (estilo != EstiloLinha::Solido && !q)) {
      // Far off the surface, not finite or too near a half pixel: the way
      // of Linha, which cuts, refuses or divides as every line does.
      CanvasEstado::Linha(lote.x1[k], lote.y1[k], lote.x2[k], lote.y2[k], cor);
      if (std::isfinite(lote.x1[k]) && std::isfinite(lote.y1[k]) && std::isfinite(lote.x2[k]) &&
          std::isfinite(lote.y2[k]))
        ultima = k;
      continue;
    }
    ultima = k;
    if (cor != corPx) {
      corPx = cor;
      px = PixelDe(cor);
    }
    const QPoint a(colunasPontos_[k], linhasPontos_[k]), b(colunasFins_[k], linhasFins_[k]);
    if (estilo != EstiloLinha::Solido) {
      // As DesenhaLinha draws a one-pixel line of a pattern.
      if (estilo >= EstiloLinha::Tracejado && estilo <= EstiloLinha::TracoPontoPonto && LinhaDireta(*q, a, b, px, estilo))
        continue;
      CanvasEstado::Linha(lote.x1[k], lote.y1[k], lote.x2[k], lote.y2[k], cor);
      continue;
    }
    if (q) {
      // The two shapes of nearly every line at many bars to a column, as
      // LinhaDireta draws them, without its tests.
      if (a.x() == b.x()) {
        if (!linhas_.empty()) DescarregaLinhas();
        AcrescentaColuna(a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y()), px);
        continue;
      }
      if (b.x() == a.x() + 1 && LongeDaBorda(*q, a, b)) {
        if (const PassoColuna* passo = PassoUmaColuna(b.y() - a.y())) {
          if (!linhas_.empty()) DescarregaLinhas();
          AcrescentaColuna(a.x(), a.y() + passo->topo0, a.y() + passo->base0, px);
          AcrescentaColuna(b.x(), a.y() + passo->topo1, a.y() + passo->base1, px);
          continue;
        }
      }
      if (LinhaDireta(*q, a, b, px)) continue;
    }
    // As DesenhaLinha hands a solid one-pixel line to the painter.
    DescarregaColuna();
    if (!linhas_.empty() && cor != corLinhas_) DescarregaLinhas();
    corLinhas_ = cor;
    linhas_.emplace_back(a, b);
  }
  if (ultima < n) DefinePontoAtual(lote.x2[ultima], lote.y2[ultima]);
}

bool CanvasQt::ContornoCobreFundo() const {
  const EstiloPreenchimento fundo = EstiloPreench();
  return EstiloTraco() == EstiloLinha::Solido &&
         (fundo == EstiloPreenchimento::Solido || fundo == EstiloPreenchimento::Transparente);
}

void CanvasQt::Caixas(const LoteCaixas& lote) {
  const size_t n = lote.Tamanho();
  if (n == 0) return;
  const Quadro* q = LarguraTraco() == 1 && Pintor() ? Direto() : nullptr;
  if (!q) {
    Canvas::Caixas(lote);
    return;
  }
  PixelsDasPontas(lote.x1.data(), lote.y1.data(), lote.x2.data(), lote.y2.data(), n);
  // As DesenhaCaixa takes a box one pixel wide: a column in its own colour
  // when filled, or outlined by a solid pen that covers its plain fill.
  const bool contornoCobre = ContornoCobreFundo();
  const int m = 64 + 1;
  for (size_t k = 0; k < n; ++k) {
    if (CorPreenchimento() != lote.preenchimento[k]) DefineCorPreenchimento(lote.preenchimento[k]);
    const bool cheia = lote.preenchida[k] != 0;
    if (pontosPerto_[k] && finsPerto_[k]) {
      const int c1 = std::clamp(colunasPontos_[k], -m, LarguraPixels() + m);
      const int c2 = std::clamp(colunasFins_[k], -m, LarguraPixels() + m);
      if (c1 == c2) {
        const int l1 = std::clamp(linhasPontos_[k], -m, AlturaPixels() + m);
        const int l2 = std::clamp(linhasFins_[k], -m, AlturaPixels() + m);
        const int topo = std::min(l1, l2), base = std::max(l1, l2);
        if (cheia || (contornoCobre && c1 >= 0 && topo >= 0 && c1 < q->largura && base < q->altura)) {
          if (!linhas_.empty()) DescarregaLinhas();
          AcrescentaColuna(c1, topo, base, PixelDe(lote.cor[k]));
          DefinePontoAtual(lote.x2[k], lote.y2[k]);
          continue;
        }
      }
    }
    CanvasEstado::Caixa(lote.x1[k], lote.y1[k], lote.x2[k], lote.y2[k], lote.cor[k], cheia);
  }
}

bool CanvasQt::ProcuraFim(double x, double y, QPoint& pixel) const {
  for (const FimLinha& f : fins_) {
    if (f.valido && f.x == x && f.y == y && f.geracao == GeracaoEscala()) {
      pixel = f.pixel;
      return true;
    }
  }
  return false;
}

void CanvasQt::GuardaFim(double x, double y, QPoint pixel) {
  // Field by field: a whole new entry built on the stack and copied in
  // stalls on every line drawn.
  FimLinha& f = fins_[proximoFim_];
  f.x = x;
  f.y = y;
  f.pixel = pixel;
  f.geracao = GeracaoEscala();
  f.valido = true;
  proximoFim_ = (proximoFim_ + 1) % fins_.size();
}

void CanvasQt::DesenhaLinha(double x1, double y1, double x2, double y2, Cor cor) {
  if (EstiloTraco() == EstiloLinha::Invisivel) return;
  QPoint a, b;
  // A line that starts where a recent one ended (a study's next segment)
  // has its first pixel already.
  // Both ends are rounded at once (c1, c2, l1, l2).
  bool perto = false;
  int canto[4];
  const unsigned certos = CantosRapidos(x1, x2, y1, y2, canto);
  if ((certos & 0b1010u) == 0b1010u &&
      ((certos & 0b0101u) == 0b0101u ? (a = QPoint(canto[0], canto[2]), true) : ProcuraFim(x1, y1, a))) {
    // Near the surface: nothing to cut.
    b = QPoint(canto[1], canto[3]);
    perto = true;
    GuardaFim(x2, y2, b);
  }
  if (!perto) {
    double px1 = PixelXRapido(x1), py1 = PixelYRapido(y1), px2 = PixelXRapido(x2), py2 = PixelYRapido(y2);
    if (Longe(px1) || Longe(py1) || Longe(px2) || Longe(py2)) {
      const double m = 64.0 + LarguraTraco();
      if (!RecortaSegmento(px1, py1, px2, py2, -m, -m, LarguraPixels() + m, AlturaPixels() + m)) return;
    }
    a = QPoint(Pixel(px1), Pixel(py1));
    b = QPoint(Pixel(px2), Pixel(py2));
  }
  const int largura = LarguraTraco();
  if (largura == 1 && EstiloTraco() == EstiloLinha::Solido) {
    if (!Pintor()) return;
    if (const Quadro* q = Direto(); q && LinhaDireta(*q, a, b, PixelDe(cor))) return;
    // Dashed runs are left alone: their pattern must start again at each line.
    DescarregaColuna();
    if (!linhas_.empty() && cor != corLinhas_) DescarregaLinhas();
    corLinhas_ = cor;
    linhas_.emplace_back(a, b);
    return;
  }
  if (const EstiloLinha estilo = EstiloTraco(); largura == 1 && estilo >= EstiloLinha::Tracejado &&
                                                estilo <= EstiloLinha::TracoPontoPonto) {
    if (!Pintor()) return;
    if (const Quadro* q = Direto(); q && LinhaDireta(*q, a, b, PixelDe(cor), estilo)) return;
  }
  DescarregaLinhas();
  QPainter* p = Pintor();
  if (!p) return;
  if (const Quadro* q = Direto(); q && largura > 1 && largura <= 8 && EstiloTraco() == EstiloLinha::Solido &&
                                  std::abs(b.x() - a.x()) <= kAlcanceTracado &&
                                  std::abs(b.y() - a.y()) <= kAlcanceTracado) {
    if (const std::vector<QRect>* tracado = TracadoLargo(a, b, largura)) {
      const QRgb px = PixelDe(cor);
      for (const QRect& r : *tracado) q->Preenche(r.left(), r.top(), r.right(), r.top(), px);
      return;
    }
  }
  AplicaCaneta(cor, largura, EstiloTraco());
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
  // The four corners rounded at once; one the product cannot settle is
  // divided.
  int canto[4];
  const unsigned certos = CantosRapidos(x1, x2, y1, y2, canto);
  if (!(certos & 1u)) canto[0] = Pixel(PixelXRapido(x1));
  if (!(certos & 2u)) canto[1] = Pixel(PixelXRapido(x2));
  if (!(certos & 4u)) canto[2] = Pixel(PixelYRapido(y1));
  if (!(certos & 8u)) canto[3] = Pixel(PixelYRapido(y2));
  const int c1 = std::clamp(canto[0], -m, LarguraPixels() + m), c2 = std::clamp(canto[1], -m, LarguraPixels() + m);
  const int l1 = std::clamp(canto[2], -m, AlturaPixels() + m), l2 = std::clamp(canto[3], -m, AlturaPixels() + m);
  const int esq = std::min(c1, c2), dir = std::max(c1, c2);
  const int topo = std::min(l1, l2), base = std::max(l1, l2);
  const QRect area(QPoint(esq, topo), QPoint(dir, base));  // both corners included

  if (!linhas_.empty()) DescarregaLinhas();
  QPainter* p = Pintor();
  if (!p) return;
  const Quadro* q = Direto();
  if (q && esq == dir && largura == 1) {
    // A box one pixel wide ends as a column in its own colour: filled, or
    // outlined by a solid pen that covers its plain fill.
    if (preenchida || (ContornoCobreFundo() && esq >= 0 && topo >= 0 && dir < q->largura && base < q->altura)) {
      AcrescentaColuna(esq, topo, base, PixelDe(cor));
      return;
    }
  }
  // A box that goes into the pixels directly, fill and outline, leaves the
  // pending columns outside it pending.
  const EstiloPreenchimento fundo = EstiloPreench();
  const bool semContorno = estilo == EstiloLinha::Invisivel ||
                           (preenchida && (largura == 1 || estilo == EstiloLinha::InternoSolido));
  const bool contornoDireto = largura == 1 && (preenchida || estilo == EstiloLinha::Solido) && esq >= 0 &&
                              topo >= 0 && q && dir < q->largura && base < q->altura;
  if (q && (preenchida || fundo == EstiloPreenchimento::Solido || fundo == EstiloPreenchimento::Transparente) &&
      (semContorno || contornoDireto))
    LiberaArea(esq, topo, dir, base);
  else
    DescarregaColuna();
  if (preenchida) {
    if (q)
      q->Preenche(esq, topo, dir, base, PixelDe(cor));
    else
      p->fillRect(area, CorQt(cor));
  } else if (EstiloPreench() == EstiloPreenchimento::Solido && q) {
    q->Preenche(esq, topo, dir, base, PixelDe(CorPreenchimento()));
  } else if (EstiloPreench() != EstiloPreenchimento::Transparente) {
    p->fillRect(area, PincelQt(CorPreenchimento(), EstiloPreench()));
  }

  if (estilo == EstiloLinha::Invisivel) return;
  if (preenchida && (largura == 1 || estilo == EstiloLinha::InternoSolido)) return;
  const EstiloLinha estiloContorno = preenchida ? EstiloLinha::Solido : estilo;
  if (q && largura == 1 && estiloContorno == EstiloLinha::Solido && esq >= 0 && topo >= 0) {
    // The one-pixel outline: the box's edge pixels, both corners included,
    // cut by the right and bottom edges as the painter cuts them. (QPainter
    // leaves out a corner of an outline that the left or top edge cuts, so
    // such a box stays with it.)
    const QRgb px = PixelDe(cor);
    q->Preenche(esq, topo, dir, topo, px);
    q->Preenche(esq, base, dir, base, px);
    q->Preenche(esq, topo, esq, base, px);
    q->Preenche(dir, topo, dir, base, px);
    return;
  }
  p->setBrush(Qt::NoBrush);

  if (esq == dir || topo == base) {
    // A flat box is the one line between its corners.
    AplicaCaneta(cor, largura, estiloContorno);
    if (largura == 1) {
      p->drawLine(QPoint(esq, topo), QPoint(dir, base));
    } else {
      p->drawLine(QPointF(esq + 0.5, topo + 0.5), QPointF(dir + 0.5, base + 0.5));
    }
    return;
  }
  if (largura == 1) {
    AplicaCaneta(cor, 1, estiloContorno);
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
    canetaValida_ = false;  // not one of the pens AplicaCaneta makes
    p->drawRect(dentro);
    return;
  }
  p->setPen(caneta);
  canetaValida_ = false;
  p->drawRect(QRectF(esq + 0.5, topo + 0.5, dir - esq, base - topo));
}

void CanvasQt::DesenhaCirculo(double x, double y, double raio, Cor cor, double aspecto) {
  const double cx = PixelXRapido(x), cy = PixelYRapido(y);
  // The radius is measured along x whatever the aspect.
  const double r = std::fabs(EscalaX(raio, Unidade::Usuario, Unidade::Pixel));
  const double rx = aspecto > 1 ? r / aspecto : r;
  const double ry = aspecto > 1 ? r : r * aspecto;
  if (Longe(cx) || Longe(cy) || Longe(rx) || Longe(ry)) return;
  DescarregaLinhas();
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
    AplicaCaneta(cor, 1, estilo);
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
  const double px = PixelXRapido(x), py = PixelYRapido(y);
  if (Longe(px) || Longe(py)) return;
  QPainter* p = Pintor();
  if (!p) return;
  const QPoint c(Pixel(px), Pixel(py));
  const int largura = LarguraTraco();
  if (largura == 1) {
    if (const Quadro* q = Direto()) {
      LiberaArea(c.x(), c.y(), c.x(), c.y());
      q->Preenche(c.x(), c.y(), c.x(), c.y(), PixelDe(cor));
    } else {
      DescarregaLinhas();
      p->fillRect(QRect(c, QSize(1, 1)), CorQt(cor));
    }
    return;
  }
  DescarregaLinhas();
  AplicaSemCaneta();
  p->setBrush(CorQt(cor));
  p->drawEllipse(QPointF(c) + QPointF(0.5, 0.5), largura / 2.0, largura / 2.0);
}

const CanvasQt::TextoPronto& CanvasQt::TextoDesenhado(std::string_view linha, FonteFeita& fonte, Cor cor) {
  const size_t indice = static_cast<size_t>(&fonte - fontes_.data());
  const Cor rgb = CorRgb(cor);
  // A study marks every bar with the same text: the last one is at hand.
  if (ultimoTexto_ && ultimoTextoFonte_ == indice && ultimoTextoCor_ == rgb && ultimoTextoLinha_ == linha)
    return *ultimoTexto_;
  const TextoPronto& t = ProcuraTexto(linha, fonte, cor);
  ultimoTexto_ = &t;
  ultimoTextoFonte_ = indice;
  ultimoTextoCor_ = rgb;
  ultimoTextoLinha_.assign(linha);
  return t;
}

const CanvasQt::TextoPronto& CanvasQt::ProcuraTexto(std::string_view linha, FonteFeita& fonte, Cor cor) {
  std::string& chave = chaveTexto_;
  chave.clear();
  char numeros[24];
  chave.append(numeros, std::to_chars(numeros, numeros + sizeof numeros, &fonte - fontes_.data()).ptr);
  chave.append(1, '|');
  chave.append(numeros, std::to_chars(numeros, numeros + sizeof numeros, CorRgb(cor)).ptr);
  chave.append(1, '|').append(linha);
  if (auto achado = textos_.find(std::string_view(chave)); achado != textos_.end()) return achado->second;
  if (textos_.size() >= kTextosGuardados) {
    textos_.clear();
    ultimoTexto_ = nullptr;
  }

  // The picture covers the ink and the whole line box (an underline lies
  // under the baseline, outside the ink), with a margin.
  const QString texto = Q(linha);
  const QFontMetrics medidas(fonte.fonte);
  const QRect desenho = medidas.boundingRect(texto);
  const QRect caixa(0, -fonte.ascendente, medidas.horizontalAdvance(texto), fonte.altura);
  const QRect area = desenho.united(caixa).adjusted(-2, -2, 2, 2);
  TextoPronto pronto;
  pronto.imagem = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
  pronto.imagem.fill(Qt::transparent);
  {
    QPainter g(&pronto.imagem);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::TextAntialiasing, false);
    g.setFont(fonte.fonte);
    g.setPen(CorQt(cor));
    g.drawText(-area.topLeft(), texto);
  }
  // Drawn at (x, y + ascent) on the surface: the baseline origin.
  pronto.desvio = QPoint(area.left(), fonte.ascendente + area.top());
  // Text that is not antialiased sets whole pixels of its colour; copied as
  // runs of them it needs no blending.
  const QRgb tinta = PixelDe(cor);
  pronto.opaco = true;
  pronto.cor = tinta;
  for (int y = 0; y < pronto.imagem.height() && pronto.opaco; ++y) {
    const auto* linha = reinterpret_cast<const QRgb*>(pronto.imagem.constScanLine(y));
    for (int x = 0; x < pronto.imagem.width(); ++x) {
      if (linha[x] == 0) continue;
      if (linha[x] != tinta) {
        pronto.opaco = false;
        break;
      }
      int fim = x;
      while (fim + 1 < pronto.imagem.width() && linha[fim + 1] == tinta) ++fim;
      pronto.trechos.emplace_back(x, y, fim - x + 1, 1);
      x = fim;
    }
  }
  if (!pronto.opaco) pronto.trechos.clear();
  return textos_.emplace(chave, std::move(pronto)).first->second;
}

void CanvasQt::DesenhaTexto(double x, double y, std::string_view linha) {
  if (!qGuiApp) return;
  const double px = PixelXRapido(x), py = PixelYRapido(y);
  if (Longe(px) || Longe(py)) return;
  QPainter* p = Pintor();
  if (!p) return;
  FonteFeita& fonte = FonteQt();
  const TextoPronto& t = TextoDesenhado(linha, fonte, CorCaneta());
  const QPoint origem = QPoint(Pixel(px), Pixel(py)) + t.desvio;
  if (const Quadro* q = Direto(); q && t.opaco) {
    EscreveTrechos(*q, t, origem);
    return;
  }
  DescarregaLinhas();
  p->drawImage(origem, t.imagem);
}

void CanvasQt::EscreveTrechos(const Quadro& q, const TextoPronto& t, QPoint origem) {
  LiberaArea(origem.x(), origem.y(), origem.x() + t.imagem.width() - 1, origem.y() + t.imagem.height() - 1);
  const QRect onde = t.imagem.rect().translated(origem);
  if (onde.left() >= 0 && onde.top() >= 0 && onde.right() < q.largura && onde.bottom() < q.altura) {
    // Whole inside the picture: the runs need no cut.
    for (const QRect& r : t.trechos) {
      auto* linha = reinterpret_cast<QRgb*>(q.bits + (origem.y() + r.top()) * q.bytesLinha) + origem.x();
      std::fill_n(linha + r.left(), r.width(), t.cor);
    }
    return;
  }
  for (const QRect& r : t.trechos)
    q.Preenche(origem.x() + r.left(), origem.y() + r.top(), origem.x() + r.right(), origem.y() + r.top(), t.cor);
}

void CanvasQt::PreparaLetras(std::string_view letras) {
  if (!qGuiApp || letras.empty()) return;
  const FonteFeita& fonte = FonteQt();
  const QString texto = Q(letras);
  const QFontMetrics medidas(fonte.fonte);
  QImage folha(medidas.horizontalAdvance(texto) + 8, fonte.altura + 4, QImage::Format_ARGB32_Premultiplied);
  folha.fill(Qt::transparent);
  QPainter g(&folha);
  // The painter as ProcuraTexto sets it for a text's picture: the same
  // kind of letter picture is kept.
  g.setRenderHint(QPainter::Antialiasing, false);
  g.setRenderHint(QPainter::TextAntialiasing, false);
  g.setFont(fonte.fonte);
  g.setPen(Qt::black);
  for (const double quarto : {0.0, 0.25, 0.5, 0.75}) g.drawText(QPointF(2 + quarto, fonte.ascendente + 2), texto);
}

void CanvasQt::ImprimeEmPontos(std::span<const double> x, std::span<const double> y, std::string_view textoUtf8) {
  const size_t pontos = std::min(x.size(), y.size());
  if (pontos == 0) return;
  const bool umaLinha = !textoUtf8.empty() && textoUtf8.find('\n') == std::string_view::npos &&
                        textoUtf8.back() != '\r';
  QPainter* p = umaLinha && qGuiApp ? Pintor() : nullptr;
  const Quadro* q = p ? Direto() : nullptr;
  if (!q) {
    Canvas::ImprimeEmPontos(x, y, textoUtf8);
    return;
  }
  // Measured first: measuring may add a font, which moves the others.
  const double avanco = EscalaX(MedeLinha(textoUtf8).largura, Unidade::Pixel, Unidade::Usuario);
  FonteFeita& fonte = FonteQt();
  const TextoPronto& t = TextoDesenhado(textoUtf8, fonte, CorCaneta());
  if (!t.opaco) {
    Canvas::ImprimeEmPontos(x, y, textoUtf8);
    return;
  }
  // The current point as the calls one by one would move it: a coordinate
  // that is not finite leaves it where the text before left it.
  double cx = PontoAtualX(), cy = PontoAtualY();
  QPoint ultima;
  bool escreveu = false;
  for (size_t k = 0; k < pontos; ++k) {
    if (std::isfinite(x[k])) cx = x[k];
    if (std::isfinite(y[k])) cy = y[k];
    const double px = PixelXRapido(cx), py = PixelYRapido(cy);
    if (!Longe(px) && !Longe(py)) {
      const QPoint origem = QPoint(Pixel(px), Pixel(py)) + t.desvio;
      // The same runs on the same pixels, with nothing drawn between them,
      // leave the picture as it is.
      if (!escreveu || origem != ultima) EscreveTrechos(*q, t, origem);
      ultima = origem;
      escreveu = true;
    }
    cx += avanco;
  }
  DefinePontoAtual(cx, cy);
}

void CanvasQt::PreencheFundo() {
  DescarregaLinhas();
  QPainter* p = Pintor();
  if (!p) return;
  if (const Quadro* q = Direto()) {
    q->Preenche(0, 0, LarguraPixels() - 1, AlturaPixels() - 1, PixelDe(CorFundo()));
    return;
  }
  p->fillRect(QRect(0, 0, LarguraPixels(), AlturaPixels()), CorQt(CorFundo()));
}

TamanhoTexto CanvasQt::MedeLinha(std::string_view linha) {
  if (MetricaDefinida() || !qGuiApp) return CanvasEstado::MedeLinha(linha);
  FonteFeita& fonte = FonteQt();
  // A study that prints the same mark at every bar measures it as often:
  // the last measure is at hand.
  const size_t indice = static_cast<size_t>(&fonte - fontes_.data());
  if (ultimaMedidaValida_ && ultimaMedidaFonte_ == indice && ultimaMedidaLinha_ == linha)
    return {ultimaLargura_, static_cast<double>(fonte.altura)};
  auto achado = fonte.larguras.find(linha);
  if (achado == fonte.larguras.end()) {
    if (fonte.larguras.size() >= kTextosGuardados) fonte.larguras.clear();
    const QFontMetrics medidas(fonte.fonte);
    const QString texto = Q(linha);
    achado = fonte.larguras.emplace(std::string(linha), medidas.horizontalAdvance(texto)).first;
  }
  ultimaMedidaValida_ = true;
  ultimaMedidaFonte_ = indice;
  ultimaMedidaLinha_.assign(linha);
  ultimaLargura_ = achado->second;
  return {achado->second, static_cast<double>(fonte.altura)};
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

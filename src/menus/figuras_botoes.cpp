#include "menus/figuras_botoes.h"

#include "menus/figuras_botoes_desenho.h"
#include "menus/icone_adiado.h"

#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <vector>

namespace qv {

namespace figuras {

void Linha(QPainter& g, const QColor& cor, qreal largura, std::initializer_list<QPointF> pontos, Qt::PenStyle estilo) {
  QPen caneta(cor, largura, estilo, Qt::RoundCap, Qt::RoundJoin);
  g.setPen(caneta);
  g.setBrush(Qt::NoBrush);
  g.drawPolyline(QPolygonF(QList<QPointF>(pontos)));
}

void Curva(QPainter& g, const QColor& cor, qreal largura, std::initializer_list<QPointF> pontos, Qt::PenStyle estilo) {
  const std::vector<QPointF> p(pontos);
  if (p.size() < 2) return;
  QPainterPath caminho(p.front());
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const QPointF antes = i > 0 ? p[i - 1] : p[i];
    const QPointF depois = i + 2 < p.size() ? p[i + 2] : p[i + 1];
    caminho.cubicTo(p[i] + (p[i + 1] - antes) / 6.0, p[i + 1] - (depois - p[i]) / 6.0, p[i + 1]);
  }
  g.setPen(QPen(cor, largura, estilo, Qt::RoundCap, Qt::RoundJoin));
  g.setBrush(Qt::NoBrush);
  g.drawPath(caminho);
}

void Forma(QPainter& g, const QColor& borda, const QColor& fundo, std::initializer_list<QPointF> pontos,
           qreal largura) {
  g.setPen(borda.alpha() == 0 ? QPen(Qt::NoPen) : QPen(borda, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  g.setBrush(fundo);
  g.drawPolygon(QPolygonF(QList<QPointF>(pontos)));
}

void Caixa(QPainter& g, const QColor& borda, const QColor& fundo, const QRectF& r, qreal raio, qreal largura) {
  g.setPen(borda.alpha() == 0 ? QPen(Qt::NoPen) : QPen(borda, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  g.setBrush(fundo);
  if (raio > 0)
    g.drawRoundedRect(r, raio, raio);
  else
    g.drawRect(r);
}

void Texto(QPainter& g, const QRectF& r, const QString& texto, const QColor& cor, qreal altura, int alinhamento) {
  QFont fonte(QStringLiteral("DejaVu Sans"));
  fonte.setBold(true);
  // Fonts take whole pixel sizes: draw at ten times the size, scaled down,
  // so the letters keep their place at every scale of the picture.
  fonte.setPixelSize(static_cast<int>(std::lround(altura * 10)));
  g.save();
  g.setFont(fonte);
  g.setPen(cor);
  g.translate(r.topLeft());
  g.scale(0.1, 0.1);
  g.drawText(QRectF(0, 0, r.width() * 10, r.height() * 10), alinhamento, texto);
  g.restore();
}

void Ponta(QPainter& g, const QColor& cor, QPointF de, QPointF ponta, qreal tamanho) {
  QLineF eixo(ponta, de);
  eixo.setLength(tamanho);
  QLineF a = eixo, b = eixo;
  a.setAngle(eixo.angle() + 28);
  b.setAngle(eixo.angle() - 28);
  Forma(g, Qt::transparent, cor, {ponta, a.p2(), b.p2()});
}

}  // namespace figuras

QImage ImagemFiguraBotao(int indice, int lado) {
  if (indice < 1 || indice > kFigurasBotoes || lado <= 0) return {};
  QImage imagem(lado, lado, QImage::Format_ARGB32_Premultiplied);
  imagem.fill(Qt::transparent);
  QPainter g(&imagem);
  g.setRenderHint(QPainter::Antialiasing);
  g.setRenderHint(QPainter::TextAntialiasing);
  g.scale(lado / static_cast<qreal>(kLadoFiguraBotao), lado / static_cast<qreal>(kLadoFiguraBotao));
  if (!figuras::DesenhaFiguraComando(g, indice)) figuras::DesenhaFiguraEstudo(g, indice);
  g.end();
  return imagem;
}

QIcon FiguraBotao(int indice) {
  if (indice < 1 || indice > kFigurasBotoes) return {};
  // Drawn on the first use of each picture: every chart window's bar and the
  // menus share the same icons. Never freed, so that no pixmap outlives the
  // application object at exit.
  static auto* feitas = new std::array<QIcon, kFigurasBotoes + 1>;
  // Each size is drawn on its first paint: the menus hold far more pictures
  // than a session shows, and the bar shows one size of each.
  QIcon& icone = (*feitas)[static_cast<size_t>(indice)];
  if (icone.isNull())
    icone = IconeAdiadoPorLado({16, kLadoFiguraBotao, 32, 2 * kLadoFiguraBotao},
                               [indice](int lado) { return QPixmap::fromImage(ImagemFiguraBotao(indice, lado)); });
  return icone;
}

}  // namespace qv

#pragma once
// Shared strokes of the toolbar pictures: every picture is drawn on a 20 x 20
// grid by a painter already scaled to the size asked for.
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>

namespace qv::figuras {

// The colours of the pictures, dark enough to read on the light bar.
inline const QColor kTraco{40, 40, 48};
inline const QColor kAzul{30, 90, 200};
inline const QColor kAzulClaro{215, 230, 250};
inline const QColor kVermelho{205, 35, 35};
inline const QColor kVerde{20, 140, 50};
inline const QColor kCinza{120, 120, 128};
inline const QColor kAmarelo{245, 200, 70};
inline const QColor kMarrom{150, 95, 35};
inline const QColor kBranco{255, 255, 255};

void Linha(QPainter& g, const QColor& cor, qreal largura, std::initializer_list<QPointF> pontos,
           Qt::PenStyle estilo = Qt::SolidLine);
// A smooth curve through the points (Catmull-Rom turned into Bezier pieces).
void Curva(QPainter& g, const QColor& cor, qreal largura, std::initializer_list<QPointF> pontos,
           Qt::PenStyle estilo = Qt::SolidLine);
void Forma(QPainter& g, const QColor& borda, const QColor& fundo, std::initializer_list<QPointF> pontos,
           qreal largura = 1.0);
void Caixa(QPainter& g, const QColor& borda, const QColor& fundo, const QRectF& r, qreal raio = 0,
           qreal largura = 1.0);
void Texto(QPainter& g, const QRectF& r, const QString& texto, const QColor& cor, qreal altura,
           int alinhamento = Qt::AlignCenter);
// A solid arrow head at `ponta`, pointing away from `de`.
void Ponta(QPainter& g, const QColor& cor, QPointF de, QPointF ponta, qreal tamanho = 4.0);

// The pictures by group; false when the index is not theirs.
bool DesenhaFiguraComando(QPainter& g, int indice);
bool DesenhaFiguraEstudo(QPainter& g, int indice);

}  // namespace qv::figuras

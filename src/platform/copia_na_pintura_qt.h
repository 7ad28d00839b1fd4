#pragma once
// A kept picture copied into what a painter paints on, row by row, where
// that copy is what the painter's drawImage would make. A pointer move
// repaints a region of many small rectangles (thin strips for the
// crosshair's lines, the boxes' edges), and drawImage costs, for each, a
// clip of its own and the set-up of a blend that then copies a few pixels
// a row.

class QImage;
class QPainter;
class QRegion;

namespace qv {

// Copies each rectangle of `regiao` (the paint's own region, in painter
// coordinates) from the same place of `origem`: a 32-bit picture of the
// format of the raster image the painter paints on (or an RGB32 one onto
// a premultiplied image, as the window system's is), opaque or copied as
// its source, the painter moved by whole pixels only, at full opacity.
// False, with nothing copied, otherwise or when a rectangle lies outside
// either picture: the caller then draws as before.
bool CopiaNaPintura(QPainter& g, const QImage& origem, const QRegion& regiao);

}  // namespace qv

#pragma once
// One line of text laid out as glyphs of one font, with no shaping. The
// crosshair's boxes show short runs of digits, signs, separators and a few
// words that change at nearly every pointer move, and Qt shapes each new
// text anew. Here each character's glyph and each pair of neighbours'
// distance are learnt once per font, from Qt's own layout of that character
// and that pair, and a text is the sum of its pairs. A character the font
// does not hold itself, a pair Qt lays out other than as two glyphs side by
// side (a ligature, a shift of the second glyph), or a text the layout
// would not keep on one line of one font, is refused: the caller lays it
// out with Qt.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace qv {

// A text laid out by GlifosDaFonte. Positions are in 1/64 px, as Qt's text
// layout keeps them, from the line's left end.
struct LinhaDeGlifos {
  QRawFont fonte;
  QList<quint32> glifos;
  std::vector<int32_t> x;
  // What QTextLine gives for the same text: its advance, its width with
  // the last glyph's overhang, its ascent and descent.
  int32_t avanco = 0, largura = 0, ascent = 0, descent = 0;
  qreal Avanco() const { return avanco / 64.; }
  qreal Largura() const { return largura / 64.; }
  qreal Ascent() const { return ascent / 64.; }
  qreal Descent() const { return descent / 64.; }
  // Draws the line with its top left at `topo`, where QTextLine::draw
  // would draw it, with the painter's pen.
  void Desenha(QPainter& g, QPointF topo) const;
};

class GlifosDaFonte {
 public:
  // The table of `fonte` as laid out for `dispositivo` (its resolution),
  // shared by every box with that font.
  static std::shared_ptr<GlifosDaFonte> De(const QFont& fonte, const QPaintDevice* dispositivo);
  GlifosDaFonte(const QFont& fonte, const QPaintDevice* dispositivo);

  // Lays `texto` out into `linha`; false when it must be laid out by Qt.
  bool Dispoe(const QString& texto, LinhaDeGlifos& linha);
  // Learns ahead the glyph of `letras[i]` and its distance to each
  // character of `letras` after it, as laying those pairs out would: a text
  // of such pairs is then laid out without asking Qt.
  void AprendePares(const QString& letras, qsizetype i);
  // How many layouts of a character or a pair the table asked Qt for.
  int Consultas() const { return consultas_; }

 private:
  struct Glifo {
    enum Estado : uint8_t { kDesconhecido, kRecusado, kConhecido } estado = kDesconhecido;
    quint32 indice = 0;
    int32_t avanco = 0, largura = 0;  // alone at a line's end
  };
  static constexpr int32_t kParDesconhecido = INT32_MIN, kParRecusado = INT32_MIN + 1;
  const Glifo& Caractere(char16_t c);
  // The distance from the first glyph of the pair (a, b) to the second.
  int32_t Par(char16_t a, char16_t b);

  QFont fonte_;
  int dpi_ = 0;
  // Whether the font lays each character out on its own terms (no spacing,
  // capitals or other changes of its own).
  bool usavel_ = false;
  QRawFont bruta_;
  int32_t ascent_ = 0, descent_ = 0;
  bool medidas_ = false;
  Glifo glifos_[256];
  std::vector<int32_t> pares_;  // 256 x 256, by (a << 8) | b
  int consultas_ = 0;
};

}  // namespace qv

#pragma once
// The manager's small painted displays of the money stage: the position
// bar (picPos), the global money scale with its five lines (lineMin,
// lineMax, linePreco, lineRed, lineGreen) and the armed shield's picture
// (imgEscudo). Each paints what the engine's state gives and repaints
// only when that changes.
#include <QWidget>

#include "robos/estado_robos.h"

namespace qv {

// picPos: its background, and a filled box from the left edge over
// `largura` per cent of the width in `cor`.
class BarraPosicaoVX : public QWidget {
 public:
  explicit BarraPosicaoVX(QWidget* pai);
  void Define(const CorVX& fundo, const CorVX& cor, double largura);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  CorVX fundo_{64, 64, 64}, cor_{255, 192, 128};
  double largura_ = 0;
};

// The money scale, in the window's design units (twips, 15 to a pixel):
// red from the left end to the zero point, green from there to the right
// end, a red and a green end mark, and the white mark of the result.
struct PosicoesEscalaVX {
  double minX1 = 120, maxX1 = 3720, precoX = 1920, redX2 = 1920, greenX1 = 1920;
  friend bool operator==(const PosicoesEscalaVX&, const PosicoesEscalaVX&) = default;
};
PosicoesEscalaVX PosicoesEscalaDe(const EstadoGerenciadorVX& e);

class EscalaDinheiroVX : public QWidget {
 public:
  static constexpr int kLarguraTwips = 3840;
  explicit EscalaDinheiroVX(QWidget* pai);
  void Define(const PosicoesEscalaVX& p);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  PosicoesEscalaVX p_;
};

// imgEscudo: a shield, shown while the stop shield is armed.
class ImagemEscudoVX : public QWidget {
 public:
  explicit ImagemEscudoVX(QWidget* pai);

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace qv

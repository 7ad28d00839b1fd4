#pragma once
// The editor's insertion buttons are small and their captions long: the
// caption is broken at its blanks onto the lines the button's width needs,
// centred, as the old buttons wrapped theirs.
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QStringList>

class QFontMetrics;

namespace qv {

// `texto` broken at its blanks into lines no wider than `largura`, each line
// taking as many words as fit; a word wider than that stands alone.
QStringList QuebraLegenda(const QString& texto, const QFontMetrics& medidas, int largura);

// Whether `texto`, broken so, fits `area` in `fonte`: no line wider than the
// area and the lines, one line spacing apart, no taller.
bool LegendaCabe(const QString& texto, const QFont& fonte, const QRect& area);

// `fonte`, one pixel smaller at a time (never below `menor` pixels) while
// `texto` broken at its blanks does not fit `area`.
QFont FonteQueCabe(const QString& texto, QFont fonte, const QRect& area, int menor);

// The narrowest width at which `texto` takes at most two lines in `fonte`.
int LarguraEmDuasLinhas(const QString& texto, const QFont& fonte);

class BotaoLegendaQuebrada : public QPushButton {
  Q_OBJECT

 public:
  // The caption stays the button's one-line text (tooltip, accessible name);
  // only the painting breaks it.
  explicit BotaoLegendaQuebrada(const QString& legenda, QWidget* pai = nullptr);

  // Where the caption is painted: inside the button's frame.
  QRect AreaDaLegenda() const;
  // The button's own font, one pixel smaller at a time (never below
  // kMenorFonte pixels) while the broken caption does not fit the area.
  QFont FonteDaLegenda() const;

  static constexpr int kMenorFonte = 8;

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

}  // namespace qv

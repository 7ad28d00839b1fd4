/*
 * Breaks a button's caption into lines, shrinks the font until they fit, and paints them centred
 * inside the frame. The fit test and the painting both go through QuebraLegenda with the same
 * area, so the lines drawn are the lines that were measured. Nothing is cached: a paint works out
 * font and lines again from the current text, font and size.
 */
#include "customstudy/editor/botao_legenda_quebrada.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace qv {

QStringList QuebraLegenda(const QString& texto, const QFontMetrics& medidas, int largura) {
  QStringList linhas;
  QString linha;
  for (const QString& palavra : texto.split(' ', Qt::SkipEmptyParts)) {
    const QString junta = linha.isEmpty() ? palavra : linha + ' ' + palavra;
    // A line's first word is taken without measuring, so no empty line comes out and an overlong
    // word is still kept. That is why LegendaCabe must check widths as well as height.
    if (linha.isEmpty() || medidas.horizontalAdvance(junta) <= largura) {
      linha = junta;
    } else {
      linhas << linha;
      linha = palavra;
    }
  }
  if (!linha.isEmpty()) linhas << linha;
  return linhas;
}

bool LegendaCabe(const QString& texto, const QFont& fonte, const QRect& area) {
  const QFontMetrics medidas(fonte);
  const QStringList linhas = QuebraLegenda(texto, medidas, area.width());
  for (const QString& l : linhas)
    if (medidas.horizontalAdvance(l) > area.width()) return false;
  return linhas.size() * medidas.lineSpacing() <= area.height();
}

// Tries the unbroken text and then each split point. With words 30, 20 and 40 wide and blanks of
// 5, one line needs 100, the splits need 65 and 55, and the result is 55.
int LarguraEmDuasLinhas(const QString& texto, const QFont& fonte) {
  const QFontMetrics medidas(fonte);
  const QStringList palavras = texto.split(' ', Qt::SkipEmptyParts);
  int menor = medidas.horizontalAdvance(palavras.join(' '));
  for (qsizetype k = 1; k < palavras.size(); ++k)
    menor = std::min(menor, std::max(medidas.horizontalAdvance(palavras.mid(0, k).join(' ')),
                                     medidas.horizontalAdvance(palavras.mid(k).join(' '))));
  return menor;
}

QFont FonteQueCabe(const QString& texto, QFont fonte, const QRect& area, int menor) {
  // QFontInfo gives a pixel size even for a font set in points. A caption that fits at once leaves
  // the font unchanged.
  for (int pixels = QFontInfo(fonte).pixelSize(); pixels > menor && !LegendaCabe(texto, fonte, area);) {
    --pixels;
    fonte.setPixelSize(pixels);
  }
  return fonte;
}

BotaoLegendaQuebrada::BotaoLegendaQuebrada(const QString& legenda, QWidget* pai) : QPushButton(legenda, pai) {}

QRect BotaoLegendaQuebrada::AreaDaLegenda() const {
  // The frame takes a pixel at each side; the text may use the rest.
  return rect().adjusted(2, 1, -2, -1);
}

QFont BotaoLegendaQuebrada::FonteDaLegenda() const {
  return FonteQueCabe(text(), font(), AreaDaLegenda(), kMenorFonte);
}

void BotaoLegendaQuebrada::paintEvent(QPaintEvent*) {
  QStylePainter pintor(this);
  QStyleOptionButton opcao;
  initStyleOption(&opcao);
  // The style paints the frame and the focus mark; the caption is ours.
  opcao.text.clear();
  pintor.drawControl(QStyle::CE_PushButton, opcao);
  const QFont fonte = FonteDaLegenda();
  const QFontMetrics medidas(fonte);
  const QRect area = AreaDaLegenda();
  const QStringList linhas = QuebraLegenda(text(), medidas, area.width());
  pintor.setFont(fonte);
  pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  // Half of the spare height goes above the text: in 20 pixels, two lines of 8 start 2 below the
  // top.
  int topo = area.top() + (area.height() - static_cast<int>(linhas.size()) * medidas.lineSpacing()) / 2;
  for (const QString& l : linhas) {
    pintor.drawText(QRect(area.left(), topo, area.width(), medidas.lineSpacing()), Qt::AlignCenter, l);
    topo += medidas.lineSpacing();
  }
}

}  // namespace qv

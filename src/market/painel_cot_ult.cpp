/*
 * Paints the last-quotes table and hands mouse releases to frmCotUlt. The panel holds no quotes
 * itself: each paint asks that window for the rows, the scroll offset and the number of visible
 * rows. Drawing is laid out on a 0..100 scale in both directions, with column edges from
 * BordaColuna passed through EscalaDeColunas and rows as equal shares of the height. The mouse
 * handlers bring pixels back to a scale of that kind.
 */
#include "market/painel_cot_ult.h"

#include <QMouseEvent>
#include <QPainter>

#include "market/frm_cot_ult.h"
#include "platform/numeros.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

const QColor kAzul(0, 0, 255), kMagenta(255, 0, 255), kCinza(192, 192, 192), kVerdeCelula(0, 192, 0),
    kVermelho(255, 0, 0), kVerdeCandle(0, 255, 0);

// Columns to the panel's 0..100 scale, eleven columns wide.
double EscalaDeColunas(double colunas) { return colunas * 100 / 11; }

}  // namespace

PainelCotUlt::PainelCotUlt(frmCotUlt& janela, QWidget* pai) : QWidget(pai), j_(janela) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  // Without tracking, move events come only while a button is held, and the pointer would not
  // change on hovering.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void PainelCotUlt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  // The frame, then the dotted column and row lines.
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(QPointF(X(0), Y(0)), QPointF(X(0), Y(100)));
  p.drawLine(QPointF(X(100), Y(0)), QPointF(X(100), Y(100)));
  p.drawLine(QPointF(X(0), Y(0)), QPointF(X(100), Y(0)));
  p.drawLine(QPointF(X(0), Y(100)), QPointF(X(100), Y(100)));
  p.setPen(QPen(kCinza, 1, Qt::DotLine));
  for (int c = 1; c <= 10; ++c)
    p.drawLine(QPointF(X(EscalaDeColunas(BordaColuna(c))), Y(0)), QPointF(X(EscalaDeColunas(BordaColuna(c))), Y(100)));
  const int visiveis = j_.LinhasVisiveis();
  // Also guards the divisions by `visiveis` below.
  if (visiveis <= 0) return;
  for (int r = 1; r <= visiveis; ++r) p.drawLine(QPointF(X(0), Y(r * 100.0 / visiveis)), QPointF(X(100), Y(r * 100.0 / visiveis)));
  p.setPen(QPen(Qt::black, 1));

  // The height of one row on the 0..100 scale: 20 visible rows give 5.
  const double h = 100.0 / visiveis;
  QFont fonte = font();
  auto escreve = [&](const std::string& texto, int linha, int coluna, const QColor& cor, bool sublinha, bool negrito) {
    QFont f = fonte;
    f.setUnderline(sublinha);
    f.setBold(negrito);
    p.setFont(f);
    p.setPen(cor);
    // This form takes a corner and a size. With h = 5, row 3 has its text from 11, 4 high, so it
    // ends at 15, the row's lower edge.
    const QRectF celula(X(EscalaDeColunas(BordaColuna(coluna - 1) + 0.04)), Y((linha - 0.8) * h),
                        X(EscalaDeColunas(BordaColuna(coluna) - BordaColuna(coluna - 1) - 0.04)), Y(0.8 * h));
    p.drawText(celula, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Q(texto));
    p.setPen(Qt::black);
  };
  auto pinta = [&](int linha, int coluna, const QColor& cor) {
    // This form takes two corners: with h = 5, row 3 is filled from 10 to 15. The brush is cleared
    // afterwards so that later shapes are not filled by accident.
    const QRectF celula(QPointF(X(EscalaDeColunas(BordaColuna(coluna - 1))), Y((linha - 1) * h)),
                        QPointF(X(EscalaDeColunas(BordaColuna(coluna))), Y(linha * h)));
    p.setPen(Qt::black);
    p.setBrush(cor);
    p.drawRect(celula);
    p.setBrush(Qt::NoBrush);
  };

  const auto& linhas = j_.Linhas();
  const int v = j_.Rolagem();
  for (int r = 1; r <= visiveis; ++r) {
    // `r` counts screen rows from 1 and `i` list entries from 0: scrolled by 10, the first screen
    // row shows entry 10. Past the end of the list the remaining rows stay blank.
    const size_t i = static_cast<size_t>(v + r - 1);
    if (i >= linhas.size()) break;
    const LinhaUltimas& l = linhas[i];
    escreve(l.ativo, r, 1, kAzul, true, false);
    escreve(l.descricao, r, 2, Qt::black, false, false);
    for (int c = 3; c <= 6; ++c) escreve(l.Coluna(c), r, c, kAzul, false, false);
    // Column 7 is left for the end of the loop, where its background depends on the sign, and
    // column 11 takes the candle.
    for (int c = 8; c <= 10; ++c) escreve(l.Coluna(c), r, c, kMagenta, false, false);
    const std::optional<double> o = LeNumero(l.abertura), f = LeNumero(l.fechamento), mx = LeNumero(l.maxima),
                                mn = LeNumero(l.minima);
    // One price that does not read as a number leaves the candle out; the row's texts are drawn
    // all the same.
    if (o && f && mx && mn) {
      const CandleLinha vela = CandleUltimas(*o, *f, *mx, *mn, h);
      // The column is cut in thirds, about 3.03 each of 9.09: the body fills the middle one, and
      // the wicks stand at its centre, 4.55 from the left edge.
      const double u = EscalaDeColunas(1), x0 = EscalaDeColunas(BordaColuna(10)), w = u / 3, meio = x0 + 1.5 * w;
      // The candle's offsets count from the top of its own row, so this is added to each of them.
      const double topo = (r - 1) * h;
      p.setPen(Qt::black);
      p.setBrush(vela.verde ? kVerdeCandle : kVermelho);
      // The wicks are rectangles of almost no width, so their outline shows as a line.
      p.drawRect(QRectF(QPointF(X(meio), Y(topo + vela.topoPavio)), QPointF(X(meio + 0.001), Y(topo + vela.topoCorpo))));
      p.drawRect(QRectF(QPointF(X(x0 + w), Y(topo + vela.topoCorpo)), QPointF(X(x0 + 2 * w), Y(topo + vela.baseCorpo))));
      p.drawRect(QRectF(QPointF(X(meio), Y(topo + vela.baseCorpo)), QPointF(X(meio + 0.001), Y(topo + vela.basePavio))));
      p.setBrush(Qt::NoBrush);
    }
    const int sinal = SinalVariacao(l.variacao);
    if (sinal == 0) {
      escreve(TextoVariacao(l.variacao, true), r, 7, Qt::black, false, true);
    } else {
      // The fill comes before the text, which it would otherwise cover.
      pinta(r, 7, sinal > 0 ? kVerdeCelula : kVermelho);
      escreve(TextoVariacao(l.variacao, true), r, 7, Qt::white, false, true);
    }
  }
}

void PainelCotUlt::mouseMoveEvent(QMouseEvent* e) {
  // Must stay the same conversion as in mouseReleaseEvent, so that the hand shows where a click is
  // placed. At a width of 1030, pixel 500 gives 50; the max avoids dividing by zero.
  const double x = e->position().x() * 103.0 / std::max(1, width());
  const double y = e->position().y() * 101.0 / std::max(1, height());
  const bool simbolo = x >= 0 && x <= EscalaDeColunas(BordaColuna(1)) && y >= 0 && y <= 100;
  setCursor(simbolo ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PainelCotUlt::mouseReleaseEvent(QMouseEvent* e) {
  // The button is not looked at here, so the release of any button is passed on.
  j_.picCU_MouseUp(e->position().x() * 103.0 / std::max(1, width()), e->position().y() * 101.0 / std::max(1, height()));
}

}  // namespace qv

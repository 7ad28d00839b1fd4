#include "drawing/caixa_texto_guardada.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace qv {

CaixaTextoGuardada::CaixaTextoGuardada(QWidget* pai) : QLabel(pai) {}

CaixaTextoGuardada::Chave CaixaTextoGuardada::ChaveAtual() const {
  return {text(),      size(),   font(),      palette().brush(backgroundRole()), palette().brush(foregroundRole()),
          isEnabled(), devicePixelRatioF(), margin(), alignment()};
}

void CaixaTextoGuardada::DefineTexto(std::string_view utf8, bool quebrasCrLf) {
  if (utf8 != fonte_ || quebrasCrLf != fonteCrLf_ || text() != convertido_) {
    QString t = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (quebrasCrLf) t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    fonte_.assign(utf8);
    fonteCrLf_ = quebrasCrLf;
    convertido_ = std::move(t);
  }
  setText(convertido_);
}

void CaixaTextoGuardada::AjustaTamanho() {
  ensurePolished();
  // Only a plain box's size follows from its text, font and margin alone.
  ChaveMedida chave{text(), font(), margin()};
  const bool simples = Simples();
  if (simples && medida_.isValid() && chave == chaveMedida_) {
    resize(medida_);
    return;
  }
  // A label lays its text out three times to take its size (its preferred,
  // one-line and narrowest sizes); a plain box free of size limits is only
  // its preferred size, one layout. An empty box takes a size of its own.
  const bool livre = simples && !chave.texto.isEmpty() && !isWindow() && !layout() && !buddy() && !sizePolicy().hasHeightForWidth() &&
                     minimumSize() == QSize(0, 0) && maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (livre)
    resize(TamanhoDoTexto());
  else
    adjustSize();
  chaveMedida_ = std::move(chave);
  medida_ = size();
  ++medidas_;
}

QSize CaixaTextoGuardada::TamanhoDoTexto() const {
  const QString t = text();
  const Qt::LayoutDirection sentido = t.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  // The label leaves centring out of the measure (its halving would round).
  const int alinhamento = static_cast<int>(QStyle::visualAlignment(sentido, alignment())) &
                          ~static_cast<int>(Qt::AlignVCenter | Qt::AlignHCenter);
  const int extra = 2 * margin();
  const QMargins cm = contentsMargins();
  const int mx = cm.left() + cm.right(), my = cm.top() + cm.bottom();
  // The width a label without word wrap measures its text in.
  const int larguraMedida = 2000;
  const QRect br =
      fontMetrics().boundingRect(0, 0, larguraMedida - extra - mx, 2000, alinhamento | Qt::TextExpandTabs, t);
  return {br.width() + extra + mx, br.height() + extra + my};
}

bool CaixaTextoGuardada::Simples() const {
  if (frameWidth() != 0 || indent() > 0 || wordWrap() || textFormat() == Qt::RichText || !pixmap().isNull() ||
      !picture().isNull() || movie())
    return false;
  const QString t = text();
  if (!textoVistoValido_ || t != textoVisto_) {
    textoVisto_ = t;
    textoVistoValido_ = true;
    // A mnemonic would hide its '&' and underline the next letter.
    textoSimples_ = !t.contains(QLatin1Char('&')) && !(textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
  }
  return textoSimples_;
}

void CaixaTextoGuardada::Desenha(const Chave& chave) {
  const QSize pixels = chave.tamanho * chave.escala;
  if (imagem_.size() != pixels) imagem_ = QImage(pixels, QImage::Format_RGB32);
  imagem_.setDevicePixelRatio(chave.escala);
  QPainter g(&imagem_);
  // The painter a paint of the widget would get: its font as the widget
  // resolves it, the text's colour as its pen.
  g.setFont(QFont(font(), this));
  g.setPen(QPen(palette().brush(foregroundRole()), 1));
  g.setLayoutDirection(layoutDirection());
  g.fillRect(QRect(QPoint(), chave.tamanho), palette().brush(backgroundRole()));
  QRect cr = contentsRect().adjusted(chave.margem, chave.margem, -chave.margem, -chave.margem);
  const Qt::LayoutDirection sentido = chave.texto.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const int alinhamento = static_cast<int>(QStyle::visualAlignment(sentido, chave.alinhamento));
  const int flags = alinhamento | (sentido == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
  style()->drawItemText(&g, cr, flags, palette(), chave.habilitada, chave.texto, foregroundRole());
  chave_ = chave;
  ++desenhos_;
}

void CaixaTextoGuardada::paintEvent(QPaintEvent* e) {
  // Only an opaque box can be kept: a see-through one shows what lies
  // under it, which changes without it.
  if (!Simples() || !autoFillBackground() || !palette().brush(backgroundRole()).isOpaque()) {
    imagem_ = QImage();
    QLabel::paintEvent(e);
    return;
  }
  const Chave chave = ChaveAtual();
  if (!(chave == chave_) || imagem_.isNull()) Desenha(chave);
  QPainter g(this);
  g.setCompositionMode(QPainter::CompositionMode_Source);
  const qreal k = chave.escala;
  for (const QRect& r : e->region()) {
    g.setClipRect(r);
    g.drawImage(QRectF(r), imagem_, QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
  }
}

}  // namespace qv

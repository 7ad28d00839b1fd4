#include "drawing/caixa_texto_guardada.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace qv {

namespace {

// A text one kept layout can both measure and draw as the label's style
// does: left to right throughout (no right-to-left letters), with nothing
// its drawing treats apart from its measure (tabs, length variants,
// justification, underlines and other lines through the text).
bool UmaDisposicao(const QString& t, const QFont& f, Qt::Alignment alinhamento) {
  if (t.isEmpty() || (alinhamento & Qt::AlignJustify) || f.underline() || f.strikeOut() || f.overline()) return false;
  return std::all_of(t.begin(), t.end(),
                     [](QChar c) { return c.unicode() < 0x0590 && c != u'\t' && c.unicode() != 0x9C; });
}

// Walks the lines as Qt's text formatting stacks them (each line's top on a
// whole pixel, the font's leading between lines), up to the first whose
// bottom reaches `limite`: (lines walked, total height, widest line).
struct LinhasEmpilhadas {
  int linhas = 0;
  qreal altura = 0, largura = 0;
};
LinhasEmpilhadas EmpilhaLinhas(QTextLayout& l, qreal entrelinha, qreal limite, bool posiciona) {
  LinhasEmpilhadas p;
  p.altura = -entrelinha;
  for (int i = 0; i < l.lineCount(); ++i) {
    QTextLine linha = l.lineAt(i);
    p.altura = qCeil(p.altura + entrelinha);
    if (posiciona) linha.setPosition(QPointF(0., p.altura));
    p.altura += linha.ascent() + linha.descent();
    p.largura = std::max(p.largura, linha.naturalTextWidth());
    ++p.linhas;
    if (p.altura >= limite) break;
  }
  return p;
}

// The one line of glyphs stacked as EmpilhaLinhas stacks a layout's lines:
// a first line's top is at 0, so the leading takes no part.
LinhasEmpilhadas Empilhada(const LinhaDeGlifos& l) {
  LinhasEmpilhadas p;
  p.altura = l.Ascent() + l.Descent();
  p.largura = std::max(p.largura, l.Largura());
  p.linhas = 1;
  return p;
}

}  // namespace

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

void CaixaTextoGuardada::AjustaTamanho(int larguraMinima) {
  ensurePolished();
  // Only a plain box's size follows from its text, font and margin alone.
  ChaveMedida chave{text(), font(), margin()};
  const bool simples = Simples();
  if (!simples || !medida_.isValid() || !(chave == chaveMedida_)) {
    // A label lays its text out three times to take its size (its preferred,
    // one-line and narrowest sizes); a plain box free of size limits is only
    // its preferred size, one layout. An empty box takes a size of its own.
    const bool livre = simples && !chave.texto.isEmpty() && !isWindow() && !layout() && !buddy() &&
                       !sizePolicy().hasHeightForWidth() && minimumSize() == QSize(0, 0) &&
                       maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (livre) {
      medida_ = TamanhoDoTexto();
    } else {
      adjustSize();
      medida_ = size();
    }
    chaveMedida_ = std::move(chave);
    ++medidas_;
  }
  const QSize alvo(std::max(medida_.width(), larguraMinima), medida_.height());
  if (size() != alvo) resize(alvo);
}

QSize CaixaTextoGuardada::TamanhoDoTexto() {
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
  const QRectF area(0, 0, larguraMedida - extra - mx, 2000);
  disposto_.linhas.reset();
  disposto_.direto = false;
  if (!UmaDisposicao(t, font(), alignment())) {
    const QRect br = fontMetrics().boundingRect(area.toRect(), alinhamento | Qt::TextExpandTabs, t);
    return {br.width() + extra + mx, br.height() + extra + my};
  }
  // The box's size around the stacked lines, placed in the measuring area.
  const auto medida = [&](const LinhasEmpilhadas& p) {
    const qreal x = (alinhamento & Qt::AlignRight) ? area.width() - p.largura : 0;
    const qreal y = (alinhamento & Qt::AlignBottom) ? area.height() - p.altura : 0;
    const QRect br = QRectF(x, y, p.largura, p.altura).toAlignedRect();
    return QSize(br.width() + extra + mx, br.height() + extra + my);
  };
  if (Direto(t)) return medida(Empilhada(disposto_.glifos));
  // Laid out as Qt's text formatting lays it out: line breaks as line
  // separators, a carriage return as a space, one unbounded line each.
  QString linhas = t;
  for (QChar& c : linhas)
    if (c == u'\r')
      c = u' ';
    else if (c == u'\n')
      c = QChar::LineSeparator;
  auto l = std::make_unique<QTextLayout>(linhas, font(), this);
  QTextOption opcao;
  opcao.setTextDirection(Qt::LeftToRight);
  opcao.setAlignment(Qt::AlignLeft);
  l->setTextOption(opcao);
  l->setCacheEnabled(true);
  l->beginLayout();
  for (QTextLine linha = l->createLine(); linha.isValid(); linha = l->createLine()) linha.setLineWidth(0x01000000);
  l->endLayout();
  const qreal entrelinha = QFontMetricsF(font(), this).leading();
  const LinhasEmpilhadas p = EmpilhaLinhas(*l, entrelinha, std::numeric_limits<qreal>::infinity(), true);
  disposto_ = {t, font(), entrelinha, std::move(l), false, {}};
  return medida(p);
}

bool CaixaTextoGuardada::Direto(const QString& t) {
  if (t.contains(u'\n') || t.contains(u'\r')) return false;
  const QFont f = font();
  const int dpi = logicalDpiY();
  if (!tabela_ || dpiTabela_ != dpi || !(fonteTabela_ == f)) {
    tabela_ = GlifosDaFonte::De(f, this);
    fonteTabela_ = f;
    dpiTabela_ = dpi;
    entrelinhaTabela_ = QFontMetricsF(f, this).leading();
  }
  if (!tabela_->Dispoe(t, disposto_.glifos)) return false;
  disposto_.texto = t;
  disposto_.fonte = f;
  disposto_.entrelinha = entrelinhaTabela_;
  disposto_.direto = true;
  ++diretos_;
  return true;
}

bool CaixaTextoGuardada::DesenhaDisposto(QPainter& g, const QRect& cr, Qt::Alignment alinhamento) {
  if ((!disposto_.linhas && !disposto_.direto) || disposto_.texto != text() || disposto_.fonte != font() ||
      !isEnabled())
    return false;
  // The layout took the widget's font; the drawing the picture's.
  if (imagem_.logicalDpiX() != logicalDpiX() || imagem_.logicalDpiY() != logicalDpiY()) return false;
  // The glyphs' places are the unscaled picture's.
  if (disposto_.direto && !g.transform().isIdentity()) return false;
  const QRectF r(cr);
  // The lines the drawing would lay out: up to the first that reaches the
  // box's bottom.
  const LinhasEmpilhadas p = disposto_.direto
                                 ? Empilhada(disposto_.glifos)
                                 : EmpilhaLinhas(*disposto_.linhas, disposto_.entrelinha, r.height(), false);
  const Qt::Alignment a = QStyle::visualAlignment(Qt::LeftToRight, alinhamento);
  qreal y = 0, x = 0;
  if (a & Qt::AlignBottom)
    y = r.height() - p.altura;
  else if (a & Qt::AlignVCenter)
    y = (r.height() - p.altura) / 2;
  if (a & Qt::AlignRight)
    x = r.width() - p.largura;
  else if (a & Qt::AlignHCenter)
    x = (r.width() - p.largura) / 2;
  const bool recorta = !r.contains(QRectF(r.x() + x, r.y() + y, p.largura, p.altura));
  if (recorta) {
    g.save();
    g.setClipRect(r, Qt::IntersectClip);
  }
  for (int i = 0; i < p.linhas; ++i) {
    const qreal avanco =
        disposto_.direto ? disposto_.glifos.Avanco() : disposto_.linhas->lineAt(i).horizontalAdvance();
    qreal xl = 0;
    if (a & Qt::AlignRight)
      xl = r.width() - avanco;
    else if (a & Qt::AlignHCenter)
      xl = (r.width() - avanco) / 2;
    if (disposto_.direto)
      disposto_.glifos.Desenha(g, QPointF(r.x() + xl, r.y() + y));
    else
      disposto_.linhas->lineAt(i).draw(&g, QPointF(r.x() + xl, r.y() + y));
  }
  if (recorta) g.restore();
  return true;
}

bool CaixaTextoGuardada::Simples() const {
  if (frameWidth() != 0 || indent() > 0 || wordWrap() || textFormat() == Qt::RichText) return false;
  const QString t = text();
  // A label holds a text or a picture, never both (setting one clears the
  // other), and hands its picture out as a copy: only an empty box is asked
  // for one, not every box at every pointer move.
  if (t.isEmpty() && (!pixmap().isNull() || !picture().isNull() || movie())) return false;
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
  if (sentido == Qt::RightToLeft || !DesenhaDisposto(g, cr, chave.alinhamento))
    style()->drawItemText(&g, cr, flags, palette(), chave.habilitada, chave.texto, foregroundRole());
  chave_ = chave;
  ++desenhos_;
}

void CaixaTextoGuardada::DeixaFundoAQt(const QRegion& repintada) {
  if (!testAttribute(Qt::WA_NoSystemBackground)) return;
  setAttribute(Qt::WA_NoSystemBackground, false);
  // What Qt paints under a child with no fill of its own left out: its
  // brush over what is repainted (one solid colour, set while kept; a new
  // palette or style gives the fill back to Qt before the paint), and the
  // style's background of a styled widget.
  QPainter g(this);
  if (autoFillBackground())
    for (const QRect& r : repintada) g.fillRect(r, palette().brush(backgroundRole()));
  if (testAttribute(Qt::WA_StyledBackground)) {
    g.setClipRegion(repintada);
    QStyleOption opcao;
    opcao.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opcao, &g, this);
  }
}

void CaixaTextoGuardada::changeEvent(QEvent* e) {
  if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange)
    setAttribute(Qt::WA_NoSystemBackground, false);
  QLabel::changeEvent(e);
}

void CaixaTextoGuardada::paintEvent(QPaintEvent* e) {
  // Only an opaque box can be kept: a see-through one shows what lies
  // under it, which changes without it.
  const QBrush& fundo = palette().brush(backgroundRole());
  if (!Simples() || !autoFillBackground() || !fundo.isOpaque()) {
    imagem_ = QImage();
    DeixaFundoAQt(e->region());
    QLabel::paintEvent(e);
    return;
  }
  if (fundo.style() == Qt::SolidPattern && !testAttribute(Qt::WA_StyledBackground))
    setAttribute(Qt::WA_NoSystemBackground);
  const Chave chave = ChaveAtual();
  if (!(chave == chave_) || imagem_.isNull()) Desenha(chave);
  QPainter g(this);
  g.setCompositionMode(QPainter::CompositionMode_Source);
  const qreal k = chave.escala;
  // The paint's own clip is the region: one rectangle needs no clip of
  // its own.
  const bool recorta = e->region().rectCount() > 1;
  for (const QRect& r : e->region()) {
    if (recorta) g.setClipRect(r);
    g.drawImage(QRectF(r), imagem_, QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
  }
}

}  // namespace qv

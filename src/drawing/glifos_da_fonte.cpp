#include "drawing/glifos_da_fonte.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <iterator>
#include <utility>

namespace qv {

namespace {

// A length Qt's layout gave, in its own 1/64 px; false when it is not one.
bool Em64(qreal v, int32_t& s) {
  const qreal e = v * 64;
  if (!std::isfinite(e) || std::abs(e) > 1e8 || e != std::floor(e)) return false;
  s = static_cast<int32_t>(e);
  return true;
}

// The characters laid out here: printable Latin-1, where each one is its
// own cluster (no marks, controls, soft hyphen or no-break space) and the
// text runs left to right in one script.
bool Aceito(char16_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFF && c != 0xAD); }

// Qt's own layout of a short text on one unbounded line, as the boxes lay
// theirs out: its glyphs (one run of one font, or none), their x and the
// baseline, in 1/64 px, and the line's measures.
struct Amostra {
  QRawFont fonte;
  QList<quint32> glifos;
  std::vector<int32_t> x;
  int32_t y = 0, avanco = 0, largura = 0, ascent = 0, descent = 0;
};
bool Amostra_(const QFont& fonte, const QString& texto, Amostra& a) {
  QTextLayout l(texto, fonte);
  QTextOption opcao;
  opcao.setTextDirection(Qt::LeftToRight);
  opcao.setAlignment(Qt::AlignLeft);
  l.setTextOption(opcao);
  l.beginLayout();
  QTextLine linha = l.createLine();
  if (!linha.isValid()) return false;
  linha.setLineWidth(0x01000000);
  const bool uma = !l.createLine().isValid();
  l.endLayout();
  if (!uma || linha.textLength() != texto.size()) return false;
  if (!Em64(linha.horizontalAdvance(), a.avanco) || !Em64(linha.naturalTextWidth(), a.largura) ||
      !Em64(linha.ascent(), a.ascent) || !Em64(linha.descent(), a.descent))
    return false;
  const QList<QGlyphRun> corridas = l.glyphRuns();
  if (corridas.size() != 1) return false;
  const QGlyphRun& c = corridas.front();
  if (c.overline() || c.underline() || c.strikeOut() || c.isRightToLeft()) return false;
  a.fonte = c.rawFont();
  a.glifos = c.glyphIndexes();
  const QList<QPointF> pos = c.positions();
  if (pos.size() != a.glifos.size() || pos.isEmpty()) return false;
  a.x.resize(static_cast<size_t>(pos.size()));
  for (qsizetype i = 0; i < pos.size(); ++i) {
    int32_t y;
    if (!Em64(pos[i].x(), a.x[static_cast<size_t>(i)]) || !Em64(pos[i].y(), y)) return false;
    if (i == 0) a.y = y;
    if (y != a.y) return false;
  }
  return true;
}

}  // namespace

void LinhaDeGlifos::Desenha(QPainter& g, QPointF topo) const {
  // QTextLine::draw takes its origin to 1/64 px as QFixed does (dropping
  // the rest) and adds the glyphs' distances to it.
  const int32_t x0 = static_cast<int32_t>(topo.x() * 64), y0 = static_cast<int32_t>(topo.y() * 64) + ascent;
  QList<QPointF> pos;
  pos.reserve(glifos.size());
  for (const int32_t xi : x) pos.append(QPointF((x0 + xi) / 64., y0 / 64.));
  QGlyphRun corrida;
  corrida.setRawFont(fonte);
  corrida.setGlyphIndexes(glifos);
  corrida.setPositions(pos);
  g.drawGlyphRun(QPointF(), corrida);
}

std::shared_ptr<GlifosDaFonte> GlifosDaFonte::De(const QFont& fonte, const QPaintDevice* dispositivo) {
  // The few fonts the boxes take; a long run of others starts the list
  // again (a box keeps the table it holds).
  static std::vector<std::shared_ptr<GlifosDaFonte>> tabelas;
  const int dpi = dispositivo ? dispositivo->logicalDpiY() : 0;
  for (const auto& t : tabelas)
    if (t->dpi_ == dpi && t->fonte_ == fonte) return t;
  if (tabelas.size() >= 32) tabelas.clear();
  tabelas.push_back(std::make_shared<GlifosDaFonte>(fonte, dispositivo));
  return tabelas.back();
}

GlifosDaFonte::GlifosDaFonte(const QFont& fonte, const QPaintDevice* dispositivo)
    : fonte_(dispositivo ? QFont(fonte, dispositivo) : fonte), dpi_(dispositivo ? dispositivo->logicalDpiY() : 0) {
  // Spacing, capitals and the like change glyphs or distances past a pair.
  usavel_ = fonte_.letterSpacing() == 0 && fonte_.wordSpacing() == 0 &&
            fonte_.capitalization() == QFont::MixedCase && fonte_.stretch() <= QFont::Unstretched &&
            !fonte_.underline() && !fonte_.overline() && !fonte_.strikeOut();
}

const GlifosDaFonte::Glifo& GlifosDaFonte::Caractere(char16_t c) {
  static const Glifo kFora{Glifo::kRecusado};
  if (c >= std::size(glifos_)) return kFora;
  Glifo& g = glifos_[c];
  if (g.estado != Glifo::kDesconhecido) return g;
  g.estado = Glifo::kRecusado;
  ++consultas_;
  Amostra a;
  if (!Amostra_(fonte_, QString(QChar(c)), a) || a.glifos.size() != 1 || a.x[0] != 0) return g;
  // Every character of the table is of one font, with one ascent and
  // descent, and stands on one baseline.
  if (!medidas_) {
    bruta_ = a.fonte;
    ascent_ = a.ascent;
    descent_ = a.descent;
    medidas_ = true;
  }
  if (a.fonte != bruta_ || a.ascent != ascent_ || a.descent != descent_ || a.y != ascent_) return g;
  g = {Glifo::kConhecido, a.glifos[0], a.avanco, a.largura};
  return g;
}

int32_t GlifosDaFonte::Par(char16_t a, char16_t b) {
  if (pares_.empty()) pares_.assign(256 * 256, kParDesconhecido);
  int32_t& d = pares_[(static_cast<size_t>(a) << 8) | b];
  if (d != kParDesconhecido) return d;
  d = kParRecusado;
  const Glifo& ga = Caractere(a);
  const Glifo& gb = Caractere(b);
  if (ga.estado != Glifo::kConhecido || gb.estado != Glifo::kConhecido) return d;
  ++consultas_;
  Amostra s;
  const QChar par[2] = {QChar(a), QChar(b)};
  if (!Amostra_(fonte_, QString(par, 2), s)) return d;
  // Two glyphs, each the one of its character alone, on the one baseline;
  // the first where it stands alone and the second moved by no more than
  // its start: what the pair adds to its second glyph is that glyph's
  // advance alone.
  if (s.fonte != bruta_ || s.glifos.size() != 2 || s.glifos[0] != ga.indice || s.glifos[1] != gb.indice ||
      s.x[0] != 0 || s.y != ascent_ || s.ascent != ascent_ || s.descent != descent_ ||
      s.avanco != s.x[1] + gb.avanco)
    return d;
  d = s.x[1];
  return d;
}

void GlifosDaFonte::AprendePares(const QString& letras, qsizetype i) {
  if (!usavel_ || i < 0 || i >= letras.size() || !Aceito(letras[i].unicode())) return;
  for (const QChar b : letras)
    if (Aceito(b.unicode())) Par(letras[i].unicode(), b.unicode());
}

bool GlifosDaFonte::Dispoe(const QString& texto, LinhaDeGlifos& linha) {
  const qsizetype n = texto.size();
  if (!usavel_ || n == 0) return false;
  for (const QChar c : texto)
    if (!Aceito(c.unicode())) return false;
  linha.glifos.resize(n);
  linha.x.resize(static_cast<size_t>(n));
  int32_t x = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const Glifo& g = Caractere(texto[i].unicode());
    if (g.estado != Glifo::kConhecido) return false;
    linha.glifos[i] = g.indice;
    linha.x[static_cast<size_t>(i)] = x;
    if (i + 1 < n) {
      const int32_t d = Par(texto[i].unicode(), texto[i + 1].unicode());
      if (d == kParRecusado) return false;
      x += d;
    } else {
      // A space at the end counts in the line as one inside it does, or the
      // line's measures follow rules of their own.
      if (texto[i] == u' ' && (g.avanco != g.largura || Par(u' ', u' ') != g.avanco)) return false;
      linha.avanco = x + g.avanco;
      linha.largura = x + g.largura;
    }
  }
  linha.fonte = bruta_;
  linha.ascent = ascent_;
  linha.descent = descent_;
  return true;
}

}  // namespace qv

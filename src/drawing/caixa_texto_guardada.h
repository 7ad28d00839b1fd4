#pragma once
// A box of text laid over the chart (the crosshair's price, date and bar
// read-out) that keeps its own rendering. The crosshair's lines cross these
// boxes at every pointer move, and each box under a line is repainted
// there: a label would lay its whole text out and draw every glyph again
// for the few columns the line covers. This box draws itself once, as a
// label does, into a kept picture, and a repaint copies the part asked
// for; a change of its text, size, font, colours or state draws it anew.
// It is a QLabel in all else (its class name is QLabel's); a box with rich
// text, a mnemonic, a frame, word wrap or a picture paints as a label.
#include "drawing/glifos_da_fonte.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <string>
#include <string_view>

namespace qv {

class CaixaTextoGuardada : public QLabel {
 public:
  explicit CaixaTextoGuardada(QWidget* pai);
  // How many times it drew itself into the kept picture.
  int Desenhos() const { return desenhos_; }
  // The size adjustSize() gives it, at least `larguraMinima` wide. The
  // crosshair's boxes take their size again at every pointer move, mostly
  // with the same text: the size is laid out anew only when what it follows
  // (text, font, margin) changed, and the box is resized only when its size
  // changes (a box shrunk to its text and widened again at every move would
  // repaint itself, and what lies under it, at every move).
  void AjustaTamanho(int larguraMinima = 0);
  // How many times AjustaTamanho() laid the size out anew.
  int Medidas() const { return medidas_; }
  // How many of those layouts were one line of glyphs of the font's table,
  // with no shaping.
  int MedidasDiretas() const { return diretos_; }
  // setText of a UTF-8 text, each "\r\n" a line break when `quebrasCrLf`.
  // The crosshair sets every box's text at every pointer move, mostly the
  // same: a text equal to the one last set here, which the box still shows,
  // is not converted again.
  void DefineTexto(std::string_view utf8, bool quebrasCrLf = false);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  // What the kept picture was drawn with.
  struct Chave {
    QString texto;
    QSize tamanho;
    QFont fonte;
    QBrush fundo, frente;
    bool habilitada = false;
    qreal escala = 0;
    int margem = 0;
    Qt::Alignment alinhamento;
    bool operator==(const Chave&) const = default;
  };
  Chave ChaveAtual() const;
  // Plain text, no frame, indent, word wrap, mnemonic or picture: what the
  // label paints is its background and the text the style lays out in its
  // margins (decided again only when the text changes).
  bool Simples() const;
  // The size a label gives a plain box free of size limits.
  QSize TamanhoDoTexto();
  // Lays a one-line text out from the font's glyph table into disposto_;
  // false when the table refuses it.
  bool Direto(const QString& t);
  // Draws the text in `cr` from the layout its size was taken with, as the
  // label's style would draw it; false (nothing drawn) when that layout is
  // not the one the style would make.
  bool DesenhaDisposto(QPainter& g, const QRect& cr, Qt::Alignment alinhamento);
  // Paints the box into the kept picture as the label paints itself.
  void Desenha(const Chave& chave);
  // A kept box's paint sets every pixel of it, so Qt is told not to fill
  // its background first (a painter and a fill per paint, painted over at
  // once). Only while its background is one solid opaque colour: the one
  // paint after it stops being kept, Qt's fill is then made here as Qt
  // makes it.
  void DeixaFundoAQt(const QRegion& repintada);

  QImage imagem_;
  Chave chave_;
  int desenhos_ = 0;
  // What the size AjustaTamanho() last laid out follows, and that size.
  struct ChaveMedida {
    QString texto;
    QFont fonte;
    int margem = 0;
    bool operator==(const ChaveMedida&) const = default;
  };
  ChaveMedida chaveMedida_;
  // The text laid out once when its size was taken, and drawn from there
  // when the box is drawn again: one layout of a changed text instead of
  // one for the size and another for the drawing.
  // A one-line text of characters its font's table knows is laid out by
  // the table (`glifos`), with no shaping; any other by Qt (`linhas`).
  struct Disposto {
    QString texto;
    QFont fonte;
    qreal entrelinha = 0;
    std::unique_ptr<QTextLayout> linhas;
    bool direto = false;
    LinhaDeGlifos glifos;
  };
  Disposto disposto_;
  // The glyph table of the font the box last laid a text out in, and its
  // line spacing.
  std::shared_ptr<GlifosDaFonte> tabela_;
  QFont fonteTabela_;
  int dpiTabela_ = 0;
  qreal entrelinhaTabela_ = 0;
  int diretos_ = 0;
  QSize medida_;
  int medidas_ = 0;
  // What DefineTexto() last converted, and from what.
  std::string fonte_;
  bool fonteCrLf_ = false;
  QString convertido_;
  mutable QString textoVisto_;
  mutable bool textoSimples_ = false;
  mutable bool textoVistoValido_ = false;
};

}  // namespace qv

#pragma once
// Drawing surface in user coordinates, in place of the picture box of the old
// forms run time. Painters set a scale, pen and fill state and a font, then
// draw lines, boxes, circles, points and text; every coordinate is in the
// scale's units. Plain C++: computation code includes this header.
//
// Implementations: CanvasQt (QPainter over an image or a window's backing
// store), CanvasGravador (records the calls as text, for tests) and
// CanvasNulo (draws nothing, keeps state; for strategy runs).
//
// Mapping: with scale (left, top, width, height) and a surface of W x H
// pixels, the continuous pixel coordinate of x is (x - left) * W / width, and
// of y is (y - top) * H / height. A negative height makes y grow upwards, a
// negative width makes x grow leftwards. A point lands on the pixel
// floor(p + 0.5) of its continuous coordinate p (nearest pixel, halves always
// towards the larger index), so the same user coordinate always gives the
// same pixel row or column whatever is drawn there.
//
// Semantics kept from the picture box:
//  - Linha, Caixa, Circulo, Ponto and Imprime move the current point (Linha
//    and Caixa to (x2, y2), Circulo and Ponto to their centre, Imprime to the
//    end of the printed text).
//  - Both end points of a line are drawn; a box covers both corners; a box
//    with x1 == x2 or y1 == y2 still draws its one-pixel line.
//  - Caixa(..., preenchida = true) is the old ",BF": the box is filled with
//    the given colour whatever the fill style. An outline box (",B") and a
//    circle are filled by the fill style with the fill colour (solid, hatched
//    or not at all) and outlined in the given colour.
//  - Dashed and dotted styles only apply while the pen width is 1; wider
//    pens draw solid. EstiloLinha::Invisivel draws no outline (the current
//    point still moves). InternoSolido keeps a wide outline inside a box or
//    circle.
//  - Text is drawn with its top-left corner at the current point and always
//    reads normally (downwards and rightwards on screen), whatever the
//    orientation of the scale; the background stays visible behind it.
//  - Text sizes are in user units with the sign of the scale: AlturaTexto is
//    negative when y grows upwards, LarguraTexto negative when x grows
//    leftwards.
#include "platform/unidades.h"
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// 0x00BBGGRR, as the settings store keeps colours. A value with the top bit
// set (0x800000nn) names a Windows system colour nn; CorRgb resolves it.
using Cor = uint32_t;

// The plain 0x00BBGGRR of a colour; a system colour becomes its value on a
// standard Windows desktop (an unknown index gives black).
Cor CorRgb(Cor cor);

// The numeric values are those of the old DrawStyle and FillStyle properties,
// so a style number read from settings or from the original code converts
// with a cast.
enum class EstiloLinha {
  Solido = 0,
  Tracejado = 1,
  Pontilhado = 2,
  TracoPonto = 3,
  TracoPontoPonto = 4,
  Invisivel = 5,
  InternoSolido = 6,
};

enum class EstiloPreenchimento {
  Solido = 0,
  Transparente = 1,
  LinhasHorizontais = 2,
  LinhasVerticais = 3,
  DiagonalAscendente = 4,   // rises from left to right on screen ("/")
  DiagonalDescendente = 5,  // falls from left to right on screen ("\")
  Cruz = 6,
  CruzDiagonal = 7,
};

// The pixel a continuous pixel coordinate lands on: floor(p + 0.5), kept
// within +-2^30 (0 for NaN).
int PixelInteiro(double continuo);

// Lines of several colours gathered to be drawn by one Canvas::Linhas call,
// as studies drawn bar by bar in turn give them: each line's two end points
// and colour, kept in the order they were added. A batch whose lines are
// added with a pen style each (all of them, or none) draws each line in its
// own style.
struct LoteLinhas {
  // Entries 0 .. Tamanho() - 1 hold the batch; the vectors keep their room
  // from batch to batch, so adding a line writes it in place.
  std::vector<double> x1, y1, x2, y2;
  std::vector<Cor> cor;
  std::vector<EstiloLinha> estilo;  // read only when ComEstilos()

  void Acrescenta(double ax, double ay, double bx, double by, Cor c) {
    if (n_ == cor.size()) Cresce();
    x1[n_] = ax, y1[n_] = ay, x2[n_] = bx, y2[n_] = by, cor[n_] = c;
    ++n_;
  }
  void Acrescenta(double ax, double ay, double bx, double by, Cor c, EstiloLinha e) {
    if (n_ == cor.size()) Cresce();
    estilo[n_] = e;
    comEstilos_ = true;
    Acrescenta(ax, ay, bx, by, c);
  }
  size_t Tamanho() const { return n_; }
  bool Vazio() const { return n_ == 0; }
  bool ComEstilos() const { return comEstilos_; }
  // Empties the batch, keeping its room for the next one.
  void Limpa() {
    n_ = 0;
    comEstilos_ = false;
  }

 private:
  void Cresce() {
    const size_t novo = std::max<size_t>(64, 2 * cor.size());
    x1.resize(novo), y1.resize(novo), x2.resize(novo), y2.resize(novo);
    cor.resize(novo), estilo.resize(novo);
  }
  size_t n_ = 0;
  bool comEstilos_ = false;
};

// Boxes gathered to be drawn by one Canvas::Caixas call, as a chart's bars
// give them bar after bar: each box's corners, outline colour, the fill
// colour in force for it and whether it is filled (",BF"), in the order they
// were added.
struct LoteCaixas {
  // As in LoteLinhas, entries 0 .. Tamanho() - 1 hold the batch.
  std::vector<double> x1, y1, x2, y2;
  std::vector<Cor> cor, preenchimento;
  std::vector<uint8_t> preenchida;

  void Acrescenta(double ax, double ay, double bx, double by, Cor c, Cor fundo, bool cheia) {
    if (n_ == cor.size()) Cresce();
    x1[n_] = ax, y1[n_] = ay, x2[n_] = bx, y2[n_] = by;
    cor[n_] = c, preenchimento[n_] = fundo, preenchida[n_] = cheia ? 1 : 0;
    ++n_;
  }
  size_t Tamanho() const { return n_; }
  bool Vazio() const { return n_ == 0; }
  void Limpa() { n_ = 0; }

 private:
  void Cresce() {
    const size_t novo = std::max<size_t>(64, 2 * cor.size());
    x1.resize(novo), y1.resize(novo), x2.resize(novo), y2.resize(novo);
    cor.resize(novo), preenchimento.resize(novo), preenchida.resize(novo);
  }
  size_t n_ = 0;
};

// Units of the EscalaX / EscalaY conversions (ScaleX, ScaleY).
enum class Unidade { Usuario, Pixel, Twip, Ponto };

// Font of the surface: Windows face name as the windows give it (mapped to an
// installed family by FamiliaFonte), size in points at 96 dpi.
struct Fonte {
  std::string nome = "MS Sans Serif";
  double tamanho = 8.25;
  bool negrito = false;
  bool italico = false;
  bool sublinhado = false;
};

class Canvas {
 public:
  static constexpr double kTwipsPorPixel = qv::kTwipsPorPixel;
  static constexpr double kTwipsPorPonto = qv::kTwipsPorPonto;

  virtual ~Canvas() = default;

  // --- Scale -----------------------------------------------------------
  // Left, top, width and height in user units. A zero or non-finite width or
  // height is refused and the scale in force stays. Until a scale is set,
  // the surface is measured in twips from its top-left corner.
  virtual void DefineEscala(double esquerda, double topo, double largura, double altura) = 0;
  // Scale (x1, y1)-(x2, y2): the corners at the top-left and bottom-right.
  void DefineEscalaCantos(double x1, double y1, double x2, double y2) {
    DefineEscala(x1, y1, x2 - x1, y2 - y1);
  }
  virtual double EscalaEsquerda() const = 0;
  virtual double EscalaTopo() const = 0;
  virtual double EscalaLargura() const = 0;
  virtual double EscalaAltura() const = 0;

  // Surface size.
  virtual int LarguraPixels() const = 0;
  virtual int AlturaPixels() const = 0;
  double LarguraTwips() const { return LarguraPixels() * kTwipsPorPixel; }
  double AlturaTwips() const { return AlturaPixels() * kTwipsPorPixel; }

  // --- Conversions of positions ----------------------------------------
  // User position <-> continuous pixel position (not rounded).
  double PixelX(double x) const;
  double PixelY(double y) const;
  double UsuarioDePixelX(double px) const;
  double UsuarioDePixelY(double py) const;
  // The pixel column / row a user coordinate lands on.
  int ColunaPixel(double x) const;
  int LinhaPixel(double y) const;
  // User position <-> twips from the surface's top-left corner.
  double TwipsX(double x) const { return PixelX(x) * kTwipsPorPixel; }
  double TwipsY(double y) const { return PixelY(y) * kTwipsPorPixel; }
  double UsuarioDeTwipsX(double twips) const { return UsuarioDePixelX(twips / kTwipsPorPixel); }
  double UsuarioDeTwipsY(double twips) const { return UsuarioDePixelY(twips / kTwipsPorPixel); }
  static double PixelsParaTwips(double pixels) { return pixels * kTwipsPorPixel; }
  static double TwipsParaPixels(double twips) { return twips / kTwipsPorPixel; }

  // --- Conversions of lengths (ScaleX / ScaleY) --------------------------
  // A horizontal / vertical length from one unit to another. User lengths
  // carry the sign of the scale (a height in a y-up scale is negative).
  double EscalaX(double valor, Unidade de, Unidade para) const;
  double EscalaY(double valor, Unidade de, Unidade para) const;

  // --- Drawing ---------------------------------------------------------
  // Cls: fills the surface with the background colour; the current point
  // goes to (0, 0), as the old run time did whatever the scale.
  virtual void Limpa() = 0;
  // A drawing call with a non-finite coordinate or size does nothing, not
  // even move the current point; an invalid style value is refused.
  // A line in the pen colour (CorCaneta) / in the given colour.
  virtual void Linha(double x1, double y1, double x2, double y2) = 0;
  virtual void Linha(double x1, double y1, double x2, double y2, Cor cor) = 0;
  // A line through many points in the pen colour, as a study draws its
  // value bar after bar: the same as Linha(x[k - 1], y[k - 1], x[k], y[k])
  // for k = 1 to the last point, in that order (a point with a non-finite
  // coordinate leaves out both lines that touch it). The two spans have one
  // entry per point; extra entries of the longer one are not read.
  virtual void Polilinha(std::span<const double> x, std::span<const double> y);
  // The batch's lines in the pen width and style in force: the same as
  // Linha(x1[k], y1[k], x2[k], y2[k], cor[k]) for every k, in that order;
  // a batch with styles, the same as DefineEstiloTraco(estilo[k]) before
  // each.
  virtual void Linhas(const LoteLinhas& lote);
  // Line (x1,y1)-(x2,y2), cor, B  /  BF when preenchida.
  virtual void Caixa(double x1, double y1, double x2, double y2, Cor cor, bool preenchida) = 0;
  // The batch's boxes in the pen width and styles in force: the same as
  // DefineCorPreenchimento(preenchimento[k]), where it is not the fill
  // colour in force, and Caixa(x1[k], y1[k], x2[k], y2[k], cor[k],
  // preenchida[k]) for every k, in that order.
  virtual void Caixas(const LoteCaixas& lote);
  // Line (x,y)-Step(largura, altura), cor, B / BF.
  void CaixaTamanho(double x, double y, double largura, double altura, Cor cor, bool preenchida) {
    Caixa(x, y, x + largura, y + altura, cor, preenchida);
  }
  // Circle: the radius is in horizontal user units. aspecto is height /
  // width: below 1 the radius is the horizontal half-axis, above 1 the
  // vertical one. A non-positive or non-finite aspect or a negative radius
  // draws nothing.
  virtual void Circulo(double x, double y, double raio, Cor cor, double aspecto = 1.0) = 0;
  // PSet: a dot of the pen width.
  virtual void Ponto(double x, double y, Cor cor) = 0;
  // Print at the current point in the pen colour and the font; then the
  // current point moves right by the text's width and stays on the same
  // line (Print followed by ";"). A "\n" (or "\r\n") starts a new line at the
  // same x; the current point then ends after the last line.
  virtual void Imprime(std::string_view textoUtf8) = 0;
  // The same text printed at many points, as a study marks bar after bar:
  // the same as DefinePontoAtual(x[k], y[k]) and Imprime(textoUtf8) for k
  // = 0 to the last point, in that order. The two spans have one entry per
  // point; extra entries of the longer one are not read.
  virtual void ImprimeEmPontos(std::span<const double> x, std::span<const double> y, std::string_view textoUtf8);
  // Text sizes in user units (see the notes at the top). Several lines: the
  // widest line, and the height of all lines.
  virtual double LarguraTexto(std::string_view textoUtf8) = 0;
  virtual double AlturaTexto(std::string_view textoUtf8) = 0;

  // --- State -----------------------------------------------------------
  // ForeColor: pen and text colour.
  virtual void DefineCorCaneta(Cor cor) = 0;
  virtual Cor CorCaneta() const = 0;
  // BackColor: setting a different colour erases the surface with it (as
  // the old run time did); the current point stays.
  virtual void DefineCorFundo(Cor cor) = 0;
  virtual Cor CorFundo() const = 0;
  // DrawWidth in pixels; a width below 1 is refused.
  virtual void DefineLarguraTraco(int pixels) = 0;
  virtual int LarguraTraco() const = 0;
  // DrawStyle.
  virtual void DefineEstiloTraco(EstiloLinha estilo) = 0;
  virtual EstiloLinha EstiloTraco() const = 0;
  // FillColor / FillStyle.
  virtual void DefineCorPreenchimento(Cor cor) = 0;
  virtual Cor CorPreenchimento() const = 0;
  virtual void DefineEstiloPreench(EstiloPreenchimento estilo) = 0;
  virtual EstiloPreenchimento EstiloPreench() const = 0;
  // Font: FontName, FontSize (points; a size not above 0 is refused), FontBold,
  // FontItalic, FontUnderline.
  virtual void DefineFonte(const Fonte& fonte) = 0;
  virtual void DefineNomeFonte(std::string_view nome) = 0;
  virtual void DefineTamanhoFonte(double pontos) = 0;
  virtual void DefineNegrito(bool negrito) = 0;
  virtual void DefineItalico(bool italico) = 0;
  virtual void DefineSublinhado(bool sublinhado) = 0;
  virtual const Fonte& FonteAtual() const = 0;
  // CurrentX / CurrentY.
  virtual void DefinePontoAtualX(double x) = 0;
  virtual void DefinePontoAtualY(double y) = 0;
  void DefinePontoAtual(double x, double y) {
    DefinePontoAtualX(x);
    DefinePontoAtualY(y);
  }
  virtual double PontoAtualX() const = 0;
  virtual double PontoAtualY() const = 0;
};

}  // namespace qv

#pragma once
// The canvas over QPainter: draws onto a QImage (tests, picture export) or
// any other paint device it is given, aliased, so chart lines stay crisp
// and pictures are the same on every run.
//
// Pixels: a user point lands on the pixel Canvas::ColunaPixel/LinhaPixel
// give. Pens of width 1 are one pixel wide with the Windows cosmetic dash
// patterns (dash 18-6, dot 3-3, dash-dot 9-6-3-6, dash-dot-dot 9-3-3-3-3-3);
// wider pens are solid with round ends, centred on the line. Hatch fills are
// the 8-pixel Qt patterns in the fill colour with the background showing
// through, aligned to the surface's top-left corner.
//
// Text uses FamiliaFonte(name) at PixelsDaFonte(size) pixels, not
// antialiased. Without a QGuiApplication there are no fonts: text is not
// drawn and is measured with MetricaFixa.
//
// The painter stays open between calls. Before anything else reads or
// paints the device (blitting it, resizing it, saving it), call Conclui();
// the next drawing call opens the painter again.
//
// Speed: a chart paint makes tens of thousands of calls, so nothing is built
// per call. Fonts and their metrics are kept by their attributes, the pen
// and brush are set only when they change, runs of solid one-pixel lines in
// one colour go to the painter as one drawLines call (they are drawn before
// anything else is, so the order of the picture stays), and a text already
// drawn in the same font and colour is copied from its picture: the text is
// not antialiased, so the copy lays down exactly the pixels drawing it again
// would. While the painter is open on a plain 32-bit QImage, solid boxes,
// straight one-pixel lines, points and those text pictures are written into
// its pixels directly, without a QPainter call each. So are short slanted
// one-pixel lines well inside the picture, solid or dashed: QPainter draws
// each (dx, dy) once into a scratch picture, and the pixels it set are laid
// down again at every line of the same shape and pen (a line between whole
// pixels, unclipped, sets the same pixels wherever it lies, and a dash
// pattern starts again at every line the canvas draws).
//
// Direct column writes wait, a few at a time and one per colour, while the
// lines go on in the same column: studies drawn bar by bar in turn, many bars
// to a pixel column, write each column once per line. A waiting column is
// written before anything that would cover one of its pixels (a waiting
// column of another colour over some of them takes those pixels from it
// instead), so every pixel ends with the colour its last drawing gave it.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QImage>
#include <QLine>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas_estado.h"

class QPaintDevice;

namespace qv {

QColor CorQt(Cor cor);

// The pen of a line in the canvas rules (dash patterns only at width 1;
// Qt::NoPen for EstiloLinha::Invisivel).
QPen CanetaQt(Cor cor, int largura, EstiloLinha estilo);

// The brush of a fill style in the fill colour (Qt::NoBrush for
// Transparente).
QBrush PincelQt(Cor cor, EstiloPreenchimento estilo);

class CanvasQt : public CanvasEstado {
 public:
  explicit CanvasQt(QPaintDevice* dispositivo = nullptr);
  ~CanvasQt() override;
  CanvasQt(const CanvasQt&) = delete;
  CanvasQt& operator=(const CanvasQt&) = delete;

  // Draw on another device (or the same one after its size changed); the
  // surface size follows the device. Null: draws nothing.
  void DefineDispositivo(QPaintDevice* dispositivo);

  // Solid one-pixel lines written into the picture without a call each.
  void Polilinha(std::span<const double> x, std::span<const double> y) override;
  // One-pixel solid lines found their pixels all at once, without a call each.
  void Linhas(const LoteLinhas& lote) override;
  // Boxes one pixel wide found their pixels all at once, without a call each.
  void Caixas(const LoteCaixas& lote) override;
  // One line of text whose pixels are runs of one colour: found once and
  // written at every point, once where two points land on the same pixel.
  void ImprimeEmPontos(std::span<const double> x, std::span<const double> y, std::string_view textoUtf8) override;

  // Ends the open painter, if any.
  void Conclui();

  // The letters in the current font, drawn off this canvas's device from
  // each quarter of a pixel a letter can start at: the font keeps a
  // letter's picture for each of them, so a later text finds its letters
  // drawn wherever it places them. Draws nothing on the device.
  void PreparaLetras(std::string_view letras);

  // Called when a drawing call opens the painter, that is on the first
  // drawing after construction or after Conclui(): the owner of a window
  // schedules its repaint there.
  void DefineAoComecar(std::function<void()> aoComecar) { aoComecar_ = std::move(aoComecar); }

  // Saves the picture when the device is a QImage or a QPixmap. formato:
  // "PNG", "JPEG" (or "JPG") or "BMP", any case; qualidade 0 to 100, or -1
  // for the encoder's default. The file is written whole under a temporary
  // name and renamed. False when the device is no picture, the format is
  // unknown or the file cannot be written (a missing folder, for one).
  bool SalvaImagem(const std::string& caminho, std::string_view formato, int qualidade = -1);

 protected:
  void DesenhaLinha(double x1, double y1, double x2, double y2, Cor cor) override;
  void DesenhaCaixa(double x1, double y1, double x2, double y2, Cor cor, bool preenchida) override;
  void DesenhaCirculo(double x, double y, double raio, Cor cor, double aspecto) override;
  void DesenhaPonto(double x, double y, Cor cor) override;
  void DesenhaTexto(double x, double y, std::string_view linha) override;
  void PreencheFundo() override;
  TamanhoTexto MedeLinha(std::string_view linha) override;

 private:
  // Looks texts up by a string_view, without building a string.
  struct HashTexto {
    using is_transparent = void;
    size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
  };
  // A font of the canvas with what drawing and measuring text need of it.
  struct FonteFeita {
    Fonte atributos;
    QFont fonte;
    int ascendente = 0;
    int altura = 0;
    std::unordered_map<std::string, double, HashTexto, std::equal_to<>> larguras;  // advance of a line, in pixels
    // The name generation (GeracaoNomeFonte) at which the canvas's font
    // name was last found equal to this one's.
    uint64_t nomeConferido = UINT64_MAX;
  };
  // The picture of a drawn text and where its top-left pixel lies from the
  // point the text is drawn at (its top-left corner); with the runs of
  // pixels it sets when they are all of one opaque colour.
  struct TextoPronto {
    QImage imagem;
    QPoint desvio;
    bool opaco = false;
    QRgb cor = 0;
    std::vector<QRect> trechos;  // one pixel high each
  };
  // Pixels a short line sets, from its first end point, by (dx, dy): as
  // vertical runs (column, top row, bottom row), column by column from the
  // first end point's towards the second's.
  static constexpr int kAlcanceTracado = 48;
  struct Coluna {
    int x, topo, base;
  };
  // estilo: Solido or one of the four dash patterns.
  static const std::vector<Coluna>& TracadoLinha(int dx, int dy, EstiloLinha estilo = EstiloLinha::Solido);
  // A solid line one column across, from its first end point by (1, dy),
  // as TracadoLinha draws it: rows topo0..base0 of the first column and
  // topo1..base1 of the next. At many bars to a pixel column nearly every
  // line that leaves a column is one of these, so they are looked up flat.
  // Null when |dy| is beyond the shapes kept.
  struct PassoColuna {
    int topo0, base0, topo1, base1;
  };
  static const PassoColuna* PassoUmaColuna(int dy);
  // The pixels of the open picture, when they can be written directly.
  struct Quadro {
    uchar* bits = nullptr;
    qsizetype bytesLinha = 0;
    int largura = 0, altura = 0;
    // Pixels esq..dir x topo..base (both included), cut to the picture.
    void Preenche(int esq, int topo, int dir, int base, QRgb cor) const;
  };
  // A line from a to b inside the picture as LinhaDireta would take it
  // (both ends off the edge by more than a pixel).
  static bool LongeDaBorda(const Quadro& q, QPoint a, QPoint b) {
    return a.x() >= 2 && a.y() >= 2 && b.x() >= 2 && b.y() >= 2 && a.x() < q.largura - 2 && b.x() < q.largura - 2 &&
           a.y() < q.altura - 2 && b.y() < q.altura - 2;
  }

  QPainter* Pintor() { return pintorAberto_ ? &pintor_ : AbrePintor(); }
  QPainter* AbrePintor();
  // The open picture's pixels, or null when only the painter may draw.
  const Quadro* Direto() const { return quadro_.bits ? &quadro_ : nullptr; }
  FonteFeita& FonteQt();
  // Sets the pen unless it is the one in force.
  void AplicaCaneta(Cor cor, int largura, EstiloLinha estilo);
  void AplicaSemCaneta();
  // Draws the pending run of lines and the pending column of pixels.
  void DescarregaLinhas();
  // Pixels x, topo..base in a plain colour, written directly: kept pending
  // while the next ones of that colour lie in the same column, touching
  // them (a line of many bars to a pixel column writes that column once).
  void AcrescentaColuna(int x, int topo, int base, QRgb cor);
  // A one-pixel line from pixel a to pixel b in a solid or dashed pen
  // written directly into the picture, when it is short and whole inside the
  // picture (solid: or straight); false, with nothing drawn, when the
  // painter must draw it.
  bool LinhaDireta(const Quadro& q, QPoint a, QPoint b, QRgb px, EstiloLinha estilo = EstiloLinha::Solido);
  // A one-pixel-wide box outlined in the pen in force ends as a column of
  // the pen's colour: a solid pen over a plain fill or none.
  bool ContornoCobreFundo() const;
  // Writes every pending column.
  void DescarregaColuna();
  // Before a direct write of pixels esq..dir x topo..base: writes the lines
  // the painter still holds and the pending columns that share a pixel
  // with them.
  void LiberaArea(int esq, int topo, int dir, int base);
  const TextoPronto& TextoDesenhado(std::string_view linha, FonteFeita& fonte, Cor cor);
  // The runs of an opaque text with its top-left pixel at origem, written
  // into the picture (cut at its edges).
  void EscreveTrechos(const Quadro& q, const TextoPronto& t, QPoint origem);
  const TextoPronto& ProcuraTexto(std::string_view linha, FonteFeita& fonte, Cor cor);

  QPaintDevice* dispositivo_ = nullptr;
  QPainter pintor_;
  bool pintorAberto_ = false;  // pintor_ began on the device and is not ended
  std::function<void()> aoComecar_;
  // Built on first use (QFont needs the application); few fonts per chart.
  std::vector<FonteFeita> fontes_;
  Quadro quadro_;
  size_t fonteUsada_ = 0;
  size_t fonteAnterior_ = 0;  // the one in use before fonteUsada_
  uint64_t fonteConferida_ = UINT64_MAX;  // GeracaoFonte when fonteUsada_ was last found
  // The pen set on the painter; valid only while canetaValida_.
  bool canetaValida_ = false;
  Cor canetaCor_ = 0;
  int canetaLargura_ = 0;
  EstiloLinha canetaEstilo_ = EstiloLinha::Solido;
  // Solid one-pixel lines in corLinhas_ not drawn yet.
  std::vector<QLine> linhas_;
  Cor corLinhas_ = 0;
  // End points of the last lines drawn near the surface, with their pixels:
  // a study draws its lines bar by bar, each segment of each line starting
  // where that line's last one ended, so a few are kept. A pixel depends on
  // the point and the scale alone, so an entry holds while its scale does.
  struct FimLinha {
    double x = 0, y = 0;
    QPoint pixel;
    unsigned geracao = 0;
    bool valido = false;
  };
  std::array<FimLinha, 4> fins_{};
  size_t proximoFim_ = 0;
  bool ProcuraFim(double x, double y, QPoint& pixel) const;
  void GuardaFim(double x, double y, QPoint pixel);
  // The pending columns of AcrescentaColuna, each of another colour and no
  // two sharing a pixel, so they may be written in any order.
  struct ColunaPendente {
    int x, topo, base;
    QRgb cor;
  };
  static constexpr size_t kColunasPendentes = 6;
  std::array<ColunaPendente, kColunasPendentes> pendentes_{};
  size_t numPendentes_ = 0;
  inline void EscreveColuna(const ColunaPendente& p) const;
  // Pixels of a polyline's points (Polilinha), kept from call to call.
  std::vector<int> colunasPontos_, linhasPontos_;
  std::vector<uint8_t> pontosPerto_;
  // Pixels of the second end points of a batch of lines or boxes.
  std::vector<int> colunasFins_, linhasFins_;
  std::vector<uint8_t> finsPerto_;
  // The pixels of a batch's n first and second end points, into the two
  // sets above.
  void PixelsDasPontas(const double* x1, const double* y1, const double* x2, const double* y2, size_t n);
  // Pixels a short solid line of a wide pen sets between two pixels, as
  // rows of pixels, once the same line was drawn before (a ladder's
  // chevrons repeat paint after paint): drawn by the painter's own call on
  // a scratch picture of this one's size, at the same place, read back.
  // Null the first time: the painter draws it.
  const std::vector<QRect>* TracadoLargo(QPoint a, QPoint b, int largura);
  std::map<std::tuple<int, int, int, int, int>, std::vector<QRect>> tracadosLargos_;
  std::map<std::tuple<int, int, int, int, int>, bool> largosVistos_;
  QImage rascunhoLargo_;
  // The key of a text being looked up, kept to spare an allocation a text.
  std::string chaveTexto_;
  // Texts by font index, colour and content.
  std::unordered_map<std::string, TextoPronto, HashTexto, std::equal_to<>> textos_;
  // The text drawn last, by font index, colour and content.
  const TextoPronto* ultimoTexto_ = nullptr;
  size_t ultimoTextoFonte_ = 0;
  Cor ultimoTextoCor_ = 0;
  std::string ultimoTextoLinha_;
  // The line measured last, by font index, with its advance in pixels.
  bool ultimaMedidaValida_ = false;
  size_t ultimaMedidaFonte_ = 0;
  std::string ultimaMedidaLinha_;
  double ultimaLargura_ = 0;
};

}  // namespace qv

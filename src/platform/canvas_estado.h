#pragma once
// The state every canvas keeps (scale, surface size, pen, fill, font,
// current point) and the rules that do not depend on how it draws: the
// current point after each call, refused values, text sizes by lines.
// CanvasQt, CanvasGravador and CanvasNulo derive from it and only add how
// a call is drawn or recorded.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/canvas.h"

namespace qv {

// Size of one line of text, in pixels.
struct TamanhoTexto {
  double largura = 0;
  double altura = 0;
};

// Measures one line of text (no line break in it) in a font.
using MetricaTexto = std::function<TamanhoTexto(std::string_view linha, const Fonte& fonte)>;

// The metric that needs no font: with the font size in pixels at 96 dpi
// (em = points * 96 / 72), every character (UTF-8 code point) is 0.5 em wide
// and a line is 1.2 em high, whatever the face, weight or style. Code that
// computes positions from text sizes gets the same answer on every machine.
TamanhoTexto MetricaFixa(std::string_view linha, const Fonte& fonte);

class CanvasEstado : public Canvas {
 public:
  CanvasEstado(int larguraPixels, int alturaPixels);

  // The surface size; a negative value counts as 0. With no user scale set
  // the twips scale follows the new size; a user scale keeps its values and
  // stretches over the new size.
  void DefineTamanhoPixels(int largura, int altura);

  // Text measure for LarguraTexto/AlturaTexto (and Imprime's advance). An
  // empty function restores the default of the class: MetricaFixa here,
  // the real font in CanvasQt.
  void DefineMetrica(MetricaTexto metrica) { metrica_ = std::move(metrica); }

  void DefineEscala(double esquerda, double topo, double largura, double altura) override;
  double EscalaEsquerda() const override;
  double EscalaTopo() const override;
  double EscalaLargura() const override;
  double EscalaAltura() const override;
  int LarguraPixels() const override { return larguraPixels_; }
  int AlturaPixels() const override { return alturaPixels_; }

  void Limpa() override;
  void Linha(double x1, double y1, double x2, double y2) override;
  void Linha(double x1, double y1, double x2, double y2, Cor cor) override;
  void Caixa(double x1, double y1, double x2, double y2, Cor cor, bool preenchida) override;
  void Circulo(double x, double y, double raio, Cor cor, double aspecto = 1.0) override;
  void Ponto(double x, double y, Cor cor) override;
  void Imprime(std::string_view textoUtf8) override;
  double LarguraTexto(std::string_view textoUtf8) override;
  double AlturaTexto(std::string_view textoUtf8) override;

  void DefineCorCaneta(Cor cor) override { corCaneta_ = cor; }
  Cor CorCaneta() const override { return corCaneta_; }
  void DefineCorFundo(Cor cor) override;
  Cor CorFundo() const override { return corFundo_; }
  void DefineLarguraTraco(int pixels) override;
  int LarguraTraco() const override { return larguraTraco_; }
  void DefineEstiloTraco(EstiloLinha estilo) override;
  EstiloLinha EstiloTraco() const override { return estiloTraco_; }
  void DefineCorPreenchimento(Cor cor) override { corPreenchimento_ = cor; }
  Cor CorPreenchimento() const override { return corPreenchimento_; }
  void DefineEstiloPreench(EstiloPreenchimento estilo) override;
  EstiloPreenchimento EstiloPreench() const override { return estiloPreench_; }
  void DefineFonte(const Fonte& fonte) override;
  void DefineNomeFonte(std::string_view nome) override {
    fonte_.nome = nome;
    ++geracaoFonte_, ++geracaoNomeFonte_;
  }
  void DefineTamanhoFonte(double pontos) override;
  void DefineNegrito(bool negrito) override {
    fonte_.negrito = negrito;
    ++geracaoFonte_;
  }
  void DefineItalico(bool italico) override {
    fonte_.italico = italico;
    ++geracaoFonte_;
  }
  void DefineSublinhado(bool sublinhado) override {
    fonte_.sublinhado = sublinhado;
    ++geracaoFonte_;
  }
  const Fonte& FonteAtual() const override { return fonte_; }
  void DefinePontoAtualX(double x) override;
  void DefinePontoAtualY(double y) override;
  double PontoAtualX() const override { return atualX_; }
  double PontoAtualY() const override { return atualY_; }

 protected:
  // Drawing hooks, called with validated arguments after the state rules
  // ran; the base draws nothing. Coordinates are in user units.
  virtual void DesenhaLinha(double x1, double y1, double x2, double y2, Cor cor) {}
  virtual void DesenhaCaixa(double x1, double y1, double x2, double y2, Cor cor, bool preenchida) {}
  virtual void DesenhaCirculo(double x, double y, double raio, Cor cor, double aspecto) {}
  virtual void DesenhaPonto(double x, double y, Cor cor) {}
  // One line of text with its top-left corner at (x, y).
  virtual void DesenhaTexto(double x, double y, std::string_view linha) {}
  // Fills the whole surface with CorFundo().
  virtual void PreencheFundo() {}
  // One line of text in the current font, in pixels.
  virtual TamanhoTexto MedeLinha(std::string_view linha);

  // The metric set by DefineMetrica, or null.
  const MetricaTexto& MetricaDefinida() const { return metrica_; }

  // PixelX / PixelY without a virtual call: the same operations in the same
  // order on the scale in force, so they give the same bits.
  double PixelXRapido(double x) const { return (x - efEsquerda_) * efLarguraPx_ / efLargura_; }
  double PixelYRapido(double y) const { return (y - efTopo_) * efAlturaPx_ / efAltura_; }
  // The pixel column / row of x / y as the rounding of PixelXRapido /
  // PixelYRapido gives it, by a product with the inverse of the scale instead
  // of the division; false where the product's last bits could land on
  // another pixel (or far off the surface): then the caller divides.
  bool ColunaRapida(double x, int& coluna) const {
    return PixelPorInverso((x - efEsquerda_) * efLarguraPx_, efInversoLargura_, coluna);
  }
  bool LinhaRapida(double y, int& linha) const {
    return PixelPorInverso((y - efTopo_) * efAlturaPx_, efInversoAltura_, linha);
  }
  // ColunaRapida and LinhaRapida of n points at once, four at a time where
  // the processor can (the same operations, so the same pixels): perto[k]
  // is 0 where either of the two would give false.
  void PixelsRapidos(const double* x, const double* y, size_t n, int* coluna, int* linha, uint8_t* perto) const;
  // ColunaRapida of x1 and x2 and LinhaRapida of y1 and y2 at once (a box's
  // corners): pixel gets c1, c2, l1, l2; bit k of the result is set where
  // the k-th of them would have given true.
  unsigned CantosRapidos(double x1, double x2, double y1, double y2, int pixel[4]) const;
  // Changes whenever the scale or the surface size does.
  unsigned GeracaoEscala() const { return geracaoEscala_; }
  // Change at every setting of the font (of any attribute) and of its name:
  // a cache of fonts can tell the font it found is still the one in force.
  uint64_t GeracaoFonte() const { return geracaoFonte_; }
  uint64_t GeracaoNomeFonte() const { return geracaoNomeFonte_; }

 private:
  void MovePara(double x, double y) {
    atualX_ = x;
    atualY_ = y;
  }

  // Refreshes the scale in force as PixelXRapido/PixelYRapido read it.
  void AtualizaEfetiva();

  // floor(q + 0.5 + 1e-9) of q = t / d, from t x (1/d). Within +-1e5 the
  // product is within a few units in the last place of the quotient (1e-10
  // at most), so where the sum lies further than 1e-6 from a whole number
  // both round to the same pixel.
  static bool PixelPorInverso(double t, double inverso, int& pixel) {
    const double q = t * inverso;
    if (!(q > -1e5 && q < 1e5)) return false;
    const double v = q + 0.5 + 1e-9;
    int i = static_cast<int>(v);
    if (v < i) --i;
    const double fracao = v - i;
    if (fracao < 1e-6 || fracao > 1 - 1e-6) return false;
    pixel = i;
    return true;
  }

  int larguraPixels_ = 0, alturaPixels_ = 0;
  bool escalaUsuario_ = false;
  double esquerda_ = 0, topo_ = 0, largura_ = 1, altura_ = 1;
  double efEsquerda_ = 0, efTopo_ = 0, efLargura_ = 1, efAltura_ = 1, efLarguraPx_ = 0, efAlturaPx_ = 0;
  double efInversoLargura_ = 1, efInversoAltura_ = 1;
  // The same scale laid out as CantosRapidos reads it (origin, pixels and
  // inverse, each x, x, y, y), written when the scale changes: built at
  // every call, its wide loads would wait for the narrow stores before them.
  alignas(32) double cantosEscala_[12] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
  unsigned geracaoEscala_ = 0;

  // The picture box's own defaults: button text on button face, transparent
  // fill, black fill colour, MS Sans Serif 8.25.
  Cor corCaneta_ = 0x80000012u;
  Cor corFundo_ = 0x8000000Fu;
  int larguraTraco_ = 1;
  EstiloLinha estiloTraco_ = EstiloLinha::Solido;
  Cor corPreenchimento_ = 0;
  EstiloPreenchimento estiloPreench_ = EstiloPreenchimento::Transparente;
  Fonte fonte_;
  uint64_t geracaoFonte_ = 0, geracaoNomeFonte_ = 0;
  double atualX_ = 0, atualY_ = 0;
  MetricaTexto metrica_;
};

}  // namespace qv

/*
 * Turns user coordinates, lengths and system colours into pixels and plain RGB values, using only
 * the scale and size the implementation reports. Positions go through PixelX or PixelY and are
 * rounded by PixelInteiro; lengths are converted to pixels and from there to the target unit. The
 * batch calls are default versions that replay their elements one by one through the virtual
 * drawing calls, so an override has to leave the same picture and state behind.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Red goes in the low byte: Rgb(0, 120, 215) gives 0x00D77800. Each part must be 0 to 255, as a
// larger one would spill into the next byte.
constexpr Cor Rgb(int r, int g, int b) {
  return static_cast<Cor>(r) | (static_cast<Cor>(g) << 8) | (static_cast<Cor>(b) << 16);
}

// GetSysColor values of a standard Windows 10 desktop, by index.
constexpr Cor kCoresSistema[] = {
    Rgb(200, 200, 200), Rgb(0, 0, 0),       Rgb(153, 180, 209), Rgb(191, 205, 219),
    Rgb(240, 240, 240), Rgb(255, 255, 255), Rgb(100, 100, 100), Rgb(0, 0, 0),
    Rgb(0, 0, 0),       Rgb(0, 0, 0),       Rgb(180, 180, 180), Rgb(244, 247, 252),
    Rgb(171, 171, 171), Rgb(0, 120, 215),   Rgb(255, 255, 255), Rgb(240, 240, 240),
    Rgb(160, 160, 160), Rgb(109, 109, 109), Rgb(0, 0, 0),       Rgb(0, 0, 0),
    Rgb(255, 255, 255), Rgb(105, 105, 105), Rgb(227, 227, 227), Rgb(0, 0, 0),
    Rgb(255, 255, 225), Rgb(0, 0, 0),       Rgb(0, 102, 204),   Rgb(185, 209, 234),
    Rgb(215, 228, 242), Rgb(51, 153, 255),  Rgb(240, 240, 240),
};

// Pixel indices stay far inside int; anything beyond is off the surface.
constexpr double kLimitePixel = 1 << 30;

}  // namespace

int PixelInteiro(double p) {
  if (std::isnan(p)) return 0;
  // The small bias keeps a coordinate that is mathematically on a half pixel
  // but computed a hair below it on the same side as the exact value.
  const double r = std::floor(p + 0.5 + 1e-9);
  // The limits are applied while the value is still a double: converting one outside int's range,
  // infinity included, is undefined.
  if (r > kLimitePixel) return static_cast<int>(kLimitePixel);
  if (r < -kLimitePixel) return -static_cast<int>(kLimitePixel);
  return static_cast<int>(r);
}

Cor CorRgb(Cor cor) {
  if ((cor & 0x80000000u) == 0) return cor & 0x00FFFFFFu;
  const Cor indice = cor & 0xFFu;
  // A bit set between the index and the top bit makes the name unknown. 0x80000005 reads entry 5,
  // white; 0x8000001F asks for entry 31 of a table that ends at 30, and gives black.
  if ((cor & 0x7FFFFF00u) != 0 || indice >= std::size(kCoresSistema)) return 0;
  return kCoresSistema[indice];
}

// With left 10, width 20 and 400 pixels, x = 15 gives 100. A negative width flips the direction
// without a special case.
double Canvas::PixelX(double x) const {
  return (x - EscalaEsquerda()) * LarguraPixels() / EscalaLargura();
}

double Canvas::PixelY(double y) const {
  return (y - EscalaTopo()) * AlturaPixels() / EscalaAltura();
}

double Canvas::UsuarioDePixelX(double px) const {
  // A surface without pixels would divide by zero, so its positions all read as the left edge.
  if (LarguraPixels() <= 0) return EscalaEsquerda();
  return EscalaEsquerda() + px * EscalaLargura() / LarguraPixels();
}

double Canvas::UsuarioDePixelY(double py) const {
  if (AlturaPixels() <= 0) return EscalaTopo();
  return EscalaTopo() + py * EscalaAltura() / AlturaPixels();
}

void Canvas::Polilinha(std::span<const double> x, std::span<const double> y) {
  const size_t pontos = std::min(x.size(), y.size());
  for (size_t k = 1; k < pontos; ++k) Linha(x[k - 1], y[k - 1], x[k], y[k]);
}

void Canvas::ImprimeEmPontos(std::span<const double> x, std::span<const double> y, std::string_view textoUtf8) {
  const size_t pontos = std::min(x.size(), y.size());
  for (size_t k = 0; k < pontos; ++k) {
    DefinePontoAtual(x[k], y[k]);
    Imprime(textoUtf8);
  }
}

void Canvas::Caixas(const LoteCaixas& lote) {
  for (size_t k = 0; k < lote.Tamanho(); ++k) {
    // The last box's fill colour stays in force after the batch.
    if (CorPreenchimento() != lote.preenchimento[k]) DefineCorPreenchimento(lote.preenchimento[k]);
    Caixa(lote.x1[k], lote.y1[k], lote.x2[k], lote.y2[k], lote.cor[k], lote.preenchida[k] != 0);
  }
}

void Canvas::Linhas(const LoteLinhas& lote) {
  const bool estilos = lote.ComEstilos();
  for (size_t k = 0; k < lote.Tamanho(); ++k) {
    if (estilos) DefineEstiloTraco(lote.estilo[k]);
    Linha(lote.x1[k], lote.y1[k], lote.x2[k], lote.y2[k], lote.cor[k]);
  }
}

int Canvas::ColunaPixel(double x) const { return PixelInteiro(PixelX(x)); }
int Canvas::LinhaPixel(double y) const { return PixelInteiro(PixelY(y)); }

namespace {

// A length in pixels from any unit, given pixels per user unit.
double ParaPixels(double valor, Unidade de, double pixelsPorUsuario) {
  switch (de) {
    case Unidade::Usuario: return valor * pixelsPorUsuario;
    case Unidade::Pixel: return valor;
    case Unidade::Twip: return valor / Canvas::kTwipsPorPixel;
    case Unidade::Ponto: return valor * Canvas::kTwipsPorPonto / Canvas::kTwipsPorPixel;
  }
  return valor;
}

double DePixels(double pixels, Unidade para, double pixelsPorUsuario) {
  switch (para) {
    // The factor is zero when the surface has no pixels; the length is then 0 instead of infinite.
    case Unidade::Usuario: return pixelsPorUsuario == 0 ? 0.0 : pixels / pixelsPorUsuario;
    case Unidade::Pixel: return pixels;
    case Unidade::Twip: return pixels * Canvas::kTwipsPorPixel;
    case Unidade::Ponto: return pixels * Canvas::kTwipsPorPixel / Canvas::kTwipsPorPonto;
  }
  return pixels;
}

}  // namespace

double Canvas::EscalaX(double valor, Unidade de, Unidade para) const {
  if (de == para) return valor;
  const double porUsuario = LarguraPixels() / EscalaLargura();
  return DePixels(ParaPixels(valor, de, porUsuario), para, porUsuario);
}

double Canvas::EscalaY(double valor, Unidade de, Unidade para) const {
  if (de == para) return valor;
  // Negative in a y-up scale: 200 pixels over a height of -50 give -4, so 8 pixels become -2 user
  // units.
  const double porUsuario = AlturaPixels() / EscalaAltura();
  return DePixels(ParaPixels(valor, de, porUsuario), para, porUsuario);
}

}  // namespace qv

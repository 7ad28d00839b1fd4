/*
 * Turns the public drawing calls into calls of the protected hooks: refused values stop first, the
 * hook draws, then the current point moves. Surface size and scale feed one cached copy of the
 * scale in force, which AtualizaEfetiva rebuilds and the fast pixel conversions read. Those
 * conversions exist for one value and, with AVX2, for four, and both forms must settle on the same
 * pixels because the processor decides which one runs. Text is cut into lines, measured through
 * MedeLinha in pixels and converted to user units.
 */
#include "platform/canvas_estado.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <iterator>

#include <immintrin.h>

namespace qv {
namespace {

inline bool Finitos(double a, double b) { return std::isfinite(a) && std::isfinite(b); }
inline bool Finitos(double a, double b, double c, double d) { return Finitos(a, b) && Finitos(c, d); }

// Calls f for each line of the text: split at "\n", a "\r" before it dropped.
// An empty text is one empty line.
template <typename F>
void ParaCadaLinha(std::string_view texto, F&& f) {
  size_t inicio = 0;
  while (true) {
    const size_t fim = texto.find('\n', inicio);
    std::string_view linha = texto.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio);
    // The last line loses a final "\r" too, even though no "\n" follows it.
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    const bool ultima = fim == std::string_view::npos;
    f(linha, ultima);
    if (ultima) return;
    // After a closing break this equals texto.size(), which substr still accepts: "a\r\n" gives
    // "a", then an empty line with ultima true.
    inicio = fim + 1;
  }
}

}  // namespace

TamanhoTexto MetricaFixa(std::string_view linha, const Fonte& fonte) {
  // At 9 points em is 12, so three characters measure 18 by 14.4; an empty line has no width but
  // keeps its height.
  const double em = fonte.tamanho * 96.0 / 72.0;
  size_t caracteres = 0;
  for (char c : linha) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte letter counts once.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
  }
  return {caracteres * em * 0.5, em * 1.2};
}

CanvasEstado::CanvasEstado(int larguraPixels, int alturaPixels) {
  // During construction the virtual getters behind this call resolve to this class's versions, not
  // to a derived class's overrides.
  DefineTamanhoPixels(larguraPixels, alturaPixels);
}

void CanvasEstado::DefineTamanhoPixels(int largura, int altura) {
  larguraPixels_ = std::max(largura, 0);
  alturaPixels_ = std::max(altura, 0);
  AtualizaEfetiva();
}

// Has to run after each change of size or scale: the fast conversions read only these copies, not
// the getters.
void CanvasEstado::AtualizaEfetiva() {
  efEsquerda_ = EscalaEsquerda();
  efTopo_ = EscalaTopo();
  efLargura_ = EscalaLargura();
  efAltura_ = EscalaAltura();
  efLarguraPx_ = LarguraPixels();
  efAlturaPx_ = AlturaPixels();
  efInversoLargura_ = 1.0 / efLargura_;
  efInversoAltura_ = 1.0 / efAltura_;
  const double cantos[12] = {efEsquerda_,       efEsquerda_,       efTopo_,          efTopo_,
                             efLarguraPx_,      efLarguraPx_,      efAlturaPx_,      efAlturaPx_,
                             efInversoLargura_, efInversoLargura_, efInversoAltura_, efInversoAltura_};
  std::copy(std::begin(cantos), std::end(cantos), std::begin(cantosEscala_));
  // Counts refreshes, so it also goes up when the values come out the same as before.
  ++geracaoEscala_;
}

namespace {

// Guards the AVX2 routines, whose instructions would fault on a processor without them; the static
// asks only once.
bool TemAvx2() {
  static const bool tem = __builtin_cpu_supports("avx2");
  return tem;
}

// PixelPorInverso on four values: the pixels and a mask of the settled ones.
// No FMA is enabled here, so nothing is fused and each step rounds as the
// one-value routine's does.
[[gnu::target("avx2")]] inline __m256d PixelPorInverso4(__m256d t, __m256d inverso, __m128i& pixel) {
  const __m256d q = _mm256_mul_pd(t, inverso);
  // Ordered comparisons are false for NaN, so a NaN coordinate comes out unsettled, as in the
  // one-value routine.
  const __m256d dentro = _mm256_and_pd(_mm256_cmp_pd(q, _mm256_set1_pd(-1e5), _CMP_GT_OQ),
                                       _mm256_cmp_pd(q, _mm256_set1_pd(1e5), _CMP_LT_OQ));
  // Two additions, as in PixelPorInverso; adding a single 0.500000001 could round differently.
  const __m256d v = _mm256_add_pd(_mm256_add_pd(q, _mm256_set1_pd(0.5)), _mm256_set1_pd(1e-9));
  const __m256d piso = _mm256_round_pd(v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
  const __m256d fracao = _mm256_sub_pd(v, piso);
  // q = 2.3 gives v = 2.800000001 and settles on pixel 2; q = 2.5 gives 3.000000001, too near a
  // whole number, so the caller has to divide.
  const __m256d longeDaMetade = _mm256_and_pd(_mm256_cmp_pd(fracao, _mm256_set1_pd(1e-6), _CMP_GE_OQ),
                                              _mm256_cmp_pd(fracao, _mm256_set1_pd(1 - 1e-6), _CMP_LE_OQ));
  // Outside the range the conversion gives a value nobody reads.
  pixel = _mm256_cvttpd_epi32(_mm256_and_pd(piso, dentro));
  return _mm256_and_pd(dentro, longeDaMetade);
}

// Carries the cached scale to the AVX2 routine, a free function that cannot read the private
// members.
struct EscalaRapida {
  double esquerda, larguraPx, inversoLargura, topo, alturaPx, inversoAltura;
};

// The four bytes 0 or 1 of a four-bit mask, bit j in byte j (in memory order).
constexpr std::array<uint32_t, 16> kBytesDaMascara = [] {
  // Mask 5 (bits 0 and 2) becomes 0x00010001: bytes 0 and 2 hold 1, the others 0.
  std::array<uint32_t, 16> t{};
  for (uint32_t m = 0; m < 16; ++m)
    for (uint32_t j = 0; j < 4; ++j) t[m] |= ((m >> j) & 1u) << (8 * j);
  return t;
}();
// The table is copied out with memcpy, so on a big-endian machine the flags of each four points
// would land in reverse order.
static_assert(std::endian::native == std::endian::little);

// Converts whole groups of four and returns how many points it did: for n = 10 it returns 8 and
// leaves two to the caller.
[[gnu::target("avx2")]] size_t PixelsRapidosAvx2(const EscalaRapida& e, const double* x, const double* y, size_t n,
                                                  int* coluna, int* linha, uint8_t* perto) {
  const __m256d esq = _mm256_set1_pd(e.esquerda), larg = _mm256_set1_pd(e.larguraPx);
  const __m256d invL = _mm256_set1_pd(e.inversoLargura), topo = _mm256_set1_pd(e.topo);
  const __m256d alt = _mm256_set1_pd(e.alturaPx), invA = _mm256_set1_pd(e.inversoAltura);
  size_t k = 0;
  for (; k + 4 <= n; k += 4) {
    __m128i c, l;
    // Subtract, scale by the pixels, then multiply by the inverse: the order of ColunaRapida, kept
    // so that the rounding matches.
    const __m256d okC = PixelPorInverso4(_mm256_mul_pd(_mm256_sub_pd(_mm256_loadu_pd(x + k), esq), larg), invL, c);
    const __m256d okL = PixelPorInverso4(_mm256_mul_pd(_mm256_sub_pd(_mm256_loadu_pd(y + k), topo), alt), invA, l);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(coluna + k), c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(linha + k), l);
    // A point counts as settled only when its column and its row both are; the pixels stored above
    // mean nothing otherwise.
    const int ok = _mm256_movemask_pd(_mm256_and_pd(okC, okL));
    std::memcpy(perto + k, &kBytesDaMascara[ok], 4);
  }
  return k;
}

// escala: origin, pixels and inverse, four values each (x, x, y, y).
[[gnu::target("avx2")]] unsigned CantosRapidosAvx2(const double* escala, double x1, double x2, double y1, double y2,
                                                   int pixel[4]) {
  // setr puts x1 in the lowest lane, which makes it bit 0 of the returned mask and pixel[0].
  const __m256d valor = _mm256_setr_pd(x1, x2, y1, y2);
  // An aligned load: escala must lie on a 32-byte boundary, which the alignas on cantosEscala_
  // provides.
  const __m256d origem = _mm256_load_pd(escala);
  const __m256d px = _mm256_load_pd(escala + 4);
  const __m256d inverso = _mm256_load_pd(escala + 8);
  __m128i p;
  const __m256d ok = PixelPorInverso4(_mm256_mul_pd(_mm256_sub_pd(valor, origem), px), inverso, p);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), p);
  return static_cast<unsigned>(_mm256_movemask_pd(ok));
}

}  // namespace

unsigned CanvasEstado::CantosRapidos(double x1, double x2, double y1, double y2, int pixel[4]) const {
  if (TemAvx2()) return CantosRapidosAvx2(cantosEscala_, x1, x2, y1, y2, pixel);
  // The plain | evaluates all four corners even after one fails, as the wide version does. A
  // result of 15 means that all are settled; where a bit is clear, pixel is left unwritten here.
  return (ColunaRapida(x1, pixel[0]) ? 1u : 0u) | (ColunaRapida(x2, pixel[1]) ? 2u : 0u) |
         (LinhaRapida(y1, pixel[2]) ? 4u : 0u) | (LinhaRapida(y2, pixel[3]) ? 8u : 0u);
}

void CanvasEstado::PixelsRapidos(const double* x, const double* y, size_t n, int* coluna, int* linha,
                                 uint8_t* perto) const {
  size_t k = 0;
  if (TemAvx2()) {
    const EscalaRapida e{efEsquerda_, efLarguraPx_, efInversoLargura_, efTopo_, efAlturaPx_, efInversoAltura_};
    k = PixelsRapidosAvx2(e, x, y, n, coluna, linha, perto);
  }
  // Finishes the last points, or does all of them without AVX2. When the column fails, && skips
  // the row, so coluna and linha may be read only where perto[k] is 1.
  for (; k < n; ++k) perto[k] = ColunaRapida(x[k], coluna[k]) && LinhaRapida(y[k], linha[k]);
}

void CanvasEstado::DefineEscala(double esquerda, double topo, double largura, double altura) {
  // A refused scale leaves the previous one in force. Negative extents pass, and turn the axis
  // round.
  if (!Finitos(esquerda, topo, largura, altura) || largura == 0 || altura == 0) return;
  escalaUsuario_ = true;
  esquerda_ = esquerda;
  topo_ = topo;
  largura_ = largura;
  altura_ = altura;
  AtualizaEfetiva();
}

double CanvasEstado::EscalaEsquerda() const { return escalaUsuario_ ? esquerda_ : 0.0; }
double CanvasEstado::EscalaTopo() const { return escalaUsuario_ ? topo_ : 0.0; }

// The twips scale of a zero-sized surface still has a non-zero extent, so
// conversions never divide by zero.
double CanvasEstado::EscalaLargura() const {
  if (escalaUsuario_) return largura_;
  return larguraPixels_ > 0 ? larguraPixels_ * kTwipsPorPixel : kTwipsPorPixel;
}

double CanvasEstado::EscalaAltura() const {
  if (escalaUsuario_) return altura_;
  return alturaPixels_ > 0 ? alturaPixels_ * kTwipsPorPixel : kTwipsPorPixel;
}

void CanvasEstado::Limpa() {
  PreencheFundo();
  // This is 0, 0 in user units, which is the top left corner only if the scale starts there.
  MovePara(0, 0);
}

void CanvasEstado::Linha(double x1, double y1, double x2, double y2) {
  // The qualified name bypasses virtual dispatch, so a derived class that overrides both forms
  // sees one call, not two.
  CanvasEstado::Linha(x1, y1, x2, y2, corCaneta_);
}

void CanvasEstado::Linha(double x1, double y1, double x2, double y2, Cor cor) {
  // A refused call neither draws nor moves the current point.
  if (!Finitos(x1, y1, x2, y2)) return;
  DesenhaLinha(x1, y1, x2, y2, cor);
  // Moved after the hook, which therefore still sees the old current point.
  MovePara(x2, y2);
}

void CanvasEstado::Caixa(double x1, double y1, double x2, double y2, Cor cor, bool preenchida) {
  if (!Finitos(x1, y1, x2, y2)) return;
  DesenhaCaixa(x1, y1, x2, y2, cor, preenchida);
  MovePara(x2, y2);
}

void CanvasEstado::Circulo(double x, double y, double raio, Cor cor, double aspecto) {
  // A radius of 0 is accepted, an aspect of 0 is not.
  if (!Finitos(x, y, raio, aspecto) || raio < 0 || aspecto <= 0) return;
  DesenhaCirculo(x, y, raio, cor, aspecto);
  MovePara(x, y);
}

void CanvasEstado::Ponto(double x, double y, Cor cor) {
  if (!Finitos(x, y)) return;
  DesenhaPonto(x, y, cor);
  MovePara(x, y);
}

void CanvasEstado::Imprime(std::string_view textoUtf8) {
  // Every line starts at this x; only y advances between them.
  const double x0 = atualX_;
  double y = atualY_;
  double larguraUltima = 0;
  ParaCadaLinha(textoUtf8, [&](std::string_view linha, bool ultima) {
    if (!linha.empty()) DesenhaTexto(x0, y, linha);
    // Empty lines are measured though not drawn, so a blank line still moves the next one down.
    const TamanhoTexto t = MedeLinha(linha);
    if (ultima) {
      larguraUltima = t.largura;
    } else {
      y += EscalaY(t.altura, Unidade::Pixel, Unidade::Usuario);
    }
  });
  // Ends to the right of the last line, at that line's top, so another Imprime carries on along
  // it.
  MovePara(x0 + EscalaX(larguraUltima, Unidade::Pixel, Unidade::Usuario), y);
}

double CanvasEstado::LarguraTexto(std::string_view textoUtf8) {
  // The widest line counts, not the sum; the conversion to user units is done once, on the result.
  double maior = 0;
  ParaCadaLinha(textoUtf8, [&](std::string_view linha, bool) {
    maior = std::max(maior, MedeLinha(linha).largura);
  });
  return EscalaX(maior, Unidade::Pixel, Unidade::Usuario);
}

double CanvasEstado::AlturaTexto(std::string_view textoUtf8) {
  double total = 0;
  // An empty text still adds the height of one line, since it is visited as one empty line.
  ParaCadaLinha(textoUtf8, [&](std::string_view linha, bool) { total += MedeLinha(linha).altura; });
  return EscalaY(total, Unidade::Pixel, Unidade::Usuario);
}

TamanhoTexto CanvasEstado::MedeLinha(std::string_view linha) {
  return metrica_ ? metrica_(linha, fonte_) : MetricaFixa(linha, fonte_);
}

void CanvasEstado::DefineCorFundo(Cor cor) {
  // Setting the same colour again does nothing, while a new one refills the surface over what was
  // drawn.
  if (cor == corFundo_) return;
  corFundo_ = cor;
  PreencheFundo();
}

void CanvasEstado::DefineLarguraTraco(int pixels) {
  if (pixels >= 1) larguraTraco_ = pixels;
}

void CanvasEstado::DefineEstiloTraco(EstiloLinha estilo) {
  const int v = static_cast<int>(estilo);
  // Values cast from outside the enum are ignored; the test relies on InternoSolido being the
  // highest.
  if (v >= 0 && v <= static_cast<int>(EstiloLinha::InternoSolido)) estiloTraco_ = estilo;
}

void CanvasEstado::DefineEstiloPreench(EstiloPreenchimento estilo) {
  const int v = static_cast<int>(estilo);
  if (v >= 0 && v <= static_cast<int>(EstiloPreenchimento::CruzDiagonal)) estiloPreench_ = estilo;
}

void CanvasEstado::DefineFonte(const Fonte& fonte) {
  // Saved before the whole struct is overwritten, so that an unusable size can be replaced by the
  // one in force.
  const double tamanho = fonte_.tamanho;
  fonte_ = fonte;
  if (!(std::isfinite(fonte.tamanho) && fonte.tamanho > 0)) fonte_.tamanho = tamanho;
  ++geracaoFonte_, ++geracaoNomeFonte_;
}

void CanvasEstado::DefineTamanhoFonte(double pontos) {
  if (std::isfinite(pontos) && pontos > 0) fonte_.tamanho = pontos;
  // Goes up even when the size was refused: a cache may look its font up needlessly but does not
  // miss a change.
  ++geracaoFonte_;
}

void CanvasEstado::DefinePontoAtualX(double x) {
  if (std::isfinite(x)) atualX_ = x;
}

void CanvasEstado::DefinePontoAtualY(double y) {
  if (std::isfinite(y)) atualY_ = y;
}

}  // namespace qv

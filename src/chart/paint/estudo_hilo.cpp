#include "chart/paint/estudo_hilo.h"

#include "chart/chaves_grafico.h"
#include "chart/paint/divisao_exata.h"
#include "chart/escala_preco.h"
#include "chart/paint/apoio_estudos.h"
#include "chart/paint/estudos_tendencia.h"
#include "chart/paint/sinais_estrategia.h"
#include "chart/paint/valores_estudo.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace qv {
namespace {

enum class EstadoSinal : uint8_t { Parado, EsperaCompra, Comprado, EsperaVenda, Vendido };

// x rounded to a whole number, halves to even, as nearbyint in the default
// rounding mode: adding and taking away 2^52 leaves no fraction to keep.
// Written out because nearbyint is a library call on the baseline x86-64
// target, and it ran twice a bar. Values beyond 2^52 are whole already.
inline double InteiroParRapido(double x) {
  constexpr double k252 = 4503599627370496.0;
  if (!(std::fabs(x) < k252)) return x;
  return x >= 0 ? (x + k252) - k252 : (x - k252) + k252;
}

// The average of the window is summed afresh at every bar, in the order the
// bars come: a running sum would drift by a few units in the last place and
// could round a half the other way. The rounding is ArredondaCasas(x, 2)
// written out: that routine takes a power of ten per call, which costs more
// than the rest of this kernel together.
template <typename Divisao>
double MediaJanela(std::span<const double> v, int i, int periodo, double inversoPeriodo) {
  const int de = std::max(1, i - periodo + 1);
  double soma = 0;
  for (int k = de; k <= i; ++k) soma += v[k];
  const int conta = i - de + 1;
  const double media = conta == periodo ? Divisao::Divide(soma, periodo, inversoPeriodo) : soma / conta;
  return Divisao::Divide(InteiroParRapido(media * 100.0), 100.0, 0.01);
}

template <typename Divisao>
void LacoHiLo(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
              std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
              const SaidaHiLo& saida);

[[gnu::target("fma"), gnu::flatten]] void LacoHiLoFma(std::span<const double> abert, std::span<const double> max,
                                                     std::span<const double> min, std::span<const double> fech,
                                                     int inicio, const ParametrosHiLo& p, bool sinais,
                                                     const SaidaHiLo& saida) {
  LacoHiLo<DivisaoFma>(abert, max, min, fech, inicio, p, sinais, saida);
}

}  // namespace

int InicioHiLo(int inicio, const ParametrosHiLo& p) { return std::max(1, inicio - p.HiLo + 1); }

bool CalculaHiLo(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                 std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
                 const SaidaHiLo& saida) {
  const size_t tam = fech.size();
  if (abert.size() != tam || max.size() != tam || min.size() != tam || saida.mediaAlta.size() < tam ||
      saida.mediaBaixa.size() < tam || saida.estado.size() < tam ||
      (sinais && (saida.preco.size() < tam || saida.sinal.size() < tam)))
    return false;
  // The walk writes the averages and states of its own bars; only the bars
  // before it are marked here.
  const size_t antes = p.HiLo < 1 ? tam : std::min(tam, static_cast<size_t>(InicioHiLo(inicio, p)));
  std::fill_n(saida.mediaAlta.begin(), antes, kSemValor);
  std::fill_n(saida.mediaBaixa.begin(), antes, kSemValor);
  std::fill_n(saida.estado.begin(), antes, EstadoHiLo::Nenhum);
  if (sinais) {
    std::fill_n(saida.preco.begin(), tam, kSemValor);
    std::fill_n(saida.sinal.begin(), tam, SinalHiLo::Nenhum);
  }
  if (p.HiLo < 1) return false;
  if (ProcessadorTemFma())
    LacoHiLoFma(abert, max, min, fech, inicio, p, sinais, saida);
  else
    LacoHiLo<DivisaoComum>(abert, max, min, fech, inicio, p, sinais, saida);
  return true;
}

namespace {

// MediaJanela of bars de..ate, each window whole (de >= periodo): the same
// sums in the same order, bar after bar, in blocks that keep the partial
// sums at hand.
template <typename Divisao>
void MediasInteiras(std::span<const double> v, int de, int ate, int periodo, double inversoPeriodo,
                    std::span<double> saida) {
  constexpr int kBloco = 256;
  double soma[kBloco];
  for (int i0 = de; i0 <= ate; i0 += kBloco) {
    const int conta = std::min(kBloco, ate - i0 + 1);
    const double* base = v.data() + (i0 - periodo + 1);
    for (int j = 0; j < conta; ++j) soma[j] = base[j];
    for (int k = 1; k < periodo; ++k)
      for (int j = 0; j < conta; ++j) soma[j] += base[j + k];
    for (int j = 0; j < conta; ++j) {
      const double media = Divisao::Divide(soma[j], periodo, inversoPeriodo);
      saida[i0 + j] = Divisao::Divide(InteiroParRapido(media * 100.0), 100.0, 0.01);
    }
  }
}

// MediasInteiras<DivisaoFma> four bars at a time: the same operations on
// each bar, in the same order. The rounding to a whole number keeps the sign
// of x (rounding is symmetric) and then adds +0, which turns the -0 of a
// small negative value into the +0 that InteiroParRapido gives.
// DivisaoFma::Divide on four values.
[[gnu::target("fma")]] inline __m256d DivideFma4(__m256d a, __m256d b, __m256d inverso) {
  const __m256d q = _mm256_mul_pd(a, inverso);
  return _mm256_fmadd_pd(_mm256_fnmadd_pd(q, b, a), inverso, q);
}

[[gnu::target("fma")]] void MediasInteirasFma(std::span<const double> v, int de, int ate, int periodo,
                                               double inversoPeriodo, std::span<double> saida) {
  const __m256d p = _mm256_set1_pd(periodo), inv = _mm256_set1_pd(inversoPeriodo);
  const __m256d cem = _mm256_set1_pd(100.0), centesimo = _mm256_set1_pd(0.01);
  const __m256d k252 = _mm256_set1_pd(4503599627370496.0), zero = _mm256_setzero_pd();
  const __m256d sinal = _mm256_set1_pd(-0.0);
  int i = de;
  for (; i + 3 <= ate; i += 4) {
    const double* base = v.data() + (i - periodo + 1);
    __m256d soma = _mm256_loadu_pd(base);
    for (int k = 1; k < periodo; ++k) soma = _mm256_add_pd(soma, _mm256_loadu_pd(base + k));
    const __m256d x = _mm256_mul_pd(DivideFma4(soma, p, inv), cem);
    const __m256d modulo = _mm256_andnot_pd(sinal, x);
    __m256d r = _mm256_sub_pd(_mm256_add_pd(modulo, k252), k252);
    r = _mm256_add_pd(_mm256_or_pd(r, _mm256_and_pd(sinal, x)), zero);
    r = _mm256_blendv_pd(x, r, _mm256_cmp_pd(modulo, k252, _CMP_LT_OQ));
    _mm256_storeu_pd(saida.data() + i, DivideFma4(r, cem, centesimo));
  }
  MediasInteiras<DivisaoFma>(v, i, ate, periodo, inversoPeriodo, saida);
}

template <typename Divisao>
void LacoHiLo(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
              std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
              const SaidaHiLo& saida) {
  const size_t tam = fech.size();
  const double inversoPeriodo = 1.0 / p.HiLo;
  const int n = static_cast<int>(tam) - 1;
  const int modo = p.HiLoRomp >= 1 && p.HiLoRomp <= 3 ? p.HiLoRomp : 1;
  // Mode 2 breaks out only on entries: the exit side takes the next open.
  const bool vendaDireta = modo == 1 || (modo == 2 && p.CV == 0);
  const bool compraDireta = modo == 1 || (modo == 2 && p.CV == 1);

  const int primeira = InicioHiLo(inicio, p);
  // The averages first: each bar's own sum, in the order of its bars, with
  // no bar waiting on another, so the processor overlaps many of them.
  const int inteiras = std::max(primeira, std::min(p.HiLo, n + 1));  // first bar with a whole window
  for (int i = primeira; i < inteiras; ++i) {
    saida.mediaAlta[i] = MediaJanela<Divisao>(max, i, p.HiLo, inversoPeriodo);
    saida.mediaBaixa[i] = MediaJanela<Divisao>(min, i, p.HiLo, inversoPeriodo);
  }
  if constexpr (std::is_same_v<Divisao, DivisaoFma>) {
    MediasInteirasFma(max, inteiras, n, p.HiLo, inversoPeriodo, saida.mediaAlta);
    MediasInteirasFma(min, inteiras, n, p.HiLo, inversoPeriodo, saida.mediaBaixa);
  } else {
    MediasInteiras<Divisao>(max, inteiras, n, p.HiLo, inversoPeriodo, saida.mediaAlta);
    MediasInteiras<Divisao>(min, inteiras, n, p.HiLo, inversoPeriodo, saida.mediaBaixa);
  }

  EstadoHiLo linha = EstadoHiLo::Comprado;
  EstadoSinal estado = EstadoSinal::Parado;
  double rompeAlta = 0, rompeBaixa = 0;
  if (!sinais) {
    // The line alone, without a branch on the prices.
    for (int i = primeira; i <= n; ++i) {
      saida.estado[i] = linha;
      const bool vendida = linha == EstadoHiLo::Vendido;
      const double limite = vendida ? saida.mediaAlta[i] : saida.mediaBaixa[i];
      linha = static_cast<EstadoHiLo>(1 - 2 * static_cast<int>(fech[i] <= limite));
    }
    return;
  }
  for (int i = primeira; i <= n; ++i) {
    const double ah = saida.mediaAlta[i];
    const double al = saida.mediaBaixa[i];
    saida.estado[i] = linha;
    const double c = fech[i];
    const bool vendido = linha == EstadoHiLo::Vendido ? c <= ah : c <= al;
    const EstadoHiLo depois = vendido ? EstadoHiLo::Vendido : EstadoHiLo::Comprado;

    if (sinais) {
      if (linha == EstadoHiLo::Vendido) {
        if (estado == EstadoSinal::Parado || estado == EstadoSinal::EsperaCompra || estado == EstadoSinal::Comprado) {
          if (vendaDireta) {
            saida.preco[i] = abert[i];
            estado = EstadoSinal::Vendido;
          } else {
            rompeAlta = max[i - 1];
            rompeBaixa = min[i - 1];
            estado = EstadoSinal::EsperaVenda;
          }
        }
        if (estado == EstadoSinal::EsperaVenda && min[i] < rompeBaixa) {
          saida.preco[i] = abert[i] < rompeBaixa ? abert[i] : rompeBaixa;
          estado = EstadoSinal::Vendido;
        }
        if (estado == EstadoSinal::Vendido) saida.sinal[i] = SinalHiLo::Venda;
      } else {
        if (estado == EstadoSinal::Parado || estado == EstadoSinal::EsperaVenda || estado == EstadoSinal::Vendido) {
          if (compraDireta) {
            saida.preco[i] = abert[i];
            estado = EstadoSinal::Comprado;
          } else {
            rompeAlta = max[i - 1];
            rompeBaixa = min[i - 1];
            estado = EstadoSinal::EsperaCompra;
          }
        }
        if (estado == EstadoSinal::EsperaCompra && max[i] > rompeAlta) {
          saida.preco[i] = abert[i] > rompeAlta ? abert[i] : rompeAlta;
          estado = EstadoSinal::Comprado;
        }
        if (estado == EstadoSinal::Comprado) saida.sinal[i] = SinalHiLo::Compra;
      }
    }
    linha = depois;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// The paint step: the line as a staircase over the bars in view (red while
// sold, blue or, on the dark theme, cyan while bought) and, when the strategy
// trades the HiLo, its buys and sells.

void DesenhaHiLo(ContextoPintura& c) {
  constexpr Cor kVermelho = 0x0000FF;
  Canvas& P = c.P;
  EstadoEstudosTendencia& e = EstudosTendencia(c);
  const ParametrosEstrategia& par = c.j.parametros;
  P.DefineLarguraTraco(1);

  if (c.j.estrategia.Sintonia && par.MCompVendHiLo) {
    if (auto v = estudos::InteiroPar(par.fVar1_4)) e.HiLo = *v;
    if (auto v = estudos::InteiroPar(par.fVar2_4)) e.HiLoRomp = *v;
  } else {
    // Whole numbers only: any other text keeps the value in force.
    if (auto v = LeInteiro(c.j.config.Le(kAplicacao, kSecaoPref, kChaveHiLoP)); v && *v >= INT32_MIN && *v <= INT32_MAX)
      e.HiLo = static_cast<int>(*v);
    if (auto v = LeInteiro(c.j.config.Le(kAplicacao, kSecaoPref, kChaveHiLoR)); v && *v >= INT32_MIN && *v <= INT32_MAX)
      e.HiLoRomp = static_cast<int>(*v);
  }
  if (e.HiLoRomp < 1 || e.HiLoRomp > 3) e.HiLoRomp = 1;

  const VisaoGrafico& v = c.visao;
  const bool sinais = par.MCompVendHiLo;
  // With the strategy on, the signals cover the whole history.
  const int inicio = c.j.Strat && sinais ? 1 : v.Co;
  const size_t tam = static_cast<size_t>(c.n()) + 1;
  e.buf1.resize(tam), e.buf2.resize(tam), e.buf3.resize(tam);
  e.estadoHiLo.resize(tam), e.sinalHiLo.resize(tam);
  const ParametrosHiLo p{e.HiLo, e.HiLoRomp, c.j.estrategia.CV};
  const auto& S = c.serie;
  if (CalculaHiLo(S.Aberts(), S.Maximos(), S.Minimos(), S.Fechs(), inicio, p, sinais,
                  {e.buf1, e.buf2, e.estadoHiLo, e.buf3, e.sinalHiLo})) {
    const EscalaPreco escala = c.Escala();
    const Cor corComprado = c.zqBlack() != 0 ? 0xFFFF00 : 0xFF0000;
    const int n = c.n();
    double preco = 0;
    for (int i = InicioHiLo(inicio, p); i <= n; ++i) {
      const EstadoHiLo L0 = e.estadoHiLo[i];
      const bool vendido = L0 == EstadoHiLo::Vendido;
      const std::vector<double>& media = vendido ? e.buf1 : e.buf2;
      const Cor cor = vendido ? kVermelho : corComprado;
      const bool vira = i < n && e.estadoHiLo[i + 1] != L0;
      const double x = (i - v.Co) * c.W;
      if (!vira && v.Co < i && i < v.Cf && i < n)
        P.Linha(x, PrecoParaY(media[i], escala), x, PrecoParaY(media[i + 1], escala), cor);
      if (v.Co < i && i <= v.Cf) {
        const double y = PrecoParaY(media[i], escala);
        P.Linha((i - v.Co - 1) * c.W, y, x, y, cor);
      }
      if (sinais) {
        if (TemValor(e.buf3[i])) preco = e.buf3[i];
        if (e.sinalHiLo[i] == SinalHiLo::Compra)
          MarcaSinalCompra(c, i, kSlotSinalProprio, c.comprado, c.vendido, c.j.sinais.estadoSinal, c.W, preco);
        else if (e.sinalHiLo[i] == SinalHiLo::Venda)
          MarcaSinalVenda(c, i, kSlotSinalProprio, c.comprado, c.vendido, c.j.sinais.estadoSinal, c.W, preco);
      }
    }
  }
  P.DefineCorCaneta(c.zqBlack());
  P.DefineLarguraTraco(1);
}

}  // namespace qv

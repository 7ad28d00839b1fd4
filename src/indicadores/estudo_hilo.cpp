#include "indicadores/estudo_hilo.h"

#include "indicadores/divisao_exata.h"
#include "indicadores/estado_numerico.h"
#include "indicadores/valores_estudo.h"

#include <immintrin.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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

template <typename Divisao, typename Saida>
void LacoHiLo(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
              std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
              const Saida& saida);

template <typename Saida>
[[gnu::target("fma"), gnu::flatten]] void LacoHiLoFma(std::span<const double> abert, std::span<const double> max,
                                                     std::span<const double> min, std::span<const double> fech,
                                                     int inicio, const ParametrosHiLo& p, bool sinais,
                                                     const Saida& saida) {
  LacoHiLo<DivisaoFma>(abert, max, min, fech, inicio, p, sinais, saida);
}

// The line's states and the signals are written as the output asks: the
// painters' enums or the table's numbers.
template <typename Saida>
using EstadoDe = typename decltype(Saida::estado)::value_type;
template <typename Saida>
using SinalDe = typename decltype(Saida::sinal)::value_type;

template <typename Saida>
bool CalculaHiLoDe(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                   std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
                   const Saida& saida);

}  // namespace

int InicioHiLo(int inicio, const ParametrosHiLo& p) { return std::max(1, inicio - p.HiLo + 1); }

bool CalculaHiLo(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                 std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
                 const SaidaHiLo& saida) {
  return CalculaHiLoDe(abert, max, min, fech, inicio, p, sinais, saida);
}

bool CalculaHiLo(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                 std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
                 const SaidaHiLoNumerica& saida) {
  return CalculaHiLoDe(abert, max, min, fech, inicio, p, sinais, saida);
}

namespace {

template <typename Saida>
bool CalculaHiLoDe(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                   std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
                   const Saida& saida) {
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
  std::fill_n(saida.estado.begin(), antes, EstadoComo<EstadoDe<Saida>>(EstadoHiLo::Nenhum));
  if (sinais) {
    std::fill_n(saida.preco.begin(), tam, kSemValor);
    std::fill_n(saida.sinal.begin(), tam, EstadoComo<SinalDe<Saida>>(SinalHiLo::Nenhum));
  }
  if (p.HiLo < 1) return false;
  if (ProcessadorTemFma())
    LacoHiLoFma(abert, max, min, fech, inicio, p, sinais, saida);
  else
    LacoHiLo<DivisaoComum>(abert, max, min, fech, inicio, p, sinais, saida);
  return true;
}

// The line's step at one bar: the bar is drawn in the line's state, and the
// close at or under the average in force (the highs' while sold, the lows'
// while bought) turns the line sold from the next bar, above it bought.
// Both tests are made before the pick, so the pick waits on the bar before
// only through a select, not through a load.
template <typename Estado>
inline bool PassoLinha(bool vendida, double fech, double alta, double baixa, Estado& estado) {
  estado = EstadoComo<Estado>(vendida ? EstadoHiLo::Vendido : EstadoHiLo::Comprado);
  const bool sobAlta = fech <= alta, sobBaixa = fech <= baixa;
  return vendida ? sobAlta : sobBaixa;
}

// MediaJanela of a bar whose window is whole (i >= periodo).
template <typename Divisao>
double MediaInteira(const double* v, int i, int periodo, double inversoPeriodo) {
  const double* base = v + (i - periodo + 1);
  double soma = base[0];
  for (int k = 1; k < periodo; ++k) soma += base[k];
  const double media = Divisao::Divide(soma, periodo, inversoPeriodo);
  return Divisao::Divide(InteiroParRapido(media * 100.0), 100.0, 0.01);
}

// The averages and the line of bars de..ate, each window whole, in one pass
// over the series: every bar reads its highs, lows and close and writes its
// averages and state once.
template <typename Divisao, typename Saida>
bool MediasELinha(const double* max, const double* min, const double* fech, int de, int ate, int periodo,
                  double inversoPeriodo, const Saida& saida, bool vendida) {
  double* alta = saida.mediaAlta.data();
  double* baixa = saida.mediaBaixa.data();
  EstadoDe<Saida>* estado = saida.estado.data();
  for (int i = de; i <= ate; ++i) {
    alta[i] = MediaInteira<Divisao>(max, i, periodo, inversoPeriodo);
    baixa[i] = MediaInteira<Divisao>(min, i, periodo, inversoPeriodo);
    vendida = PassoLinha(vendida, fech[i], alta[i], baixa[i], estado[i]);
  }
  return vendida;
}

// DivisaoFma::Divide on four values.
[[gnu::target("fma")]] inline __m256d DivideFma4(__m256d a, __m256d b, __m256d inverso) {
  const __m256d q = _mm256_mul_pd(a, inverso);
  return _mm256_fmadd_pd(_mm256_fnmadd_pd(q, b, a), inverso, q);
}

// MediaInteira<DivisaoFma> of bars i..i+3: the same operations on each bar,
// in the same order. The rounding instruction in its nearest-even mode gives
// nearbyint's whole number, keeping x where it is whole already (at or over
// 2^52, or NaN); adding +0 then turns the -0 of a small negative value into
// the +0 that InteiroParRapido gives.
// kPeriodo > 0 fixes the period at compile time (the window's additions
// unrolled); 0 takes `periodo`.
template <int kPeriodo>
[[gnu::target("fma")]] inline __m256d MediasInteirasFma4(const double* v, int i, int periodo, __m256d p,
                                                          __m256d inverso) {
  if constexpr (kPeriodo > 0) periodo = kPeriodo;
  const __m256d cem = _mm256_set1_pd(100.0), centesimo = _mm256_set1_pd(0.01);
  const double* base = v + (i - periodo + 1);
  __m256d soma = _mm256_loadu_pd(base);
  for (int k = 1; k < periodo; ++k) soma = _mm256_add_pd(soma, _mm256_loadu_pd(base + k));
  const __m256d x = _mm256_mul_pd(DivideFma4(soma, p, inverso), cem);
  const __m256d inteiro = _mm256_round_pd(x, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  return DivideFma4(_mm256_add_pd(inteiro, _mm256_setzero_pd()), cem, centesimo);
}

// The line through four bars from the line before them (bit 0 of the
// index: sold), the four tests of the closes against the highs' averages
// (bits 1-4) and against the lows' (bits 5-8): the four states the bars are
// drawn in (bytes 0-3) and the line after them (bit 32: sold).
struct LinhaQuatroBarras {
  uint64_t passo[512];
  constexpr LinhaQuatroBarras() : passo() {
    for (unsigned indice = 0; indice < 512; ++indice) {
      unsigned v = indice & 1;
      uint64_t r = 0;
      for (unsigned k = 0; k < 4; ++k) {
        r |= uint64_t{static_cast<uint8_t>(v ? EstadoHiLo::Vendido : EstadoHiLo::Comprado)} << (8 * k);
        v = v ? (indice >> (1 + k)) & 1 : (indice >> (5 + k)) & 1;
      }
      passo[indice] = r | uint64_t{v} << 32;
    }
  }
};
inline constexpr LinhaQuatroBarras kLinhaQuatroBarras;

// MediasELinha<DivisaoFma> sixteen bars at a time: the averages of the
// sixteen bars first, held in registers, then their stores, their tests
// against the closes and the line through them. Loading all the windows
// before storing any average keeps the loads clear of the stores just made:
// the series and the averages, each in its own large block of memory, lie
// at the same place within a 4 KiB page, and the processor would take a
// load of a high for one of its own averages' addresses and wait.
template <int kPeriodo, typename Saida>
[[gnu::target("fma")]] bool MediasELinhaFma(const double* max, const double* min, const double* fech, int de,
                                            int ate, int periodo, double inversoPeriodo, const Saida& saida,
                                            bool vendida) {
  constexpr int kGrupos = 4;
  const __m256d p = _mm256_set1_pd(periodo), inverso = _mm256_set1_pd(inversoPeriodo);
  double* alta = saida.mediaAlta.data();
  double* baixa = saida.mediaBaixa.data();
  EstadoDe<Saida>* estado = saida.estado.data();
  unsigned v = vendida;
  int i = de;
  for (; i + 4 * kGrupos - 1 <= ate; i += 4 * kGrupos) {
    __m256d ah[kGrupos], al[kGrupos];
    for (int g = 0; g < kGrupos; ++g) {
      ah[g] = MediasInteirasFma4<kPeriodo>(max, i + 4 * g, periodo, p, inverso);
      al[g] = MediasInteirasFma4<kPeriodo>(min, i + 4 * g, periodo, p, inverso);
    }
    for (int g = 0; g < kGrupos; ++g) {
      const int j = i + 4 * g;
      _mm256_storeu_pd(alta + j, ah[g]);
      _mm256_storeu_pd(baixa + j, al[g]);
      const __m256d c = _mm256_loadu_pd(fech + j);
      const unsigned sobAlta = _mm256_movemask_pd(_mm256_cmp_pd(c, ah[g], _CMP_LE_OQ));
      const unsigned sobBaixa = _mm256_movemask_pd(_mm256_cmp_pd(c, al[g], _CMP_LE_OQ));
      // The line through the four bars, looked up: no branch to miss at the
      // turns of the line, which no predictor foretells on a long series.
      const uint64_t passo = kLinhaQuatroBarras.passo[v | sobAlta << 1 | sobBaixa << 5];
      if constexpr (std::is_same_v<EstadoDe<Saida>, EstadoHiLo>) {
        std::memcpy(estado + j, &passo, 4);
      } else {
        for (int k = 0; k < 4; ++k)
          estado[j + k] = EstadoComo<EstadoDe<Saida>>(static_cast<EstadoHiLo>(static_cast<int8_t>(passo >> (8 * k))));
      }
      v = static_cast<unsigned>(passo >> 32);
    }
  }
  return MediasELinha<DivisaoFma>(max, min, fech, i, ate, periodo, inversoPeriodo, saida, v != 0);
}

// The strategy signals over bars de..ate, from the line's states; their
// state carries from one stretch of bars to the next.
template <typename Saida>
class SinaisHiLo {
  using Estado = EstadoDe<Saida>;
  using Sinal = SinalDe<Saida>;

 public:
  SinaisHiLo(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
             const ParametrosHiLo& p, const Saida& saida)
      : abert_(abert), max_(max), min_(min), saida_(saida) {
    const int modo = p.HiLoRomp >= 1 && p.HiLoRomp <= 3 ? p.HiLoRomp : 1;
    // Mode 2 breaks out only on entries: the exit side takes the next open.
    vendaDireta_ = modo == 1 || (modo == 2 && p.CV == 0);
    compraDireta_ = modo == 1 || (modo == 2 && p.CV == 1);
  }

  void Anda(int de, int ate) {
    for (int i = de; i <= ate; ++i) {
      if (saida_.estado[i] == EstadoComo<Estado>(EstadoHiLo::Vendido)) {
        if (estado_ == EstadoSinal::Parado || estado_ == EstadoSinal::EsperaCompra ||
            estado_ == EstadoSinal::Comprado) {
          if (vendaDireta_) {
            saida_.preco[i] = abert_[i];
            estado_ = EstadoSinal::Vendido;
          } else {
            rompeAlta_ = max_[i - 1];
            rompeBaixa_ = min_[i - 1];
            estado_ = EstadoSinal::EsperaVenda;
          }
        }
        if (estado_ == EstadoSinal::EsperaVenda && min_[i] < rompeBaixa_) {
          saida_.preco[i] = abert_[i] < rompeBaixa_ ? abert_[i] : rompeBaixa_;
          estado_ = EstadoSinal::Vendido;
        }
        if (estado_ == EstadoSinal::Vendido) saida_.sinal[i] = EstadoComo<Sinal>(SinalHiLo::Venda);
      } else {
        if (estado_ == EstadoSinal::Parado || estado_ == EstadoSinal::EsperaVenda ||
            estado_ == EstadoSinal::Vendido) {
          if (compraDireta_) {
            saida_.preco[i] = abert_[i];
            estado_ = EstadoSinal::Comprado;
          } else {
            rompeAlta_ = max_[i - 1];
            rompeBaixa_ = min_[i - 1];
            estado_ = EstadoSinal::EsperaCompra;
          }
        }
        if (estado_ == EstadoSinal::EsperaCompra && max_[i] > rompeAlta_) {
          saida_.preco[i] = abert_[i] > rompeAlta_ ? abert_[i] : rompeAlta_;
          estado_ = EstadoSinal::Comprado;
        }
        if (estado_ == EstadoSinal::Comprado) saida_.sinal[i] = EstadoComo<Sinal>(SinalHiLo::Compra);
      }
    }
  }

 private:
  std::span<const double> abert_, max_, min_;
  const Saida& saida_;
  bool vendaDireta_, compraDireta_;
  EstadoSinal estado_ = EstadoSinal::Parado;
  double rompeAlta_ = 0, rompeBaixa_ = 0;
};

template <typename Divisao, typename Saida>
void LacoHiLo(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
              std::span<const double> fech, int inicio, const ParametrosHiLo& p, bool sinais,
              const Saida& saida) {
  const double inversoPeriodo = 1.0 / p.HiLo;
  const int n = static_cast<int>(fech.size()) - 1;
  const int primeira = InicioHiLo(inicio, p);
  const int inteiras = std::max(primeira, std::min(p.HiLo, n + 1));  // first bar with a whole window
  bool vendida = false;  // the line starts bought
  SinaisHiLo<Saida> sinaisHiLo(abert, max, min, p, saida);
  // The signals follow the line a stretch at a time, while its states are
  // still in the cache; without them the line goes through in one stretch.
  const int trecho = sinais ? 2048 : n + 1;
  for (int de = primeira; de <= n; de += trecho) {
    const int ate = std::min(n, de + trecho - 1);
    int i = de;
    for (; i <= ate && i < inteiras; ++i) {  // windows reaching before bar 1
      saida.mediaAlta[i] = MediaJanela<Divisao>(max, i, p.HiLo, inversoPeriodo);
      saida.mediaBaixa[i] = MediaJanela<Divisao>(min, i, p.HiLo, inversoPeriodo);
      vendida = PassoLinha(vendida, fech[i], saida.mediaAlta[i], saida.mediaBaixa[i], saida.estado[i]);
    }
    if constexpr (std::is_same_v<Divisao, DivisaoFma>) {
      // The usual period gets its own copy, its window's additions unrolled.
      const auto linha = p.HiLo == 3 ? MediasELinhaFma<3, Saida> : MediasELinhaFma<0, Saida>;
      vendida = linha(max.data(), min.data(), fech.data(), i, ate, p.HiLo, inversoPeriodo, saida, vendida);
    } else
      vendida = MediasELinha<Divisao>(max.data(), min.data(), fech.data(), i, ate, p.HiLo, inversoPeriodo, saida,
                                      vendida);
    if (sinais) sinaisHiLo.Anda(de, ate);
  }
}

}  // namespace

}  // namespace qv

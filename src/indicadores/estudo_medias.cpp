#include "indicadores/estudo_medias.h"

#include "indicadores/divisao_exata.h"
#include "indicadores/soma_janela.h"
#include "indicadores/valores_estudo.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace qv {

namespace {

// The averages of a block of bars whose window sums (less the window's base
// x period, `basePeriodo`) are in v[0..quantas-1], in place: (basePeriodo +
// v) / p x fator. True when one of them is 0 (a bar without value; the
// caller marks it).
struct MediasComuns : DivisaoComum {
  static bool MediasDasSomas(double* v, int quantas, double basePeriodo, double p, double inverso, double fator) {
    bool zero = false;
    for (int j = 0; j < quantas; ++j) {
      v[j] = Divide(basePeriodo + v[j], p, inverso) * fator;
      zero |= v[j] == 0;
    }
    return zero;
  }
};

// Four bars at a time: each lane does what DivisaoFma does for one bar,
// so every value has the bits of the plain copy.
struct MediasFma : DivisaoFma {
  [[gnu::target("fma")]] static bool MediasDasSomas(double* v, int quantas, double basePeriodo, double p,
                                                     double inverso, double fator) {
    const __m256d base = _mm256_set1_pd(basePeriodo), periodo = _mm256_set1_pd(p), inv = _mm256_set1_pd(inverso),
                  f = _mm256_set1_pd(fator), nada = _mm256_setzero_pd();
    __m256d zeros = nada;
    int j = 0;
    for (; j + 4 <= quantas; j += 4) {
      const __m256d a = _mm256_add_pd(base, _mm256_loadu_pd(v + j));
      const __m256d q = _mm256_mul_pd(a, inv);
      const __m256d m = _mm256_mul_pd(_mm256_fmadd_pd(_mm256_fnmadd_pd(q, periodo, a), inv, q), f);
      zeros = _mm256_or_pd(zeros, _mm256_cmp_pd(m, nada, _CMP_EQ_OQ));
      _mm256_storeu_pd(v + j, m);
    }
    bool zero = _mm256_movemask_pd(zeros) != 0;
    for (; j < quantas; ++j) {
      v[j] = Divide(basePeriodo + v[j], p, inverso) * fator;
      zero |= v[j] == 0;
    }
    return zero;
  }
};

// The bars inicio..fim of a simple average whose first value is not 0.
template <typename Divisao>
void LacoMediaSimples(std::span<const double> fech, int periodo, int inicio, int fim, double fator,
                      std::span<double> saida) {
  // Bars before the first one repeat its close.
  const auto fe = [&](int k) { return k < 1 ? fech[1] : fech[k]; };
  const double p = periodo, inverso = 1.0 / p;
  SomaJanela janela(periodo);
  const auto valor = [&]() {
    const double v = Divisao::Divide(janela.Total(), p, inverso) * fator;
    if (v == 0) [[unlikely]]
      return kSemValor;
    return v;
  };
  const int recontagem = BarrasEntreRecontagens(periodo);
  for (int i = inicio; i <= fim;) {
    janela.Recomeca(i, fe, false);
    saida[i] = valor();
    const int bloco = std::min(fim, i + recontagem);
    ++i;
    for (; i <= bloco && i - periodo < 1; ++i) {  // the window still reaches before bar 1
      janela.Desliza(fe(i), fech[1]);
      saida[i] = valor();
    }
    // The bulk of the bars in two passes over the block, which stays in the
    // first-level cache: the sliding sums first, one addition a bar in the
    // chain from bar to bar, then the averages made from them, no bar
    // waiting for another. Done bar by bar, the division and the test for
    // 0 filled the processor's floating-point units, and the loop ran at
    // half speed whenever the core's other thread used them too.
    const int deBloco = i;
    double* const s = saida.data();
    const double* const f = fech.data();
    double soma = janela.soma;
    for (; i <= bloco; ++i) {
      soma += f[i] - f[i - periodo];
      s[i] = soma;
    }
    janela.soma = soma;
    if (Divisao::MediasDasSomas(s + deBloco, i - deBloco, janela.basePeriodo, p, inverso, fator)) [[unlikely]]
      for (int j = deBloco; j < i; ++j)
        if (s[j] == 0) s[j] = kSemValor;
  }
}

[[gnu::target("fma"), gnu::flatten]] void LacoMediaSimplesFma(std::span<const double> fech, int periodo, int inicio,
                                                             int fim, double fator, std::span<double> saida) {
  LacoMediaSimples<MediasFma>(fech, periodo, inicio, fim, fator, saida);
}

// One step of the exponential average: every walk takes this one, so that
// a walk that goes on from a kept value gives the bits of a whole one.
inline double PassoExponencial(double anterior, double fech, double alfa) {
  return anterior + (fech - anterior) * alfa;
}

// The bars inicio..fim of a simple average, whose first value is not 0.
void LacoMediaSimplesDoProcessador(std::span<const double> fech, int periodo, int inicio, int fim, double fator,
                                   std::span<double> saida) {
  if (ProcessadorTemFma())
    LacoMediaSimplesFma(fech, periodo, inicio, fim, fator, saida);
  else
    LacoMediaSimples<MediasComuns>(fech, periodo, inicio, fim, fator, saida);
}

// The average at the first bar of the range is 0: the line has nothing to
// start from.
bool SemPrimeiroValor(std::span<const double> fech, int periodo, int inicio, double fator) {
  SomaJanela primeira(periodo);
  primeira.Recomeca(inicio, [&](int k) { return k < 1 ? fech[1] : fech[k]; }, false);
  return primeira.Total() / periodo * fator == 0;
}

}  // namespace

bool MediaSimples(std::span<const double> fech, int periodo, int inicio, int ultima, double fator,
                  std::span<double> saida) {
  const size_t tamanho = fech.size();
  if (saida.size() < tamanho) return false;
  const int n = static_cast<int>(tamanho) - 1;
  const auto semValor = [&](int de, int ate) {  // bars de..ate-1, within the series
    de = std::clamp(de, 0, n + 1);
    ate = std::clamp(ate, de, n + 1);
    std::fill(saida.begin() + de, saida.begin() + ate, kSemValor);
  };
  if (periodo < 1 || n < 1 || inicio < 0 || !std::isfinite(fator)) {
    semValor(0, n + 1);
    return false;
  }
  const int fim = std::min(ultima, n);
  // Only the bars outside the range are marked first: the loop writes every
  // bar inside it.
  semValor(0, inicio);
  semValor(fim + 1, n + 1);
  if (inicio > fim) return true;

  if (SemPrimeiroValor(fech, periodo, inicio, fator)) {
    semValor(inicio, fim + 1);
    return true;
  }
  LacoMediaSimplesDoProcessador(fech, periodo, inicio, fim, fator, saida);
  return true;
}

bool RenovaMediaSimples(std::span<const double> fech, int periodo, int inicio, int ultima, double fator, int desde,
                        std::span<double> saida) {
  const int n = static_cast<int>(fech.size()) - 1;
  // The first bar's window, and bars before bar 1, which copy its close,
  // take part in every value from the range's start.
  if (saida.size() < fech.size() || periodo < 1 || n < 1 || inicio < 0 || !std::isfinite(fator) ||
      desde <= std::max(inicio, 1))
    return MediaSimples(fech, periodo, inicio, ultima, fator, saida);
  const int fim = std::min(ultima, n);
  if (desde > fim) return true;
  if (SemPrimeiroValor(fech, periodo, inicio, fator)) return true;  // no value anywhere, as before
  // The window is counted afresh at the range's start and then every
  // `passo` bars: the walk again from the count before `desde` makes the
  // same additions in the same order as the whole one.
  const int passo = BarrasEntreRecontagens(periodo) + 1;
  LacoMediaSimplesDoProcessador(fech, periodo, inicio + (desde - inicio) / passo * passo, fim, fator, saida);
  return true;
}

namespace {

// The exponential walk over bars de..ate from `anterior`, a step that gives
// 0 leaving its bar without value and the next one going on from the last
// value. Where no step gives 0 these are the fast walk's values.
void PassosComZero(std::span<const double> fech, double alfa, int de, int ate, double anterior,
                   std::span<double> saida) {
  for (int i = de; i <= ate; ++i) {
    const double v = PassoExponencial(anterior, fech[i], alfa);
    if (v == 0) [[unlikely]] {
      // No value at this bar; the next bar goes on from the last value.
      saida[i] = kSemValor;
      continue;
    }
    saida[i] = v;
    anterior = v;
  }
}

}  // namespace

bool MediaExponencial(std::span<const double> fech, int periodo, int ultima, std::span<double> saida) {
  if (saida.size() < fech.size()) return false;
  const int n = static_cast<int>(fech.size()) - 1;
  const int fim = std::min(ultima, n);
  const int semente = InicioMediaExponencial(periodo);
  if (periodo < 1 || semente > fim) {
    std::fill_n(saida.begin(), fech.size(), kSemValor);
    return periodo >= 1;
  }
  // Only the bars outside the walk are marked first: the walk writes each
  // of its own.
  std::fill(saida.begin(), saida.begin() + semente, kSemValor);
  std::fill(saida.begin() + fim + 1, saida.begin() + n + 1, kSemValor);

  double soma = 0;
  for (int k = 2; k <= semente; ++k) soma += fech[k];
  double anterior = soma / periodo;
  if (anterior == 0) {
    std::fill(saida.begin() + semente, saida.begin() + fim + 1, kSemValor);
    return true;
  }
  saida[semente] = anterior;
  const double alfa = 2.0 / (periodo + 1);
  // A step that gives 0 leaves its bar without value and the next one goes
  // on from the last value. On prices that never happens, so the walk first
  // runs with nothing but its step in the chain from bar to bar and only
  // notes whether a step gave 0; a series where one did is walked again
  // below, step by step.
  // The note is the smallest magnitude seen, an operation of the
  // floating-point unit like the step itself: a comparison per bar would
  // hand a flag to the integer unit at every bar. It is taken of the value
  // stored a few bars back, so that it never competes with the next step
  // for the moment the last one finished; the first and the last bars of
  // the walk are noted on their own.
  constexpr int kAtraso = 3;
  double menor = 1;
  double a = anterior;
  int i = semente + 1;
  for (; i <= fim && i <= semente + kAtraso; ++i) {
    a = PassoExponencial(a, fech[i], alfa);
    menor = std::min(menor, std::fabs(a));
    saida[i] = a;
  }
  for (; i <= fim; ++i) {
    a = PassoExponencial(a, fech[i], alfa);
    saida[i] = a;
    menor = std::min(menor, std::fabs(saida[i - kAtraso]));
  }
  for (int k = std::max(semente + kAtraso + 1, fim - kAtraso + 1); k <= fim; ++k)
    menor = std::min(menor, std::fabs(saida[k]));
  if (menor != 0) [[likely]]
    return true;
  PassosComZero(fech, alfa, semente + 1, fim, anterior, saida);
  return true;
}

bool RenovaMediaExponencial(std::span<const double> fech, int periodo, int ultima, int desde,
                            std::span<double> saida) {
  if (saida.size() < fech.size()) return false;
  const int n = static_cast<int>(fech.size()) - 1;
  const int fim = std::min(ultima, n);
  const int semente = InicioMediaExponencial(periodo);
  if (periodo < 1 || desde <= semente || semente > fim) return MediaExponencial(fech, periodo, ultima, saida);
  if (desde > fim) return true;
  // The value before `desde` is where both walks of the whole average stand
  // there; without one (a step that gave 0, a seed of 0, a close that is no
  // number) the whole average is walked again.
  const double anterior = saida[static_cast<size_t>(desde) - 1];
  if (!TemValor(anterior)) return MediaExponencial(fech, periodo, ultima, saida);
  PassosComZero(fech, 2.0 / (periodo + 1), desde, fim, anterior, saida);
  return true;
}

}  // namespace qv

#include "indicadores/estudo_sar.h"

#include "indicadores/estado_numerico.h"
#include "indicadores/valores_estudo.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// The factor is kept in thousandths so that steps of whole thousandths add
// up exactly; a step given as 0.03 is 30.000000000000004 thousandths in
// binary and would otherwise overshoot the maximum test after ten steps.
double Milesimos(double fator) {
  const double m = fator * 1000.0;
  const double inteiro = std::nearbyint(m);
  return std::fabs(m - inteiro) <= 1e-9 * std::max(1.0, std::fabs(m)) ? inteiro : m;
}

// The factor of the walk as a number of thousandths: it starts at 0, a
// reversal sets it to the step and a new extreme adds the step while it is
// under the maximum.
class FatorDireto {
 public:
  using Estado = double;
  FatorDireto(double passo, double maximo) : passo_(passo), maximo_(maximo) {}
  static Estado Inicial() { return 0; }
  Estado Reinicia() const { return passo_; }
  Estado Avanca(Estado f) const { return f < maximo_ ? f + passo_ : f; }
  Estado AvancaSe(bool novo, Estado f) const { return novo ? Avanca(f) : f; }
  // The factor as a fraction: a division, done again only when the factor
  // moved.
  double Fracao(Estado f) const {
    if (f != feito_) {
      feito_ = f;
      fracao_ = f / 1000.0;
    }
    return fracao_;
  }

 private:
  double passo_, maximo_;
  mutable double feito_ = 0, fracao_ = 0;
};

// The same factor as a position in the list of the values it can take (0,
// the step, twice the step... up to the first at or over the maximum),
// each with its fraction worked out once: the walk then neither divides nor
// branches on the factor. Only for a positive step whose list is short.
class FatorTabelado {
 public:
  using Estado = int;
  static constexpr int kMaximoValores = 1024;

  // False when the list would be longer than kMaximoValores.
  bool Monta(double passo, double maximo) {
    if (!(passo > 0)) return false;
    valor_[0] = 0;
    valor_[1] = passo;
    tamanho_ = 2;
    while (valor_[tamanho_ - 1] < maximo) {
      if (tamanho_ == kMaximoValores) return false;
      valor_[tamanho_] = valor_[tamanho_ - 1] + passo;
      ++tamanho_;
    }
    // The list grows while under the maximum, so the values under it are
    // the first ones: those at positions below `sobe_`.
    sobe_ = 0;
    while (sobe_ < tamanho_ && valor_[sobe_] < maximo) ++sobe_;
    for (int k = 0; k < tamanho_; ++k) fracao_[k] = valor_[k] / 1000.0;
    return true;
  }
  static Estado Inicial() { return 0; }
  static Estado Reinicia() { return 1; }
  Estado Avanca(Estado k) const { return k + (k < sobe_); }
  // Without a branch: a new extreme is as likely as not on a random series.
  Estado AvancaSe(bool novo, Estado k) const { return k + (novo & (k < sobe_)); }
  double Fracao(Estado k) const { return fracao_[k]; }

 private:
  int tamanho_ = 0, sobe_ = 0;
  double valor_[kMaximoValores], fracao_[kMaximoValores];
};

template <typename Fator>
struct PassoSar {
  double nivel, extremo;
  typename Fator::Estado fator;
};

// The walk's rules for one bar, in full.
template <typename Fator>
class CaminhoSar {
 public:
  using Passo = PassoSar<Fator>;
  using EstadoFator = typename Fator::Estado;

  CaminhoSar(const double* max, const double* min, const Fator& fator) : max_(max), min_(min), fator_(fator) {}

  // The bar reaches the level from below, or the level lies under it. A
  // low with no value (NaN) passes neither test: GCC 12 at -O2 takes
  // "min <= s" written out for the negation of "s < min" and drops it, so
  // the test is spelled as a quiet comparison it keeps.
  bool TesteAlta(int i, double s, double e) const {
    const double m = min_[i];
    return s < m || (s > e && std::isgreaterequal(s, m) && s <= max_[i]);
  }

  Passo Alta(int i, double s0, double e, EstadoFator f) const {
    Passo r;
    if (s0 > e) {
      r.nivel = e;
      r.extremo = max_[i] > max_[i - 1] ? max_[i] : max_[i - 1];
      r.fator = fator_.Reinicia();
    } else {
      r.extremo = e;
      r.fator = f;
      if (max_[i] > e) {
        r.extremo = max_[i];
        r.fator = fator_.Avanca(f);
      }
      r.nivel = s0 + fator_.Fracao(r.fator) * (r.extremo - s0);
    }
    if (r.nivel > min_[i - 1] || r.nivel > min_[i - 2])
      r.nivel = min_[i - 1] < min_[i - 2] ? min_[i - 1] : min_[i - 2];
    return r;
  }

  Passo Baixa(int i, double s0, double e, EstadoFator f) const {
    Passo r;
    if (s0 < e) {
      r.nivel = e;
      r.extremo = min_[i] < min_[i - 1] ? min_[i] : min_[i - 1];
      r.fator = fator_.Reinicia();
    } else {
      r.extremo = e;
      r.fator = f;
      if (min_[i] < e) {
        r.extremo = min_[i];
        r.fator = fator_.Avanca(f);
      }
      r.nivel = s0 - fator_.Fracao(r.fator) * (s0 - r.extremo);
    }
    if (r.nivel < max_[i - 1] || r.nivel < max_[i - 2])
      r.nivel = max_[i - 1] > max_[i - 2] ? max_[i - 1] : max_[i - 2];
    return r;
  }

 private:
  const double* max_;
  const double* min_;
  const Fator& fator_;
};

// The state carried from bar to bar.
template <typename Fator>
struct EstadoSar {
  double s = 0, e = 0;
  typename Fator::Estado f = Fator::Inicial();
  DirecaoSar d = DirecaoSar::Nenhuma;
};

// One bar by the full rules: the bars where the direction turns, the first
// bar, and every bar the quick steps of the walk leave out. Inlined into the
// walk, so the state stays in registers (a call made the compiler pack the
// level and the extreme into one vector register, which chained the extreme
// to the level and doubled the time of a bar).
template <typename Fator, typename Saida>
[[gnu::always_inline]] inline void BarraSar(const CaminhoSar<Fator>& caminho, int i, bool suave, bool ultima, EstadoSar<Fator>& st,
              const Saida& saida) {
  using Direcao = typename decltype(saida.direcao)::value_type;
  const double s0 = st.s;
  const DirecaoSar d0 = st.d;
  double reversao = kSemValor;
  DirecaoSar d;
  PassoSar<Fator> r;
  if (caminho.TesteAlta(i, s0, st.e)) {
    d = DirecaoSar::Alta;
    if (d0 != DirecaoSar::Alta) reversao = s0;
    r = caminho.Alta(i, s0, st.e, st.f);
  } else {
    d = DirecaoSar::Baixa;
    if (d0 != DirecaoSar::Baixa) reversao = s0;
    r = caminho.Baixa(i, s0, st.e, st.f);
  }
  if (!suave) {
    // A bar that already crosses the level computed on it reverses at once,
    // from the level before it and the extreme and factor this bar set.
    if (d == DirecaoSar::Alta && !caminho.TesteAlta(i, r.nivel, r.extremo)) {
      d = DirecaoSar::Baixa;
      // The sell of this bar carries this bar's level, as the other three
      // changes of direction do, not the price of the previous reversal.
      if (d0 != DirecaoSar::Baixa) reversao = r.nivel;
      r = caminho.Baixa(i, s0, r.extremo, r.fator);
    } else if (d == DirecaoSar::Baixa && caminho.TesteAlta(i, r.nivel, r.extremo)) {
      d = DirecaoSar::Alta;
      if (d0 != DirecaoSar::Alta) reversao = r.nivel;
      r = caminho.Alta(i, s0, r.extremo, r.fator);
    }
  }
  st.s = r.nivel, st.e = r.extremo, st.f = r.fator, st.d = d;
  saida.reversao[i] = reversao;
  saida.direcao[i] = EstadoComo<Direcao>(d);
  saida.marca[i] = (suave && ultima) ? s0 : r.nivel;
}

// Bars de..ate. Most bars go on in the direction of the bar before, reach no
// reversal level and clamp nothing but the level: those take the quick step
// below, which gives the bits of the full rules with selects in place of the
// branches a random series cannot foretell (a new extreme, the clamp to the
// two bars before). Every other bar takes the full rules.
// One copy for each smoothing mode, so no bar tests the mode.
template <bool suave, typename Fator, typename Saida>
EstadoSar<Fator> AndaSar(const double* max, const double* min, int de, int ate, const Fator& fator,
                         EstadoSar<Fator> st, const Saida& saida) {
  using Direcao = typename decltype(saida.direcao)::value_type;
  const CaminhoSar<Fator> caminho(max, min, fator);
  double* marca = saida.marca.data();
  double* reversao = saida.reversao.data();
  Direcao* direcao = saida.direcao.data();
  double s = st.s, e = st.e;
  typename Fator::Estado f = st.f;
  DirecaoSar d = st.d;
  for (int i = de; i <= ate; ++i) {
    const double alta = max[i], baixa = min[i];
    double nivel, extremo;
    bool rapido;
    if (d == DirecaoSar::Alta) {
      // Still rising: the level stays under the bar and under the extreme.
      const double m1 = min[i - 1], m2 = min[i - 2];
      rapido = s < baixa && !(s > e) && m2 == m2;
      // The bar's high beyond the extreme moves the extreme and the factor.
      const bool novo = alta > e;
      extremo = alta > e ? alta : e;
      const auto fn = fator.AvancaSe(novo, f);
      nivel = s + fator.Fracao(fn) * (extremo - s);
      // Over either low before: down to the lower of the two (for a low
      // with no value, what the two comparisons give).
      const double limite = m1 < m2 ? m1 : m2;
      nivel = limite < nivel ? limite : nivel;
      if constexpr (!suave) rapido = rapido && nivel < baixa;
      if (rapido) [[likely]] {
        f = fn;
        direcao[i] = EstadoComo<Direcao>(DirecaoSar::Alta);
      }
    } else if (d == DirecaoSar::Baixa) {
      const double m1 = max[i - 1], m2 = max[i - 2];
      rapido = !(s < baixa) && !(s <= alta) && !(s < e) && m2 == m2;
      const bool novo = baixa < e;
      extremo = baixa < e ? baixa : e;
      const auto fn = fator.AvancaSe(novo, f);
      nivel = s - fator.Fracao(fn) * (s - extremo);
      const double limite = m1 > m2 ? m1 : m2;
      nivel = limite > nivel ? limite : nivel;
      if constexpr (!suave) rapido = rapido && !(nivel < baixa) && !(nivel <= alta);
      if (rapido) [[likely]] {
        f = fn;
        direcao[i] = EstadoComo<Direcao>(DirecaoSar::Baixa);
      }
    } else {
      rapido = false;
      nivel = extremo = 0;
    }
    if (rapido) [[likely]] {
      s = nivel, e = extremo;
      reversao[i] = kSemValor;
      marca[i] = nivel;
    } else {
      EstadoSar<Fator> b{s, e, f, d};
      BarraSar(caminho, i, suave, false, b, saida);
      s = b.s, e = b.e, f = b.f, d = b.d;
    }
  }
  return {s, e, f, d};
}

template <typename Fator, typename Saida>
double CaminhaSar(const double* max, const double* min, int fim, int n, bool suave, const Fator& fator,
                  const Saida& saida) {
  EstadoSar<Fator> st = suave ? AndaSar<true>(max, min, kPrimeiraBarraSar, fim - 1, fator, {}, saida)
                              : AndaSar<false>(max, min, kPrimeiraBarraSar, fim - 1, fator, {}, saida);
  // The last bar walked gives the stop, and the newest bar with smoothing on
  // shows the level in force on it, not the one computed on it.
  const double s0 = st.s;
  BarraSar(CaminhoSar<Fator>(max, min, fator), fim, suave, fim == n, st, saida);
  return suave ? s0 : st.s;
}

template <typename Saida>
double CaminhaSarDe(std::span<const double> max, std::span<const double> min, int ultima, const ParametrosSar& p,
                    const Saida& saida) {
  using Direcao = typename decltype(saida.direcao)::value_type;
  if (max.size() != min.size() || saida.marca.size() < max.size() ||
      saida.direcao.size() < max.size() || saida.reversao.size() < max.size())
    return kSemValor;
  const int n = static_cast<int>(max.size()) - 1;
  const int fim = std::min(ultima, n);
  const bool anda = std::isfinite(p.AFs) && std::isfinite(p.AFm) && fim >= kPrimeiraBarraSar;
  // Bars outside the walk are marked here; the walk writes each of its own.
  const auto semValor = [&](int de, int ate) {  // bars de..ate-1
    std::fill(saida.marca.begin() + de, saida.marca.begin() + ate, kSemValor);
    std::fill(saida.direcao.begin() + de, saida.direcao.begin() + ate, EstadoComo<Direcao>(DirecaoSar::Nenhuma));
    std::fill(saida.reversao.begin() + de, saida.reversao.begin() + ate, kSemValor);
  };
  if (!anda) {
    semValor(0, n + 1);
    return kSemValor;
  }
  semValor(0, kPrimeiraBarraSar);
  semValor(fim + 1, n + 1);

  const bool suave = p.SarSuave == 1;
  const double passo = Milesimos(p.AFs), maximo = Milesimos(p.AFm);
  FatorTabelado tabela;
  if (tabela.Monta(passo, maximo)) return CaminhaSar(max.data(), min.data(), fim, n, suave, tabela, saida);
  return CaminhaSar(max.data(), min.data(), fim, n, suave, FatorDireto(passo, maximo), saida);
}

}  // namespace

double CalculaSar(std::span<const double> max, std::span<const double> min, int ultima, const ParametrosSar& p,
                  const SaidaSar& saida) {
  return CaminhaSarDe(max, min, ultima, p, saida);
}

double CalculaSar(std::span<const double> max, std::span<const double> min, int ultima, const ParametrosSar& p,
                  const SaidaSarNumerica& saida) {
  return CaminhaSarDe(max, min, ultima, p, saida);
}

}  // namespace qv

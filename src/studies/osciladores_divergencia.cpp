/*
 * Trades one side of the MACD histogram as a state machine: Passo sends a bar to the entry or the
 * exit logic by the position flag read back through the actions object. Both paths share the kept
 * extremes, price references and counters, so bars must come in ascending order. An entry takes
 * two steps, arming and then a price break, while an exit acts on the divergent bar itself.
 */
#include "studies/osciladores_divergencia.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
constexpr int kLimiteContador = 32767;
void Soma1(int& x) { x = std::min(x + 1, kLimiteContador); }
}  // namespace

// With atenue 0, f_ is 0.75 and g_ is 1; at 10 they are 1 and 10. Below -10 the alternative test
// is off and g_ stays 1. The extra entry in armada_ lets a bar number index it directly.
DivergenciaMACD::DivergenciaMACD(bool vendida, double atenue, int barras)
    : vendida_(vendida),
      usaAlternativa_(atenue >= -10),
      f_(0.5 + (atenue + 10) / 40),
      g_(atenue >= -10 ? std::pow(10.0, atenue / 10) : 1),
      armada_(static_cast<size_t>(std::max(barras, 0)) + 1, false) {}

void DivergenciaMACD::Passo(int i, const SeriesDivergencia& s, bool podeEntrar, AcoesDivergencia& a) {
  if (i < 3 || static_cast<size_t>(i) >= armada_.size()) return;
  if (static_cast<size_t>(i) >= std::min({s.h.size(), s.min.size(), s.max.size(), s.fech.size()})) return;
  const bool aberta = vendida_ ? a.Vendido() : a.Comprado();
  if (aberta)
    Saida(i, s, a);
  else
    Entrada(i, s, podeEntrar, a);
}

// Long entry (bought side) and short entry (sold side).
void DivergenciaMACD::Entrada(int i, const SeriesDivergencia& s, bool podeEntrar, AcoesDivergencia& a) {
  const auto k = static_cast<size_t>(i);
  const double h = s.h[k], h1 = s.h[k - 1], h2 = s.h[k - 2];
  const double L = s.min[k], U = s.max[k];
  // Far side: the histogram left the working side (below 0 for a long
  // entry, above 0 for a short one). A NaN counts as the far side.
  const bool longe = vendida_ ? !(h > 0 && h1 > 0) : !(h < 0 && h1 < 0);
  if (longe) {
    // The first bar back on the working side still counts as far, since h1 must be there too.
    // Returning here also drops a waiting trigger, because armada_[k] stays false.
    Soma1(Z_);
    a.Zera(i);
    return;
  }
  if (armada_[k - 1]) {
    const bool dispara = vendida_ ? L < TS_ : U > TL_;
    if (dispara) {
      Z_ = 0;
      D_ = 0;
      if (podeEntrar) {
        a.RegistraEntrada(s.fech[k]);
        if (vendida_)
          a.VendaDestacada(i);
        else
          a.CompraDestacada(i);
        return;
      }
    } else {
      armada_[k] = true;  // the trigger waits one more bar, at the same price
    }
  }
  double& extremo = vendida_ ? HP_ : HT_;
  // After three or more far bars the old extreme is forgotten. With HT_ at 0, a long entry's
  // negative h cannot pass the histogram test, so the first trough only records a new extreme.
  if (Z_ > 2) {
    Z_ = 0;
    D_ = 0;
    extremo = 0;
  }
  const bool ehExtremo = vendida_ ? (h2 < h1 && h1 > h) : (h2 > h1 && h1 < h);
  if (!ehExtremo) {
    if (vendida_) {
      if (U > s.max[k - 1]) RH_ = U;
    } else if (L < s.min[k - 1]) {
      RL_ = L;
    }
    return;
  }
  bool precoDiverge, histDiverge, alternativa;
  if (vendida_) {
    precoDiverge = U > RH_;
    histDiverge = h < f_ * HP_;
    if (RH_ != 0) p_ = (RH_ - U) / RH_;
    if (HP_ != 0) q_ = (HP_ - h) / HP_ / g_;
    alternativa = p_ < q_;
  } else {
    precoDiverge = L < RL_;
    // With f_ at 0.75 and HT_ at -1.0, an h of -0.6 passes because it is above -0.75, while -0.8
    // does not.
    histDiverge = h > f_ * HT_;
    if (L != 0) p_ = (L - RL_) / L;
    if (h != 0) q_ = (h - HT_) / h / g_;
    alternativa = p_ > q_;
  }
  if ((precoDiverge && histDiverge) || (histDiverge && alternativa && usaAlternativa_)) {
    extremo = h;
    Soma1(D_);
    // Z_ is 1 or 2 here only after a short stay on the far side, when one divergence is enough;
    // otherwise D_ must reach 2.
    if (Z_ >= 1 || D_ >= 2) {
      armada_[k] = true;
      if (vendida_)
        TS_ = L;
      else
        TL_ = U;
    }
  }
  if (vendida_) {
    RH_ = 0;
    if (h > extremo) extremo = h;
  } else {
    RL_ = 0;
    if (h < extremo) extremo = h;
  }
}

// Long exit (bought side) and short cover (sold side).
void DivergenciaMACD::Saida(int i, const SeriesDivergencia& s, AcoesDivergencia& a) {
  const auto k = static_cast<size_t>(i);
  const double h = s.h[k], h1 = s.h[k - 1], h2 = s.h[k - 2];
  const double L = s.min[k], U = s.max[k];
  // The position is kept, bar after bar, while no exit comes.
  auto mantem = [&] {
    if (vendida_) {
      if (a.Vendido())
        a.Venda(i);
      else
        a.Zera(i);
    } else if (a.Comprado()) {
      a.Compra(i);
    } else {
      a.Zera(i);
    }
  };
  const bool longe = vendida_ ? !(h < 0 && h1 < 0) : !(h > 0 && h1 > 0);
  if (longe) {
    Z_ = 0;
    D_ = 0;
    HP_ = 0;
    mantem();
    mantem();
    return;
  }
  const bool ehExtremo = vendida_ ? (h2 > h1 && h1 < h) : (h2 < h1 && h1 > h);
  if (!ehExtremo) {
    if (vendida_) {
      if (L < s.min[k - 1]) RL_ = L;
    } else if (U > s.max[k - 1]) {
      RH_ = U;
    }
    mantem();
    return;
  }
  double& extremo = vendida_ ? HT_ : HP_;
  bool precoDiverge, histDiverge, alternativa;
  if (vendida_) {
    precoDiverge = L < RL_;
    histDiverge = h > HT_;
    if (L != 0) p_ = (L - RL_) / L;
    if (h != 0) q_ = (h - HT_) / h / g_;
    alternativa = p_ > q_;
  } else {
    precoDiverge = U > RH_;
    histDiverge = h < HP_;
    if (RH_ != 0) p_ = (RH_ - U) / RH_;
    if (HP_ != 0) q_ = (HP_ - h) / HP_ / g_;
    alternativa = p_ < q_;
  }
  if ((precoDiverge && histDiverge) || (histDiverge && alternativa && usaAlternativa_)) {
    extremo = h;
    Soma1(D_);
    // The strategy's own entry leaves Z_ at 0 and nothing in this method raises it, so such a
    // position closes at the second divergence counted since the last far bar.
    if (Z_ >= 1 || D_ >= 2) {
      Z_ = 0;
      D_ = 0;
      extremo = 0;
      if (vendida_)
        a.CompraDestacada(i);
      else
        a.VendaDestacada(i);
      // A set stop flag is used up here and spares the extreme kept for the next entry; without it
      // that extreme restarts from 0.
      if (a.Estopa())
        a.LimpaEstopa();
      else
        (vendida_ ? HP_ : HT_) = 0;
      return;
    }
  }
  if (vendida_) {
    RL_ = 0;
    if (h < extremo) extremo = h;
  } else {
    RH_ = 0;
    if (h > extremo) extremo = h;
  }
  mantem();
}

}  // namespace qv

#pragma once
// Windows that slide one bar at a time for the built-ins MAX, MIN and MMS,
// so that a long period costs no more per bar than a short one, with the
// very results of a recount that visits the window from its last bar back
// to its first.
#include <cmath>
#include <limits>
#include <vector>

#include "indicadores/soma_janela.h"

namespace qv {

// The extreme of the window of `periodo` bars ending at the bar that
// entered last, as the recount finds it: the last bar's value, replaced only
// by a strictly larger (smaller) one, so that of equal values the latest
// stands (a -0 beside a 0 keeps its sign) and a NaN counts only when it is
// the last bar's. That choice between a later and an earlier value joins
// any two parts of a window alike, so the windows are cut as van Herk and
// Gil-Werman cut them: the bars in segments of the period's length, a
// window the tail of one segment (kept, from a backward pass over the
// finished segment) and the head of the next (a running one). Three
// choices a bar whatever the values do.
class ExtremoDeslizante {
 public:
  ExtremoDeslizante(int periodo, bool maior)
      : periodo_(periodo), maior_(maior), segmento_(static_cast<size_t>(periodo)), cauda_(segmento_.size()) {}

  // The next bar's value joins the window.
  void Entra(double x) {
    ultimo_ = x;
    // Below (above) every value: it never becomes the extreme, and when it
    // would be the only one the last bar's NaN answers anyway.
    if (std::isnan(x)) x = maior_ ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (posicao_ == periodo_) {
      double t = segmento_[static_cast<size_t>(periodo_ - 1)];
      cauda_[static_cast<size_t>(periodo_ - 1)] = t;
      for (int j = periodo_ - 2; j >= 0; --j) cauda_[static_cast<size_t>(j)] = t = Escolhe(t, segmento_[static_cast<size_t>(j)]);
      posicao_ = 0;
    }
    segmento_[static_cast<size_t>(posicao_)] = x;
    cabeca_ = posicao_ == 0 ? x : Escolhe(x, cabeca_);
    ++posicao_;
  }

  // The extreme once at least `periodo` values entered.
  double Extremo() const {
    if (std::isnan(ultimo_)) return ultimo_;
    return posicao_ == periodo_ ? cabeca_ : Escolhe(cabeca_, cauda_[static_cast<size_t>(posicao_)]);
  }

 private:
  // The later value, unless the earlier one goes strictly beyond it.
  double Escolhe(double posterior, double anterior) const {
    return maior_ ? (anterior > posterior ? anterior : posterior) : (anterior < posterior ? anterior : posterior);
  }

  int periodo_;
  bool maior_;
  std::vector<double> segmento_;  // the current segment's values
  std::vector<double> cauda_;     // of the previous segment, from each position to its end
  double cabeca_ = 0;             // of the current segment, from its start to the last value
  int posicao_ = 0;               // values of the current segment
  double ultimo_ = 0;             // the last value as it came
};

// The mean of a window of `periodo` finite values as the recount writes it
// to 6 decimals. The recount adds the values from the window's last bar
// back, rounding at every addition; the window's sum is kept instead by
// SomaJanela, one slide a bar, with the exact re-count every
// BarrasEntreRecontagens bars. Both sums stay within a bound of the exact
// one that grows with the roundings since the last re-count; where every
// sum inside the bound gives the same 6-decimal mean, that mean is the
// recount's. Elsewhere (a mean on the edge between two 6-decimal values)
// the caller recounts that bar.
class MediaDeslizante {
 public:
  explicit MediaDeslizante(int periodo)
      : janela_(periodo),
        periodo_(periodo),
        recontagens_(BarrasEntreRecontagens(periodo)),
        milionesimos_(1.01e6 / periodo) {}

  // Counts the window ending at bar i afresh; valor(k) gives bar k's value.
  template <typename Valor>
  void Recomeca(int i, Valor&& valor) {
    janela_.Recomeca(i, valor, false);
    double diferencas = 0, absolutos = 0;
    for (int k = i - periodo_ + 1; k <= i; ++k) {
      const double x = valor(k);
      diferencas += std::fabs(x - janela_.base);
      absolutos += std::fabs(x);
    }
    // Each difference and each partial sum rounds by at most half an ulp.
    erroSoma_ = (periodo_ + 1) * diferencas;
    absolutos_ = absolutos;
    erroAbsolutos_ = periodo_ * absolutos;
    desde_ = 0;
  }

  // The window moves on by one bar: `entra` joins it and `sai` leaves it.
  void Desliza(double entra, double sai) {
    janela_.Desliza(entra, sai);
    erroSoma_ += std::fabs(entra - sai) + std::fabs(janela_.soma);
    const double a = std::fabs(entra) - std::fabs(sai);
    absolutos_ += a;
    erroAbsolutos_ += std::fabs(a) + std::fabs(absolutos_);
    ++desde_;
  }

  bool PedeRecontagem() const { return desde_ >= recontagens_; }

  // The window's sum divided by the period, when the recount's 6-decimal
  // mean is certainly the one this gives; false when it may not be.
  bool Media(double& media) const {
    constexpr double u = std::numeric_limits<double>::epsilon() / 2;
    constexpr double folga = 1.01;  // the roundings of the bound itself
    const double total = janela_.Total();
    const double absolutos = absolutos_ + folga * u * erroAbsolutos_;
    // Sums of subnormal values round by an absolute step instead. That step
    // (two counts of int, below 2^35 steps of 2^-1074) is below half a unit
    // of any bound from 2^-900 up, where adding it leaves the bound as it
    // is: it is added only below, since arithmetic on subnormal numbers
    // costs the processor a hundred times more, at every bar.
    const double relativo = folga * u * (erroSoma_ + std::fabs(total) + (periodo_ - 1) * absolutos);
    const double limite =
        relativo > 0x1p-900
            ? relativo
            : relativo + (3.0 * periodo_ + 2.0 * desde_ + 4) * std::numeric_limits<double>::denorm_min();
    // The mean in millionths as the 6-decimal rounding scales it, and how
    // far the recount's may lie from it: the sum's bound and the two
    // roundings of each side.
    const double q = total / periodo_;
    const double escala = q * 1e6;
    const double desvio = folga * (limite * milionesimos_ + 4 * u * std::fabs(escala));
    // Rounded to a whole number, a half to even, by the addition that
    // leaves no fraction (the default rounding; |escala| below 2^51).
    constexpr double kArredonda = 6755399441055744.0;  // 1.5 x 2^52
    if (!(std::fabs(escala) < 2251799813685248.0)) return false;
    const double inteiro = (escala + kArredonda) - kArredonda;
    // No half of a millionth between the two: the same whole number.
    if (!(0.5 - std::fabs(escala - inteiro) > desvio)) return false;
    media = q;
    return true;
  }

 private:
  SomaJanela janela_;
  int periodo_;
  int recontagens_;
  double milionesimos_;     // a little over 10^6 / periodo
  int desde_ = 0;           // slides since the last re-count
  double erroSoma_ = 0;     // the sum's roundings are below u times this
  double absolutos_ = 0;    // sum of |x| over the window, kept as the sum is
  double erroAbsolutos_ = 0;
};

}  // namespace qv

#include "chart/paint/estudo_medias.h"

#include "chart/paint/valores_estudo.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Running sum with Neumaier's compensation: over ten thousand bars of index
// prices a plain running sum drifts past the last places the legends show.
class SomaCompensada {
 public:
  void Soma(double x) {
    const double t = soma_ + x;
    if (std::fabs(soma_) >= std::fabs(x))
      ajuste_ += (soma_ - t) + x;
    else
      ajuste_ += (x - t) + soma_;
    soma_ = t;
  }
  double Valor() const { return soma_ + ajuste_; }

 private:
  double soma_ = 0, ajuste_ = 0;
};

}  // namespace

bool MediaSimples(std::span<const double> fech, int periodo, int inicio, int ultima, double fator,
                  std::span<double> saida) {
  if (saida.size() < fech.size()) return false;
  std::fill_n(saida.begin(), fech.size(), kSemValor);
  const int n = static_cast<int>(fech.size()) - 1;
  if (periodo < 1 || n < 1 || inicio < 0 || !std::isfinite(fator)) return false;
  const int fim = std::min(ultima, n);
  if (inicio > fim) return true;

  // Bars before the first one repeat its close.
  auto fe = [&](int k) { return k < 1 ? fech[1] : fech[k]; };
  SomaCompensada soma;
  for (int k = inicio - periodo + 1; k <= inicio; ++k) soma.Soma(fe(k));
  const double primeiro = soma.Valor() / periodo * fator;
  if (primeiro == 0) return true;
  saida[inicio] = primeiro;
  for (int i = inicio + 1; i <= fim; ++i) {
    soma.Soma(fe(i));
    soma.Soma(-fe(i - periodo));
    const double v = soma.Valor() / periodo * fator;
    if (v != 0) saida[i] = v;
  }
  return true;
}

bool MediaExponencial(std::span<const double> fech, int periodo, int ultima, std::span<double> saida) {
  if (saida.size() < fech.size()) return false;
  std::fill_n(saida.begin(), fech.size(), kSemValor);
  if (periodo < 1) return false;
  const int n = static_cast<int>(fech.size()) - 1;
  const int fim = std::min(ultima, n);
  const int semente = InicioMediaExponencial(periodo);
  if (semente > fim) return true;

  double soma = 0;
  for (int k = 2; k <= semente; ++k) soma += fech[k];
  double anterior = soma / periodo;
  if (anterior == 0) return true;
  saida[semente] = anterior;
  for (int i = semente + 1; i <= fim; ++i) {
    const double v = anterior + (fech[i] - anterior) * 2 / (periodo + 1);
    if (v == 0) continue;  // the next bar goes on from the last value
    saida[i] = v;
    anterior = v;
  }
  return true;
}

}  // namespace qv

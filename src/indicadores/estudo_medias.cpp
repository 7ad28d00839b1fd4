#include "indicadores/estudo_medias.h"

#include "indicadores/divisao_exata.h"
#include "indicadores/soma_janela.h"
#include "indicadores/valores_estudo.h"

#include <string>
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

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
    for (; i <= bloco; ++i) {
      janela.Desliza(fech[i], fech[i - periodo]);
      saida[i] = valor();
    }
  }
}

[[gnu::target("fma"), gnu::flatten]] void LacoMediaSimplesFma(std::span<const double> fech, int periodo, int inicio,
                                                             int fim, double fator, std::span<double> saida) {
  LacoMediaSimples<DivisaoFma>(fech, periodo, inicio, fim, fator, saida);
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

  SomaJanela primeira(periodo);
  primeira.Recomeca(inicio, [&](int k) { return k < 1 ? fech[1] : fech[k]; }, false);
  if (primeira.Total() / periodo * fator == 0) {  // nothing to start the line from
    semValor(inicio, fim + 1);
    return true;
  }
  if (ProcessadorTemFma())
    LacoMediaSimplesFma(fech, periodo, inicio, fim, fator, saida);
  else
    LacoMediaSimples<DivisaoComum>(fech, periodo, inicio, fim, fator, saida);
  return true;
}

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
  for (int i = semente + 1; i <= fim; ++i) {
    const double v = anterior + (fech[i] - anterior) * alfa;
    if (v == 0) [[unlikely]] {
      // No value at this bar; the next bar goes on from the last value.
      saida[i] = kSemValor;
      continue;
    }
    saida[i] = v;
    anterior = v;
  }
  return true;
}

}  // namespace qv

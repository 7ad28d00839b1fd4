#include "strategy/corridas/leituras_macd.h"

#include <algorithm>
#include <cmath>

#include "chart/pintura/escala_painel_osc.h"
#include "indicadores/osciladores_kernels.h"
#include "strategy/corridas/leituras_osciladores.h"

namespace qv {

void LinhasMACD::Leituras(const SerieBarras& serie, const std::array<int16_t, 4>& parametros,
                          std::vector<LeituraBarra>& saida) const {
  const int n = serie.n();
  saida.assign(static_cast<size_t>(n) + 1, LeituraBarra{});
  if (n < 1) return;
  const size_t tamanho = serie.Fechs().size();
  thread_local std::vector<double> M, S, H;
  M.assign(tamanho, 0);
  S.assign(tamanho, 0);
  H.assign(tamanho, 0);
  if (!CalculaMACD(serie.Fechs(), parametros[0], parametros[1], parametros[2], M, S, H)) return;
  // The pane decides on its positions: the values through the scale of a
  // view of every bar (a run shows them all), widened by the painter's
  // margin. The scale only matters where the lines lie a residue apart.
  double max = -INFINITY, min = INFINITY;
  for (int i = 1; i <= n; ++i)
    for (double v : {M[static_cast<size_t>(i)], S[static_cast<size_t>(i)]})
      if (std::isfinite(v)) max = std::max(max, v), min = std::min(min, v);
  double fator = 100;
  if (std::isfinite(max) && std::isfinite(min)) {
    const double m = (max - min) * 0.08 / 2;
    fator = FatorDaFaixa(max + m, std::min(min - m, -m));
  }
  for (int i = 1; i <= n; ++i) {
    LeituraBarra& l = saida[static_cast<size_t>(i)];
    l.marca = true;
    l.tipo = TipoDaDecisaoOsc(DecideMACD(M[static_cast<size_t>(i)] * fator, S[static_cast<size_t>(i)] * fator));
  }
}

}  // namespace qv

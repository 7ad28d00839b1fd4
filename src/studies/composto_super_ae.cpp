/*
 * Paints one composite study as three lines, taking its signals from the sign of the state series.
 * The first series alone can widen the scale, and only through its visible bars.
 */
#include "indicadores/compostos_kernels.h"
#include "chart/pintura/parametros_estrategia.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"

#include <vector>

#include "studies/compostos_series.h"

namespace qv {

void PintaSuperAE(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  const std::vector<double>&z = sc.s[0], &regime = sc.s[4], &estado = sc.s[5];

  // The band from -1 to +1 always shows, so the regime and the state fit.
  q.Inicia(1, -1);
  // Signals cover every loaded bar, so scrolling does not change them. If the visible z runs from
  // -0.5 to 3, the bounds become 3 and -1, the margin 0.14 and the pane -1.14 to 3.14.
  const int n = q.N();
  for (int i = 1; i <= n; ++i) {
    q.Sinal(i, SinalPorSinal(estado[static_cast<size_t>(i)]));
    if (q.Visivel(i)) q.Alarga(z[static_cast<size_t>(i)]);
  }
  q.Escala();
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(z, i, 0x00C000, EstiloLinha::Solido, 1);
    q.Serie(regime, i, 0xC0C0C0, EstiloLinha::Pontilhado, 2);
    q.Serie(estado, i, 0x0000FF, EstiloLinha::Solido, 3);
  }
  q.Tiques();
}

}  // namespace qv

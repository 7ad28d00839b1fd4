/*
 * Draws the count study in pane `k`: a count, its average, a state and the state's average. The
 * averaged state alone gives the signals, while the four series widen the scale and are drawn.
 */
#include "indicadores/compostos_kernels.h"
#include "chart/pintura/parametros_estrategia.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"
#include "studies/compostos_series.h"

#include <vector>

namespace qv {

void PintaSuperContagem(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  const std::vector<double>&contagem = sc.s[0], &media = sc.s[1], &estado = sc.s[2], &mediaEstado = sc.s[3];

  q.Inicia(0, 0);
  const int n = q.N();
  for (int i = 1; i <= n; ++i) {
    // Registered outside the visibility test: the signals must cover the whole chart, while the
    // scale follows only what is on screen.
    q.Sinal(i, SinalPorSinal(mediaEstado[static_cast<size_t>(i)]));
    if (q.Visivel(i))
      for (const auto* s : {&contagem, &media, &estado, &mediaEstado}) q.Alarga((*s)[static_cast<size_t>(i)]);
  }
  q.Escala();
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(contagem, i, 0x008080, EstiloLinha::Pontilhado, 1);
    q.Serie(media, i, 0x808000, EstiloLinha::Pontilhado, 2);
    q.Serie(estado, i, 0x800000, EstiloLinha::Solido, 3);
    q.Serie(mediaEstado, i, 0x00FF00, EstiloLinha::Solido, 4);
  }
  q.Tiques();
}

}  // namespace qv

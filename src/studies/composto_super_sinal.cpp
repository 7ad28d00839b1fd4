/*
 * Paints three composite studies that each show a single state line on a fixed scale, with the
 * line's sign as the signal. Two of them share LinhaDeEstado and differ only in limit and colour;
 * the third repeats the same steps with a dotted line. The signals are registered over the loaded
 * bars before the visible ones are drawn.
 */
#include "indicadores/compostos_kernels.h"
#include "chart/pintura/parametros_estrategia.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"
#include "studies/compostos_series.h"

#include <vector>

namespace qv {

namespace {

// One state line on a fixed scale -limite..+limite, the verdict its sign.
void LinhaDeEstado(QuadroComposto& q, const std::vector<double>& estado, double limite, Cor cor) {
  // The bounds are not widened by the data: a limit of 1 gives a pane of -1.07 to 1.07, and 1000
  // gives -1070 to 1070.
  q.Inicia(limite, -limite);
  for (int i = 1; i <= q.N(); ++i) q.Sinal(i, SinalPorSinal(estado[static_cast<size_t>(i)]));
  q.Escala();
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(estado, i, cor, EstiloLinha::Solido, 1);
  }
  q.Tiques();
}

}  // namespace

void PintaSuperSinal(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  LinhaDeEstado(q, sc.s[sc.veredicto], 1000, 0x808000);
}

void PintaSuperDayTradeOpcoes(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  LinhaDeEstado(q, sc.s[sc.veredicto], 1, 0x0000FF);
}

void PintaSuperAgulhadas(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  // Read by position and not through veredicto, so the kernel has to keep this state as its fourth
  // output.
  const std::vector<double>& estado = sc.s[3];
  q.Inicia(1000, -1000);
  for (int i = 1; i <= q.N(); ++i) q.Sinal(i, SinalPorSinal(estado[static_cast<size_t>(i)]));
  q.Escala();
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(estado, i, 0x800080, EstiloLinha::Pontilhado, 1);
  }
  q.Tiques();
}

}  // namespace qv

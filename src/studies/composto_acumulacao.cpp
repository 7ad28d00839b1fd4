/*
 * Draws the studies of the accumulation family in pane `k`. Each painter opens a QuadroComposto,
 * gives up if it is not valid, and has CalculaComposto fill the numbered series that it then reads
 * by position. Signals and scale come next, over all the bars, and the lines of the visible bars
 * last, because they are placed on that finished scale. The painters differ in which series gives
 * the signal, which ones widen the scale and which are drawn.
 */
#include "indicadores/compostos_kernels.h"
#include "indicadores/tabela_estudos.h"
#include "chart/pintura/parametros_estrategia.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"

#include <initializer_list>
#include <vector>

#include "studies/compostos_series.h"

namespace qv {

namespace {

constexpr Cor kVerdeZ = 0x00C000;

// The pass every study of the accumulation family makes: one registration
// per bar by the sign of `sinal`, the visible values of `alargam` widening
// the scale from 0, then the margin.
void SinaisEEscala(QuadroComposto& q, const std::vector<double>& sinal,
                   std::initializer_list<const std::vector<double>*> alargam) {
  // Starting at 0 keeps the zero line in range: visible values from 0.5 to 2 give 0 to 2 before
  // the margin, and values from -1.5 to 2 give -1.5 to 2.
  q.Inicia(0, 0);
  for (int i = 1; i <= q.N(); ++i) {
    // Bars out of view are registered too, so scrolling changes the scale but not the signals.
    // Bars count from 1, so each series needs N() + 1 elements.
    q.Sinal(i, SinalPorSinal(sinal[static_cast<size_t>(i)]));
    if (q.Visivel(i))
      for (const auto* s : alargam) q.Alarga((*s)[static_cast<size_t>(i)]);
  }
  q.Escala();
}

}  // namespace

void PintaAcumulacaoEstatistica(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  const std::vector<double>&z = sc.s[0], &a = sc.s[1], &r = sc.s[2];
  SinaisEEscala(q, r, {&z, &a, &r});
  // Co is the bar just before the first visible one, hence the + 1; Cf is the last visible bar.
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(z, i, kVerdeZ, EstiloLinha::Solido, 1);
    q.Serie(a, i, kVermelho, EstiloLinha::Solido, 2);
    q.Serie(r, i, kVerdeAzulado, EstiloLinha::Solido, 3);
  }
  q.Tiques();
}

void PintaSuperSwingTrade(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  const std::vector<double>& p = sc.s[3];
  SinaisEEscala(q, p, {&p});
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(p, i, kVerdeZ, EstiloLinha::Solido, 1);
  }
  q.Tiques();
}

void PintaSuperViraMao(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  const size_t tam = c.serie.Fechs().size();
  const std::vector<double>&z2 = sc.s[3], &v = sc.s[6], &d = sc.s[7];
  // The signal series `v` is never drawn, so only the plotted difference `d` may widen the scale.
  SinaisEEscala(q, v, {&d});
  const Cor cor = q.Escuro() ? kCiano : kVerdeAzulado;
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    // The line is the difference of the two z-scores; its legend the sell
    // period's z-score.
    const double zVenda = static_cast<size_t>(i) < tam ? z2[static_cast<size_t>(i)] : kSemValor;
    q.Serie(d, i, cor, EstiloLinha::Solido, 1, zVenda);
  }
  q.Tiques();
}

void PintaAcumulacaoCandles(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  const std::vector<double>&z = sc.s[0], &a = sc.s[1], &r = sc.s[2], &g = sc.s[3];
  // One painter serves more than one caption; the caption changes only the colour of the signal
  // line here, and reaches the kernel through CalculaComposto.
  const bool tres = legenda == NomeDoEstudo("Acumulacao3Candles");
  SinaisEEscala(q, g, {&z, &a, &r, &g});
  const Cor corSinal = tres ? kCiano : kMagenta;
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(z, i, kVerdeZ, EstiloLinha::Solido, 1);
    q.Serie(a, i, kVermelho, EstiloLinha::Solido, 2);
    q.Serie(r, i, kVerdeAzulado, EstiloLinha::Solido, 3);
    q.Serie(g, i, corSinal, EstiloLinha::Solido, 4);
  }
  q.Tiques();
}

}  // namespace qv

/*
 * Paints five composite studies of an auxiliary pane. In each painter a QuadroComposto prepares
 * the pane, CalculaComposto fills a local SeriesComposto, the loaded bars register their signals
 * and then the visible bars are drawn. The drawing comes after Escala because the lines are placed
 * by the final range. Two of the painters stop early unless the chart is on the daily period.
 */
#include "indicadores/compostos_kernels.h"
#include "chart/pintura/parametros_estrategia.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"
#include "studies/compostos_series.h"

#include <cctype>
#include <string>
#include <vector>

namespace qv {

namespace {

// The code form of the hand-off: +L buys, -L sells, anything else is flat;
// the scale is fixed at -L..+L (before the margin).
void SinaisMMS(QuadroComposto& q, const std::vector<double>& estado, double L) {
  // Escala later adds the margin: with L = 100 it is 200 x 0.07 / 2 = 7, so the pane runs from
  // -107 to +107.
  q.Inicia(L, -L);
  SeriesComposto forma;
  // Only codigo is filled in, which puts SinalDoVeredicto in its equality form: with L = 100 a
  // state of 100 buys, -100 sells and 50 is flat. With L = 0 it would go by the plain sign
  // instead.
  forma.codigo = L;
  // Bars count from 1, so element 0 is not read, and estado must reach index N().
  for (int i = 1; i <= q.N(); ++i) {
    const int v = SinalDoVeredicto(forma, estado[static_cast<size_t>(i)]);
    q.Sinal(i, v > 0 ? DecisaoOsc::Compra : v < 0 ? DecisaoOsc::Venda : DecisaoOsc::Zera);
  }
  q.Escala();
}

// The one line of the weekly, daily and extended studies.
void LinhaEstado(QuadroComposto& q, const std::vector<double>& estado) {
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(estado, i, kOliva, EstiloLinha::Solido, 1);
  }
  q.Tiques();
}

}  // namespace

void PintaSuperMMSSemanal(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  // A reference into sc, which therefore has to outlive the drawing.
  const std::vector<double>& e = sc.s[sc.veredicto];
  SinaisMMS(q, e, sc.codigo);
  LinhaEstado(q, e);
}

namespace {

// Weeks are read from daily bars only: on another period the pane says so
// and nothing is registered (true).
bool SoNoDiario(ContextoPintura& c, QuadroComposto& q) {
  // Searching backwards from position 0 tests the first character only, so this means "starts with
  // D"; an empty label counts as not daily.
  if (c.j.controles.RotuloPeriodo.rfind('D', 0) == 0) return false;
  q.P2().DefineCorCaneta(q.Tinta());
  q.P2().Imprime("");
  q.P2().Imprime("        ESTE ESTUDO SÓ PODE SER VISUALIZADO NO PERÍODO DIÁRIO.");
  return true;
}

}  // namespace

void PintaSuperMMSDiario(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  // Validity is tested first because SoNoDiario prints on the pane.
  if (!q.Valido() || SoNoDiario(c, q)) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  const std::vector<double>& e = sc.s[sc.veredicto];
  SinaisMMS(q, e, sc.codigo);
  LinhaEstado(q, e);
}

void PintaSuperMMSEstendida(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  const std::vector<double>& e = sc.s[sc.veredicto];
  SinaisMMS(q, e, sc.codigo);
  LinhaEstado(q, e);
}

void PintaSuperMMSIntraday(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  // These positions follow the order of the kernel's outputs; the signals here read s[3] directly,
  // not the series named by veredicto.
  const std::vector<double>&eb = sc.s[1], &me = sc.s[2], &e = sc.s[3];
  SinaisMMS(q, e, sc.codigo);
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(eb, i, kOliva, EstiloLinha::Pontilhado, 1);
    q.Serie(me, i, kCinza, EstiloLinha::Solido, 2);
    q.P2().DefineLarguraTraco(2);
    q.Serie(e, i, kVerdeAzulado, EstiloLinha::Solido, 3);
    // Back to width 1, or the next bar's zero line and the ticks would come out thick.
    q.P2().DefineLarguraTraco(1);
  }
  q.Tiques();
}

void PintaCandlesMMS(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido() || SoNoDiario(c, q)) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  const std::vector<double>&e = sc.s[3], &p = sc.s[4], &v = sc.s[sc.veredicto];
  q.Inicia(100, -100);
  // There is no flat state in this study: a verdict of zero registers a sale, just as a negative
  // one does.
  for (int i = 1; i <= q.N(); ++i)
    q.Sinal(i, SinalDoVeredicto(sc, v[static_cast<size_t>(i)]) > 0 ? DecisaoOsc::Compra : DecisaoOsc::Venda);
  q.Escala();
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(e, i, kOliva, EstiloLinha::Solido, 1);
    q.Serie(p, i, 0x00C000, EstiloLinha::Solido, 2);
  }
  q.Tiques();
}

}  // namespace qv

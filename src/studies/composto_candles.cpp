/*
 * Draws the candle pattern studies and the island reversal in pane `k`. The pattern studies share
 * one routine, told by an enum which study it serves: it registers the verdict series as the
 * signals, marks the pattern bars on the price pane and then draws the lines in its own pane. The
 * island reversal follows the same path with a single series and no marks on the price pane.
 */
#include "chart/pintura/sinais_estrategia.h"
#include "chart/pintura/parametros_estrategia.h"
#include "indicadores/compostos_kernels.h"
#include "platform/aplicacao.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"
#include "studies/compostos_series.h"

#include <string_view>
#include <vector>

namespace qv {

namespace {

constexpr int kCodigoBebe = 1000, kCodigoEnvolvente = 1001, kCodigoPiercing = 1002;

// One registration per bar by the sign of `sinal`, on the fixed scale
// -limite..+limite (before the margin).
void SinaisCandle(QuadroComposto& q, const std::vector<double>& sinal, double limite) {
  // Inicia takes the top first and the bottom second. Nothing widens this range afterwards, so it
  // stays the same whichever bars are visible.
  q.Inicia(limite, -limite);
  for (int i = 1; i <= q.N(); ++i) q.Sinal(i, SinalPorSinal(sinal[static_cast<size_t>(i)]));
  q.Escala();
}

// The marks of the pattern bars on the price pane (drawn by the marker only
// for visible bars and while the pattern labels are switched on).
void MarcaPadroes(ContextoPintura& c, QuadroComposto& q, const std::vector<double>& serie, int codigo) {
  // The switch of the pattern labels is the stored setting (empty: on),
  // which its menu item writes before it repaints.
  if (RegistroSinais* r = RegistroDaJanela(c))
    r->mnuCandle3em1 = c.j.config.Le(kAplicacao, "Candle3em1", "Candle3em1").empty();
  const Cor compra = q.Escuro() ? kCiano : kAzul;
  for (int i = 1; i <= q.N(); ++i) {
    // Only exactly 1 or -1 gets a mark; 0 and other values leave the bar bare. The loop runs over
    // all the bars and leaves the visibility test to the marker.
    const double v = serie[static_cast<size_t>(i)];
    if (v == 1) DesenhaSinal(c, codigo, false, compra, i, false, "");
    else if (v == -1) DesenhaSinal(c, codigo, true, kMagenta, i, false, "");
  }
}

enum class EstudoCandle { Bebe, Envolvente, Piercing, TresEmUm };

// The combined study switches on the three patterns and a single study just its own. The same
// flags decide both the marks on the price pane and the lines in the study's pane, so the two stay
// in step.
PadroesCandle Quais(EstudoCandle estudo) {
  PadroesCandle quais;
  quais.bebe = estudo == EstudoCandle::Bebe || estudo == EstudoCandle::TresEmUm;
  quais.envolvente = estudo == EstudoCandle::Envolvente || estudo == EstudoCandle::TresEmUm;
  quais.piercing = estudo == EstudoCandle::Piercing || estudo == EstudoCandle::TresEmUm;
  return quais;
}

void PintaPadrao(ContextoPintura& c, double W, std::string_view legenda, int k, EstudoCandle estudo) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  const std::vector<double>&bebe = sc.s[0], &envolvente = sc.s[1], &piercing = sc.s[2], &tres = sc.s[3];
  const PadroesCandle quais = Quais(estudo);
  // The kernel says through `veredicto` which series holds the study's signal, so its position
  // must not be fixed here. The combined study gets a scale from -3 to 3, a single pattern from -1
  // to 1.
  SinaisCandle(q, sc.s[sc.veredicto], estudo == EstudoCandle::TresEmUm ? 3 : 1);
  if (quais.bebe) MarcaPadroes(c, q, bebe, kCodigoBebe);
  if (quais.envolvente) MarcaPadroes(c, q, envolvente, kCodigoEnvolvente);
  if (quais.piercing) MarcaPadroes(c, q, piercing, kCodigoPiercing);
  const bool tresEmUm = estudo == EstudoCandle::TresEmUm;
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    if (quais.bebe) q.Serie(bebe, i, kVerdeAzulado, EstiloLinha::Solido, 1);
    // The last argument is the line's position among those of the pane. A pattern shown alone
    // takes 1; in the combined study the patterns take 1, 2 and 3 and the combined series 4, so no
    // two share a position.
    if (quais.envolvente) q.Serie(envolvente, i, kVermelho, EstiloLinha::Solido, tresEmUm ? 2 : 1);
    if (quais.piercing) q.Serie(piercing, i, kOliva, EstiloLinha::Solido, tresEmUm ? 3 : 1);
    if (tresEmUm) q.Serie(tres, i, kCinza, EstiloLinha::Solido, 4);
  }
  q.Tiques();
}

}  // namespace

void PintaBebeAbandonado(ContextoPintura& c, double W, std::string_view legenda, int k) {
  PintaPadrao(c, W, legenda, k, EstudoCandle::Bebe);
}
void PintaEnvolvente(ContextoPintura& c, double W, std::string_view legenda, int k) {
  PintaPadrao(c, W, legenda, k, EstudoCandle::Envolvente);
}
void PintaPiercing(ContextoPintura& c, double W, std::string_view legenda, int k) {
  PintaPadrao(c, W, legenda, k, EstudoCandle::Piercing);
}
void PintaCandle3em1(ContextoPintura& c, double W, std::string_view legenda, int k) {
  PintaPadrao(c, W, legenda, k, EstudoCandle::TresEmUm);
}

void PintaIlhaReversao(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  SeriesComposto sc;
  CalculaComposto({c.serie, legenda, q.fVar(), ParametrosDe(c.j.partes).CV}, sc);
  const std::vector<double>& estado = sc.s[1];
  // The same state series feeds the signals and the line, on a fixed scale of -100000 to 100000
  // before the margin.
  SinaisCandle(q, estado, 100000);
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(estado, i, kVermelho, EstiloLinha::Solido, 1);
  }
  q.Tiques();
}

}  // namespace qv

/*
 * Paints a study over the prices in one pass: each bar first gets its line segments, then its rule
 * step. The price scale is computed once before the loop and serves every segment. The rule step
 * reports through MarcasSinalEstudo, which adds the pane, the bar width and the position flags to
 * each call.
 */
#include "customstudy/runner/painel_preco.h"

#include "chart/pintura/sinais_estrategia.h"
#include "chart/pintura/parametros_estrategia.h"

#include <cmath>

namespace qv {

// The three calls share comprado_ and vendido_, which start false, so one object has to serve the
// whole pass.
void MarcasSinalEstudo::Compra(int barra, double& preco) {
  MarcaSinalCompra(c_, barra, painel_, comprado_, vendido_, c_.j.leituras.SaidaStop, W_, preco);
}
void MarcasSinalEstudo::Venda(int barra, double& preco) {
  MarcaSinalVenda(c_, barra, painel_, comprado_, vendido_, c_.j.leituras.SaidaStop, W_, preco);
}
void MarcasSinalEstudo::Zera(int barra, double& preco) {
  MarcaSinalZera(c_, barra, painel_, comprado_, vendido_, c_.j.leituras.SaidaStop, W_, preco);
}

EscalaPreco EscalaEstudoPainelPreco(const ContextoPintura& c) {
  EscalaPreco escala = c.Escala();
  // Only this local copy gets the new factor.
  escala.Fator = FatorEscala(escala.Maximo, escala.Minimo);
  return escala;
}

namespace {

// Another signal study of the chart's strategy owns the price pane's signals.
bool SinaisDeOutroEstudo(const ParametrosEstrategia& p) {
  return p.MCompVendDidi || p.MCompVendLT || p.MCompVendParab || p.MCompVendHiLo || p.MCompVendTRI ||
         p.MCompVendTopFund;
}

void CanetaPadrao(ContextoPintura& c) {
  c.P.DefineCorCaneta(c.zqBlack());
  c.P.DefineEstiloTraco(EstiloLinha::Solido);
  c.P.DefineLarguraTraco(1);
}

}  // namespace

void PintaEstudoPainelPreco(ContextoPintura& c, const ExecucaoEstudoPers& e, PassoRegrasBarra* regras) {
  const EscalaPreco escala = EscalaEstudoPainelPreco(c);
  const int Co = e.Co, Cf = e.Cf;
  const double W = e.CatWidth;
  // The null test comes first, so a run without rules never touches `regras`. When another study
  // owns the signals, the lines are still drawn.
  const bool comRegras = regras && !SinaisDeOutroEstudo(ParametrosDe(c.j.partes));
  const bool temRegra = comRegras && regras->TemRegra();
  auto x = [&](int j) { return (j - Co) * W; };
  auto y = [&](double v) { return PrecoParaY(v, escala); };
  // Strategy mode walks the history from bar 1 for the rules, while segments still wait for the
  // first bar after Co.
  for (int i = e.Strat ? 1 : Co + 1; i <= Cf; ++i) {
    if (i > Co && i > 1)
      for (const size_t k : {0u, 1u, 2u, 3u}) {
        const AparenciaLinha& ap = e.aparencia[k];
        if (!ap.cor) continue;
        const SerieEstudo& s = e.L[k];
        // Only numbers are drawn; an end without one reads as 0 and a
        // segment needs one end above 0.
        const double a = s.Valor(i - 1), b = s.Valor(i);
        // 0 to 12.5 is drawn, 0 to 0 and -1 to 0 are not. Written as negations so that two NaN
        // ends are skipped too; one NaN beside a positive value is caught by the next test.
        if (!(a > 0) && !(b > 0)) continue;
        if (!std::isfinite(a) || !std::isfinite(b)) continue;
        c.P.DefineCorCaneta(*ap.cor);
        c.P.DefineEstiloTraco(static_cast<EstiloLinha>(ap.estilo));
        c.P.DefineLarguraTraco(ap.espessura);
        if (e.Escada) {
          c.P.Linha(x(i - 1), y(a), x(i - 1), y(b));
          c.P.Linha(x(i - 1), y(b), x(i), y(b));
        } else {
          c.P.Linha(x(i - 1), y(a), x(i), y(b));
        }
      }
    if (comRegras) {
      // The segments leave the pen in a line's colour, so it is reset before the rule step. Barra
      // runs even when TemRegra is false.
      if (temRegra) CanetaPadrao(c);
      regras->Barra(i);
    }
  }
  CanetaPadrao(c);
}

}  // namespace qv

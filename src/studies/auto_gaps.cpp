/*
 * Compares the visible bars with their next one and rings the jumps it finds on the price pane.
 */
#include "studies/auto_gaps.h"

#include "chart/escala/escala_preco.h"
#include "chart/pintura/contexto_pintura.h"

#include <algorithm>

namespace qv {

std::vector<GapAuto> DetectaGaps(const SerieBarras& s, int Co, int Cf) {
  std::vector<GapAuto> gaps;
  // Stops one bar before the end of the view or the series, because the test reads bar i + 1.
  for (int i = std::max(1, Co); i <= std::min(Cf, s.n()) - 1; ++i) {
    // A high of 10 under a next low of 12 puts the centre at 9; a low of 10 over a next high of 8
    // puts it at 11.
    if (s.Max(i) < s.Min(i + 1))
      gaps.push_back({i, true, s.Max(i) - (s.Min(i + 1) - s.Max(i)) / 2});
    else if (s.Min(i) > s.Max(i + 1))
      gaps.push_back({i, false, s.Min(i) + (s.Min(i) - s.Max(i + 1)) / 2});
  }
  return gaps;
}

void MarcaGaps(ContextoPintura& c, double w) {
  Canvas& P = c.P;
  P.DefineEstiloPreench(EstiloPreenchimento::Transparente);
  P.DefineLarguraTraco(2);
  const EscalaPreco escala = c.Escala();
  for (const GapAuto& g : DetectaGaps(c.serie, c.visao.Co, c.visao.Cf)) {
    const Cor cor = g.alta ? 0xFF0000 : 0x0000FF;  // blue up, red down (0x00BBGGRR)
    P.DefineCorCaneta(cor);
    P.Circulo((g.barra - c.visao.Co) * w, PrecoParaY(g.centro, escala), 2.5 * w, cor, 2);
  }
  P.DefineEstiloPreench(EstiloPreenchimento::Solido);
  P.DefineLarguraTraco(1);
  P.DefineCorCaneta(c.zqBlack());
}

}  // namespace qv

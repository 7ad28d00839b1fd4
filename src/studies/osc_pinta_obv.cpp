// The on-balance volume pane: no parameters, no levels, no signals; scaled
// to its visible values with a margin of half a percent of the sum of the
// two extremes.
#include "indicadores/valores_estudo.h"
#include "indicadores/osc_obv.h"
#include "studies/osc_pintores.h"
#include "studies/osc_rotulos.h"
#include "studies/osciladores_quadro.h"
#include "studies/osciladores_valores.h"

#include <algorithm>
#include <vector>

namespace qv {

void PintaOBV(ContextoPintura& c, double W, std::string_view tag, int k) {
  QuadroOscilador q(c, W, k);
  if (!q.Valido()) return;
  q.Inicia("OBV", tag);

  const std::span<const double> fech = c.serie.Fechs();
  std::vector<double> obv(fech.size(), kSemValor);
  CalculaOBV(fech, c.serie.Vols(), obv);
  FaixaOsc f = FaixaVisivel(q, obv);
  // The margin follows the sum of the extremes, not their distance: a range
  // below zero gets a negative one, and the zero line is not forced in.
  const double m = (f.max + f.min) * 0.01 / 2;
  q.DefineFaixa(ArredondaDuasCasas(f.max + m), ArredondaDuasCasas(f.min - m));
  q.Linha(obv, q.CorPrincipal(), EstiloLinha::Solido);
  q.EscalaDireita(0);
  q.Planilha("OBV", TextoPlanilha(ValorNaBarra(obv, q.N()), -1));
}

}  // namespace qv

// The RSI and CCI panes: oscillators with an over-sold and an over-bought
// level whose crossings give the strategy's buy, sell and flat readings, one
// per loaded bar.
#include "indicadores/valores_estudo.h"
#include "chart/pintura/vetor_oscilador.h"
#include "platform/numeros.h"
#include "studies/niveis_paineis.h"
#include "indicadores/osc_cci.h"
#include "indicadores/osc_ifr.h"
#include "studies/osc_pintores.h"
#include "studies/osc_rotulos.h"
#include "studies/osc_sinais.h"
#include "studies/osciladores_quadro.h"
#include "studies/osciladores_valores.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {

// The signal pass is started before the series is published, because starting it clears the
// window's oscillator series. The index and its readings live in the pane's stored series, so a
// repaint with unchanged input goes straight to drawing.
void PintaIFR(ContextoPintura& c, double W, std::string_view tag, int k) {
  QuadroOscilador q(c, W, k);
  if (!q.Valido()) return;
  const ParametrosNiveis p = ParametrosComNiveis(q);
  const std::string sv = std::to_string(p.sv), sc = std::to_string(p.sc);
  IniciaPassagemSinais(c);
  q.Inicia("IFR (" + std::to_string(p.periodo) + ") - SV: " + sv + "% - SC: " + sc + "%", tag);

  const std::span<const double> fech = c.serie.Fechs();
  // The two levels belong to the key although the index does not depend on them: the stored
  // readings do.
  SeriesGuardadas& g = q.Guardadas();
  // After a live tick only the newest values move.
  if (const int desde = g.Desde({fech}, {static_cast<double>(OsciladorGuardado::IFR), static_cast<double>(p.periodo),
                                         static_cast<double>(p.sv), static_cast<double>(p.sc)})) {
    // A positive result renews from that bar on, any other nonzero one computes the whole series,
    // and zero skips the block.
    if (desde > 0) {
      RenovaIFR(fech, p.periodo, desde, g.Serie(0));
      // The renewal takes its starting state from the reading of the bar before `desde`, so the
      // stored readings must not be reset on this path.
      RenovaSinaisCruzamentoNiveis(g.Serie(0), p.sv, p.sc, desde, g.Leitura());
    } else {
      CalculaIFR(fech, p.periodo, g.Serie(0, fech.size(), kSemValor));
      // The readings get their full size first, since the signal function writes nothing into an
      // output shorter than the series.
      g.Leitura().assign(fech.size(), DecisaoOsc::Zera);
      SinaisCruzamentoNiveis(g.Serie(0), p.sv, p.sc, g.Leitura());
    }
    g.Prontas();
  }
  const std::vector<double>& r = g.Serie(0);
  PublicaSerieOsc(c, r);
  // Its values are pane heights as they are.
  q.DefineFaixa(100, 0);

  PassagemSinaisELinhas(q, g.Leitura(), {{r, q.CorPrincipal()}});

  q.LinhaHorizontal(p.sv, kCorVerdeNivel, EstiloLinha::Solido);
  q.LinhaHorizontal(p.sc, kCorVermelho, EstiloLinha::Solido);
  RotuloNivel(q, p.sc, q.Tinta());
  RotuloNivel(q, p.sv, q.Tinta());
  // The box follows the view while the spreadsheet follows the data: with 100 bars loaded and the
  // view ending at bar 80, the box shows bar 80 and the spreadsheet gets bar 100.
  RotuloValorEmCaixa(q, ValorNaBarra(r, std::min(q.Cf(), q.N())), q.CorPrincipal());
  q.Planilha("IFR (" + std::to_string(p.periodo) + ")", TextoPlanilha(ValorNaBarra(r, q.N()), -1));
}

// Unlike the RSI, the series and its readings are local and computed in full at every paint.
void PintaCCI(ContextoPintura& c, double W, std::string_view tag, int k) {
  QuadroOscilador q(c, W, k);
  if (!q.Valido()) return;
  const ParametrosNiveis p = ParametrosComNiveis(q);
  IniciaPassagemSinais(c);
  q.Inicia("Commodity Channel Index (" + std::to_string(p.periodo) + ") - SV: " + std::to_string(p.sv) +
               " - SC: " + std::to_string(p.sc),
           tag);

  const std::span<const double> fech = c.serie.Fechs();
  std::vector<double> x(fech.size(), kSemValor);
  CalculaCCI(c.serie.Maximos(), c.serie.Minimos(), fech, p.periodo, x);
  // The range of the visible values, the first setting both ends, no margin.
  FaixaOsc f = FaixaVisivel(q, x);
  // The levels do not take part in the range; it comes from the visible values alone.
  q.DefineFaixa(f.max, f.min);

  std::vector<DecisaoOsc> leitura(fech.size(), DecisaoOsc::Zera);
  // With levels -100 and 100, the successive values -120, -90, 50, 130, 80 turn to buy at -90,
  // hold it through 130 and turn to sell at 80, where the value falls back under the upper level.
  SinaisCruzamentoNiveis(x, p.sv, p.sc, leitura);
  PassagemSinaisELinhas(q, leitura, {{x, q.CorPrincipal()}});

  q.LinhaHorizontal(p.sv, kCorVerdeNivel, EstiloLinha::Solido);
  q.LinhaHorizontal(p.sc, kCorVermelho, EstiloLinha::Solido);
  q.EscalaDireita();
  q.Planilha("CCI (" + std::to_string(p.periodo) + ")", TextoPlanilha(ValorNaBarra(x, q.N()), -1));
}

}  // namespace qv

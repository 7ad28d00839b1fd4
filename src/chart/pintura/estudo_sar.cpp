#include "indicadores/estudo_sar.h"

#include "chart/carga/chaves_grafico.h"
#include "chart/pintura/apoio_estudos.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/sinais_estrategia.h"
#include "indicadores/valores_estudo.h"
#include "chart/pintura/parametros_estrategia.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {

// ---------------------------------------------------------------------------
// The paint step: a bold magenta "*" at the level of every bar in view, the
// stop for the legends and, when the strategy trades the SAR, a buy or a
// sell at every walked bar.

void DesenhaParabolico(ContextoPintura& c) {
  constexpr Cor kMagenta = 0xFF00FF;
  Canvas& P = c.P;
  EstadoEstudosTendencia& e = EstudosTendencia(c);
  const ParametrosEstrategia& par = ParametrosDe(c.j.partes);
  P.DefineCorCaneta(kMagenta);

  ParametrosSar& p = e.sar;
  if (ParametrosDe(c.j.partes).Sintonia && par.MCompVendParab) {
    // The optimisation tries the step and maximum as percentages.
    p.AFs = par.fVar1_4 / 100;
    p.AFm = par.fVar2_4 / 100;
    if (auto suave = estudos::InteiroPar(par.fVar3_4)) p.SarSuave = *suave;
  } else {
    if (auto v = estudos::LeNumeroQuorvex(c, kSecaoPref, kChaveParabolicoAFs)) p.AFs = *v;
    if (auto v = estudos::LeNumeroQuorvex(c, kSecaoPref, kChaveParabolicoAFm)) p.AFm = *v;
    if (auto v = estudos::LeInteiroQuorvex(c, kSecaoPref, kChaveParabolicoSuave)) p.SarSuave = *v;
  }
  if (p.SarSuave != 1 && p.SarSuave != 2) p.SarSuave = 2;

  const size_t tam = static_cast<size_t>(c.n()) + 1;
  e.buf1.resize(tam), e.buf2.resize(tam), e.direcaoSar.resize(tam);
  const double stop = CalculaSar(c.serie.Maximos(), c.serie.Minimos(), c.visao.Cf, p, {e.buf1, e.direcaoSar, e.buf2});
  if (TemValor(stop)) {
    c.j.resultados.SarStop = stop;
    const EscalaPreco escala = c.Escala();
    const int Co = c.visao.Co;
    const double meiaAltura = P.AlturaTexto("*") / 2;
    double reversao = 0;
    const int fim = std::min(c.visao.Cf, c.n());
    // Without the strategy's marks between them, the dots go to the canvas
    // all at once.
    thread_local std::vector<double> xs, ys;
    xs.clear(), ys.clear();
    for (int i = InicioSar(); i <= fim; ++i) {
      if (TemValor(e.buf2[i])) reversao = e.buf2[i];
      if (par.MCompVendParab) {
        if (e.direcaoSar[i] == DirecaoSar::Alta)
          MarcaSinalCompra(c, i, kSlotSinalProprio, c.comprado, c.vendido, c.j.leituras.SaidaStop, c.W, reversao);
        else
          MarcaSinalVenda(c, i, kSlotSinalProprio, c.comprado, c.vendido, c.j.leituras.SaidaStop, c.W, reversao);
      }
      // A dot under the visible range is left out rather than printed on
      // the bottom edge of the price area.
      const double y = PrecoParaYSemPiso(e.buf1[i], escala);
      if (i >= Co && y >= 10) {
        const double x = (i - Co - 0.5) * c.W, yTexto = y - meiaAltura;
        if (!par.MCompVendParab) {
          xs.push_back(x), ys.push_back(yTexto);
          continue;
        }
        P.DefineCorCaneta(kMagenta);
        P.DefinePontoAtual(x, yTexto);
        P.DefineNegrito(true);
        P.Imprime("*");
        P.DefineNegrito(false);
      }
    }
    if (!xs.empty()) {
      P.DefineCorCaneta(kMagenta);
      P.DefineNegrito(true);
      P.ImprimeEmPontos(xs, ys, "*");
      P.DefineNegrito(false);
    }
  }
  P.DefineCorCaneta(c.zqBlack());
}

}  // namespace qv

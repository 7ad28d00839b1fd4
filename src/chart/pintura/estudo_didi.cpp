/*
 * Circles each agulhada the study finds, green for a buy and magenta for a sell, and with
 * MCompVendDidi on also hands every walked bar to the strategy's signal marks. The three averages
 * are read from SeriesDidi in the shared trend-study state, which DesenhaMediasMoveis fills, so
 * that step has to run first.
 */
#include "indicadores/estudo_didi.h"

#include "chart/pintura/apoio_estudos.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/sinais_estrategia.h"
#include "indicadores/valores_estudo.h"
#include "chart/pintura/parametros_estrategia.h"

#include <algorithm>

namespace qv {

// The circle sits halfway between the bar's low and high, in the middle of its slot: with Co 10
// and W 8, bar 12 is centred at x = 2 * 8 - 4 = 12. A bar outside 1..n draws nothing, but pen and
// fill are still put back.
void MarcaAgulhada(ContextoPintura& c, int b, double W, Cor cor) {
  Canvas& P = c.P;
  P.DefineEstiloPreench(EstiloPreenchimento::Transparente);
  P.DefineLarguraTraco(2);
  VisaoGrafico& v = c.visao;
  v.Fator = FatorEscala(v.Maximo, v.Minimo);
  P.DefineCorCaneta(cor);
  if (b >= 1 && b <= c.n()) {
    const double alta = c.serie.Maximos()[b], baixa = c.serie.Minimos()[b];
    P.Circulo((b - v.Co) * W - W / 2, PrecoParaY(baixa + (alta - baixa) / 2, c.Escala()), 2.5 * W, cor, 2);
  }
  P.DefineEstiloPreench(EstiloPreenchimento::Solido);
  P.DefineLarguraTraco(1);
  P.DefineCorCaneta(c.zqBlack());
}

void DesenhaAgulhadasDidi(ContextoPintura& c) {
  constexpr Cor kVerde = 0x00FF00, kMagenta = 0xFF00FF;
  EstadoEstudosTendencia& e = EstudosTendencia(c);
  const size_t tam = static_cast<size_t>(c.n()) + 1;
  // Growing with kSemValor keeps the values already written and leaves the added bars without one.
  for (auto& serie : e.SeriesDidi) serie.resize(tam, kSemValor);
  e.agulhadas.resize(tam), e.barrasAgulhada.resize(tam);
  const auto& S = c.serie;
  if (!AgulhadasDidi(S.Aberts(), S.Maximos(), S.Minimos(), S.Fechs(), e.SeriesDidi[0], e.SeriesDidi[1],
                     e.SeriesDidi[2], c.visao.Cf, {e.agulhadas, e.barrasAgulhada}))
    return;
  const ParametrosEstrategia& par = ParametrosDe(c.j.partes);
  bool comprado = false, vendido = false;
  // The price is a fresh 0 at every call: the registration takes the close.
  using Marca = void (*)(ContextoPintura&, int, int, bool&, bool&, int&, double, double&);
  auto sinal = [&](Marca marca, int i) {
    double preco = 0;
    marca(c, i, kSlotSinalProprio, comprado, vendido, c.j.leituras.SaidaStop, c.W, preco);
  };
  const int fim = std::min(c.visao.Cf, c.n());
  for (int i = 1; i <= fim; ++i) {
    switch (e.agulhadas[i]) {
      case Agulhada::Compra:
        // The circle goes on the bar the study gives for this agulhada, the signal on bar i.
        MarcaAgulhada(c, e.barrasAgulhada[i], c.W, kVerde);
        if (par.MCompVendDidi) sinal(MarcaSinalCompra, i);
        break;
      case Agulhada::Venda:
        MarcaAgulhada(c, e.barrasAgulhada[i], c.W, kMagenta);
        if (par.MCompVendDidi) sinal(MarcaSinalVenda, i);
        break;
      // A bar without an agulhada repeats the open side's signal when MCompX or MVendX is 1;
      // otherwise it goes to MarcaSinalZera.
      case Agulhada::Nenhuma:
        if (!par.MCompVendDidi) break;
        if (par.MCompX == 1 && comprado)
          sinal(MarcaSinalCompra, i);
        else if (par.MVendX == 1 && vendido)
          sinal(MarcaSinalVenda, i);
        else
          sinal(MarcaSinalZera, i);
        break;
    }
  }
}

}  // namespace qv

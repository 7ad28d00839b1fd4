#include "chart/pintura/estudo_didi.h"

#include "chart/pintura/apoio_estudos.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/sinais_estrategia.h"
#include "chart/pintura/valores_estudo.h"

#include <algorithm>

namespace qv {

bool AgulhadasDidi(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                   std::span<const double> fech, std::span<const double> m1, std::span<const double> m2,
                   std::span<const double> m3, int ultima, const SaidaDidi& saida) {
  const size_t tam = fech.size();
  if (saida.tipo.size() < tam || saida.barra.size() < tam) return false;
  std::fill_n(saida.tipo.begin(), tam, Agulhada::Nenhuma);
  std::fill_n(saida.barra.begin(), tam, 0);
  if (abert.size() != tam || max.size() != tam || min.size() != tam || m1.size() != tam || m2.size() != tam ||
      m3.size() != tam)
    return false;

  auto corpo = [&](int b) {
    const double o = abert[b], c = fech[b];
    const double baixo = c >= o ? o : c, alto = c >= o ? c : o;
    return baixo <= m1[b] && m1[b] <= alto && baixo <= m2[b] && m2[b] <= alto && baixo <= m3[b] && m3[b] <= alto;
  };
  const int fim = std::min(ultima, static_cast<int>(tam) - 1);
  for (int i = 2; i <= fim; ++i) {
    int b = i - 1;
    if (!corpo(b)) {
      b = i - 2;
      if (b < 1 || !corpo(b)) continue;
    }
    const double a1 = m1[i], a2 = m2[i], a3 = m3[i];
    if (a1 >= a2 && a1 >= a3 && a2 >= a3) {
      if (fech[i] >= max[b]) saida.tipo[i] = Agulhada::Compra, saida.barra[i] = b;
    } else if (a1 <= a2 && a1 <= a3 && a2 <= a3) {
      if (fech[i] <= min[b]) saida.tipo[i] = Agulhada::Venda, saida.barra[i] = b;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// The paint step: every confirmed needle of the history up to the last bar
// in view is circled, green for a buy and magenta for a sell; when the
// strategy trades the needles, every bar registers a buy, a sell or a flat.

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
  for (auto& serie : e.SeriesDidi) serie.resize(tam, kSemValor);
  e.agulhadas.resize(tam), e.barrasAgulhada.resize(tam);
  const auto& S = c.serie;
  if (!AgulhadasDidi(S.Aberts(), S.Maximos(), S.Minimos(), S.Fechs(), e.SeriesDidi[0], e.SeriesDidi[1],
                     e.SeriesDidi[2], c.visao.Cf, {e.agulhadas, e.barrasAgulhada}))
    return;
  const ParametrosEstrategia& par = c.j.parametros;
  bool comprado = false, vendido = false;
  // The price is a fresh 0 at every call: the registration takes the close.
  using Marca = void (*)(ContextoPintura&, int, int, bool&, bool&, int&, double, double&);
  auto sinal = [&](Marca marca, int i) {
    double preco = 0;
    marca(c, i, kSlotSinalProprio, comprado, vendido, c.j.sinais.estadoSinal, c.W, preco);
  };
  const int fim = std::min(c.visao.Cf, c.n());
  for (int i = 1; i <= fim; ++i) {
    switch (e.agulhadas[i]) {
      case Agulhada::Compra:
        MarcaAgulhada(c, e.barrasAgulhada[i], c.W, kVerde);
        if (par.MCompVendDidi) sinal(MarcaSinalCompra, i);
        break;
      case Agulhada::Venda:
        MarcaAgulhada(c, e.barrasAgulhada[i], c.W, kMagenta);
        if (par.MCompVendDidi) sinal(MarcaSinalVenda, i);
        break;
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

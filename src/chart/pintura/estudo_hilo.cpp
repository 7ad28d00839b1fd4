#include "indicadores/estudo_hilo.h"
#include "chart/pintura/linha_area_preco.h"

#include "chart/carga/chaves_grafico.h"
#include "indicadores/divisao_exata.h"
#include "chart/escala/escala_preco.h"
#include "chart/pintura/apoio_estudos.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/sinais_estrategia.h"
#include "indicadores/valores_estudo.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "chart/pintura/parametros_estrategia.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace qv {

// ---------------------------------------------------------------------------
// The paint step: the line as a staircase over the bars in view (red while
// sold, blue or, on the dark theme, cyan while bought) and, when the strategy
// trades the HiLo, its buys and sells.

void DesenhaHiLo(ContextoPintura& c) {
  constexpr Cor kVermelho = 0x0000FF;
  Canvas& P = c.P;
  EstadoEstudosTendencia& e = EstudosTendencia(c);
  const ParametrosEstrategia& par = ParametrosDe(c.j.partes);
  P.DefineLarguraTraco(1);

  if (ParametrosDe(c.j.partes).Sintonia && par.MCompVendHiLo) {
    if (auto v = estudos::InteiroPar(par.fVar1_4)) e.HiLo = *v;
    if (auto v = estudos::InteiroPar(par.fVar2_4)) e.HiLoRomp = *v;
  } else {
    // Whole numbers only: any other text keeps the value in force.
    if (auto v = LeInteiro(c.j.config.Le(kAplicacao, kSecaoPref, kChaveHiLoP)); v && *v >= INT32_MIN && *v <= INT32_MAX)
      e.HiLo = static_cast<int>(*v);
    if (auto v = LeInteiro(c.j.config.Le(kAplicacao, kSecaoPref, kChaveHiLoR)); v && *v >= INT32_MIN && *v <= INT32_MAX)
      e.HiLoRomp = static_cast<int>(*v);
  }
  if (e.HiLoRomp < 1 || e.HiLoRomp > 3) e.HiLoRomp = 1;

  const VisaoGrafico& v = c.visao;
  const bool sinais = par.MCompVendHiLo;
  // With the strategy on, the signals cover the whole history.
  const int inicio = EstrategiaAplicada(c) && sinais ? 1 : v.Co;
  const size_t tam = static_cast<size_t>(c.n()) + 1;
  e.buf1.resize(tam), e.buf2.resize(tam), e.buf3.resize(tam);
  e.estadoHiLo.resize(tam), e.sinalHiLo.resize(tam);
  const ParametrosHiLo p{e.HiLo, e.HiLoRomp, ParametrosDe(c.j.partes).CV};
  const auto& S = c.serie;
  if (CalculaHiLo(S.Aberts(), S.Maximos(), S.Minimos(), S.Fechs(), inicio, p, sinais,
                  {e.buf1, e.buf2, e.estadoHiLo, e.buf3, e.sinalHiLo})) {
    const EscalaPreco escala = c.Escala();
    const Cor corComprado = c.zqBlack() != 0 ? 0xFFFF00 : 0xFF0000;
    const int n = c.n();
    double preco = 0;
    // The steps go to the canvas as one batch, handed on before a signal's
    // marker is drawn so that the order of the picture stays.
    thread_local LoteLinhas lote;
    lote.Limpa();
    for (int i = InicioHiLo(inicio, p); i <= n; ++i) {
      const EstadoHiLo L0 = e.estadoHiLo[i];
      const bool vendido = L0 == EstadoHiLo::Vendido;
      const std::vector<double>& media = vendido ? e.buf1 : e.buf2;
      const Cor cor = vendido ? kVermelho : corComprado;
      const bool vira = i < n && e.estadoHiLo[i + 1] != L0;
      const double x = (i - v.Co) * c.W;
      if (!vira && v.Co < i && i < v.Cf && i < n)
        LinhaNaAreaDePreco(lote, x, PrecoParaYSemPiso(media[i], escala), x, PrecoParaYSemPiso(media[i + 1], escala),
                           cor);
      if (v.Co < i && i <= v.Cf) {
        const double y = PrecoParaYSemPiso(media[i], escala);
        LinhaNaAreaDePreco(lote, (i - v.Co - 1) * c.W, y, x, y, cor);
      }
      if (sinais) {
        if (TemValor(e.buf3[i])) preco = e.buf3[i];
        const SinalHiLo s = e.sinalHiLo[i];
        if (s == SinalHiLo::Compra || s == SinalHiLo::Venda) {
          P.Linhas(lote);
          lote.Limpa();
        }
        if (s == SinalHiLo::Compra)
          MarcaSinalCompra(c, i, kSlotSinalProprio, c.comprado, c.vendido, c.j.leituras.SaidaStop, c.W, preco);
        else if (s == SinalHiLo::Venda)
          MarcaSinalVenda(c, i, kSlotSinalProprio, c.comprado, c.vendido, c.j.leituras.SaidaStop, c.W, preco);
      }
    }
    P.Linhas(lote);
  }
  P.DefineCorCaneta(c.zqBlack());
  P.DefineLarguraTraco(1);
}

}  // namespace qv

/*
 * Draws one signal marker, an arrow above the bar's high for a sale or below its low for a buy,
 * with its captions stacked away from the bar. The bar and price are first mapped to the pane's
 * coordinates, then the arrow is drawn, and a single cursor carries the caption lines from its
 * tail outwards. For executions the box of each caption line is added to the paint's shared list,
 * which the order labels later read to keep clear of them.
 */
#include "strategy/signals/marcadores_sinal.h"

#include "chart/escala/escala_preco.h"
#include "strategy/execucao/rotulo_sinal.h"
#include "strategy/registro_sinais.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qv {

void DesenhaMarcador(ContextoPintura& ctx, const RegistroSinais& r, const MarcadorSinal& m) {
  const int codigo = m.codigo, barra = m.barra;
  const bool venda = m.venda, ordem = m.ordem;
  const Cor cor = m.cor;
  if (codigo >= 1000 && !r.mnuCandle3em1) return;
  Canvas& c = ctx.P;
  const VisaoGrafico& v = ctx.visao;
  const SerieBarras& serie = ctx.serie;
  const bool nova = barra == serie.n();
  const CoresMarcador cores = m.execucao ? CoresDoMarcador(cor, nova, ctx.zqBlack() != 0) : CoresMarcador{cor, cor};
  // The colours are set before the visibility test, so they change even for a bar outside the
  // view, where nothing is drawn.
  c.DefineCorCaneta(cores.caneta);
  c.DefineCorPreenchimento(cores.preenchimento);
  if (barra <= v.Co || barra > v.Cf || v.Dias <= 0) return;
  const double faixa = v.Maximo - v.Minimo;
  // A flat view would divide by zero below; a NaN range gets past the first test and is stopped by
  // the second.
  if (!(faixa != 0) || !std::isfinite(faixa)) return;
  const std::string rotuloOrdem = "Ordem  ";
  std::string legenda = ordem         ? rotuloOrdem
                        : m.execucao ? FormataNumero(static_cast<double>(m.precoCentavos) / 100, 2, true)
                                     : FormataNumero(serie.Fech(barra), 2, true);

  // With Dias 20, Co 0 and bar 3, W is 5, the slot runs from L 10 to R 15, and its centre X is
  // 12.5.
  const double W = 100.0 / v.Dias;
  const double X = (barra - v.Co) * W - 100.0 / (2.0 * v.Dias);
  const double L = (barra - v.Co) * W - W;
  const double R = (barra - v.Co) * W;
  const EscalaPreco escala = EscalaDaVisao(v, ctx.escalaLog, static_cast<int32_t>(ctx.chkLogTag));
  // The view's minimum lands at 10 and its maximum at 110.
  auto y = [&](double preco) { return (PrecoParaEscala(preco, escala) - v.Minimo) * 100.0 / faixa + 10.0; };
  // S comes to 100, which makes the gap G 2.2 and the arrow's length A 5.5. A sale whose high maps
  // to 60 has its tail at 67.8 and its tip at 62.3; a buy whose low maps to 50 has its tip at 47.8
  // and its tail at 42.3.
  const double S = faixa * (100.0 / faixa);
  const double G = 0.02 * (S + 10), A = 0.05 * (S + 10);
  double ponta, cauda;
  if (venda) {
    cauda = y(serie.Max(barra)) + 10 - G;
    ponta = cauda - A;
  } else {
    ponta = y(serie.Min(barra)) - G;
    cauda = ponta - A;
  }
  if (!std::isfinite(ponta) || !std::isfinite(cauda)) return;
  const double M = (ponta + cauda) / 2;
  // The shaft is a third of the slot wide and runs from the middle to the tail; the three lines
  // after it close the head.
  c.Caixa(X - (R - L) / 6, M, X + (R - L) / 6, cauda, cores.caneta, false);
  c.Linha(L, M, R, M, cores.caneta);
  c.Linha(L, M, X, ponta, cores.caneta);
  c.Linha(X, ponta, R, M, cores.caneta);

  // Caption lines: each printed with its top at the cursor, which then moves
  // one line down (the text height is negative in this upward scale).
  double cursor = venda ? cauda - c.AlturaTexto("M") : cauda;
  c.DefineTamanhoFonte(7.5);
  const double h = c.AlturaTexto("M");
  std::vector<CaixaLegendaExecucao>* legendas = m.execucao ? &SinaisDaPintura(ctx.j.partes).legendasExecucao : nullptr;
  // An empty text prints nothing but still moves the cursor down a line. When centro is given, its
  // width, not the text's, decides the centring; with centrada false the caller must have set X.
  auto linha = [&](std::string_view texto, bool centrada = true, std::string_view centro = {}) {
    if (!texto.empty()) {
      if (centrada) c.DefinePontoAtualX(X - c.LarguraTexto(centro.empty() ? texto : centro) / 2);
      c.DefinePontoAtualY(cursor);
      if (legendas) {
        const double x = c.PontoAtualX(), l = c.LarguraTexto(texto), a = c.AlturaTexto(texto);
        legendas->push_back({std::min(x, x + l), std::max(x, x + l), std::min(cursor, cursor + a),
                             std::max(cursor, cursor + a)});
      }
      c.Imprime(texto);
    }
    cursor += h;
    c.DefinePontoAtualY(cursor);
  };
  // Printing moves the cursor one line down, so going up two puts the next line just above the
  // last one. Sales use this to stack captions upwards.
  auto sobeDuas = [&] { cursor -= 2 * h; };
  static const char* const kPadraoCompra[] = {"Bebê Abandonado", "Envolvente Alta", "Piercing Line"};
  static const char* const kPadraoVenda[] = {"Bebê Abandonado", "Envolvente Baixa", "Nuvem Negra"};
  const bool padrao = codigo >= 1000 && codigo <= 1002;
  if (venda && padrao) {
    sobeDuas();
    linha(kPadraoVenda[codigo - 1000]);
    linha(nova ? "Pré-Vend" : "Vend");
  }
  if (ordem) {
    const std::string& rbt = r.RbtPapel;
    // An order for another symbol shows that symbol instead of "Ordem  ". A second character that
    // is a digit or "-", as in "M5" or "M-3", keeps the plain caption.
    if (EstrategiaAplicada(ctx) && rbt != ctx.j.grafico.tagTicker &&
        !(rbt.size() > 1 && ((rbt[1] >= '0' && rbt[1] <= '9') || rbt[1] == '-')))
      legenda = rbt + "  ";
    // The offset uses the width of "Ordem  " even when a symbol is printed, so both captions start
    // at the same place.
    c.DefinePontoAtualX(X - 1.1 * c.LarguraTexto(rotuloOrdem));
    cursor += venda ? h : -h;
    linha(legenda, false);
  } else {
    linha(legenda);
  }
  if (!venda && padrao) {
    linha(nova ? "Pré-Comp" : "Comp");
    linha(kPadraoCompra[codigo - 1000]);
  }
  if (m.execucao) {
    const RotuloSinal rotulo = RotuloDoSinal(r.stops, venda, m.saidaStop, m.resultadoStop, nova);
    if (venda && !rotulo.desfazSubida) sobeDuas();
    linha(rotulo.texto, true, rotulo.centro);
  } else {
    // Takes the place of the execution caption with a blank line, so that m.legenda below does not
    // print over the price caption.
    if (venda) sobeDuas();
    linha({});
  }
  if (!m.legenda.empty()) {
    if (venda) sobeDuas();
    linha(m.legenda);
  }
  c.DefineTamanhoFonte(8.25);
}

}  // namespace qv

/*
 * Draws the Direz Avara study directly on the price pane, without a QuadroComposto. It settles the
 * variables, title and QD2 filter, then runs the kernel of the study's table row over the whole
 * series. A first pass, in ascending order because position flags carry from bar to bar, registers
 * the signals and writes the labels; a second draws the bands of the visible bars.
 */
#include "chart/escala/escala_preco.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/sinais_estrategia.h"
#include "indicadores/compostos_kernels.h"
#include "indicadores/tabela_estudos.h"
#include "studies/compostos_pintores.h"
#include "studies/titulo_painel_estudo.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace qv {

namespace {

constexpr Cor kVerde = 0x00FF00, kVerdeProb = 0x00C000;

bool ComecaCom(const std::string& s, std::string_view p) { return s.rfind(p, 0) == 0; }

}  // namespace

void PintaDirezAvara(ContextoPintura& c, double W, std::string_view legenda, int k) {
  if (k != 3) return;  // the study of the price pane's slot
  const std::array<double, 4> v = SincronizaParamPainel(c, W, 3);
  MontaTituloEstudo(c, W, legenda, 3, v);
  // Cleared before the pass, so a stop value left by an earlier paint does not leak into this one.
  c.j.leituras.SaidaStop = 0;
  const std::string& simbolo = c.j.grafico.tagTicker;
  // The QD2 filter belongs to the mini-index at 6 minutes.
  DadosLegendasEstudos* d = c.j.legendasEstudos;
  // This clears the window's own flag, not a local copy, so the filter stays off after the user
  // returns to a chart that allows it, until something sets it again.
  if (d && !(ComecaCom(simbolo, "WIN") && c.j.grafico.valores.intervalo == "6")) d->FiltraSI = false;

  const SerieBarras& s = c.serie;
  const size_t tam = s.Fechs().size();
  // -1 marks a bar without a time, which keeps it apart from a bar at midnight (0).
  std::vector<int32_t> horaMinuto(tam, -1);
  for (int i = 1; i < static_cast<int>(tam); ++i)
    if (s.TemHora(i)) horaMinuto[static_cast<size_t>(i)] = s.Hora(i) / 100;
  // IBOV counts as the index by its exact ticker; WIN and IND tickers also need "(BMF)" in the
  // title.
  const bool indice = simbolo == "IBOV" || ((ComecaCom(simbolo, "WIN") || ComecaCom(simbolo, "IND")) &&
                                             c.j.grafico.valores.titulo.find("(BMF)") != std::string::npos);
  const bool filtraQD2 = d && d->FiltraSI;
  // The row's kernel: the pane's four variables, then what the chart gives.
  const DescricaoEstudo& estudo = *EstudoDoNome(legenda);
  // The order is the kernel's contract. Variables 12, 30, 30, 6 on the index with the filter off
  // give 12, 30, 30, 6, 1, 0.
  const std::array<double, 6> opcoes = {v[0], v[1], v[2], v[3], indice ? 1.0 : 0.0, filtraQD2 ? 1.0 : 0.0};
  // The table row fixes the number of outputs. The code below reads up to element 10, so the row
  // needs at least eleven.
  std::vector<std::vector<double>> linhas(estudo.saidas.size(), std::vector<double>(tam));
  // The spans point into `linhas`, so its vectors must not be resized before the kernel has run.
  const std::vector<std::span<double>> saidas(linhas.begin(), linhas.end());
  estudo.kernel({s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs(), s.Vols(), s.Negs(), s.Dias(), horaMinuto}, opcoes,
                saidas);
  const std::vector<double>&M = linhas[0], &BS = linhas[1], &BC = linhas[2], &E = linhas[4], &sinal = linhas[6],
                          &preco = linhas[7], &filtrada = linhas[8], &rotulo = linhas[9], &rotuloBarra = linhas[10];

  bool comprado = false, vendido = false;
  const VisaoGrafico& visao = c.visao;
  Canvas& tela = c.P;
  const Cor tinta = c.zqBlack();
  const int n = c.n();
  for (int i = 1; i <= n; ++i) {
    double pr = preco[static_cast<size_t>(i)];
    const double si = sinal[static_cast<size_t>(i)];
    // A filtered short on the chart is one of its day's operations: the
    // limit of entries a day counts it as the entry it would have been.
    if (filtrada[static_cast<size_t>(i)] != 0 && i > visao.Co) ContaOperacaoNoDia(c, i);
    if (si > 0) MarcaSinalCompra(c, i, 3, comprado, vendido, c.j.leituras.SaidaStop, W, pr);
    else if (si < 0) MarcaSinalVenda(c, i, 3, comprado, vendido, c.j.leituras.SaidaStop, W, pr);
    else MarcaSinalZera(c, i, 3, comprado, vendido, c.j.leituras.SaidaStop, W, pr);
    // Bars out of view have been registered by now; only the drawing below is skipped.
    if (i <= visao.Co || i > visao.Cf) continue;
    // Left edge of the bar's slot: with Co = 100 and W = 8, bar 101 starts at 0 and bar 103 at 16.
    const double x = (i - visao.Co - 1) * W;
    if (filtrada[static_cast<size_t>(i)] != 0) {
      // Drawn before the text, whose height is taken from the point where the pen then stands, one
      // line up.
      DesenhaSinal(c, 3, true, kCinza, i, false, "");
      tela.DefineCorCaneta(kCinza);
      tela.DefinePontoAtual(x - tela.LarguraTexto("Entrada Filtrada") / 2,
                            tela.PontoAtualY() - tela.AlturaTexto("A"));
      tela.Imprime("Entrada Filtrada");
    }
    const double r = rotulo[static_cast<size_t>(i)];
    // A label aimed at another bar is shown whenever it exists; one for the bar itself needs the
    // strategy to be applied.
    if (r != 0 && (rotuloBarra[static_cast<size_t>(i)] != i || EstrategiaAplicada(c))) {
      const std::string texto = r > 0 ? "Próx.Prob.>60%" : "Próx.Prob.<60%";
      const int barra = static_cast<int>(rotuloBarra[static_cast<size_t>(i)]);
      tela.DefineCorCaneta(r > 0 ? kVerdeProb : kVermelho);
      tela.DefinePontoAtualX((barra - visao.Co - 1) * W - tela.LarguraTexto(texto) / 2);
      if (barra != i) tela.DefinePontoAtualY(tela.PontoAtualY() - 2 * tela.AlturaTexto("A"));
      tela.Imprime(texto);
    }
  }

  // The bands on the price pane, each bar's slot showing the band its
  // entries were tested against (the previous bar's), with the price
  // pane's own factor.
  const EscalaPreco escala = c.Escala();
  const double faixa = visao.Maximo - visao.Minimo;
  // A visible range of 100 to 150 gives a factor of 2, so a scale value of 120 lands at 10 + 2 *
  // 20 = 50. The fallback avoids dividing by zero when the range is flat.
  const double fator = faixa > 0 ? 100 / faixa : 100;
  // Prices go through the pane's scale first; levels under the visible minimum are held at 10.
  auto y = [&](double pr) { return std::max(10.0, 10 + fator * (PrecoParaEscala(pr, escala) - visao.Minimo)); };
  const int N = PeriodoComposto(v[0]);
  const int desloca = v[3] > 0 ? 1 : 0;
  // With the shift, slot `i` shows the level of bar i - 1 and may run to Cf; without it, the slots
  // stop at n - 1.
  const int ultima = v[3] > 0 ? visao.Cf : std::min(visao.Cf, n - 1);
  // Too short a period draws no bands, but the signals and labels above are already done.
  if (N < 3) return;
  for (int i = std::max(N + 1, visao.Co + 1); i <= ultima; ++i) {
    const double x1 = (i - visao.Co - 1) * W, x2 = (i - visao.Co) * W;
    const double e = E[static_cast<size_t>(i)];
    const Cor corEstado = e == 1 ? kVerde : e == -1 ? kVermelho : tinta;
    auto degrau = [&](const std::vector<double>& serie, Cor cor) {
      // At the newest bar without the shift there is no next level: flat.
      const size_t ia = static_cast<size_t>(i - desloca), ib = std::min(ia + 1, serie.size() - 1);
      // Each slot is a step: flat at its own level, then a vertical at the right edge to the next
      // one, which joins the slots.
      const double a = serie[ia], b = serie[ib];
      tela.Linha(x1, y(a), x2, y(a), cor);
      tela.Linha(x2, y(a), x2, y(b), cor);
    };
    tela.DefineEstiloTraco(EstiloLinha::Solido);
    degrau(M, corEstado);
    // Outside states 1 and -1 the bands take a colour that suits the background: cyan when the ink
    // is not black, blue when it is.
    const Cor corBanda = e == 1 || e == -1 ? corEstado : (tinta != 0 ? kCiano : kAzul);
    tela.DefineEstiloTraco(EstiloLinha::Pontilhado);
    degrau(BS, corBanda);
    degrau(BC, corBanda);
    tela.DefineEstiloTraco(EstiloLinha::Solido);
  }
}

}  // namespace qv

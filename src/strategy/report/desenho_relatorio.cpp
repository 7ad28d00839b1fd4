/*
 * Lays the back-test report out on a canvas, section by section from the title down to the final
 * balance. DesenhaRelatorio fixes the scale and font, then calls the sections in page order, each
 * taking the row where the one before it stopped and returning its own last or next row. They
 * share one Pagina, whose row height is measured once in the title section, so that section has to
 * run first. The diagram also measures the column geometry that the equity chart reuses. While
 * drawing, both charts store their points in the grids, which the window reads to show the value
 * under the pointer.
 */
#include "strategy/report/desenho_relatorio.h"

#include <algorithm>
#include <cmath>

#include "common/conversoes.h"
#include "platform/numeros.h"

namespace qv {

namespace {

constexpr const char* kTitulo = "Relatório da Estratégia";

// Text helper over a borrowed canvas, which must outlive it. Escreve uses whatever pen, weight and
// font are set at that moment, so callers set those first.
class Pagina {
 public:
  Pagina(Canvas& c) : c_(c) {}

  void Escreve(double x, double y, const std::string& t) {
    c_.DefinePontoAtual(x, y);
    c_.Imprime(t);
  }
  // The vertical scale runs downwards, so a measured height may carry a sign; a negative h would
  // make the rows climb the page.
  double Altura() { return std::fabs(c_.AlturaTexto("A")); }
  // With h = 4, row 5 stands at y = 80. Fractional rows are not taken from here with an int cast:
  // r is a double.
  double Linha(double r) const { return 100 - r * h; }
  void Rotulado(int linha, const std::string& rotulo, const std::string& valor, int colValor) {
    Escreve(0, Linha(linha), rotulo);
    if (!valor.empty()) Escreve(colValor, Linha(linha), valor);
  }
  // A label centred on the line at y, then the line from 10 to 90.
  void LinhaReferencia(double y, const std::string& rotulo, double xRotulo, Cor corRotulo, bool negrito,
                       EstiloLinha estilo) {
    // The label starts half a row above y because text hangs down from its point: with h = 4 and y
    // = 60 it starts at 62. On return the pen is black, but the weight and line style stay as
    // passed, and later code relies on that.
    c_.DefineNegrito(negrito);
    c_.DefineCorCaneta(corRotulo);
    Escreve(xRotulo, y + h / 2, rotulo);
    c_.DefineCorCaneta(kCorPreta);
    c_.DefineEstiloTraco(estilo);
    c_.Linha(10, y, 90, y, kCorPreta);
  }

  Canvas& c_;
  double h = 1;
};

// Where the diagram and the equity chart put result i: both share the
// width of the bold "O" the diagram measured.
struct EixoRelatorio {
  int N = 0;
  double w = 0;
  // Each result owns a column of 80 / N units starting at x = 10, and its dot sits 85% across,
  // plus half of w. With N = 4 and w = 2, result 0 lands on 28 and result 3 on 88. It is called
  // inside loops over the results, so N = 0 never reaches the division.
  double X(double i) const { return 80.0 / N * (i + 0.85) + 10 + w / 2; }
};

// The title, the strategy and the tested period, and the filters' note.
void DesenhaTituloRelatorio(Canvas& c, Pagina& p, const ValoresRelatorio& v, GraficoRelatorio& g,
                            PaginaRelatorio& out) {
  const double larguraTitulo = std::fabs(c.LarguraTexto(kTitulo));
  c.DefineNegrito(true);
  c.DefineCorCaneta(kCorAzul);
  p.h = p.Altura();
  p.Escreve(50 - larguraTitulo / 2, 100, kTitulo);
  c.DefineFonte(Fonte{"Verdana", 9.75, false, false, false});
  c.DefineCorCaneta(kCorPreta);
  // Measured again once the 9.75 font is set: this is the row height for the rest of the page.
  p.h = p.Altura();

  if (g.DataEst.empty()) g.DataEst = g.D0;
  int linha = 2;
  c.DefineNegrito(true);
  c.DefineSublinhado(true);
  // An empty strategy line takes no row, so the period moves up from row 3 to row 2. Even with the
  // exclusions the header ends at row 4, before the fixed row 5 where the counts begin.
  const std::string estrategia = LinhaEstrategia(g.lblTit, v.Nomes);
  if (!estrategia.empty()) {
    p.Escreve(0, p.Linha(linha), estrategia);
    ++linha;
  }
  c.DefineSublinhado(false);
  p.Escreve(0, p.Linha(linha), LinhaPeriodo(g, v.sDataF));
  ++linha;
  c.DefineNegrito(false);
  out.mostraFiltros = g.filtros.ExcluiAlgo();
  if (out.mostraFiltros) {
    c.DefineNegrito(true);
    c.DefineCorCaneta(kCorVermelha);
    p.Escreve(0, p.Linha(linha), TextoExclusoes(g));
    c.DefineCorCaneta(kCorPreta);
    c.DefineNegrito(false);
  }
}

// Capital, counts and durations; returns the line after them.
int DesenhaContagensRelatorio(Canvas& c, Pagina& p, ValoresRelatorio& v, const GraficoRelatorio& g, double D,
                              int col) {
  const std::string duracao = DuracaoMedia(v.DiasComp, v.OperEntr);
  // The row counter moves only as lines are printed: the losing count falls on row 11 and 13 is
  // returned, or 12 and 14 when the open-operation line is shown.
  int r = 5;
  p.Rotulado(r++, "Aplicação Inicial =",
             "R$ " + FormataNumero(v.Inicial, 2, true) + " (Lote: " + std::to_string(g.LoteMeu) + ")", col);
  p.Rotulado(r++, "Total de Operações =", TextoContagem(v.OperEntr), col);
  p.Rotulado(r++, "Tempo total corrido das operações =", " " + TextoNumero(D) + " dias", col);
  p.Rotulado(r++, "Duração média de cada operação =", " " + duracao, col);
  v.Oper = 0;
  if (v.OperEntr != v.OperSaida) {
    c.DefineCorCaneta(kCorVermelha);
    p.Escreve(0, p.Linha(r++), "Última operação ainda em aberto desde " + v.UltDataCompr);
    c.DefineCorCaneta(kCorPreta);
  }
  p.Rotulado(r++, "Operações Ganhadoras =", TextoContagem(v.OperGanha), col);
  c.DefineCorCaneta(kCorAzul);
  p.Escreve(0, p.Linha(r), "Percentual de acerto =");
  // With no entries the label stands alone, which avoids dividing by zero. Otherwise 6 winners out
  // of 10 entries print as 60%.
  if (v.OperEntr != 0) {
    c.DefineNegrito(true);
    p.Escreve(col, p.Linha(r), FormataNumero(100.0 * v.OperGanha / v.OperEntr, 2, true) + "%");
    c.DefineNegrito(false);
  }
  c.DefineCorCaneta(kCorPreta);
  ++r;
  // Oper was set to 0 above, so this comes to entries minus winners: 10 entries with 6 winners
  // give 4.
  p.Rotulado(r, "Operações Perdedoras =", TextoContagem(v.OperEntr - v.OperGanha - v.Oper), col);
  return r + 2;
}

// The profit and loss diagram: each result a dot about the zero line;
// returns the line of its bottom.
int DesenhaDiagramaRelatorio(Canvas& c, Pagina& p, const ValoresRelatorio& v, const EstatisticasRelatorio& est,
                             GradesRelatorio& grades, int linha, EixoRelatorio& eixo) {
  const int N = static_cast<int>(v.resultados.size());
  c.DefineCorCaneta(kCorAzul);
  p.Escreve(0, 100 - (linha - 0.5) * p.h, "Diagrama de lucros e prejuízos:");
  c.DefineCorCaneta(kCorPreta);
  c.DefineEstiloTraco(EstiloLinha::Pontilhado);
  c.DefineLarguraTraco(1);
  c.DefineNegrito(true);
  // The band takes five rows, R to R + 4, with the zero line on R + 2. After counts that returned
  // 13, it runs from row 14 to row 18.
  const int R = linha + 1;
  grades.TopoDiagrama = p.Linha(R);
  grades.BaseDiagrama = p.Linha(R + 4);
  p.LinhaReferencia(p.Linha(R), "Lucro", 1, kCorVerdeEscuro, true, EstiloLinha::Pontilhado);
  p.LinhaReferencia(p.Linha(R + 2), std::to_string(N) + " oper.", 91, kCorPreta, false, EstiloLinha::Solido);
  p.LinhaReferencia(p.Linha(R + 4), "Prej.", 1, kCorVermelha, true, EstiloLinha::Pontilhado);
  // One scale serves both sides, so gains and losses compare by eye. With Gmax = 300 and Gmin =
  // -100, M is 300: a result of 150 lies one row above the zero line and -100 two thirds of a row
  // below it.
  const double M = std::max(est.Gmax, -est.Gmin);
  // The last reference line left bold on, so this is the bold width. The equity chart takes the
  // stored value instead of measuring again, which keeps its points under the diagram's dots.
  eixo = EixoRelatorio{N, std::fabs(c.LarguraTexto("O"))};
  const double w = eixo.w;
  c.DefineEstiloTraco(EstiloLinha::Solido);
  c.DefineLarguraTraco(2);
  c.DefineEstiloPreench(EstiloPreenchimento::Solido);
  for (int i = 0; i < N; ++i) {
    const double val = v.resultados[i];
    const Cor cor = val >= 0 ? kCorVerdeEscuro : kCorVermelha;
    // Every result zero: the dots lie on the zero line.
    const double f = R + 2 - (M > 0 ? 2 * val / M : 0);
    const double y = 100 - f * p.h;
    // Each result goes into the grid twice with the same y and value: first at the right edge of
    // its column, then at the centre of its dot.
    GradesRelatorio::Guarda(grades.diagrama, 80.0 / N * (i + 1) + 10, y, val);
    const double x = eixo.X(i);
    GradesRelatorio::Guarda(grades.diagrama, x, y, val);
    c.DefineCorPreenchimento(cor);
    c.Circulo(x, y, w / 3, cor);
  }
  return R + 4;
}

// The equity chart between its highest and lowest capital; returns the
// line after it.
int DesenhaEvolucaoRelatorio(Canvas& c, Pagina& p, const ValoresRelatorio& v, GradesRelatorio& grades, int linha,
                             const EixoRelatorio& eixo) {
  const int N = eixo.N;
  const double w = eixo.w;
  c.DefineNegrito(false);
  c.DefineCorCaneta(kCorAzul);
  // From a diagram ending on row 18, the heading goes to row 19.5, the band from 21 to 25, and 26
  // is returned.
  linha += 2;
  p.Escreve(0, 100 - (linha - 0.5) * p.h, "Gráfico da Evolução da Aplicação:");
  c.DefineCorCaneta(kCorPreta);
  c.DefineEstiloTraco(EstiloLinha::Pontilhado);
  c.DefineLarguraTraco(1);
  const int R2 = linha + 1;
  grades.TopoEvolucao = p.Linha(R2);
  grades.BaseEvolucao = p.Linha(R2 + 4);
  p.LinhaReferencia(grades.TopoEvolucao, "Máx.", 1, kCorVerdeEscuro, true, EstiloLinha::Pontilhado);
  p.LinhaReferencia(grades.BaseEvolucao, "Mín.", 1, kCorVermelha, true, EstiloLinha::Pontilhado);
  linha = R2 + 4;
  // Starting from the initial capital keeps its line inside the band even if every result is a
  // gain. The limits use rounded capitals while the curve uses exact ones, so a point can pass a
  // limit by up to half a unit.
  double hi = v.Inicial, lo = v.Inicial, capital = v.Inicial;
  for (double val : v.resultados) {
    capital += val;
    const double arred = std::nearbyint(capital);
    hi = std::max(hi, arred);
    lo = std::min(lo, arred);
  }
  // With topo = 60, base = 40, hi = 1200 and lo = 1000, a capital of 1100 falls on y = 50.
  const double topo = grades.TopoEvolucao, base = grades.BaseEvolucao;
  // Every capital equal once rounded: the chart is a flat line in the band's middle.
  auto Y = [&](double cap) { return hi > lo ? topo - (hi - cap) * (topo - base) / (hi - lo) : (topo + base) / 2; };
  c.DefineEstiloTraco(EstiloLinha::Solido);
  c.DefineLarguraTraco(2);
  c.DefineCorCaneta(kCorAzul);
  capital = v.Inicial;
  double yAnterior = Y(v.Inicial);
  for (int i = 0; i < N; ++i) {
    capital += v.resultados[i];
    // The scale labels and the initial capital's line are drawn once, before the first point so
    // the curve lies over them; without results neither appears. The small font gets its own
    // height hp, leaving p.h alone, and the font size, width and pen must be restored before the
    // curve goes on.
    if (i == 0) {
      c.DefineLarguraTraco(1);
      c.DefineCorCaneta(kCorPreta);
      c.DefineTamanhoFonte(6.75);
      c.DefineNegrito(false);
      const double hp = p.Altura();
      p.Escreve(91, topo + hp, " " + FormataNumero(hi, 0, true));
      p.Escreve(91, base, " " + FormataNumero(lo, 0, true));
      // Left out when the initial capital is itself a limit, since the label would fall beside the
      // one already printed there.
      if (hi != v.Inicial && lo != v.Inicial) p.Escreve(91, Y(v.Inicial) + hp / 2, " " + FormataNumero(v.Inicial, 0, true));
      c.DefineNegrito(true);
      c.DefineTamanhoFonte(9.75);
      c.Linha(10, Y(v.Inicial), 90, Y(v.Inicial), kCorPreta);
      c.DefineLarguraTraco(2);
      c.DefineCorCaneta(kCorAzul);
    }
    const double y = Y(capital), x = eixo.X(i);
    GradesRelatorio::Guarda(grades.evolucao, x, y, capital);
    c.DefineCorPreenchimento(kCorAzul);
    c.Circulo(x, y, w / 6, kCorAzul);
    const double xAnterior = N < 2 ? 80.0 / N * i + 10 + w / 2 : 80.0 / N * (i - 0.15) + 10 + w / 2;
    c.Linha(xAnterior, yAnterior, x, y, kCorAzul);
    yAnterior = y;
  }
  c.DefineNegrito(false);
  c.DefineCorCaneta(kCorPreta);
  return linha + 1;
}

// The statistics' lines, the final balance and its rating; returns the
// balance's line.
int DesenhaEstatisticasRelatorio(Canvas& c, Pagina& p, const ValoresRelatorio& v, const EstatisticasRelatorio& est,
                                 double D, int col, int linha, PaginaRelatorio& out) {
  for (const LinhaEstatistica& l : LinhasEstatisticas(v, est, D)) {
    c.DefineCorCaneta(l.cor);
    p.Rotulado(linha, l.rotulo, l.valor, col);
    // Each line brings its own step, so the list decides the spacing and the row of the balance.
    linha += l.passo;
  }
  const Cor cor = Ganhou(v) ? kCorAzul : kCorVermelha;
  double m = 0;
  // Average gain per entry, 0 without entries: growing from 10000 to 12000 over 8 entries gives
  // 250.
  if (v.OperEntr != 0) m = (v.Aplic - v.Inicial) / v.OperEntr;
  c.DefineNegrito(true);
  c.DefineCorCaneta(cor);
  p.Escreve(0, p.Linha(linha), "Saldo final da aplicação =");
  c.DefineSublinhado(true);
  const std::string saldo = "R$ " + FormataNumero(v.Aplic, 2, true);
  p.Escreve(col, p.Linha(linha), saldo);
  c.DefineSublinhado(false);
  out.classificacao = Classificacao(m, est.s, est.n, D);
  c.DefineCorCaneta(kCorMagenta);
  // The rating's offset is the width of the balance plus four spaces, measured while bold is still
  // on, as the balance was printed.
  p.Escreve(col + std::fabs(c.LarguraTexto("    " + saldo)), p.Linha(linha), out.classificacao);
  c.DefineCorCaneta(kCorPreta);
  c.DefineNegrito(false);
  c.DefineSublinhado(false);
  return linha;
}

}  // namespace

PaginaRelatorio DesenhaRelatorio(Canvas& c, ValoresRelatorio& v, GraficoRelatorio& g, GradesRelatorio& grades,
                                 double larguraTwips) {
  PaginaRelatorio out;
  grades.Limpa();
  // Both roundings change the caller's values and come before D and the sections that read them. D
  // falls back to 0 when ArredondaParaCima yields nothing.
  v.DiasComp = ArredondaPar(v.DiasComp, 10);
  v.sTotal = ArredondaPar(v.sTotal, 10);
  const double D = ArredondaParaCima(v.sTotal).value_or(0);
  out.ColValor = larguraTwips < kLarguraRelatorioTwips ? 55 : 40;
  const int col = out.ColValor;

  Pagina p(c);
  c.DefineCorCaneta(kCorPreta);
  c.Limpa();
  // Has to precede the sections, whose positions and measured text sizes are all in these units.
  c.DefineEscalaCantos(-1, 101, 101, -1);
  c.DefineFonte(Fonte{"Verdana", 13.5, false, false, false});
  DesenhaTituloRelatorio(c, p, v, g, out);
  int linha = DesenhaContagensRelatorio(c, p, v, g, D, col);
  const EstatisticasRelatorio est = Estatisticas(v);
  EixoRelatorio eixo;
  linha = DesenhaDiagramaRelatorio(c, p, v, est, grades, linha, eixo);
  linha = DesenhaEvolucaoRelatorio(c, p, v, grades, linha, eixo);
  linha = DesenhaEstatisticasRelatorio(c, p, v, est, D, col, linha, out);

  out.LinhaRel = linha;
  // Grows with the rows printed: a balance on row 40 asks for 45.5 x 230 = 10465 twips.
  out.alturaJanelaTwips = (linha + 5.5) * 230;
  out.TextoHoras = TextoDasHoras(v, est);
  return out;
}

}  // namespace qv

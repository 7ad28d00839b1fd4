/*
 * Paints the directional movement pane and emits one strategy reading per bar. The three lines are
 * computed over the whole history, the scale comes from the visible bars alone, and one walk over
 * bars 1 to n then both decides the signals and draws the visible segments. The configured mode
 * chooses the decision rule and whether a cut-off level exists.
 */
#include "chart/pintura/sinais_estrategia.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "indicadores/osciladores_kernels.h"
#include "studies/osciladores_pintores.h"
#include "studies/osciladores_quadro.h"
#include "studies/osciladores_valores.h"

#include <algorithm>
#include <vector>

namespace qv {

void PintaDMI(ContextoPintura& c, double W, std::string_view tag, int k) {
  QuadroOscilador q(c, W, k);
  if (!q.Valido()) return;
  const auto v = q.Variaveis(2);
  const int periodo = VariavelInteira(v[0]);
  const ModoDMI modo = ModoDMIDoTexto(c.j.config.Le(kAplicacao, kSecaoPref, kChaveConfigDMI));
  int corte = 0;
  if (modo == ModoDMI::CorteADX) {
    corte = VariavelInteira(v[1]);
    // From here on, a corte of 0 means that the mode has no cut-off: the title omits it and no
    // level line is drawn.
    if (corte < 1) corte = kCorteDMIPadrao;
  }
  const std::string base = "Movimento Direcional - DMI (" + std::to_string(periodo);
  q.Inicia(corte > 0 ? base + ", " + std::to_string(corte) + ")" : base + ")", tag);

  const SerieBarras& s = c.serie;
  const size_t tamanho = s.Fechs().size();
  std::vector<double> diMais(tamanho), diMenos(tamanho), adx(tamanho);
  // The sums behind the lines run on from bar to bar, so starting at the first visible bar would
  // change the values shown.
  CalculaDMI(s.Maximos(), s.Minimos(), s.Fechs(), periodo, diMais, diMenos, adx);

  const int n = q.N();
  const int de = std::max(q.Co(), 1), ate = std::min(q.Cf(), n);
  FaixaOsc f{0, 100};
  for (int i = de; i <= ate; ++i)
    for (double x : {adx[i], diMais[i], diMenos[i]}) f.Maximo(x);
  for (int i = de; i <= ate; ++i)
    for (double x : {adx[i], diMais[i], diMenos[i]}) f.Minimo(x);
  // A view without a bar leaves the starting bounds crossed (0 over 100):
  // the pane then shows the level of lines that are all 0.
  if (f.min > f.max) f.max = f.min = 0;
  // The lines never leave 0..100: only the top gets a margin.
  f.Margem(0.07, false);
  q.DefineFaixa(f.max, f.min);

  Canvas& P2 = q.P2();
  P2.DefineCorPreenchimento(0xFFFFFF);
  // This starting value never reaches a reading: bar 1 has no line values, every comparison with
  // NaN fails, and d becomes Zera there.
  DecisaoOsc d = DecisaoOsc::Compra;
  // Bars left of the view are walked too, because they need their signals and the automatic mode
  // decides each bar from the reading before it.
  for (int i = 1; i <= n; ++i) {
    // In automatic mode, DI+ 30, DI- 18 and ADX 20 read as a buy only if the previous bar was one,
    // since DI- is not above the ADX. With a cut-off of 25 the same bar reads flat.
    d = DecideDMI(modo, diMais[i], diMenos[i], adx[i], corte, d);
    q.Sinal(i, d);
    if (i > q.Co() && i <= q.Cf()) {
      q.Segmento(diMais, i, q.CorPrincipal(), EstiloLinha::Solido);
      q.Segmento(diMenos, i, kCorVermelho, EstiloLinha::Pontilhado);
      q.Segmento(adx, i, q.Tinta(), EstiloLinha::Solido);
      if (corte > 0) {
        P2.DefineEstiloTraco(EstiloLinha::Pontilhado);
        P2.Linha(q.X(i - 1), q.Y(corte), q.X(i), q.Y(corte), q.Tinta());
      }
      P2.DefineEstiloTraco(EstiloLinha::Solido);
    }
  }

  q.EscalaDireita();
  // The legend follows the last bar of the view, while the link text below takes bar n, so the two
  // differ when the view is scrolled back.
  const int cf = q.Cf();
  const std::string medida = "Movimento Direcional - DMI (" + std::to_string(periodo) + ", " + std::to_string(corte);
  const std::string p = TextoOsc(ValorNaBarra(diMais, cf), 2), m = TextoOsc(ValorNaBarra(diMenos, cf), 2);
  q.EscreveNoTitulo(medida + ") | ", kCorAzul, "DI+: " + p);
  q.EscreveNoTitulo(medida + ") |       |  " + p, kCorVermelho, "DI-: " + m);
  q.EscreveNoTitulo(medida + ") |       |       |       |  " + m, q.Tinta(),
                    "ADX: " + TextoOsc(ValorNaBarra(adx, cf), 2));
  // The link title never shows the cut-off.
  q.Planilha(base + ")", "DI+: " + TextoPlanilha(ValorNaBarra(diMais, n), -1) + " - DI-: " +
                             TextoPlanilha(ValorNaBarra(diMenos, n), -1) + " - ADX: " +
                             TextoPlanilha(ValorNaBarra(adx, n), -1));
}

}  // namespace qv

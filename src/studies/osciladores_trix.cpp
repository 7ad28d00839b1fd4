/*
 * Paints the Trix pane from one period, which feeds both the title and the kernel. The line and
 * its signal line are computed over the loaded closes, and the visible values then set the scale.
 * Signals are decided for all bars, while segments are drawn for visible ones only.
 */
#include "indicadores/osciladores_kernels.h"
#include "studies/osciladores_pintores.h"
#include "studies/osciladores_quadro.h"
#include "studies/osciladores_valores.h"

#include <algorithm>
#include <vector>

namespace qv {

void PintaTrix(ContextoPintura& c, double W, std::string_view tag, int k) {
  QuadroOscilador q(c, W, k);
  if (!q.Valido()) return;
  const int periodo = VariavelInteira(q.Variaveis(1)[0]);
  const std::string titulo = "Trix (" + std::to_string(periodo) + ")";
  q.Inicia(titulo, tag);

  const size_t tamanho = c.serie.Fechs().size();
  std::vector<double> trix(tamanho), sinal(tamanho);
  CalculaTrix(c.serie.Fechs(), periodo, trix, sinal);

  const int n = q.N();
  // Both ends start at 0, so the zero level is always inside the scale.
  FaixaOsc f;
  for (int i = std::max(q.Co(), 1); i <= std::min(q.Cf(), n); ++i) {
    f.Inclui(trix[i]);
    f.Inclui(sinal[i]);
  }
  // With a top of 0.8 and a bottom of -0.2 the margin is 0.05 at each end, giving 0.85 and -0.25.
  f.Margem(0.1, true);
  q.DefineFaixa(f.max, f.min);
  q.LinhaHorizontal(0, kCorLinhaZero, EstiloLinha::Solido);

  q.P2().DefineCorPreenchimento(0xFFFFFF);
  for (int i = 1; i <= n; ++i) {
    q.Sinal(i, DecideTrix(trix[i], sinal[i]));
    if (i > q.Co() && i <= q.Cf()) {
      q.Segmento(trix, i, q.CorPrincipal(), EstiloLinha::Solido);
      q.Segmento(sinal, i, kCorVermelho, EstiloLinha::Pontilhado);
      q.P2().DefineEstiloTraco(EstiloLinha::Solido);
    }
  }

  q.EscalaDireita();
  q.EscreveNoTitulo(titulo.substr(0, titulo.size() - 1) + ") | ", q.Tinta(),
                    "Trix: " + TextoOsc(ValorNaBarra(trix, q.Cf()), 4) +
                        " - Sinal: " + TextoOsc(ValorNaBarra(sinal, q.Cf()), 4));
  // The link takes the last bar n, while the legend above shows bar Cf, so the two differ when the
  // view ends before n.
  q.Planilha(titulo, "Trix: " + TextoPlanilha(ValorNaBarra(trix, n), 4) +
                         " - Sinal: " + TextoPlanilha(ValorNaBarra(sinal, n), 4));
}

}  // namespace qv

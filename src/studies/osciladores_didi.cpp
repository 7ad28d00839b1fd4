#include "indicadores/osciladores_kernels.h"
#include "studies/osciladores_pintores.h"
#include "studies/osciladores_quadro.h"
#include "studies/osciladores_valores.h"

#include <algorithm>
#include <vector>

namespace qv {

void PintaOscDidi(ContextoPintura& c, double W, std::string_view tag, int k) {
  QuadroOscilador q(c, W, k);
  if (!q.Valido()) return;
  const auto v = q.Variaveis(3);
  const int a = VariavelInteira(v[0]), b = VariavelInteira(v[1]), cc = VariavelInteira(v[2]);
  const std::string titulo =
      "Osc Didi (" + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(cc) + ")";
  q.Inicia(titulo, tag);

  const size_t tamanho = c.serie.Fechs().size();
  std::vector<double> curta(tamanho), media(tamanho), longa(tamanho);
  CalculaOscDidi(c.serie.Fechs(), a, b, cc, curta, media, longa);
  const double s = ToleranciaDidi(curta, longa);
  std::vector<DecisaoOsc> decisoes(tamanho, DecisaoOsc::Zera);
  DecisoesDidi(curta, longa, s, decisoes);

  const int n = q.N();
  const int de = std::max(q.Co(), 1), ate = std::min(q.Cf(), n);
  // The scale is the visible lines' own range, with no margin.
  FaixaOsc f;
  if (de <= ate && TemValor(curta[de])) f.max = f.min = curta[de];
  for (int i = de; i <= ate; ++i) {
    f.Inclui(curta[i]);
    f.Inclui(longa[i]);
  }
  q.DefineFaixa(f.max, f.min);

  q.P2().DefineCorPreenchimento(0xFFFFFF);
  for (int i = 1; i <= n; ++i) {
    q.Sinal(i, decisoes[i]);
    if (i > q.Co() && i <= q.Cf()) q.Segmento(curta, i, q.CorPrincipal(), EstiloLinha::Solido);
  }
  // The long line goes over the middle one, and both over the short one.
  q.Linha(media, q.Tinta(), EstiloLinha::Solido);
  q.Linha(longa, kCorVermelho, EstiloLinha::Pontilhado);
  q.EscalaDireita();
  // No legend in the pane; the link gets the newest short and long values.
  q.Planilha(titulo, "M" + std::to_string(a) + ": " + TextoPlanilha(ValorNaBarra(curta, n), -1) + " - M" +
                         std::to_string(cc) + ": " + TextoPlanilha(ValorNaBarra(longa, n), -1));
}

}  // namespace qv

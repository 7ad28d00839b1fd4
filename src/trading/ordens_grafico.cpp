/*
 * Walks a list of order texts split by '|' and draws a dotted line at the price of each one it can
 * read.
 */
#include "trading/ordens_grafico.h"

#include "chart/escala/escala_preco.h"
#include "chart/pintura/contexto_pintura.h"
#include "platform/numeros.h"
#include "trading/book/textos_livro.h"

namespace qv {

void OrdsGraf(ContextoPintura& c, const std::vector<std::string>& ColOrdens) {
  const double maximo = c.visao.Maximo, minimo = c.visao.Minimo;
  if (ColOrdens.empty() || maximo == minimo) return;
  // The bar painter takes the logarithm of the range after this step.
  const double topo = c.escalaLog ? LogEscala(maximo, c.chkLogTag) : maximo;
  const double base = c.escalaLog ? LogEscala(minimo, c.chkLogTag) : minimo;
  c.P.DefineEstiloTraco(EstiloLinha::Pontilhado);
  for (const auto& item : ColOrdens) {
    const size_t a = item.find('|');
    if (a == std::string::npos) continue;
    // The price lies between the first two bars, "38" in "C|38|100"; with no second bar the length
    // wraps to a huge value and substr takes the rest.
    const auto preco = LeNumero(item.substr(a + 1, item.find('|', a + 1) - a - 1));
    if (!preco) continue;
    const double y = PrecoParaYEscala(*preco, false, c.escalaLog, topo, base, c.chkLogTag);
    if (y == 0) continue;
    c.P.Linha(-1, y, 110, y, item[0] == 'C' ? RgbLivro(0, 128, 128) : RgbLivro(255, 0, 0));
  }
  // The pen goes back to solid for whatever is painted next.
  c.P.DefineEstiloTraco(EstiloLinha::Solido);
}

}  // namespace qv

#include "indicadores/compostos_kernels.h"
#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"

#include <vector>

namespace qv {

void PintaSuperAE(ContextoPintura& c, double W, std::string_view legenda, int k) {
  QuadroComposto q(c, W, legenda, k);
  if (!q.Valido()) return;
  const auto& fech = c.serie.Fechs();
  const size_t tam = fech.size();
  std::vector<double> z(tam), acumulacao(tam), vol(tam), mediaVol(tam), regime(tam), estado(tam);
  const auto& v = q.fVar();
  CalculaSuperAE(fech, c.serie.Minimos(), v[0], v[1], v[2], z, acumulacao, vol, mediaVol, regime, estado);

  // The band from -1 to +1 always shows, so the regime and the state fit.
  q.Inicia(1, -1);
  const int n = q.N();
  for (int i = 1; i <= n; ++i) {
    q.Sinal(i, SinalPorSinal(estado[static_cast<size_t>(i)]));
    if (q.Visivel(i)) q.Alarga(z[static_cast<size_t>(i)]);
  }
  q.Escala();
  for (int i = q.Co() + 1; i <= q.Cf(); ++i) {
    q.Zero(i);
    q.Serie(z, i, 0x00C000, EstiloLinha::Solido, 1);
    q.Serie(regime, i, 0xC0C0C0, EstiloLinha::Pontilhado, 2);
    q.Serie(estado, i, 0x0000FF, EstiloLinha::Solido, 3);
  }
  q.Tiques();
}

}  // namespace qv

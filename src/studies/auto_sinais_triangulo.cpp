#include "studies/auto_sinais_triangulo.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Halves to even, after the noise of the pane arithmetic is taken off: a bar
// that lies exactly halfway rounds the same whatever the width of the view.
int Arredonda(double v) { return static_cast<int>(std::nearbyint(std::round(v * 1e6) / 1e6)); }

}  // namespace

std::vector<SaidaTriangulo> SinaisTriangulo(const FiguraTriangulo& f, int BarraAtual, const QuadroSinaisTriangulo& q,
                                            RegistroSinaisTriangulo& r) {
  std::vector<SaidaTriangulo> saidas;
  if (!q.serie) return saidas;
  const SerieBarras& s = *q.serie;
  const int n = s.n();
  const bool altas = f.tipo == "1010";
  const double P1 = f.P[0], P2 = f.P[1], x1 = f.x[0], x2 = f.x[1];
  const double PA = f.PA, xA = f.xA;
  const double Hi = altas ? P1 : P2, Lo = altas ? P2 : P1, xh = altas ? x1 : x2;
  const double Tmais = altas ? PA + f.H : PA - f.H;
  const double Tmenos = altas ? PA - f.H : PA + f.H;
  const int inicio = Arredonda(f.D / 100 * xh) + f.C0 + 1;
  const int fim = Arredonda(f.D / 100 * (2 * xA - xh)) + f.C0 + 1;
  const int apice = f.C0 + Arredonda(f.D / 100 * xA);
  auto wp = [&](int j) { return (s.Max(j) + s.Min(j) + s.Abert(j) + 2 * s.Fech(j)) / 5; };
  auto linha = [&](bool dePivo1, double x) {
    const double xk = dePivo1 ? x1 : x2, Pk = dePivo1 ? P1 : P2;
    return (x - xk) * (PA - Pk) / (xA - xk) + Pk;
  };
  // The line from bar inicio - 1 at Hi (or Lo) to the apex bar, at bar i - 1.
  auto linhaAnterior = [&](double extremo, int i) {
    return extremo - (extremo - PA) * (inicio - i) / static_cast<double>(inicio - 1 - apice);
  };

  bool comprado = false, vendido = false;
  // The figure is known from BarraAtual on: the bars before it get nothing
  // from this figure, not even a flat, so no registration dated before the
  // figure existed depends on the bars that made it.
  for (int i = std::max({inicio, BarraAtual, 1}); i <= fim; ++i) {
    if (i > n) break;
    if (q.booDayTrade && q.estrategia && q.estrategia->HorarioFechamento(i)) {
      r.Zera(i, comprado, vendido);
      continue;
    }
    const double xi = (i - f.C0) / (f.D * 0.01) - f.w / 2;
    const std::string enviado = q.estrategia ? q.estrategia->SinalEnviado(i) : std::string();
    if ((comprado || s.Fech(i) > PA) && q.CV == 0) {
      const bool entradaPivo1 = P1 > PA;
      const double E = linha(entradaPivo1, xi), S = linha(!entradaPivo1, xi);
      const double h = linhaAnterior(Hi, i);
      if (enviado == "V") {
        r.Venda(i, comprado, vendido, 0);
      } else if (!comprado && s.Max(i) <= Tmais && i < apice && wp(i) > E && wp(i - 1) < h &&
                 s.Fech(i) >= s.Abert(i)) {
        // A breakout already a third of the way to the target is let go.
        if (s.Fech(i) - E < (Tmais - E) / 3) r.Compra(i, comprado, vendido, 0);
      } else if (comprado && i == fim) {
        saidas.push_back({i, true});
        r.Venda(i, comprado, vendido, 0);
      } else if (comprado && s.Max(i) >= Tmais) {
        saidas.push_back({i, true});
        r.Venda(i, comprado, vendido, Tmais);
      } else if (comprado && wp(i) < S) {
        saidas.push_back({i, true});
        r.Venda(i, comprado, vendido, 0);
      }
    } else if ((vendido || s.Fech(i) < PA) && q.CV == 1) {
      const bool stopPivo2 = P2 > PA;
      const double S = linha(!stopPivo2, xi), E = linha(stopPivo2, xi);
      const double h = linhaAnterior(Lo, i);
      if (enviado == "C") {
        r.Compra(i, comprado, vendido, 0);
      } else if (!vendido && s.Min(i) >= Tmenos && i < apice && wp(i) < E && wp(i - 1) > h &&
                 s.Fech(i) <= s.Abert(i)) {
        if (E - s.Fech(i) < (E - Tmenos) / 3) r.Venda(i, comprado, vendido, 0);
      } else if (vendido && i == fim) {
        saidas.push_back({i, false});
        r.Compra(i, comprado, vendido, 0);
      } else if (vendido && s.Min(i) <= Tmenos) {
        saidas.push_back({i, false});
        r.Compra(i, comprado, vendido, Tmenos);
      } else if (vendido && wp(i) > S) {
        saidas.push_back({i, false});
        r.Compra(i, comprado, vendido, 0);
      }
    } else {
      r.Zera(i, comprado, vendido);
    }
  }
  return saidas;
}

}  // namespace qv

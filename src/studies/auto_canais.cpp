#include "studies/auto_canais.h"

#include "chart/escala/escala_preco.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr Cor kCorCanal = 0x0000C0;  // RGB(192, 0, 0)
constexpr double kPi = 3.14159265358979;

CanalAuto Canal(const SerieBarras& s, int ini, int fim, double V, double E) {
  CanalAuto c{ini, fim, V, E, 0, 0};
  const double m = (E - V) / (fim - ini);
  for (int k = ini + 1; k <= fim - 1; ++k) {
    const double corda = V + m * (k - ini);
    c.A = std::max(c.A, s.Max(k) - corda);
    c.B = std::min(c.B, s.Min(k) - corda);
  }
  return c;
}

// The slope of a drawn line in degrees as it stands on the screen: its rise
// and run in the pane's units, each taken at the size a unit has in pixels
// (a price rise over a run in bars would read about 90 degrees on an index,
// whatever the picture shows). A surface without pixels counts the units
// as they are.
double AnguloNaTela(const Canvas& P, double dx, double dy) {
  const double lx = std::abs(P.EscalaLargura()), ly = std::abs(P.EscalaAltura());
  double px = 1, py = 1;
  if (lx > 0 && ly > 0 && P.LarguraPixels() > 0 && P.AlturaPixels() > 0) {
    px = P.LarguraPixels() / lx;
    py = P.AlturaPixels() / ly;
  }
  return std::atan2(dy * py, dx * px) * 180 / kPi;
}

}  // namespace

std::vector<CanalAuto> CalculaCanais(const SerieBarras& s, int Co, int Cf, int N) {
  std::vector<CanalAuto> canais;
  if (N < 1) return canais;
  const double alfa = 2.0 / (static_cast<double>(N) + 1);
  double S = 0, E = 0, V = 0;
  int ini = 0;
  bool subindo = true;
  for (int i = Co; i <= Cf; ++i) {
    if (i == Co) {
      // The N closes up to Co, the bars before the first one counting as
      // the first: a period longer than the series costs no more than it.
      const long long de = static_cast<long long>(i) - N + 1;
      const long long antes = std::max(0LL, std::min<long long>(i, 0) - de + 1);
      S = static_cast<double>(antes) * s.Fech(1);
      for (int k = static_cast<int>(std::max(de, 1LL)); k <= i; ++k) S += s.Fech(k);
    } else {
      if (i == Co + 1) S /= N;
      E = (1 - alfa) * S + alfa * s.Fech(i);
    }
    if (S == 0 || E == 0) continue;
    const double d = E - S;
    if (i == Co + 1) {
      ini = i;
      V = S;
      subindo = d >= 0;
    } else if ((d < 0 && subindo) || (d > 0 && !subindo) || i == Cf) {
      if (i - ini >= 10) canais.push_back(Canal(s, ini, i, V, E));
      ini = i;
      V = E;
      subindo = !subindo;
    }
    S = E;
  }
  return canais;
}

std::string TextoPrecosCanal(const CanalAuto& c) {
  return " - " + FormataNumero(c.E + c.B, 2) + " / " + FormataNumero(c.E + c.A, 2);
}

void TracaCanais(ContextoPintura& c, DadosLegendasEstudos& d) {
  Canvas& P = c.P;
  const VisaoGrafico& v = c.visao;
  const double w = c.W;
  P.DefineCorCaneta(kCorCanal);
  P.DefinePontoAtualX(0);
  P.DefinePontoAtualY(0);
  const EscalaPreco escala = c.Escala();
  for (const CanalAuto& k : CalculaCanais(c.serie, v.Co, v.Cf, d.PeriodoCanal)) {
    const double x1 = (k.s - v.Co) * w, x2 = (k.e - v.Co) * w;
    const double yA1 = PrecoParaY(k.V + k.A, escala), yA2 = PrecoParaY(k.E + k.A, escala);
    P.Linha(x1, yA1, x2, yA2);
    P.Linha(x1, PrecoParaY(k.V + k.B, escala), x2, PrecoParaY(k.E + k.B, escala));
    const std::string rotulo = "• " + FormataNumero(AnguloNaTela(P, x2 - x1, yA2 - yA1), 0) + "°";
    if (k.E >= k.V) {
      P.DefinePontoAtualX(x2 - 1.2 * P.LarguraTexto(rotulo));
      P.DefinePontoAtualY(yA2 - P.AlturaTexto("1"));
    } else {
      P.DefinePontoAtualX(x1);
      P.DefinePontoAtualY(yA1 - P.AlturaTexto("1"));
    }
    P.DefineNegrito(true);
    P.DefineSublinhado(true);
    P.Imprime(rotulo);
    P.DefineNegrito(false);
    P.DefineSublinhado(false);
    d.Canal = k.e == v.Cf ? TextoPrecosCanal(k) : std::string();
  }
}

}  // namespace qv

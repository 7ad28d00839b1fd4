#include "customstudy/runner/especiais.h"

#include "indicadores/soma_exata.h"

#include "customstudy/grafico_estudo_pers.h"
#include "customstudy/textos_formula.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {
namespace {

constexpr int kUltimaPosicao = kPosicoesEstudo - 1;

// The newest bar a kernel computes: n of the shortest span, at most the
// last position of a study line.
int UltimaBarra(const BarrasEspecial& b) {
  const size_t menor = std::min({b.Max.size(), b.Min.size(), b.Fech.size()});
  if (menor == 0) return -1;
  return static_cast<int>(std::min<size_t>(menor - 1, kUltimaPosicao));
}

// A variable rounded halves to even and held within [minimo, maximo], so
// that a period of 32767 or of 1e300 cannot overflow a bar index.
int Arredondado(double x, int minimo, int maximo) {
  const double r = ArredondaMeioPar(x);
  if (r <= minimo) return minimo;
  if (r >= maximo) return maximo;
  return static_cast<int>(r);
}

void Esvazia(std::array<SerieEstudo, 4>& L) {
  for (auto& s : L) s.Redimensiona(kPosicoesEstudo);
}

// Extreme of a window that slides one bar at a time: a queue of positions
// whose values only fall (Maior) or only rise (!Maior) from front to back,
// so each position enters and leaves once. Positions enter in order, from 0.
template <bool Maior>
class ExtremoDaJanela {
 public:
  explicit ExtremoDaJanela(int posicoes) : fila_(std::max(posicoes, 0)), valor_(std::max(posicoes, 0)) {}

  void Entra(int j, double valor) {
    valor_[j] = valor;
    while (fim_ > ini_ && !Supera(valor_[fila_[fim_ - 1]], valor)) --fim_;
    fila_[fim_++] = j;
  }
  void SaiAntesDe(int j) {
    while (fim_ > ini_ && fila_[ini_] < j) ++ini_;
  }
  bool Vazio() const { return fim_ == ini_; }
  double Extremo() const { return valor_[fila_[ini_]]; }

 private:
  static bool Supera(double a, double b) { return Maior ? a > b : a < b; }

  std::vector<int> fila_;
  std::vector<double> valor_;
  int ini_ = 0, fim_ = 0;
};

}  // namespace

EstudoEspecial QualEstudoEspecial(std::string_view estudo) {
  if (estudo == "Z3aV") return EstudoEspecial::Z3aV;
  if (estudo == "Stop ATR") return EstudoEspecial::StopATR;
  if (estudo == "Keltner Channel Beta") return EstudoEspecial::KeltnerBeta;
  return EstudoEspecial::Nenhum;
}

void CalculaZ3aV(const BarrasEspecial& b, const std::array<double, 4>& fVar, std::array<SerieEstudo, 4>& L) {
  Esvazia(L);
  const double p1 = fVar[0], p2 = fVar[1];
  if (!std::isfinite(p1) || !std::isfinite(p2)) return;
  const int n = UltimaBarra(b);
  const int primeira = Arredondado(p1, 0, kPosicoesEstudo);
  // Last window offsets; -1 gives an empty window (a length below 0.5).
  const int k1 = Arredondado(p1 - 1, -1, kPosicoesEstudo);
  const int k2 = Arredondado(p2 - 1, -1, kPosicoesEstudo);

  // The window of bar i is bars i - 1 - k to i - 1: the bars before it,
  // never below bar 0. Positions enter in order as i advances.
  ExtremoDaJanela<true> sup(n + 1);
  ExtremoDaJanela<false> inf(n + 1);
  int proxima = 0;
  for (int i = primeira; i <= n; ++i) {
    for (; proxima <= i - 1; ++proxima) {
      const double ma = b.Max[proxima], mi = b.Min[proxima], fe = b.Fech[proxima];
      sup.Entra(proxima, ma + (ma - fe));
      inf.Entra(proxima, mi - (fe - mi));
    }
    double u = 0;
    if (k1 >= 0) {
      sup.SaiAntesDe(i - 1 - k1);
      if (!sup.Vazio() && sup.Extremo() > u) u = sup.Extremo();
    }
    double d = 999999;
    if (k2 >= 0) {
      inf.SaiAntesDe(i - 1 - k2);
      if (!inf.Vazio() && inf.Extremo() < d) d = inf.Extremo();
    }
    L[0].Define(i, u);
    L[1].Define(i, d);
    if (b.Max[i] > u) {
      L[2].Define(i, 1);
    } else if (b.Min[i] < d) {
      L[2].Define(i, -1);
    } else if (i > 0 && L[2].Numero(i - 1)) {
      L[2].Define(i, L[2].v[i - 1]);
    }
  }
}

void CalculaStopATR(const BarrasEspecial& b, const std::array<double, 4>& fVar, std::array<SerieEstudo, 4>& L) {
  Esvazia(L);
  const double p = fVar[0], m = fVar[1];
  if (!std::isfinite(p) || !std::isfinite(m) || p <= 0) return;
  const int n = UltimaBarra(b);
  const int primeira = Arredondado(p, 1, kPosicoesEstudo);
  const int k = Arredondado(p - 1, -1, kPosicoesEstudo);
  SerieEstudo& stop = L[0];
  SerieEstudo& lado = L[1];
  SerieEstudo& faixa = L[2];
  SerieEstudo& media = L[3];

  bool comprado = true;
  SomaExata janela;
  for (int i = primeira; i <= n; ++i) {
    const double ma = b.Max[i], mi = b.Min[i];
    const double ant = b.Fech[i - 1];
    const double a = std::fabs(ma - mi), bb = std::fabs(ma - ant), c = std::fabs(ant - mi);
    double verdadeira;
    if (a >= bb && a >= c) {
      verdadeira = a;
    } else if (bb >= a && bb >= c) {
      verdadeira = bb;
    } else {
      verdadeira = c;
    }
    faixa.Define(i, verdadeira * m);
    // The window's sum is kept exact: a rounding running sum would drift
    // with the path it took, and the stop's strict comparisons would then
    // flip on near ties. Bars before the first computed one add 0.
    if (k >= 0) {
      janela.Soma(faixa.v[i]);
      if (i - k - 1 >= primeira) janela.Soma(-faixa.v[i - k - 1]);
    }
    media.Define(i, janela.Valor() / p);

    const double mediaAnt = media.Valor(i - 1);
    const double stopAnt = stop.Valor(i - 1);
    const double fech = b.Fech[i];
    if (comprado) {
      double s = ant - mediaAnt;
      if (s < stopAnt && stopAnt < ant) s = stopAnt;
      if (fech < s) {
        comprado = false;
        stop.Define(i, mediaAnt + ant);
        lado.Define(i, -1);
      } else {
        stop.Define(i, s);
        lado.Define(i, 1);
      }
    } else {
      double s = mediaAnt + ant;
      if (s > stopAnt && stopAnt > ant) s = stopAnt;
      if (fech > s) {
        comprado = true;
        stop.Define(i, ant - mediaAnt);
        lado.Define(i, 1);
      } else {
        stop.Define(i, s);
        lado.Define(i, -1);
      }
    }
  }
  faixa.Redimensiona(kPosicoesEstudo);
  media.Redimensiona(kPosicoesEstudo);
}

void CalculaKeltnerBeta(const BarrasEspecial& b, const std::array<double, 4>& fVar,
                        std::array<SerieEstudo, 4>& L) {
  Esvazia(L);
  const double p = fVar[0], m = fVar[1];
  if (!std::isfinite(p) || !std::isfinite(m) || p <= 0) return;
  const int n = UltimaBarra(b);
  const int primeira = Arredondado(p, 0, kPosicoesEstudo);
  const int k = Arredondado(p - 1, -1, kPosicoesEstudo);

  // The window is bars i - k to i (never below bar 0). Its sums are kept
  // exact: the rules compare the bands strictly, and a rounding running sum
  // would drift with the path it took.
  const auto tipicoDe = [&](int j) { return (b.Max[j] + b.Fech[j] + b.Min[j]) / 3; };
  const auto faixaDe = [&](int j) { return b.Max[j] - b.Min[j]; };
  SomaExata tipico, faixa;
  if (k >= 0) {
    // From the bar the first slide takes out, so that it leaves the window
    // of bar `primeira`.
    for (int j = std::max(primeira - k - 1, 0); j < primeira && j <= n; ++j) {
      tipico.Soma(tipicoDe(j));
      faixa.Soma(faixaDe(j));
    }
  }
  for (int i = primeira; i <= n; ++i) {
    if (k >= 0) {
      tipico.Soma(tipicoDe(i));
      faixa.Soma(faixaDe(i));
      if (i - k - 1 >= 0) {
        tipico.Soma(-tipicoDe(i - k - 1));
        faixa.Soma(-faixaDe(i - k - 1));
      }
    }
    const double t = tipico.Valor() / p, r = faixa.Valor() / p;
    L[0].Define(i, t);
    L[1].Define(i, r * m + t);
    L[2].Define(i, t - r * m);
  }
}

void VariaveisStopATR(bool sintonia, std::array<double, 4>& fVar, std::array<double, 4>& copiasPainelPreco) {
  if (sintonia) {
    for (int k = 0; k < 4; ++k) fVar[k] = copiasPainelPreco[k] / 10;
    return;
  }
  for (int k = 0; k < 4; ++k) {
    fVar[k] /= 10;
    copiasPainelPreco[k] = fVar[k];
  }
}

}  // namespace qv

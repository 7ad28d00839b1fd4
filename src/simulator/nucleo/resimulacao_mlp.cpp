#include <cmath>

#include "simulator/nucleo/rodada_mlp.h"

namespace qv {

namespace {

constexpr int kMaxRegistros = 10000;
// Prices come to a few decimals; a bar that touches a stop exactly must not
// miss it by the binary rounding of the difference.
constexpr double kTolerancia = 1e-9;

// A stop or target reached on a bar: its own level, or the open (or the
// bar's nearest price) when the bar opened beyond it. `favor` is the
// distance in the trade's favour from P to the fill.
struct Toque {
  bool tocou = false;
  double resultado = 0;
};

double Favor(bool vendido, double P, double preco) { return vendido ? P - preco : preco - P; }

Toque Perda(const StopsMLP& s, double P, double l, const BarraMLP& b) {
  Toque t;
  if (l <= 0) return t;
  const double nivel = s.vendido ? P + l : P - l;
  const double extremo = s.vendido ? b.maxima : b.minima;  // the side the loss lies on
  const double oposto = s.vendido ? b.minima : b.maxima;
  if (!(extremo > 0) || Favor(s.vendido, P, extremo) > -l + kTolerancia) return t;
  t.tocou = true;
  t.resultado = -l;
  if (std::isfinite(b.abertura)) {
    if (Favor(s.vendido, P, b.abertura) < -l) t.resultado = Favor(s.vendido, P, b.abertura);
  } else if (oposto > 0 && (s.vendido ? oposto > nivel : oposto < nivel)) {
    t.resultado = Favor(s.vendido, P, oposto);
  }
  return t;
}

Toque Ganho(const StopsMLP& s, double P, double g, const BarraMLP& b) {
  Toque t;
  if (g <= 0) return t;
  const double nivel = s.vendido ? P - g : P + g;
  const double extremo = s.vendido ? b.minima : b.maxima;
  const double oposto = s.vendido ? b.maxima : b.minima;
  if (!(extremo > 0) || Favor(s.vendido, P, extremo) < g - kTolerancia) return t;
  t.tocou = true;
  t.resultado = g;
  if (std::isfinite(b.abertura)) {
    if (Favor(s.vendido, P, b.abertura) > g) t.resultado = Favor(s.vendido, P, b.abertura);
  } else if (oposto > 0 && (s.vendido ? oposto < nivel : oposto > nivel)) {
    t.resultado = Favor(s.vendido, P, oposto);
  }
  return t;
}

}  // namespace

ReSimulacaoMLP ReSimulaOperacaoMLP(double entrada, double saida, const BarraMLP* barras, size_t nBarras,
                                   const StopsMLP& s) {
  ReSimulacaoMLP r;
  // A trade without a readable entry price has no value: measuring from 0
  // would show the exit price as its result.
  if (!std::isfinite(entrada)) return r;
  double P = entrada;
  size_t k = 0;
  const bool algum = s.G != 0 || s.L != 0 || s.A != 0 || s.GF != 0 || s.LF != 0;
  double net = kMarcaMLP;
  bool decidido = false;
  if (algum && s.A > 0) {
    bool preenchido = false;
    for (int conta = 1; k < nBarras; ++conta) {
      const BarraMLP& b = barras[k++];
      if (!(conta == 1 && s.pulaPrimeira)) {
        const double alvo = s.vendido ? entrada - b.minima : b.maxima - entrada;
        const double extremo = s.vendido ? b.minima : b.maxima;
        if (s.G > 0 && extremo > 0 && alvo >= s.G - kTolerancia) {
          r.excluida = true;
          r.resultado = 0;
          r.lidos = k;
          return r;
        }
        if (s.vendido ? entrada + s.A < b.maxima : entrada - s.A > b.minima) {
          P = s.vendido ? entrada + s.A : entrada - s.A;
          preenchido = true;
          break;
        }
      }
      if (conta > kMaxRegistros) break;
    }
    if (!preenchido) {
      r.tomada = false;
      r.resultado = 0;
      r.lidos = k;
      return r;
    }
  }
  if (algum) {
    double g = s.G;
    if (s.G > 0 && s.A > 0) g = s.G + s.A;
    if ((g > 0 && g > s.GF && s.GF > 0) || (g == 0 && s.GF > 0)) g = s.GF;
    double l = s.L;
    if (s.L > 0 && s.A > 0) l = s.L - s.A;
    if (l < 0) l = 0;
    if ((l > 0 && l > s.LF && s.LF > 0) || (l == 0 && s.LF > 0)) l = s.LF;
    if (g != 0 || l != 0) {
      for (int conta = 1; k < nBarras && !decidido; ++conta) {
        const BarraMLP& b = barras[k++];
        if (!(conta == 1 && s.pulaPrimeira)) {
          // Within one bar the loss comes first.
          Toque t = Perda(s, P, l, b);
          if (!t.tocou) t = Ganho(s, P, g, b);
          if (t.tocou) {
            net = t.resultado;
            decidido = true;
          }
        }
        if (conta > kMaxRegistros) break;
      }
    }
  }
  r.lidos = k;
  if (!decidido) {
    if (!std::isfinite(saida)) return r;
    net = s.vendido ? P - saida : saida - P;
  }
  r.resultado = net - s.C;
  return r;
}

}  // namespace qv

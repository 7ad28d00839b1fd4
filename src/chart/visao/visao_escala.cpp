#include "chart/visao/visao_escala.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

namespace qv {
namespace {

// Two decimals, halves to even (the rounding of the scale values).
double DuasCasas(double x) { return std::nearbyint(x * 100) / 100; }

// Margin on a side without a counted step: a fiftieth of the range.
constexpr double kMargem = 1.0 / 50;

// Next value of the net step count, which never stops at 0.
int PassoLiquido(int conta, int sentido) {
  conta += sentido;
  return conta == 0 ? sentido : conta;
}

std::span<const double> SerieVolume(const SerieBarras& s, int indice) {
  switch (indice) {
    case 0: return s.Negs();
    case 1: return s.Vols();
    case 3: return {};  // no volume band
    default: return s.ReaisArray();  // "R$", also with nothing chosen
  }
}

void Escala(EstadoJanelaGrafico& e, int Cima, int Baixo, const ServicosVisao& g) {
  VisaoGrafico& v = e.visao;
  const SerieBarras& s = e.serie;
  const int n = s.n();

  if (const std::optional<int> k = g.comparativo()) {
    if (*k > v.Dias) {
      v.Dias = *k;
      e.zoom = std::to_string(*k);
      v.Co = std::max(n - *k, 0);  // more bars than loaded: from bar 1
      v.ZZ = false;
    }
    v.MaxConta = v.MinConta = v.CimaBaixo = 0;
  }

  if (v.ZZ) v.Co = 0;
  if (v.Co == 0) {
    v.Co = 1;
    v.ZZ = true;
  } else {
    v.ZZ = false;
  }

  // Highest high, lowest non-zero low and the largest volume of the view.
  // Bars outside 1..n read as empty; the loop stays inside the arrays.
  double alto = 0, baixo = 0, volume = 0;
  const std::span<const double> maximos = s.Maximos(), minimos = s.Minimos();
  const std::span<const double> vols = SerieVolume(s, v.indiceVolume);
  const int de = std::max(v.Co, 1), ate = std::min(v.Cf, n);
  for (int k = de; k <= ate; ++k) {
    alto = std::max(alto, maximos[k]);
    const double m = minimos[k];
    if (m != 0 && (baixo == 0 || m < baixo)) baixo = m;
    if (!vols.empty()) volume = std::max(volume, vols[k]);
  }

  // A step in one direction first removes a pending step of the other.
  bool passoAbaixo = false;
  if (Cima != 0) {
    if (v.MinConta > 0) --v.MinConta; else ++v.MaxConta;
    v.CimaBaixo = PassoLiquido(v.CimaBaixo, 1);
  } else if (Baixo != 0) {
    if (v.MaxConta > 0) {
      --v.MaxConta;
    } else {
      ++v.MinConta;
      passoAbaixo = true;
    }
    v.CimaBaixo = PassoLiquido(v.CimaBaixo, -1);
  }

  const double faixa = alto - baixo;
  double topo = v.MaxConta > 0 ? DuasCasas(alto + faixa * v.MaxConta / 4) : alto + faixa * kMargem;
  double fundo = v.MinConta > 0 ? DuasCasas(baixo - faixa * v.MinConta / 4) : baixo - faixa * kMargem;
  // A chart whose bars stay at or above 0 keeps its bottom there; a bottom
  // step that would cross 0 is taken back.
  if (baixo >= 0 && fundo < 0) {
    if (passoAbaixo) --v.MinConta;
    fundo = 0;
  }
  v.Maximo = topo;
  v.Minimo = fundo;
  v.MaxVol = volume > 0 ? DuasCasas(volume * 1.05) : 0;
  v.Fator = v.Maximo - v.Minimo > 0 ? 100 / (v.Maximo - v.Minimo) : 100;
  v.InicioEmCurso = false;

  g.displayGrap(v.Maximo);
}

}  // namespace

void MaxMin(EstadoJanelaGrafico& e, int Cima, int Baixo, const ServicosVisao& g) {
  try {
    g.ponteiroMouse(kPonteiroAmpulheta);
    Escala(e, Cima, Baixo, g);
  } catch (...) {
    // A failing paint or hook leaves the scale as computed; nothing reaches
    // the caller.
  }
  try {
    g.ponteiroMouse(kPonteiroPadrao);
  } catch (...) {
  }
}

}  // namespace qv

#pragma once
// Tops and bottoms of the price pane: every swing bottom and swing top found
// with a reference period T (the number of look-back steps), confirmed two
// bars after the pivot, and the bottoms and tops that may be forming on the
// last two visible bars.
//
// A bottom at bar i - 2 is confirmed at bar i when the lows never rose over
// the T steps that lead to bar i - 2 (equal lows keep the run) and bar i - 2
// is not above its two right neighbours; a top likewise with the highs. A
// bar that is both is a bottom only. A look-back that reaches before bar 1
// finds nothing. Every rule counts bars, never time.
#include "chart/carga/serie_barras.h"
#include "platform/canvas.h"

#include <string>
#include <vector>

namespace qv {

struct ContextoPintura;
struct DadosLegendasEstudos;

struct TopoFundo {
  bool fundo = true;  // false: a top
  int pivo = 0;       // bar of the extreme (confirmacao - 2)
  int confirmacao = 0;  // bar that confirms it; the strategy signal is dated here
  double preco = 0;   // its low (bottom) or high (top)
  bool operator==(const TopoFundo&) const = default;
};

// A hollow mark of a bar among the last two scanned.
struct FormacaoTopoFundo {
  int barra = 0;
  bool fundo = false, topo = false;
  bool operator==(const FormacaoTopoFundo&) const = default;
};

struct ResultadoTopoFundo {
  std::vector<TopoFundo> pivos;  // in confirmation order
  std::vector<FormacaoTopoFundo> formando;  // bars Cf - 1 and Cf when scanned
};

// Scans bars max(inicio + 1, inicio - T) to Cf (inicio: Co, or 1 while the
// strategy uses the study).
ResultadoTopoFundo CalculaTopoFundo(const SerieBarras& s, int T, int inicio, int Cf);

// Colours (0x00BBGGRR) of the light and dark themes.
struct CoresTopoFundo {
  Cor elipseFundo, linhaFundo, elipseTopo, linhaTopo;
};
CoresTopoFundo CoresDoTema(bool escuro);

// The study on a paint: the reference period from the setting
// "Pref-Estudos\TopoFundo-<window>-fVar1" (or the optimiser's parameter),
// the ellipses, the support and resistance lines with their prices while
// "Pref-Estudos\TopoFundo-Retas" is not 0, the hollow marks, and, while the
// strategy uses the study, a buy at each confirmed bottom and a sell at each
// confirmed top (the position repeated on the other bars).
void MarcaTopoFundo(ContextoPintura& c, DadosLegendasEstudos& d);

}  // namespace qv

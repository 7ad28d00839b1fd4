#pragma once
// Where a pointer position of the price pane falls: its price, the bar the
// drawing tools, the readouts and the drop each name there, that bar's date
// text (projected past the last bar, so objects can stand right of it), and
// the magnetic snap of a price to the bar's low or high.
#include "chart/escala/escala_preco.h"
#include "chart/carga/serie_barras.h"
#include "chart/carga/valores_grafico.h"
#include "chart/carga/visao_grafico.h"

#include <string>

namespace qv {

struct PainelPreco {
  const SerieBarras& serie;
  const VisaoGrafico& visao;
  EscalaPreco escala;
  Periodo periodo = Periodo::Diario;
  int intervalo = 1;  // minutes of an intraday bar
};

// Pane value at height y: Minimo + (Maximo - Minimo) * (y - 10) / 100.
double ValorNaAltura(const PainelPreco& p, double y);
// The price at height y (ExpEscala of the value on the log scale).
double PrecoNaAltura(const PainelPreco& p, double y);

// Co + Dias * x / 100, single precision: the stored bar position.
float PosicaoBarra(const PainelPreco& p, double x);
// The bar the drawing tools name: Co + ArredondaParaCima(Dias * x / 100).
int BarraDasFerramentas(const PainelPreco& p, double x);
// The bar the readouts name: base + ArredondaParaBaixo(Dias * x / 100) + 1,
// base 0 while the view starts at bar 1 (ZZ), else Co.
int BarraDaLeitura(const PainelPreco& p, double x);
// The bar a drop names: Co + 1 + Dias * x / 100 rounded, halves to even.
int BarraDaSoltura(const PainelPreco& p, double x);

// The date text of bar k: the series' own for 1 to n, the projected slots
// n + 1 to n + 300 after the last bar in the chart's period; "" elsewhere.
std::string DataDaBarra(const PainelPreco& p, int k);

// The price snapped to the low or high of the bar under x (the nearer one,
// the low at the midpoint); the price itself where that bar has no prices.
double PrecoMagnetico(const PainelPreco& p, double x, double preco);

// Pane x of a stored end (its date searched from the projected end down to
// Co; Co - 1 when not found) and pane y of its price.
double XDaData(const PainelPreco& p, const std::string& data);
double YDoPreco(const PainelPreco& p, double preco, char marcaLog);

}  // namespace qv

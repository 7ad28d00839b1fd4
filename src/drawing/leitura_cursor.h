#pragma once
// The texts the pointer shows over the price pane: the variation figure of
// a bar, the tooltip of the bar under a measurement, the distance label,
// and the price and quantity of the order pop-up (with the contract's tick).
#include "chart/carga/serie_barras.h"
#include "chart/carga/valores_grafico.h"

#include <string>

namespace qv {

// Change of bar j's close over bar j - 1's, one decimal ("0,0" when the
// previous close is not above 0), both closes first taken to two decimals.
std::string FiguraVariacao(const SerieBarras& s, int j);

// The nine lines of the measurement's tooltip for bar j, CR LF between them.
std::string TextoDicaBarra(const SerieBarras& s, int j, const std::string& simbolo,
                           const std::string& rotuloPeriodo);

// A futures contract by the title: "WIN", "IND", "WDO" or "DOL" with " (BMF)";
// "" for anything else.
std::string ContratoFuturo(const std::string& titulo);

// The distance label of a measurement from price p0 to p1 over `barras`
// bars of the period (intraday: `intervalo` minutes each); `sinal` gets
// -1, 0 or 1 for a fall, no change or a rise.
std::string TextoDistancia(double p0, double p1, long barras, Periodo periodo, int intervalo,
                           const std::string& titulo, int& sinal);

// The order pop-up's price at the pointer, taken to the contract's tick,
// and its text ("105.000", "5.432,5", "23,45").
struct PrecoOrdem {
  double preco = 0;
  std::string texto;
};
PrecoOrdem PrecoDaOrdem(double preco, const std::string& titulo);
// "Comprar - Preço: 23,45 (Lote: 100)".
std::string LegendaOrdem(const std::string& palavra, const std::string& preco, double lote);

}  // namespace qv

#pragma once
// Paints a window's drawn objects on the price pane, inside the chart's
// paint: trend lines and parallels, horizontal lines with their price tag,
// Fibonacci retracements with their levels, and texts. Records of the
// auxiliary panes are left to their panes; a record that does not parse is
// skipped and reported once per paint.
#include "drawing/lista_objetos.h"
#include "drawing/pontos_preco.h"
#include "platform/canvas.h"

#include <string>
#include <vector>

namespace qv {

struct ContextoPintura;
struct MarcasDesenho;

// Pane position of a drawn point: x 0 to 100 across the visible bars, y 10
// to 110 across Minimo to Maximo (prices moved onto the log scale and back
// as the record and the pane differ).
struct PosicaoPane {
  double x = 0, y = 0;
};
PosicaoPane PosicaoNoPainel(const ContextoPintura& c, float posBarra, double preco, char marcaLog);
// The same for a stored point: its bar found by its date in the series now
// shown (bars come and go as the history grows), its place inside the bar
// from the stored position's fraction (LocalizaAncora).
PosicaoPane PosicaoDoPonto(const ContextoPintura& c, const PontoObjeto& p, char marcaLog);

// A record's stored colour as the canvas takes it (0x00BBGGRR).
inline Cor CorDoRegistro(long cor) { return static_cast<Cor>(cor) & 0xFFFFFF; }

// The chart a paint shows, as the anchor lookup and the pointer read it.
PainelPreco PainelDaPintura(const ContextoPintura& c);

// The ratios of the Fibonacci levels drawn between the anchors (0 and 1
// excluded), in drawing order, with the four extra levels when switched on.
std::vector<double> NiveisFibo(bool extras);

// Paints the price pane's objects of the lists with the Draw menu's
// `marcas`; gives the records skipped, with why, as "<record>: <reason>".
std::vector<std::string> PintaObjetosPreco(ContextoPintura& c, const ListasObjetos& listas,
                                           const MarcasDesenho& marcas);

}  // namespace qv

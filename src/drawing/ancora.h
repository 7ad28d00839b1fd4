#pragma once
// Where a drawn object's stored anchor stands on the bars loaded now. An
// anchor keeps the bar position at which it was placed and the date of that
// bar; the series changes (new bars, a longer or shorter history, another
// period), so every paint finds the anchor's date among the bar dates again,
// one rule for the price pane and the auxiliary panes:
// - daily: the bar of that day;
// - weekly and monthly: the bar of that date, or, for a date inside a bar's
//   span, the last bar dated before it;
// - intraday: the first bar at or after the anchor's moment;
// - an anchor dated after the last bar: among the next 100 projected slots;
// - a date found nowhere: the last bar n.
// Found at bar j, the position is j - 1 plus the stored position's fraction
// (its place inside the bar slot).
#include "drawing/pontos_preco.h"
#include "drawing/registro_objeto.h"

namespace qv {

// Slots after the last bar an anchor dated beyond it is searched in.
inline constexpr int kSlotsAncora = 100;

// The bar position of `ponto` on the bars of `p`. An anchor without a date
// keeps its stored position. `mesmoDia`: a bar whose date has another form
// than the anchor's (a day against a day and time) matches on the day alone,
// as the first end of an auxiliary pane's line does on an intraday chart.
double LocalizaAncora(const PainelPreco& p, const PontoObjeto& ponto, bool mesmoDia = false);

}  // namespace qv

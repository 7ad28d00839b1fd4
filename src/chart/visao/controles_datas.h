#pragma once
// The date-range frame fraDatas ("Intervalo") of the chart window: two dates,
// the button cmdInter ("&OK") and the box chkZoom ("Usar Mouse"). Either the
// bars between the two dates are shown, or the mouse is armed to pick the
// bars by dragging over the price pane.
#include "chart/carga/estado_grafico.h"
#include "chart/visao/visao_escala.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace qv {

// The first and last bar whose day (yyyymmdd) lies between the two days,
// either order; none when no bar does.
std::optional<std::pair<int, int>> BarrasEntreDatas(const SerieBarras& serie, int32_t dia1, int32_t dia2);

// Shows the frame; the mouse box starts unticked (an armed mouse stays armed).
void MostraDatas(EstadoJanelaGrafico& e);

// cmdInter clicked with the two typed days. With chkZoom ticked the mouse is
// armed (ZoomMouse, ZoomCo 0) and the frame hidden; the days are ignored.
// Otherwise the view shows the bars from the first day to the second and is
// rescaled, the zoom box shows the count and the frame closes; when no bar
// lies between the days nothing moves, the frame stays and the status line
// says so. True when the view or the mouse changed.
bool ClicaInter(EstadoJanelaGrafico& e, int32_t dia1, int32_t dia2, const ServicosVisao& g);

// chkZoom clicked to that value: ticking it runs the button at once.
bool ClicaZoomMouse(EstadoJanelaGrafico& e, bool marcado, int32_t dia1, int32_t dia2, const ServicosVisao& g);

// A press of the armed mouse zoom on bar `barra` of the price pane: the
// first marks the range's start (ZoomCo); the second shows the bars between
// the two presses, either order, disarms the zoom and is true (the chart
// wants its rescale and repaint). A press left of the first bar starts the
// range at the first bar.
bool PressaoZoomMouse(EstadoJanelaGrafico& e, int barra);

}  // namespace qv

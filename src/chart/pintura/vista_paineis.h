#pragma once
// What a chart window's panes show, as the last paint left them: the bars
// and the view of the price pane, the scale and parameter slot each
// auxiliary pane's study left, and where the variation text went. The
// pointer over the panes reads it, and a strategy run's front end the panes'
// parameters. Read only: the pointer changes the window through its commands
// (the mouse zoom, the drawn objects).
#include "chart/pintura/contexto_pintura.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

struct VistaDosPaineis {
  const SerieBarras& serie;
  const VisaoGrafico& visao;        // Co, Cf, Dias, Maximo, Minimo, the log scale
  const ValoresGrafico& valores;    // window number, period, interval, title
  const std::string& simbolo;       // the symbol of the last load that found bars
  const std::string& rotuloPeriodo;
  bool cursor;                      // the crosshair box ticked
  bool zoomMouse;                   // the mouse zoom armed
  Cor tinta;                        // the theme's foreground
  const ControlesPintura& controles;
  // The pane studies' menu items: ticked and tagged with the pane they show in.
  const std::vector<ItemMenu>& osciladores;
  const std::array<EscalaPainelOsc, 3>& escalaP2;  // with each pane's parameter slot (fVar)
  double xMax, yMax;                // the panes' right and bottom margins
};

inline VistaDosPaineis VistaDe(const JanelaPintura& j) {
  const EstadoJanelaGrafico& g = j.grafico;
  return VistaDosPaineis{g.serie,         g.visao,      g.valores,          g.tagTicker,
                         g.rotuloPeriodo, g.cursor,     g.ZoomMouse,        j.zqBlack,
                         j.controles,     j.menus.mnuOsc, j.escalaP2,       j.xMax,
                         j.yMax};
}

}  // namespace qv

#pragma once
// What the pointer over a chart window's panes reads of the window: the
// bars and the view the price pane shows, the scales the auxiliary panes'
// studies left, and where the last paint put the variation text, as that
// paint left them. Read only: the pointer changes the window through its
// commands (the mouse zoom, the drawn objects).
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
  const std::array<EscalaPainelOsc, 3>& escalaP2;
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

#pragma once
// Zoom and navigation of a chart window: the zoom box txtDias, the deferred
// zoom Timer1, the price pane's keys (P_KeyPress, P_KeyDown). Each routine
// moves the visible bars of the window's state and ends in the rescale
// (MaxMin); the window's Qt handlers call them and mirror the state back.
//
// Whatever the keys do, Co stays within 1..n: a view asking for at least n
// bars starts at bar 1 (ZZ).
#include "chart/carga/estado_grafico.h"
#include "chart/visao/visao_escala.h"

#include <string_view>

namespace qv {

// Key codes the view handles.
inline constexpr int kTeclaEnter = 13, kTeclaEsc = 27, kTeclaMais = 43, kTeclaMenos = 45;
inline constexpr int kTeclaEsquerda = 37, kTeclaCima = 38, kTeclaDireita = 39, kTeclaBaixo = 40;
inline constexpr int kTecla0 = 48;
inline constexpr int kMascaraShift = 1, kMascaraCtrl = 2, kMascaraAlt = 4;

// Bars shown when neither the zoom box nor the preference "Dias" holds a
// number.
inline constexpr int kDiasPadrao = 200;

// "+" : one bar fewer up to 5 bars (1 stays 1), else 90 % of the count,
// whole part.
int PassoZoomMais(int dias);
// "-" : the inverse step (one bar more up to 4 bars, else the smallest count
// whose 90 % gives back this one), no further than n once n is reached; a
// count already beyond n stays.
int PassoZoomMenos(int dias, int n);

// Enter in the zoom box: validates the count (not a number: the preference
// Quorvex\Pref\Dias, then 200; not above 0: 1; the box shows the result),
// loads the whole daily history first when the count reaches n (chkMegaHist
// ticked, daily period, lblDias' tag empty: the tag is then set so that it
// happens once per load), then shows the last `count` bars and rescales.
// Does nothing while a search holds the chart (false).
bool AplicaZoom(EstadoJanelaGrafico& estado, const ServicosVisao& ganchos);

// txtDias_KeyPress: "+" and "-" give the price pane the focus and zoom one
// step (the key is consumed: 0 comes back); Enter applies the box; other
// keys come back as they are.
int TeclaZoom(EstadoJanelaGrafico& estado, int KeyAscii, const ServicosVisao& ganchos);

// P_KeyPress: "+" / "-" zoom one step through AplicaZoom; Esc disarms the
// drawing tools.
void TeclaGrafico(EstadoJanelaGrafico& estado, int KeyAscii, const ServicosVisao& ganchos);

// P_KeyDown: the shortcut dispatcher first, then with Shift alone: Left /
// Right scroll (RolaGrafico), Up / Down one scale step, 0 resets the scale
// steps and Linka; the price pane takes the focus.
void TeclaBaixoGrafico(EstadoJanelaGrafico& estado, int KeyCode, int Shift, const ServicosVisao& ganchos);

// Shift+Left (sentido < 0) / Shift+Right (sentido > 0): moves the view by
// one bar while Quorvex\Pref\DireitaEsquerda holds a value, else by a fifth
// of Dias (whole part, at least 1). Left does nothing when Co would reach 0;
// Right stops with the newest bar last and does nothing once there. True
// when the view moved (and was rescaled).
bool RolaGrafico(EstadoJanelaGrafico& estado, int sentido, const ServicosVisao& ganchos);

// Timer1's tick, the deferred zoom: nothing while a search holds the chart
// (the timer stays on, false); else the timer goes off, the box gets a valid
// count (not a number: 200; above n: n; not above 0: 1) and the last `count`
// bars are shown and rescaled.
bool TiqueTimer1(EstadoJanelaGrafico& estado, const ServicosVisao& ganchos);

// The rescale that ends a load, once the load emptied the view (no last
// visible bar) and armed the deferred zoom: the view that zoom will give is
// shown now, instead of a blank pane (or the last picture) for the timer's
// interval. The timer stays armed and gives the same view again at
// its tick. False, touching nothing, in any other case (bars already shown,
// the timer off, a search holding the chart): the caller then rescales the
// view as it stands.
bool AntecipaZoomAdiado(EstadoJanelaGrafico& estado, const ServicosVisao& ganchos);

}  // namespace qv

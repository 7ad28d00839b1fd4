/*
 * Sets the visible bar range, either from two dates or from two mouse presses on the price pane.
 * The date path finds the bars and rescales the view itself. The mouse path is armed first, then
 * collects its two presses across separate calls through ZoomCo, and leaves the rescale to the
 * caller.
 */
#include "chart/visao/controles_datas.h"

#include <algorithm>
#include <string>

namespace qv {

std::optional<std::pair<int, int>> BarrasEntreDatas(const SerieBarras& serie, int32_t dia1, int32_t dia2) {
  if (dia1 > dia2) std::swap(dia1, dia2);
  const int n = serie.n();
  // Bars are numbered from 1, so 0 can stand for "none found yet".
  int primeira = 0, ultima = 0;
  for (int k = 1; k <= n; ++k) {
    const int32_t d = serie.Dia(k);
    if (d < dia1) continue;
    if (d > dia2) break;  // the series is in ascending order
    if (!primeira) primeira = k;
    ultima = k;
  }
  if (!primeira) return std::nullopt;
  return std::make_pair(primeira, ultima);
}

void MostraDatas(EstadoJanelaGrafico& e) {
  e.datasVisivel = true;
  e.chkZoom = false;
}

bool ClicaInter(EstadoJanelaGrafico& e, int32_t dia1, int32_t dia2, const ServicosVisao& g) {
  if (e.chkZoom) {
    e.ZoomMouse = true;
    e.ZoomCo = 0;
    e.datasVisivel = false;
    return true;
  }
  const auto barras = BarrasEntreDatas(e.serie, dia1, dia2);
  if (!barras) {
    e.aviso = "Nenhuma barra entre as datas escolhidas";
    return false;
  }
  // As the zoom shows its last bars: the painter starts after Co, so bars
  // Co + 1 to Cf are drawn; from bar 1 the rescale anchors at the start (ZZ).
  VisaoGrafico& v = e.visao;
  v.Cf = barras->second;
  // Both ends count: bars 11 to 20 give Dias 10 and Co 10, while a range from bar 1 gives Co 0 and
  // sets ZZ.
  v.Dias = barras->second - barras->first + 1;
  v.Co = barras->first - 1;
  v.ZZ = v.Co == 0;
  e.zoom = std::to_string(v.Dias);
  e.aviso.clear();
  e.datasVisivel = false;
  MaxMin(e, 0, 0, g);
  return true;
}

bool ClicaZoomMouse(EstadoJanelaGrafico& e, bool marcado, int32_t dia1, int32_t dia2, const ServicosVisao& g) {
  e.chkZoom = marcado;
  // chkZoom is stored before this call, so ClicaInter takes its arming branch and never reads the
  // days.
  return marcado && ClicaInter(e, dia1, dia2, g);
}

bool PressaoZoomMouse(EstadoJanelaGrafico& e, int barra) {
  if (e.ZoomCo == 0) {
    e.ZoomCo = barra;
    return false;
  }
  // Presses on bars 30 and 12 are swapped to Co 12 and Cf 30, which makes Dias 18.
  int cf = barra, co = e.ZoomCo;
  if (cf < co) std::swap(cf, co);
  VisaoGrafico& v = e.visao;
  v.Co = std::max(co, 0);
  v.Cf = std::max(cf, v.Co);
  v.ZZ = false;
  v.MaxConta = v.MinConta = 0;
  v.Dias = v.Cf - v.Co;
  e.zoom = std::to_string(v.Dias);
  e.ZoomMouse = false;
  e.ZoomCo = 0;
  return true;
}

}  // namespace qv

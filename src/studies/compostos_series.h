#pragma once
// The series a composite study of an auxiliary pane computes from the bars
// and its parameters, with the one whose sign is each bar's verdict: what
// its painter draws and what a strategy run replays, from one calculation.
#include "chart/carga/serie_barras.h"

#include <array>
#include <string_view>
#include <vector>

namespace qv {

struct EntradaComposto {
  const SerieBarras& serie;
  std::string_view legenda;       // the pane's caption
  std::array<double, 4> v{};      // the pane's parameters fVar1..fVar4
  int CV = 0;                     // the strategy's side: 0 bought, 1 sold
};

struct SeriesComposto {
  std::array<std::vector<double>, 8> s;  // each as long as the series' closes
  size_t veredicto = 0;                  // the series whose sign is the verdict
  // 0: the verdict is the sign; L: the code form, +L buys, -L sells and
  // any other value is flat.
  double codigo = 0;
};

// The verdict of bar value `v` as the study hands it.
inline int SinalDoVeredicto(const SeriesComposto& s, double v) {
  if (s.codigo != 0) return v == s.codigo ? 1 : v == -s.codigo ? -1 : 0;
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// The series of the composite study with caption `legenda` by its row's
// kernel in the table of studies (the Direz Avara, which reads the bars'
// times, paints on its own); false for a caption that is no composite row.
bool CalculaComposto(const EntradaComposto& e, SeriesComposto& saida);

// The same for the studies a strategy run reads; false for a caption the
// runs do not read yet.
bool SeriesDoComposto(const EntradaComposto& e, SeriesComposto& saida);
bool TemSeriesComposto(std::string_view legenda);
// The study reads weeks from daily bars: on another period its pane
// registers nothing.
bool CompostoSoNoDiario(std::string_view legenda);

}  // namespace qv

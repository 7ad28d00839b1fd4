#pragma once
// Means of a bar series kept between the runs of one study over the same
// bars with other variables (an optimisation tries many sets, and many sets
// share a period): a mean over plain bar values depends only on those
// values, the period and the range the mean fills, so a kept one is taken again
// only where all of them are exactly what they were.
#include "customstudy/funcoes_serie.h"

#include <vector>

namespace qv {

struct GraficoEstudoPers;

class MediasGuardadas {
 public:
  // The kept mean of field `campo` (0 close, 1 open, 2 high, 3 low) over the
  // window's bars, null when none was kept for these exact bars and range.
  const SerieTextos* Acha(const GraficoEstudoPers& g, int campo, int periodo);
  void Guarda(const GraficoEstudoPers& g, int campo, int periodo, const SerieTextos& media);

 private:
  struct Entrada {
    int campo, periodo, inicio, cf;  // the range: its first and last bar
    std::vector<double> barras;
    SerieTextos media;
  };
  void LeBarras(const GraficoEstudoPers& g, int campo);
  std::vector<Entrada> entradas_;
  std::vector<double> barras_;  // the bars just read, to compare and keep
};

// The field a call's inner expression names when it is one plain bar field
// of the current bar and nothing else; -1 otherwise.
int CampoSimples(const std::string& expressao);

}  // namespace qv

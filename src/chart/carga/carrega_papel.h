#pragma once
// Loading a symbol into a chart window: CarregaPapel reads the ticker text
// and the period of the window's state, fetches missing history through the
// download hook, reads the symbol's rows (or the stored intraday text),
// restores and rewrites the series cache, builds the bars, converts a chart
// shown in dollars, adds the live bar of a stored quote head, adjusts for
// corporate events, groups weekly or monthly bars and ends with the closing
// steps (timers, recent symbols, rescale).
//
// Ways out:
// - no rows: the window goes back to the symbol it showed before (its
//   ticker tag), or to IBOV in daily bars, through a new load; IBOV itself is
//   tried again in daily bars at most three times;
// - a failure (a dollar base that is not a number, a query that cannot
//   run): the load stops, the bars built so far stay, and only that
//   symbol's series cache is dropped: stored history, other caches, stored
//   intraday texts and database files are kept. Why is in avisoCarga.
// A daily row that cannot be read and a corporate event that cannot be
// applied do not stop the load: that row or event is passed over, the rest
// loads, and avisoCarga names what was passed over (the status line shows
// it). A series with rows passed over is not cached, so every load reads and
// reports them again until the rows are corrected.
#include "chart/carga/estado_grafico.h"

#include <string>

namespace qv {

class ProgramaDoBanco;

enum class FimCarga {
  NaoPronta,   // the window's initialisation has not finished: only the zoom box was set
  Carregada,   // bars loaded and the closing steps run
  Falhou,      // stopped by a failure (avisoCarga says why)
  Desistiu,    // IBOV had no rows after its retries (avisoCarga says so)
};

FimCarga CarregaPapel(EstadoJanelaGrafico& estado, const ServicosCarga& servicos);

// Converts a series built in reais with each day's rate (tblDolar Valor) as
// its dollar factor: the factor becomes Valor / base and the four prices are
// divided by it. Bars without a factor stay as they are. False (nothing
// changed) for a base that is not a positive number.
bool ConverteParaDolar(SerieBarras& serie, double base);

// The database reads a daily load of chart window `janela`'s last symbol
// begins with, run ahead one a step in the launcher's idle time (see
// LeituraAdiantada): the load takes their rows only where they are what it
// would read now. Nothing is obtained or written.
class CargaAdiantada {
 public:
  explicit CargaAdiantada(int janela);
  // The next read; false once all have run.
  bool Passo(ProgramaDoBanco& programa);
  // The symbol the load will show.
  const std::string& Ticker() const { return ticker_; }

 private:
  std::string ticker_;
  bool limitada_ = false;  // the load reads the newest 753 days only
  int passo_ = 0;
  bool descrito_ = false;
  std::string limite_;
};

}  // namespace qv

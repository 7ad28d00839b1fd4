#pragma once
// Corporate-event adjustment of a loaded series. Stored quotes are never
// rewritten: at load time every event of the symbol (tblEX) multiplies the
// prices of the bars before its date by a factor that brings the close of
// the trading day before the event to the event's corrected close, and
// their volumes by the event's volume ratio.
//
// Events are taken in ascending Libera (release stamp) order, not by date,
// and compound: an event's factor is taken on the close as earlier events
// left it.
//
// The result depends only on the bars and the events given, so a cached
// series must be the unadjusted daily series: restored, extended with the
// new rows and then adjusted, it equals the series loaded cold over the same
// days. (An adjusted series cannot be extended: an event dated after its
// newest bar took its factor from that bar, where the full history has a
// later one.)
#include "chart/serie_barras.h"
#include "data/grava_eventos.h"  // EventoCorporativo: one tblEX row as text

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace qv {

// A tblEX row, all texts as stored.
struct OpcoesEventos {
  // Intraday charts: the official close (currency units) of a day from its
  // daily quote row, when there is one. Asked at most once per day; it
  // replaces the close of that day's last bar before the factor is taken.
  std::function<std::optional<double>(int32_t dia)> fechamentoDiario;
};

struct ResultadoEventos {
  bool ok = true;
  int aplicados = 0;   // events that adjusted bars
  int semEfeito = 0;   // events with no bar before their date (or dated before the series)
  // The event that could not be applied (index into the span given), why,
  // and how many events after it in Libera order were not taken up.
  int recusado = -1;
  std::string motivo;
  int naoTentados = 0;
};

// Applies the events to the series. An event that cannot be applied (its
// date, PrecoNovo or RazaoVol not a valid positive number, or no usable close
// on the bar before its date) changes nothing and stops the adjustment
// there: the events before it stay applied, none after it is taken up.
// A bar without trade data keeps its "V" volume.
ResultadoEventos AplicaEventos(SerieBarras& serie, std::span<const EventoCorporativo> eventos,
                               const OpcoesEventos& opcoes = {});

}  // namespace qv

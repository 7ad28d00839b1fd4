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
#include "chart/carga/serie_barras.h"
#include "data/grava_eventos.h"  // EventoCorporativo: one tblEX row as text

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv {

// A tblEX row, all texts as stored.
struct OpcoesEventos {
  // Intraday charts: the official close (currency units) of a day from its
  // daily quote row, when there is one. Asked at most once per day; it
  // replaces the close of that day's last bar before the factor is taken.
  std::function<std::optional<double>(int32_t dia)> fechamentoDiario;
};

// An event that changed nothing because it cannot be applied.
struct EventoPulado {
  int indice = -1;     // into the span given
  std::string motivo;  // which event and why, for the user:
                       // evento de 15/03/2024, liberado em 2024031418 (preço novo inválido "abc")
};

struct ResultadoEventos {
  int aplicados = 0;   // events that adjusted bars
  int semEfeito = 0;   // events with no bar before their date (or dated before the series)
  std::vector<EventoPulado> pulados;  // in the order they were taken up
  bool ok() const { return pulados.empty(); }
};

// Applies the events to the series. An event that cannot be applied (its
// date, PrecoNovo or RazaoVol not a valid positive number in either decimal
// form, or no usable close on the bar before its date) changes nothing and
// is listed in `pulados`; the events after it are still applied.
// A bar without trade data keeps its "V" volume.
ResultadoEventos AplicaEventos(SerieBarras& serie, std::span<const EventoCorporativo> eventos,
                               const OpcoesEventos& opcoes = {});

}  // namespace qv

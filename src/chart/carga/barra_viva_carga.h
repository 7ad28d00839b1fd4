#pragma once
// The live bar a daily load adds itself in an off-line session or during a
// strategy search, when no live update follows: the newest quote head stored
// for the symbol (Quorvex\Cotacoes\<ticker>: "dd/mm/yy hh:mm[:ss]|Abert|
// Fech|Max|Min|Vol|Neg|Reais|", prices in hundredths) becomes a provisional
// bar after the newest stored bar when its day is later and less than 30
// (as yyyymmdd numbers) after it. Weekly and monthly charts never get it.
#include "chart/carga/estado_grafico.h"

#include <string_view>

namespace qv {

// Applies the head to the window: appends the live bar (dated dd/mm/yy hh:mm,
// seconds cut) and sets the last-quote label; a head too old or too far ahead
// only sets the label to " " on light grey. A head that cannot be read is
// refused and changes nothing. True when the bar was appended.
bool AplicaCabecaGuardada(EstadoJanelaGrafico& estado, std::string_view cabeca);

// The step of the load: only in the modes "Teste" and "Strat" and on a daily
// chart, with the head stored for the ticker text.
bool AcrescentaBarraVivaGuardada(EstadoJanelaGrafico& estado, std::string_view modoTeste);

}  // namespace qv

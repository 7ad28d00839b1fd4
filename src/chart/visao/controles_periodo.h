#pragma once
// The period controls of the chart window: the period box cboPeriodo, the
// intraday interval box cboIntra, the period buttons optPeriodo(0..3) and the
// deeper-history box chkMegaHist. Each function is what the control's click
// does to the window's state; a reload goes through CarregaPapel.
#include "chart/carga/carrega_papel.h"
#include "chart/visao/controles_cabecalho.h"

#include <string>
#include <string_view>

namespace qv {

// The interval box's text made valid: whole minutes 1 to 120, a fraction cut
// ("7.5" and "7,5" give "7"); anything else gives "15".
std::string ValidaIntervalo(std::string_view texto);

// The interval a switch to intraday bars uses when the box is empty:
// Quorvex\Pref\Intra(<window>)-<symbol>, or "15".
std::string IntervaloGuardado(const EstadoJanelaGrafico& e);

// cboPeriodo clicked (its list index already set in e.valores.periodo).
// Always: stores Pref\Periodo-<n>-1 and Pref\Intra(<n>)-<tag>, selects the
// period button, hides the date-range frame, sets the period code and the
// title. Then, unless IgnoraEventos is set or the box's tag is "A", reloads
// the symbol of the ticker's tag for the new period; clears IgnoraEventos at
// the end.
// The result of the reload, or NaoPronta when none ran.
FimCarga ClicaPeriodo(EstadoJanelaGrafico& e, const ServicosControles& g);

// Selects the period in the box and runs its click, as setting the box's
// list index from code does.
FimCarga EscolhePeriodo(EstadoJanelaGrafico& e, Periodo periodo, const ServicosControles& g);

// cboIntra clicked (or Enter in it) with the box's text. On an intraday
// chart: the interval made valid and stored, the period click run and the
// zoom applied again; otherwise the box is disabled and emptied.
void ClicaIntervalo(EstadoJanelaGrafico& e, std::string_view texto, const ServicosControles& g);

// optPeriodo(indice) clicked: the pivot points are computed again (unless
// the first button's tag is "1") and the box takes that period.
void ClicaBotaoPeriodo(EstadoJanelaGrafico& e, int indice, const ServicosControles& g);

// chkMegaHist clicked to that value. Under either guard the guard is
// cleared and nothing else happens; a weekly or monthly chart cannot be
// unticked; otherwise the history is read again, all of it when ticked.
// The result of the reload, or NaoPronta when none ran.
FimCarga ClicaMegaHist(EstadoJanelaGrafico& e, bool marcado, const ServicosControles& g);

// Reloads the symbol the window shows (its ticker tag; IBOV when none).
FimCarga RecarregaPapel(EstadoJanelaGrafico& e, const ServicosControles& g);

}  // namespace qv

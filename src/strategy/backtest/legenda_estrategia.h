#pragma once
// The texts that name a back-tested strategy: the caption of its studies,
// the parameter text of an optimisation and the line key (Papel) of the
// runs' reports.
#include <string>

#include "strategy/backtest/backtest.h"

namespace qv {

// The studies taking part, each followed by " / ". With parametros the
// pane studies carry their parameters ("IFR (14,70,30)"), as the runs'
// reports show them; the report window shows the names only.
std::string NomesDosEstudos(const EntradaBacktest& e, bool parametros);

// "1(12, 26) 3(5) ": each strategy with a parameter above 0, its positive
// parameters, a blank after each; empty when there is none.
std::string TextoDosParametros(const EntradaBacktest& e);

// Symbol, ".", then the interval on an intraday period ("I..."), else the
// period's first letter.
std::string PapelDoGrafico(const EntradaBacktest& e);

}  // namespace qv

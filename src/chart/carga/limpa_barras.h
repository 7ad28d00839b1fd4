#pragma once
// The reset a load runs before it fills a fresh series: the series emptied
// and this window's robot signal records of today dropped from the settings
// store (application ZivovoVeduv, section today's yyyymmdd, keys
// G<window, three digits>_<0..3>_A and _B).
#include "chart/carga/serie_barras.h"

#include <string>
#include <vector>

namespace qv {

class Relogio;

// The key of study k's newest record ('A') or the one before it ('B').
std::string ChaveSinalRobo(int janela, int estudo, char qual);

// The eight keys of one window: "G007_0_A", "G007_0_B" ... "G007_3_B".
std::vector<std::string> ChavesSinaisRobo(int janela);

// Empties the series and deletes the window's keys in today's section
// (today from the program clock). Store failures are ignored: a key that is
// not there is nothing to delete.
void LimpaBarras(const Relogio& relogio, SerieBarras& serie, int janela);

}  // namespace qv

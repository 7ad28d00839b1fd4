#pragma once
// The study-result cache file "<window>-1_<pane>.eep" in the program folder:
// the chart's loaded bar series as they stood when a custom study was last
// evaluated in full in that pane. Nothing in the program reads it back; it is
// kept for what outside tools expect beside the pane's run state, and the
// program's clean-ups (first start, after-market switch, pane close) delete it.
//
// One line, no line end, sixteen fields joined by "_": the newest bar's date,
// the first bar's date, n, "1", the series Data, Abert, Fech, Max, Min, Neg,
// Vol, Reais and FatorDolar, then "0 0", "0 0" and "@". Each series is
// written whole as the loader holds it, positions 0 to 10000 (or to n when
// more bars are loaded) joined by single blanks: position 0 and the
// positions after n are empty. Numbers in the regional form ("12,5"), dates
// as the chart writes them ("04/01/24", "04/01/24 10:15"), "V" for a volume
// without trade data, an empty dollar factor for none.
#include "chart/carga/serie_barras.h"

#include <string>

namespace qv {

// "<program folder>/<window>-1_<pane>.eep".
std::string CaminhoArquivoEep(int janela, int painel);

// The file's text for these bars.
std::string TextoArquivoEep(const SerieBarras& serie);

// Replaces the pane's file in one write (a temporary file renamed over the
// old one, so a reader never sees half a file). False when it could not be
// written; the old file then stays as it was.
bool GravaArquivoEep(int janela, int painel, const SerieBarras& serie);

// Deletes the pane's file; a missing file is no failure.
void ApagaArquivoEep(int janela, int painel);

}  // namespace qv

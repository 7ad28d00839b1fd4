#pragma once
// The per-bar substitution of the series names of the formula language
// (Fe_A, Ab_DB, Dt_A, L1_B, GLOB1_A, Integra_C, Solvane[...]...) by their
// values at one bar, and the evaluation of a line's assignments to the
// script values GLOB1 to GLOB6, PastaIntegra and Flecha.
#include "customstudy/grafico_estudo_pers.h"

#include <string>
#include <string_view>

namespace qv {

// The text with every series name replaced by its value at bar i. A name
// whose value cannot be read at that bar stays in the text.
std::string SubstituiSeries(const GraficoEstudoPers& g, std::string texto, int i);

// Evaluates the "GLOBn =", "PastaIntegra =" and "Flecha =" assignments of a
// substituted line text for bar i and stores them. An assignment of 0
// carries the previous bar's value on (the arrow only a positive one).
void AvaliaGlobais(GraficoEstudoPers& g, const std::string& texto, int i);

// Value of an Integra name at bar i: the script literal "X" or "N" for the
// presence names, the price (hundredths / 100) or the bar's close for the
// price names.
std::string BuscaIntegra(const GraficoEstudoPers& g, int i, const std::string& caminho, bool preco);

// The Integra file of bar i for kind ".C_" or ".V_"; empty when it has no
// path (no date, or a sub-folder that would lead out of the Integra folder).
std::string CaminhoIntegra(const GraficoEstudoPers& g, int i, std::string_view tipo);

// An add-on value as it enters the script: a plain number as written, any
// other text as a string literal, so data from outside can never become
// code.
std::string LiteralExterno(std::string_view valor);

// Text of bar position k of a bar series field (0 Fech, 1 Abert, 2 Max,
// 3 Min, 4 Vol, 5 Neg, 6 Reais): "" for position 0 and positions past the
// last bar; no value outside 0 to 10000.
std::optional<std::string> TextoCampoBarra(const GraficoEstudoPers& g, int campo, int k);

}  // namespace qv

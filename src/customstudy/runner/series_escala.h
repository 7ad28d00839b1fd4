#pragma once
// The common stage of a custom-study run between its values and its paint:
// the engine's text values turned once into numbers, the look of the four
// lines, the extremes of an auxiliary pane and the tidying of the arrow
// series. The results text is kept by the evaluation stage itself
// (TextoResultados in reuso.h), from the engine's own values.
#include "customstudy/runner/execucao_estudo.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// One series of the engine's line texts ("" empty) as numbers, read once
// per run: an empty text is an empty element, a text that reads as a
// regional number a number, anything else a text.
SerieEstudo SerieDeTextos(const std::vector<std::string>& textos);
// The same, an element whose number the engine kept without its text
// (`numeros`, NaN: read the text) being that number.
SerieEstudo SerieDeTextos(const std::vector<std::string>& textos, const std::vector<double>& numeros);
// The same into `s`, which was read from `lidos`, for the elements whose
// text changed (all of them when the sizes differ); `lidos` becomes `textos`.
// SerieDeTextos into `s`, whose room is kept.
void LeTextos(const std::vector<std::string>& textos, const std::vector<double>& numeros, SerieEstudo& s);
// The same, emptying each text it reads (those of the elements without a
// number): an element taken as a number keeps its text as it was. Where
// `numeros` has a place for every text, the series takes its array, and
// `numeros` is left with whatever the series held.
void TomaTextos(std::vector<std::string>& textos, std::vector<double>& numeros, SerieEstudo& s);
void LeTextosMudados(const std::vector<std::string>& textos, std::vector<std::string>& lidos, SerieEstudo& s);
// The arrow series of the engine (no value = empty element).
SerieEstudo SerieDeFlechas(const std::vector<std::optional<double>>& valores);
void LeFlechas(const std::vector<std::optional<double>>& valores, SerieEstudo& s);

// The settings reader of the line definitions: (section, key) -> value.
using LeituraConfig = std::function<std::string(std::string_view secao, std::string_view chave)>;

// Colour, style and thickness of lines 1 to 4 of the study for the pane,
// from ":<study>:Linha<k>" under the pane's key. A line whose colour name is
// missing or not in the palette has no colour and is not drawn.
std::array<AparenciaLinha, 4> LeAparenciaLinhas(const LeituraConfig& le, std::string_view estudo, int painel);

// Highest and lowest value of L1..L4 over bars Co..Cf; both start at 0, so
// the highest is never below 0 and the lowest never above it. Elements that
// hold no number change nothing.
std::pair<double, double> ExtremosPainel(const ExecucaoEstudoPers& e, int Co, int Cf);
// ExtremosPainel gives 0 and 0: no line holds a number other than 0 over
// Co..Cf (the scan stops at the first that does).
bool PainelSemValores(const ExecucaoEstudoPers& e, int Co, int Cf);

// The common tail's arrow rule: the element at the newest bar that holds no
// number becomes 0; a series that holds no positions is left empty.
void FechaFlecha(SerieEstudo& flecha, int n);

}  // namespace qv

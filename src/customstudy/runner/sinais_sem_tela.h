#pragma once
// A custom study's signals with no window, as a strategy run replays them
// over the bars of each of its symbols for each set of its variables: what
// the study takes from the chart once (its rules, the pane's levels and
// zero line, the line looks and the line formulas the engine reads for the
// pane), then, over any bars and variables, the same formula engine and
// rule passes the painter runs in strategy mode (every bar from the first).
#include "chart/carga/serie_barras.h"
#include "chart/pintura/contexto_pintura.h"
#include "customstudy/runner/execucao_estudo.h"
#include "customstudy/runner/regras.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct EstudoPersSemTela {
  std::string Estudo;  // the study's name, without ": "
  int Index = 0;       // 0..2 auxiliary panes, 3 the price pane
  RegrasEstudo regras;
  int SVPainel = 0, SCPainel = 0;
  std::string LZEstudo;
  std::array<AparenciaLinha, 4> aparencia;
  std::array<std::string, 4> linhas;  // the line definitions for the pane ("" none)
};

// The study `estudo` (": " in front or not) as pane `painel` of chart `j`
// runs it: nothing for a formula study without a stored definition, for
// Stop ATR and the Keltner channel off the price pane (they are painted
// there whatever pane they were placed on), or for a study whose formulas
// read the add-on's data (from outside the bars).
// Reads the settings: the caller's thread is the user interface's.
std::optional<EstudoPersSemTela> EstudoPersDoGrafico(const JanelaPintura& j, const std::string& estudo, int painel);

// The study as one text and back, for a run description another process
// reads: every field length-prefixed. Nothing back from a text that is not
// one whole study.
std::string TextoEstudoPersSemTela(const EstudoPersSemTela& e);
std::optional<EstudoPersSemTela> LeEstudoPersSemTela(std::string_view texto);

// No formula of the study gives a bar an arrow value (only "Flecha ="
// does): every signal's price is then 0.
bool SemFlecha(const EstudoPersSemTela& e);

// Evaluates the study with variables `fVar` over `serie` and hands the
// signal of every bar 1..n to `sinais`, the arrow value as its price.
// Nothing is handed when the study's lines hold nothing on an auxiliary
// pane (the pane waits there and registers nothing either). Safe from
// several threads at once: each thread evaluates with an engine of its own.
void SinaisEstudoPersSemTela(const EstudoPersSemTela& e, const SerieBarras& serie, const std::array<double, 4>& fVar,
                             SinalizadorEstudo& sinais);

}  // namespace qv

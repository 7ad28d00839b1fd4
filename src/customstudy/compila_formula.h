#pragma once
// CompilaFormula: the custom-study formula engine seen from outside. One run
// reads the study's four line formulas, collects and computes their
// built-in calls, and evaluates lines 1 to 4 bar by bar into the window's
// line series, keeping the script values and the pane's scale extremes.
//
// Two ways to the same results. The text way substitutes every name of a
// formula by its value at the bar and hands the text to the script host,
// bar after bar. The compiled way translates each formula once per run into
// a template whose names are slots bound to the bar's values, and each
// built-in's inner expression is evaluated once per bar and reused by every
// window; on any bar where binding values could read differently from the
// substituted text, that bar goes the text way.
#include "customstudy/grafico_estudo_pers.h"

#include <string>
#include <string_view>

namespace qv {

enum class CaminhoAvaliacao { Texto, Compilado };

// What a run did, for the tests and the benchmark.
struct RelatorioCompila {
  long avaliacoesTexto = 0;     // texts handed to the script host
  long avaliacoesModelo = 0;    // bars evaluated through a compiled template
  long recaidas = 0;            // bars of a template that went the text way
  // Why a line could not be evaluated, for the chart's status line
  // ("Linha 2: Erro na linha 1 do código: ')' esperado"); "" when every line
  // ran. Such a line reads 0 where it failed; the others are evaluated as
  // usual.
  std::string falha;
  // Lines with a formula, and of them those that ran out of the script's
  // step budget or call depth. When every line did, the study has nothing to
  // show and would do the same at the next run: the run counts as cut short
  // (no values, the pane waits for its reload), as when the deadline passes.
  int linhasAvaliadas = 0;
  int linhasEsgotadas = 0;
};

// `Estudo`: the study's name (the line definitions are read from section
// ":" + Estudo + ":Linha1".."4", key iSVC). `BarraInicio`: 0 from the first
// visible bar, 1 the whole history, above 1 resume at that bar keeping the
// series.
void CompilaFormula(GraficoEstudoPers& g, std::string_view Estudo, int BarraInicio,
                    CaminhoAvaliacao caminho = CaminhoAvaliacao::Compilado,
                    RelatorioCompila* relatorio = nullptr);

}  // namespace qv

#pragma once
// The names a load gives a chart: the description shown after the symbol,
// the title label, the caption of the taskbar stand-in of a hidden window
// and the period code they carry.
#include "chart/carga/valores_grafico.h"

#include <string>
#include <string_view>

namespace qv {

// "D", "S", "M" for the daily, weekly and monthly items; the interval text
// on an intraday chart.
std::string CodigoPeriodo(Periodo periodo, std::string_view intervalo);

// The description as the title shows it: " (Dolarizado)" appended on a
// chart shown in dollars, each of % / \ : * ? " < > | made a blank, and
// " (¢)" appended when the automatic price corrections are on.
std::string DescricaoTitulo(std::string_view descricao, std::string_view ticker, bool correcoes);

// TICKER (code) - description - Quorvex - site.
std::string TituloGrafico(std::string_view ticker, std::string_view codigo, std::string_view descricao,
                          std::string_view site);

// " - Quorvex - " and the site: what every chart title ends with, and what a
// name proposed from a title leaves out (the site's "//" is no file name).
std::string SufixoProduto(std::string_view site);

// The title up to " - Quorvex", then " - " and the window number.
std::string LegendaBarraTarefas(std::string_view titulo, int janela);

}  // namespace qv

#pragma once
// What a row of the study search list runs: the command its feature id
// stands for, as if the user had picked it in the menus.
#include "chart/servicos_janela.h"

#include <optional>
#include <string>
#include <utility>

namespace qv {

// The pane study an id switches on (the oscillators, MACD, its histogram,
// DMI and Trix: the same load as their menu items); nothing for the ids of
// other commands.
std::optional<std::string> EstudoDoIdBusca(long id);

// The study command an id runs with its item index (the Estudos items, the
// price-pane studies, the ready-made and contract signal studies, the
// alarms); nothing for the pane studies above and for the help pages.
std::optional<std::pair<ComandoEstudo, int>> ComandoDoIdBusca(long id);

// The search index of the features that run so far (the pane studies):
// items "name|menu path|id" each closed by "£".
std::string IndiceFuncoesBusca();

}  // namespace qv

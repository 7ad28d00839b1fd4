#pragma once
// The chart window's preference commands of the Preferences menu: display
// and data switches, the news-bar colours, the default zoom, the colour
// windows and the reload of every chart. Each stores its choice and makes
// chart window 1 follow at once.
#include "chart/visao/controles_janela.h"  // CoresDaBarraDeNoticias
#include "platform/registro.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

// `servicos`: where the line-style dialogs' commands are found.
void LigaComandosPreferencias(const Registro& servicos);

// The default number of bars typed by the user as a 16-bit whole number (a
// fraction rounded as the forms run time rounds, half to even); no value
// for anything else, the empty answer of Cancel included.
std::optional<int> NumeroDeBarras(std::string_view resposta);

// A file of the program's `dados` folder that holds a chart's cached bars
// ("PETR4_15", "MHPETR4_5", "PETR4_HJ_3"): the only files the reload of
// every chart deletes there.
bool ArquivoDeCacheDeGrafico(std::string_view nome);

}  // namespace qv

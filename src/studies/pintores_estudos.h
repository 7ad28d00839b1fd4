#pragma once
// The painter of each row of the table of studies that a pane paints, found
// by the row's id: the auxiliary panes' studies (given the pane's tag) and
// the composite signal studies (given the caption the pane names them by).
#include <string_view>

#include "chart/pintura/contexto_pintura.h"

namespace qv {

using PintorEstudo = void (*)(ContextoPintura& c, double W, std::string_view texto, int slot);

// Null for an id no painter here draws.
PintorEstudo PintorDoEstudo(std::string_view id);

}  // namespace qv

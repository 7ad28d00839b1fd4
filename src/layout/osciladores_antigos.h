#pragma once
// Layouts of the earlier keyed versions describe each auxiliary pane's
// oscillator by its menu switch, pane number and parameters. Opening turns
// them into the pane study texts the chart keeps; they are never written.
#include "layout/texto_layout.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The pane study texts of panes 0 to 3 the older keys give (nothing where
// they give none). Switches count only when they hold exactly "True"; a
// pane key that is no pane number is ignored.
std::array<std::optional<std::string>, 4> ConverteOsciladoresAntigos(const LeitorLayout& l);

// True for the keys above, which are read and never written back.
bool ChaveOsciladorAntigo(std::string_view chave);

}  // namespace qv

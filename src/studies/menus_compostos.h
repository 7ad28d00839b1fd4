#pragma once
// The menu items of the composite signal studies ("Super" and futures):
// their captions, which the study commands load by index and the composite
// step (studies/passo_compostos.h) matches the panes' study texts against.
// A composite study's caption is its row's name in the table of studies.
#include <array>
#include <string_view>

namespace qv {

// The captions of the composite study menus (mnuSS 0..33, mnuSSFut 0..20),
// index for index.
const std::array<std::string_view, 34>& LegendasSS();
const std::array<std::string_view, 21>& LegendasSSFut();

}  // namespace qv

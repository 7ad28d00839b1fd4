#pragma once
// The menu items of the composite signal studies ("Super" and futures) as
// the paint keeps them: their captions, which the menu container shows and
// the composite step (studies/passo_compostos.h) matches the panes against.
#include "chart/pintura/menus_pintura.h"

#include <array>
#include <string_view>

namespace qv {

// The captions of the composite study menus (mnuSS 0..33, mnuSSFut 0..20)
// as the menu container builds them.
// The captions themselves, one table shared by the container and the paint.
const std::array<std::string_view, 34>& LegendasSS();
const std::array<std::string_view, 21>& LegendasSSFut();

void DefineLegendasCompostos(MenusPintura& menus);

}  // namespace qv

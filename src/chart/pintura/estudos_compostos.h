#pragma once
// The composite-study step of the paint (PassoCompostos, declared with the
// paint's steps): the composite "Super" and futures signal studies chosen
// for the panes are drawn and their menu items checked and tagged; the gap
// circles; the combined strategy over the whole series; and last the
// new-bar alarm rule, whose answer opens the newest-bar actions.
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

#pragma once
// The chart's open click orders (OrdsGraf): the first step of the paint
// road from above the chart, before the window title: each order of the
// ladder's list a dotted line across the price pane, teal for a buy, red
// for a sell, placed as the bars are on a linear or log scale.
#include <string>
#include <vector>

namespace qv {

struct ContextoPintura;

void OrdsGraf(ContextoPintura& c, const std::vector<std::string>& ColOrdens);

}  // namespace qv

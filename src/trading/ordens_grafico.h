#pragma once
// The chart's open orders of the order book (OrdsGraf): the first step of
// the paint road from above the chart, before the window title. The order
// book is not built yet, and a chart without it draws no order.
namespace qv {

struct ContextoPintura;

void OrdsGraf(ContextoPintura& c);

}  // namespace qv

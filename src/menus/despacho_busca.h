#pragma once
// A row of the chart's study search list chosen: the command its feature id
// stands for runs as choosing its menu item would (forwarding to chart
// window 1 included). Ids with no command do nothing.
namespace qv {

void ExecutaIdBusca(int janela, long id);

}  // namespace qv

#pragma once
// The strategy keys of a layout: the chart's strategy record written into
// the layout's first group, and read back from it. The group's other keys
// (the robot's order settings, the rental code, the view-range anchors) keep
// their place and their text as read.
#include "chart/pintura/definicao_estrategia.h"
#include "layout/texto_layout.h"

namespace qv {

// Sets every strategy key in `itens`: a key already there keeps its place,
// a missing one is added in the group's order. The robot is written off.
void EscreveEstrategia(ItensLayout& itens, const DefinicaoEstrategia& d);

// The record read from `itens` over `d`: an absent key reads 0, False or the
// empty text (the attenuator 0), as the group reads; a layout never switches
// a robot on. Throws ValorLayoutInvalido for a value that does not convert.
void LeEstrategia(const ItensLayout& itens, DefinicaoEstrategia& d);

}  // namespace qv

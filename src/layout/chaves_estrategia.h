#pragma once
// The strategy and robot keys of a layout: the chart's strategy record and
// the robot's order settings written into the layout's first group, and read
// back from it. The rental code is always written empty. The group's other
// keys (the view-range anchors, the alarm sounds) keep their place and their
// text as read.
#include "chart/pintura/definicao_estrategia.h"
#include "layout/texto_layout.h"

namespace qv {

// Sets every strategy key in `itens`: a key already there keeps its place,
// a missing one is added in the group's order. The robot is written off,
// "UsarFlecha=" as "1" or "0".
void EscreveEstrategia(ItensLayout& itens, const DefinicaoEstrategia& d);

// The record read from `itens` over `d`: an absent key reads 0, False or the
// empty text (the attenuator 0), as the group reads, but "RbtDesativa="
// reads 1 when empty or absent and "UsarFlecha=" is on only for "1"; a
// layout never switches a robot on. The robot's symbol is taken as written
// (the opening maps it). Throws ValorLayoutInvalido for a value that does
// not convert.
void LeEstrategia(const ItensLayout& itens, DefinicaoEstrategia& d);

}  // namespace qv

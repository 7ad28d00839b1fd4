#pragma once
// Which reading source a run uses for the study of a strategy slot: the
// auxiliary pane's study by the tag its painter gives the pane ("MACD"),
// the price pane's by its study's name in the strategy window, for the side
// the strategy trades (`CV`: 0 bought, 1 sold). Null for a study no run reads
// yet: such a slot takes no part in the run, and the window says so.
#include <string>

#include "chart/pintura/contexto_pintura.h"

#include "strategy/corridas/avaliacao_corrida.h"
#include "strategy/corridas/leituras_estudo.h"

namespace qv {

const FonteLeituras* FonteDoPainelAuxiliar(const std::string& tagPainel);
const FonteLeituras* FonteDoPainelPreco(const std::string& estudo, int CV);

// The slot of pane `painel` (0..2 auxiliary, 3 price) over study `estudo`
// with its setting `ajuste` (the DMI's signal mode), for the side the
// strategy trades (`CV`): the one road from a study's name to its source,
// for the chart and for a run description read back. `fonte` is null for a
// study no run reads.
SlotCorrida SlotDoEstudo(int painel, const std::string& estudo, const std::string& ajuste, int CV);

// The setting of chart `j` the source of study `estudo` on pane `painel`
// keeps ("" none): the DMI's signal mode, the MACD histogram's attenuator,
// the kind of averages of the price pane's Didi needles, a custom study's
// rules, levels and formulas.
std::string AjusteDoEstudo(int painel, const std::string& estudo, const JanelaPintura& j);

}  // namespace qv

#pragma once
// A custom study of a strategy slot read as its pane hands it to the signal
// pass: every bar's buy, sell or flat call of its rules (or, on an
// auxiliary pane without rules, of the crossings of its levels), the bar's
// arrow value as the signal's price, from the formula engine and rule
// passes the painter runs; parameters 1 to 4 the study's variables.
//
// What the study takes from the chart (its rules, levels, line looks and
// formulas) is read once, as the slot's setting: a run in another process
// rebuilds the same study from that text alone.
#include <memory>
#include <string>

#include "chart/pintura/contexto_pintura.h"
#include "strategy/corridas/leituras_estudo.h"

namespace qv {

// The setting of the custom study `estudo` shown on pane `painel` of chart
// `j` (the auxiliary pane's tag, or the price pane's ": " name); "" when
// the pane's study is no formula study.
std::string AjusteDoEstudoPers(const JanelaPintura& j, const std::string& estudo, int painel);

// The source of a custom study's setting; null for a text that is no such
// setting.
std::shared_ptr<const FonteLeituras> FonteDoEstudoPers(const std::string& ajuste);

}  // namespace qv

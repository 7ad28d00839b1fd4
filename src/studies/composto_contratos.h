#pragma once
// The signal product's futures study of an auxiliary pane (0..2): the
// current family of captions (". Varelux Compra ...", ". Varelux Dólar ...")
// reads the feed's day table and registers its signals; the older family
// (". Varelux 1" to ". Varelux 4", ". Varelux X") reads the older stream,
// registers its shorts and draws the position.
#include "chart/pintura/contexto_pintura.h"
#include "studies/fonte_sinais_produto.h"

#include <string_view>

namespace qv {

void PintaSinalContratos(ContextoPintura& c, double W, std::string_view legenda, int k, FonteSinaisProduto& fonte);

// 1..4 for ". Varelux 1".. ". Varelux 4", 5 for ". Varelux X", 0 otherwise.
int VarianteAntigaVX(std::string_view legenda);

}  // namespace qv

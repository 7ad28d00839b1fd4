#pragma once
// The registration of strategy signals during a paint, behind the chart's
// MarcacaoSinais: each reading of a signalling study keeps the study's
// position (bought / sold flags owned by the caller), decides by the applied
// strategy whether it opens or closes a position, appends the executed
// signal to the chart's signal list (ListaSinais, the input of the back-test
// and of the newest-bar actions) and draws its arrow.
//
// What is here is the core of the registration: per-pane signal kinds and
// colour memory, the combined-strategy rule, opening and closing. The
// strategy's date range, day-trade close, entry filters, stop rules and the
// master-robot records are not applied yet: a strategy here trades every
// reading.
#include "chart/pintura/sinais_estrategia.h"

#include <string>
#include <string_view>

namespace qv {

class MarcacaoDaEstrategia : public MarcacaoSinais {
 public:
  void Marca(ContextoPintura& c, TipoSinalBarra tipo, int barra, int painel, bool& comprado, bool& vendido,
             int& estadoSinal, double& preco) const override;
};

// Kind registered at bar k on a pane in this paint; Compra for a bar never
// registered.
TipoSinalBarra TipoDoSinal(const ContextoPintura& c, int painel, int k);

// Executes one signal at a bar: records its price and bar as the latest
// signal, appends it to ListaSinais while exactly one buy and one sell slot
// are set and the pane takes part in both, and draws its arrow.
void ExecutaSinal(ContextoPintura& c, int painel, int& estadoSinal, bool venda, int barra, double& preco);

// The signal list's item of a signal: "Comp" or "Vend", "-", the bar's date
// text, "-", the price in hundredths rounded to a whole number (halves to
// even), "_".
std::string ItemListaSinais(bool venda, std::string_view dataBarra, double preco);

}  // namespace qv

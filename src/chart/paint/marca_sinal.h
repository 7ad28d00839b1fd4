#pragma once
// The strategy signal routines that the study steps of a paint call for the
// strategy's own-signal study (slot 3): a buy, a sell or a flat at a bar.
//
// Registering a signal (date range, filters, masks, stops, the arrow, the
// hand-off of the newest bar to execution) belongs to the strategy; until it
// is wired in, the routines keep the position flags as a registered signal
// leaves them. The strategy installs its registration in
// GanchoMarcaSinalDoProcesso(); tests install a recorder there.
#include <functional>

namespace qv {

struct ContextoPintura;

enum class TipoSinal { Compra, Venda, Zera };

// The own-signal slot of the strategy.
inline constexpr int kSlotSinalProprio = 3;

// One registration: the bar, the study slot, the position flags the caller
// keeps between calls, the window's signal-state word, the bar width and the
// signal price, which the registration may replace (0 when filtered out).
using GanchoMarcaSinal = std::function<void(ContextoPintura& c, TipoSinal tipo, int barra, int slot, bool& comprado,
                                            bool& vendido, int& estadoSinal, double W, double& preco)>;
GanchoMarcaSinal& GanchoMarcaSinalDoProcesso();

void MarcaSinalCompra(ContextoPintura& c, int barra, int slot, bool& comprado, bool& vendido, double& preco);
void MarcaSinalVenda(ContextoPintura& c, int barra, int slot, bool& comprado, bool& vendido, double& preco);
void MarcaSinalZera(ContextoPintura& c, int barra, int slot, bool& comprado, bool& vendido, double& preco);

}  // namespace qv

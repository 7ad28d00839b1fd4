#pragma once
// The manual order panel as the click orders and the order-book pop-ups of
// the menus reach it: an extension the trading folder registers under
// kPainelOrdens; while none is, its commands say the feature is not there
// yet.
#include "platform/registro.h"

namespace qv {

// The buttons of the manual order panel a click order runs.
enum class BotaoPainel { Compra, ZeraCompra, CancelaStartCompra, Venda, ZeraVenda, CancelaStartVenda };

// Which buttons of the manual order panel show now: what the click orders
// offer follows them (a start order armed, a position to zero).
struct BotoesPainelOrdens {
  bool cmdCancelarC = false, cmdCP = true, cmdZCompra = false;
  bool cmdCancelarV = false, cmdVD = true, cmdZVenda = false;
};

inline constexpr const char* kPainelOrdens = "frmZove";
class PainelOrdensMenus {
 public:
  virtual ~PainelOrdensMenus() = default;
  // Whether it is loaded, open it over chart window 1, and run one of its
  // buttons with the price put in its price box (rounded there to the
  // contract's tick).
  virtual bool Carregado() = 0;
  virtual BotoesPainelOrdens Botoes() = 0;  // while it is loaded
  virtual void Abre() = 0;
  virtual void Executa(BotaoPainel botao, double preco) = 0;
};

// The panel registered in `servicos`, or null.
inline PainelOrdensMenus* PainelOrdensDe(const Registro& servicos) {
  return servicos.Extensao<PainelOrdensMenus>(kPainelOrdens);
}

}  // namespace qv

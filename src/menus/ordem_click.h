#pragma once
// The click orders of the "&Desenhar" menu: the price-pane right click
// prepares, for the level under the pointer, what its buy and sell items do
// (action, price, lot) as data; the item's caption only shows it, and the
// command never reads the caption back.
#include "menus/painel_ordens_menus.h"

#include <optional>
#include <string>

namespace qv {

enum class AcaoClick { Comprar, Vender, ZerarCompra, ZerarVenda, CancelarStartCompra, CancelarStartVenda };

struct OrdemClick {
  AcaoClick acao = AcaoClick::Comprar;
  double preco = 0;        // the clicked level, already on the contract's tick
  std::string precoTexto;  // the same price as the user reads it ("12,50")
  std::string lote;        // the symbol's order lot, shown only
};

// What the two items offer: buy and sell, or, while the manual order panel
// is loaded (`painel`), the first of cancelling an armed start order and
// zeroing the position that its buttons show for each side.
struct AcoesClick {
  AcaoClick compra, venda;
};
AcoesClick AcoesDoClick(const std::optional<BotoesPainelOrdens>& painel);

// The caption of the item: "Comprar - Preço: 12,50 (Lote: 100)", or
// "Cancelar Start Compra" / "Cancelar Start Venda" (no price).
std::string LegendaOrdemClick(const OrdemClick& ordem);

// The clicked level as the order takes it: a multiple of 5 for a futures
// symbol ("(BMF)") beginning WIN or IND, of 0.5 for WDO or DOL, cents
// otherwise.
double PrecoNoTick(const std::string& simbolo, bool bmf, double preco);
// The price text in the user's number form: no decimals, one or two.
std::string TextoPrecoOrdem(const std::string& simbolo, bool bmf, double preco);

// The panel button an order runs and the price put in the panel's price box
// (0 for a cancel, which carries no price). Nothing when the item is not the
// side the order belongs to (item 0 buys, item 1 sells).
struct PassoPainel {
  BotaoPainel botao;
  double preco;
};
std::optional<PassoPainel> PassoDaOrdem(int item, const OrdemClick& ordem);

// The manual order panel works in chart windows 1 to 5 only.
inline constexpr int kMaiorJanelaPainel = 5;

}  // namespace qv

/*
 * Turns a clicked price level into the two order items of the menu and, once one is chosen, into a
 * step for the order panel. AcoesDoClick picks an action for each side, the two price functions
 * derive number and text from one tick, LegendaOrdemClick writes the caption, and PassoDaOrdem
 * maps the stored action to a button. Nothing is kept between calls: the OrdemClick carries the
 * state.
 */
#include "menus/ordem_click.h"

#include <cmath>
#include <cstdio>

namespace qv {
namespace {

bool Comeca(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

double PassoTick(const std::string& simbolo, bool bmf) {
  if (!bmf) return 0.01;
  // The prefixes count only with bmf set; a symbol beginning WIN without it still moves in cents.
  if (Comeca(simbolo, "WIN") || Comeca(simbolo, "IND")) return 5;
  if (Comeca(simbolo, "WDO") || Comeca(simbolo, "DOL")) return 0.5;
  return 0.01;
}

}  // namespace

std::string LegendaOrdemClick(const OrdemClick& o) {
  const char* acao = "";
  switch (o.acao) {
    case AcaoClick::CancelarStartCompra:
      return "Cancelar Start Compra";
    case AcaoClick::CancelarStartVenda:
      return "Cancelar Start Venda";
    case AcaoClick::Comprar:
      acao = "Comprar ";
      break;
    case AcaoClick::Vender:
      acao = "Vender ";
      break;
    case AcaoClick::ZerarCompra:
      acao = "Zerar Compra ";
      break;
    case AcaoClick::ZerarVenda:
      acao = "Zerar Venda ";
      break;
  }
  return std::string(acao) + "- Preço: " + o.precoTexto + " (Lote: " + o.lote + ")";
}

double PrecoNoTick(const std::string& simbolo, bool bmf, double preco) {
  const double passo = PassoTick(simbolo, bmf);
  // The nearest tick wins: 127433 with a step of 5 is 25486.6 steps, rounded to 25487, giving
  // 127435.
  return std::round(preco / passo) * passo;
}

std::string TextoPrecoOrdem(const std::string& simbolo, bool bmf, double preco) {
  const double passo = PassoTick(simbolo, bmf);
  // The tick sets the decimals: 5 gives none, 0.5 gives one, 0.01 gives two.
  const int casas = passo >= 1 ? 0 : passo >= 0.1 ? 1 : 2;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", casas, PrecoNoTick(simbolo, bmf, preco));
  std::string texto = buf;
  for (char& c : texto)
    if (c == '.') c = ',';
  return texto;
}

AcoesClick AcoesDoClick(const std::optional<BotoesPainelOrdens>& painel) {
  AcoesClick a{AcaoClick::Comprar, AcaoClick::Vender};
  if (!painel) return a;
  // Cancelling comes first even if zeroing is also on show; zeroing needs the buy button hidden as
  // well, otherwise the side stays a plain buy.
  if (painel->cmdCancelarC) a.compra = AcaoClick::CancelarStartCompra;
  else if (!painel->cmdCP && painel->cmdZCompra) a.compra = AcaoClick::ZerarCompra;
  if (painel->cmdCancelarV) a.venda = AcaoClick::CancelarStartVenda;
  else if (!painel->cmdVD && painel->cmdZVenda) a.venda = AcaoClick::ZerarVenda;
  return a;
}

std::optional<PassoPainel> PassoDaOrdem(int item, const OrdemClick& o) {
  const bool compra = o.acao == AcaoClick::Comprar || o.acao == AcaoClick::ZerarCompra ||
                      o.acao == AcaoClick::CancelarStartCompra;
  // The range test is needed too: item 2 with a sell action passes the side comparison, as both
  // are "not buy".
  if ((item == 0) != compra || item < 0 || item > 1) return std::nullopt;
  switch (o.acao) {
    case AcaoClick::Comprar:
      return PassoPainel{BotaoPainel::Compra, o.preco};
    case AcaoClick::ZerarCompra:
      return PassoPainel{BotaoPainel::ZeraCompra, o.preco};
    case AcaoClick::CancelarStartCompra:
      return PassoPainel{BotaoPainel::CancelaStartCompra, 0};
    case AcaoClick::Vender:
      return PassoPainel{BotaoPainel::Venda, o.preco};
    case AcaoClick::ZerarVenda:
      return PassoPainel{BotaoPainel::ZeraVenda, o.preco};
    case AcaoClick::CancelarStartVenda:
      return PassoPainel{BotaoPainel::CancelaStartVenda, 0};
  }
  return std::nullopt;
}

}  // namespace qv

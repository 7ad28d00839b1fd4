/*
 * Opens the order panel over chart window 1 and passes the pop-up's choices on to the panel's own
 * click handlers. The panel sits in a QPointer, which becomes null once the widget is destroyed.
 * From then on Botoes gives its defaults, Executa does nothing and Abre builds a new panel.
 */
#include "trading/manual/painel_ordens_zove.h"

#include "chart/janela/graficos_do_processo.h"

namespace qv {

ComandosGrafico* PainelOrdensZove::Janela1() const { return servicos_.Servico<GraficosDoProcesso>().Janela(1); }

BotoesPainelOrdens PainelOrdensZove::Botoes() {
  BotoesPainelOrdens b;
  if (!zove_) return b;
  b.cmdCancelarC = zove_->StartCompraArmado();
  b.cmdZCompra = zove_->CompraMostrada();
  b.cmdCP = !b.cmdZCompra;
  b.cmdCancelarV = zove_->StartVendaArmado();
  b.cmdZVenda = zove_->VendaMostrada();
  b.cmdVD = !b.cmdZVenda;
  return b;
}

void PainelOrdensZove::Abre() {
  if (!zove_) {
    ComandosGrafico* janela = Janela1();
    if (!janela) return;
    auto* z = new frmZove(*janela, d_);
    if (!z->Carrega()) {
      // zove_ is still null here, so the next Abre tries afresh.
      z->deleteLater();
      return;
    }
    zove_ = z;
  }
  zove_->show();
  zove_->raise();
  zove_->activateWindow();
}

void PainelOrdensZove::Executa(BotaoPainel botao, double preco) {
  if (!zove_) return;
  ComandosGrafico* janela1 = Janela1();
  // Without window 1 the symbol is empty and the price takes two decimals.
  zove_->DefinePreco(TextoPrecoTick(preco, janela1 ? janela1->SimboloCarregado() : std::string()));
  zove_->txtPreco_LostFocus();
  switch (botao) {
    case BotaoPainel::Compra: return zove_->cmdCP_Click();
    case BotaoPainel::ZeraCompra: return zove_->cmdZCompra_Click();
    case BotaoPainel::CancelaStartCompra: return zove_->cmdCancelarC_Click();
    case BotaoPainel::Venda: return zove_->cmdVD_Click();
    case BotaoPainel::ZeraVenda: return zove_->cmdZVenda_Click();
    case BotaoPainel::CancelaStartVenda: return zove_->cmdCancelarV_Click();
  }
}

}  // namespace qv

#pragma once
// The manual order panel and the order router are not part of the program
// yet: an order asked for at a price on the chart is answered with a notice,
// and nothing is sent.
#include "drawing/servico_ordem_click.h"

namespace qv {

class OrdemClickPendente : public ServicoOrdemClick {
 public:
  void OrdemNoPreco(const PedidoOrdemClick& pedido) override;
  void AbreBoletaClick() override;
};

}  // namespace qv

#pragma once
// The order pop-up's buy and sell items hand their order to the manual
// trading of the order router (subsystem 28), with its price and quantity
// as data.
#include <string>

namespace qv {

struct PedidoOrdemClick {
  bool compra = true;
  std::string simbolo;
  double preco = 0;
  double lote = 0;
  int janela = 1;
};

class ServicoOrdemClick {
 public:
  virtual ~ServicoOrdemClick() = default;
  virtual void OrdemNoPreco(const PedidoOrdemClick& pedido) = 0;
  virtual void AbreBoletaClick() = 0;  // "Abrir Boleta Click"
};

}  // namespace qv

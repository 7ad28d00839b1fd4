/*
 * Sends buy, sell and flat calls through one function, which hands each to the installed hook or,
 * with none, sets the position flags itself. Nothing runs after the hook, so the flags and price
 * it leaves stand. The hook is one static object, empty until assigned through the returned
 * reference.
 */
#include "chart/paint/marca_sinal.h"

#include "chart/paint/contexto_pintura.h"

namespace qv {
namespace {

void Marca(ContextoPintura& c, TipoSinal tipo, int barra, int slot, bool& comprado, bool& vendido, double& preco) {
  if (const auto& gancho = GanchoMarcaSinalDoProcesso()) {
    gancho(c, tipo, barra, slot, comprado, vendido, c.j.sinais.estadoSinal, c.W, preco);
    return;
  }
  // A flat matches neither test, so both flags clear; preco stays as passed.
  comprado = tipo == TipoSinal::Compra;
  vendido = tipo == TipoSinal::Venda;
}

}  // namespace

GanchoMarcaSinal& GanchoMarcaSinalDoProcesso() {
  static GanchoMarcaSinal gancho;
  return gancho;
}

void MarcaSinalCompra(ContextoPintura& c, int barra, int slot, bool& comprado, bool& vendido, double& preco) {
  Marca(c, TipoSinal::Compra, barra, slot, comprado, vendido, preco);
}
void MarcaSinalVenda(ContextoPintura& c, int barra, int slot, bool& comprado, bool& vendido, double& preco) {
  Marca(c, TipoSinal::Venda, barra, slot, comprado, vendido, preco);
}
void MarcaSinalZera(ContextoPintura& c, int barra, int slot, bool& comprado, bool& vendido, double& preco) {
  Marca(c, TipoSinal::Zera, barra, slot, comprado, vendido, preco);
}

}  // namespace qv

#include "trading/ordem_click_pendente.h"

#include <QApplication>
#include <QMessageBox>

namespace qv {

namespace {

void Avisa() {
  QMessageBox::information(QApplication::activeWindow(), "Quorvex", "Recurso ainda não disponível.");
}

}  // namespace

void OrdemClickPendente::OrdemNoPreco(const PedidoOrdemClick& /*pedido: no router to send it to yet*/) { Avisa(); }
void OrdemClickPendente::AbreBoletaClick() { Avisa(); }

}  // namespace qv

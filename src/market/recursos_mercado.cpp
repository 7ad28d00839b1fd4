#include "market/recursos_mercado.h"

#include "chart/janela/frm_graphic1.h"
#include "market/frm_sobre.h"

namespace qv {

void RecursosMercado::AbreJanelaMercado(int indice, const std::string& simbolo) {
  a_.AbreJanelaMercado(indice, simbolo);
}

void RecursosMercado::MostraSobre() { frmSobre::Mostra(JanGraf(1)); }

}  // namespace qv

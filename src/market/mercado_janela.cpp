#include "market/mercado_janela.h"

#include "market/frm_msg.h"

namespace qv {

void MercadoDaJanela::MostraNoticias() {}

void MercadoDaJanela::AbreIndice() {}

void MercadoDaJanela::MostraAnuncio(const std::string& texto) { qv::MostraAnuncio(texto); }

void MercadoDaJanela::ReabreJanelasAuxiliares() {}

void MercadoDaJanela::GravaPosicoesAuxiliares() {}

// The symbol finder is not built yet: its entry opens nothing.
void MercadoDaJanela::AbreLocalizadorAtivos(QWidget* /*dono*/) {}

}  // namespace qv

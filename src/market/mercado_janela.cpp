#include "market/mercado_janela.h"

#include "chart/janela/frm_graphic1.h"
#include "market/frm_ativos.h"
#include "market/frm_cot_ult.h"
#include "market/frm_msg.h"
#include "market/noticias_programa.h"

namespace qv {

// The news bar of chart window 1 (its own command shows or hides it).
void MercadoDaJanela::MostraNoticias() {
  if (frmGraphic1* j = JanGraf(1)) j->mnuNoticias_Click();
}

void MercadoDaJanela::AbreIndice() {}

void MercadoDaJanela::MostraAnuncio(const std::string& texto) { qv::MostraAnuncio(texto); }

void MercadoDaJanela::ReabreJanelasAuxiliares() {}

void MercadoDaJanela::GravaPosicoesAuxiliares() {}

void MercadoDaJanela::AbreLocalizadorAtivos(QWidget* dono) { frmAtivos::Mostra(dono); }

void MercadoDaJanela::AbreUltimasCotacoes() { frmCotUlt::Mostra(); }

void MercadoDaJanela::AbreJanelaNoticias() { AbreJanelaNoticiasPrograma(); }

}  // namespace qv

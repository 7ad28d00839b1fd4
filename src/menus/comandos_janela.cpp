#include "menus/comandos_janela.h"

#include "app/janelas_grafico.h"
#include "chart/frm_graphic1.h"
#include "menus/comandos_est_pers.h"
#include "menus/comandos_listas.h"
#include "menus/despacho_busca.h"
#include "menus/filtra_sugestoes.h"
#include "menus/indice_funcoes.h"
#include "menus/padrao_fibos.h"

namespace qv {

// The suggestion lists belong to chart window 1 of the process, whichever
// window typed.
void ComandosDaJanela::FiltraSugestoes(int /*janela*/, const std::string& prefixo) {
  frmGraphic1* j = JanGraf(1);
  const auto linhas = FiltraSugestoesTexto(j->BDEstudos[3], j->BDEstudos[2], prefixo);
  j->MostraSugestoes(linhas, AlturaSugestoes(linhas.size()));
}

void ComandosDaJanela::TeclaFuncao(int /*janela*/, int /*keyCode*/, bool /*shift*/, bool /*alt*/, bool /*ctrl*/) {}

std::string ComandosDaJanela::MontaIndiceFuncoes() { return qv::MontaIndiceFuncoes(); }

void ComandosDaJanela::PadraoFibos() { qv::PadraoFibos(); }

void ComandosDaJanela::TeclaBuscaEstudos() { MostraEstudosPersSePedido(); }

void ComandosDaJanela::ExecutaIdBusca(int janela, long id) { qv::ExecutaIdBusca(janela, id); }

void ComandosDaJanela::MontaMenuListas() { qv::MontaMenuListas(); }

// Runs while chart window 1 is still being built: the window takes the
// index itself.
std::string ComandosDaJanela::MenusEstPersInicio(int janela) { return qv::MenusEstPersInicio(janela); }

}  // namespace qv

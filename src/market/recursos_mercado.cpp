/*
 * Sends the menus' market features to their windows and passes the indices it does not handle on
 * to the object registered before it. The session's RankTag and RankTag2 are set before the
 * ranking window is shown.
 */
#include "market/recursos_mercado.h"

#include <QApplication>

#include "chart/janela/frm_graphic1.h"
#include "common/sessao.h"
#include "market/frm_analise.h"
#include "market/frm_book1.h"
#include "market/frm_ibov.h"
#include "market/frm_rank.h"
#include "market/frm_sobre.h"

namespace qv {

void RecursosMercado::AbreJanelaMercado(int indice, const std::string& simbolo) {
  if (indice == 2) {
    frmBook1::Mostra(JanGraf(1));
    return;
  }
  if (indice != 0 && indice != 1) return a_.AbreJanelaMercado(indice, simbolo);
  Sessao& s = SessaoAtual();
  s.RankTag = simbolo;
  // Indices 0 and 1 open the same window and differ only in this tag.
  s.RankTag2 = indice == 1 ? "OK" : "";
  frmRank::Mostra(JanGraf(1));
}

void RecursosMercado::IniciaCicloAnalise() {
  // Closed and opened again minimised, on the list the batch walks.
  if (frmIBOV* painel = frmIBOV::Aberto()) painel->close();
  // Lets the pending events of the closing run before the panel is opened again.
  QApplication::processEvents();
  frmIBOV::mnuIBOV_Click();
  frmIBOV* painel = frmIBOV::Aberto();
  if (!painel) return;
  painel->showMinimized();
  painel->IniciaRodizioDaLista("IBRX BRASIL");
}

void RecursosMercado::EnviaAnaliseGrafica() { frmAnalise::Mostra(); }

void RecursosMercado::MostraSobre() { frmSobre::Mostra(JanGraf(1)); }

}  // namespace qv

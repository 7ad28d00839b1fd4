#include "market/recursos_mercado.h"

#include "chart/janela/frm_graphic1.h"
#include "common/sessao.h"
#include "market/frm_book1.h"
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
  s.RankTag2 = indice == 1 ? "OK" : "";
  frmRank::Mostra(JanGraf(1));
}

void RecursosMercado::MostraSobre() { frmSobre::Mostra(JanGraf(1)); }

}  // namespace qv

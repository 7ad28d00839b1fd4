#include "market/comandos_mercado.h"

#include <QApplication>

#include "chart/janela/graficos_do_processo.h"
#include "common/sessao.h"
#include "market/abre_black_scholes.h"
#include "market/frm_analise.h"
#include "market/frm_book1.h"
#include "market/frm_ibov.h"
#include "market/frm_rank.h"
#include "market/frm_sobre.h"
#include "menus/despacho_menus.h"
#include "menus/ids_comandos.h"
#include "platform/comando_registrado.h"

#include <string>

namespace qv {

namespace {

void AbreJanelaMercado(int indice, std::string_view simbolo) {
  if (indice == 2) {
    frmBook1::Mostra(JanelaDoSlot(1));
    return;
  }
  if (indice != 0 && indice != 1) return RecursoIndisponivel();
  Sessao& s = SessaoAtual();
  s.RankTag = std::string(simbolo);
  s.RankTag2 = indice == 1 ? "OK" : "";
  frmRank::Mostra(JanelaDoSlot(1));
}

void IniciaCicloAnalise() {
  // Closed and opened again minimised, on the list the batch walks.
  if (frmIBOV* painel = frmIBOV::Aberto()) painel->close();
  QApplication::processEvents();
  frmIBOV::mnuIBOV_Click();
  frmIBOV* painel = frmIBOV::Aberto();
  if (!painel) return;
  painel->showMinimized();
  painel->IniciaRodizioDaLista("IBRX BRASIL");
}

}  // namespace

void RegistraComandosMercado(Registro& r) {
  RegistraComandoComTexto(r, std::string(kComandoJanelaMercado), AbreJanelaMercado);
  RegistraComando(r, std::string(kComandoSobre), [](int) { frmSobre::Mostra(JanelaDoSlot(1)); });
  RegistraComando(r, std::string(kComandoCicloAnalise), [](int) { IniciaCicloAnalise(); });
  RegistraComando(r, std::string(kComandoEnviaAnalise), [](int) { frmAnalise::Mostra(); });
  RegistraComando(r, std::string(kComandoBlackScholes), [](int) { AbreCalculadoraDaJanela1(); });
}

}  // namespace qv

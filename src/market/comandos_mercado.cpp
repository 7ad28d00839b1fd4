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

void AbreJanelaMercado(const GraficosDoProcesso& graficos, int indice, std::string_view simbolo) {
  if (indice == 2) {
    frmBook1::Mostra(graficos, graficos.JanelaQt(1));
    return;
  }
  if (indice != 0 && indice != 1) return RecursoIndisponivel();
  Sessao& s = SessaoAtual();
  s.RankTag = std::string(simbolo);
  s.RankTag2 = indice == 1 ? "OK" : "";
  frmRank::Mostra(graficos.JanelaQt(1));
}

void IniciaCicloAnalise(const GraficosDoProcesso& graficos) {
  // Closed and opened again minimised, on the list the batch walks.
  if (frmIBOV* painel = frmIBOV::Aberto()) painel->close();
  QApplication::processEvents();
  frmIBOV::mnuIBOV_Click(graficos);
  frmIBOV* painel = frmIBOV::Aberto();
  if (!painel) return;
  painel->showMinimized();
  painel->IniciaRodizioDaLista("IBRX BRASIL");
}

}  // namespace

void RegistraComandosMercado(Registro& r) {
  const GraficosDoProcesso& graficos = r.Servico<GraficosDoProcesso>();
  RegistraComandoComTexto(r, std::string(kComandoJanelaMercado), [&graficos](int indice, std::string_view simbolo) {
    AbreJanelaMercado(graficos, indice, simbolo);
  });
  RegistraComando(r, std::string(kComandoSobre), [&graficos](int) { frmSobre::Mostra(graficos.JanelaQt(1)); });
  RegistraComando(r, std::string(kComandoCicloAnalise), [&graficos](int) { IniciaCicloAnalise(graficos); });
  RegistraComando(r, std::string(kComandoEnviaAnalise), [&graficos](int) { frmAnalise::Mostra(graficos); });
  RegistraComando(r, std::string(kComandoBlackScholes), [&graficos](int) { AbreCalculadoraDaJanela1(graficos); });
}

}  // namespace qv

#include "menus/comandos_janela.h"

#include "app/janelas_grafico.h"
#include "common/monitores.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/ids_comandos_janela.h"
#include "menus/comandos_est_pers.h"
#include "menus/comandos_paginas.h"
#include "menus/comandos_telas.h"
#include "menus/comandos_listas.h"
#include "menus/despacho_busca.h"
#include "menus/despacho_ferramentas.h"
#include "menus/despacho_menus.h"
#include "menus/teclas_funcao.h"
#include "feeds/janela_w.h"
#include "menus/timer_abre.h"
#include "menus/filtra_sugestoes.h"
#include "menus/indice_funcoes.h"
#include "menus/padrao_fibos.h"
#include "platform/comando_registrado.h"
#include "platform/relogio.h"

#include <string>
#include <string_view>

namespace qv {

namespace {

// The open chart window of this process that carries window number
// `janela`; chart window 1 when none does.
ComandosGrafico* JanelaDeNumero(const GraficosDoProcesso& graficos, int janela) {
  ComandosGrafico* j = graficos.DoNumero(janela);
  return j ? j : graficos.Janela(1);
}

}  // namespace

// A key runs at most one command, by its key code and exact modifiers; the
// menu items it names act as a click on them does.
void ComandosDaJanela::TeclaFuncao(int janela, int keyCode, bool shift, bool alt, bool ctrl) {
  const TeclaAtalho* t = AchaTeclaFuncao(keyCode, shift, alt, ctrl);
  if (!t) return;
  if (t->menu.empty()) {
    if (ComandosGrafico* j = JanelaDeNumero(graficos_, janela)) j->picTit_MouseMove();
    return;
  }
  ClicaMenu(t->menu, t->indice);
  if (ComandosGrafico* j = graficos_.Janela(1)) j->MarcarRetas();
}

std::vector<std::pair<int, int>> ComandosDaJanela::TeclasDeAtalho() {
  std::vector<std::pair<int, int>> r;
  for (const TeclaAtalho& t : TabelaTeclasFuncao()) r.emplace_back(t.keyCode, t.modificadores);
  return r;
}

// The pressed buttons mirror the check marks of their menu items.
std::vector<std::string> ComandosDaJanela::BotoesMarcados() { return BotoesMarcadosAgora(); }

std::string ComandosDaJanela::MontaIndiceFuncoes() { return qv::MontaIndiceFuncoes(); }

void ComandosDaJanela::ExecutaIdBusca(int janela, long id) { qv::ExecutaIdBusca(janela, id); }

// Runs while chart window 1 is still being built: the window takes the
// index itself.
std::string ComandosDaJanela::MenusEstPersInicio(int janela) { return qv::MenusEstPersInicio(relogio_, janela); }

namespace {

// The suggestion lists belong to chart window 1 of the process, whichever
// window typed.
void FiltraSugestoes(const GraficosDoProcesso& graficos, std::string_view prefixo) {
  ComandosGrafico* j = graficos.Janela(1);
  const auto linhas = FiltraSugestoesTexto(j->SimbolosRecentes(), j->SimbolosIndices(), prefixo);
  j->MostraSugestoes(linhas, AlturaSugestoes(linhas.size()));
}

}  // namespace

void RegistraComandosDaJanela(Registro& r) {
  const GraficosDoProcesso& graficos = r.Servico<GraficosDoProcesso>();
  RegistraComandoComTexto(r, std::string(kComandoFiltraSugestoes),
                          [&graficos](int, std::string_view prefixo) { FiltraSugestoes(graficos, prefixo); });
  RegistraComando(r, std::string(kComandoPadraoFibos), [](int) { PadraoFibos(); });
  RegistraComando(r, std::string(kComandoTeclaBuscaEstudos), [](int) { MostraEstudosPersSePedido(); });
  RegistraComando(r, std::string(kComandoMontaMenuListas), [](int) { MontaMenuListas(); });
  RegistraComandoComTexto(r, std::string(kComandoBotaoFerr), [&graficos](int slot, std::string_view chave) {
    if (ComandosGrafico* j = graficos.Janela(slot)) ClicaBotaoFerr(*j, chave);
  });
  RegistraComando(r, std::string(kComandoLigaTimerAbre),
                  [&r](int) { LigaTimerAbre(r.Servico<JanelaOcultaW>().W()); });
  RegistraComando(r, std::string(kComandoJanelaMercadoOnLine), [&r](int Index) { mnuRankClick(Index, r); });
  RegistraComando(r, std::string(kComandoDetectaMonitores),
                  [&graficos](int) { DetectaMonitores(graficos.Janela(1)->Servicos().Servico<SistemaMonitores>()); });
}

}  // namespace qv

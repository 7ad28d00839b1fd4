#include "menus/menu_desenhar.h"

#include "app/janelas_grafico.h"
#include "chart/janela/graficos_do_processo.h"
#include "common/sessao.h"
#include "drawing/comandos_janela_desenho.h"
#include "drawing/ferramenta_ativa.h"
#include "menus/comandos_paginas.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"
#include "menus/janelas_estilos.h"
#include "menus/liga_comandos_paginas.h"
#include "menus/ordem_click.h"
#include "menus/painel_ordens_menus.h"
#include "platform/numeros.h"

#include <QApplication>
#include <QCursor>
#include <QWindow>

#include <QMenu>

namespace qv {

namespace {

// Runs a drawing command on chart window 1 over its lists as stored now.
template <typename Comando>
void NaJanela1(Comando comando) {
  if (ComandosGrafico* g = JanGraf(1)) ComandoNaJanela(*g, comando);
}

// The tool state of this process's chart window (its window number).
FerramentaAtiva& FerramentaDoProcesso() { return FerramentasDaJanela(SessaoAtual().NumJanela); }

// The marks an item of the Draw menu shows.
bool* MarcaDesenhar(int i) {
  FerramentaAtiva& f = FerramentaDoProcesso();
  switch (i) {
    case 0: return &MarcasDoProcesso().mnuResumo;
    case 6: return &f.texto;
    case 7: return &f.linhaTendencia;
    case 8: return &f.linhaHorizontal;
    case 12: return &f.linhasMagneticas;
    case 13: return &f.linhasInfinitas;
    case 14: return &f.linhasInfinitasOsc;
    case 15: return &f.moverObjetosInteiros;
  }
  return nullptr;
}

bool* MarcaFibo(int k) {
  FerramentaAtiva& f = FerramentaDoProcesso();
  switch (k) {
    case 0: return &f.tracarFibo;
    case 2: return &f.espelhoCima;
    case 3: return &f.espelhoBaixo;
    case 11: return &MarcasDoProcesso().percentuaisExtras;
  }
  return nullptr;
}

}  // namespace

// The Draw menu's marks are the process's marks as they are now: the mouse
// tools, Esc and the chart's own pop-up change them too.
void MostraMarcasDesenhar() {
  DefineMarcado("mnuMVFibo", kSemIndice, MarcasDoProcesso().mnuMVFibo);
  DefineMarcado("mnuProlongDir", kSemIndice, MarcasDoProcesso().mnuProlongDir);
  for (int i = 0; i < 19; ++i)
    if (bool* m = MarcaDesenhar(i)) DefineMarcado("mnuDesenhar", i, *m);
  for (int k = 0; k < 14; ++k)
    if (bool* m = MarcaFibo(k)) DefineMarcado("mnuTracarFibo", k, *m);
}

void PreparaMenuDesenhar() {
  LeOpcoesDesenho(MarcasDoProcesso(), FerramentaDoProcesso(), SessaoAtual().NumJanela);
  for (const char* nome : {"a3", "mnuTracarFibo"})
    if (QMenu* menu = Menus().Menu(nome)) QObject::connect(menu, &QMenu::aboutToShow, menu, [] { MostraMarcasDesenhar(); });
}

void LigaComandosDesenhar(JanelasEstilos* estilos, const Registro* servicos) {
  LigaJanela1("mnuDesenhar_Click", [servicos](int i) {
    // The broker ranking, times and trades and the full book; the background
    // colours are not in the program yet.
    if (i >= 1 && i <= 3 && servicos) {
      mnuRankClick(i - 1, *servicos);
      return;
    }
    if (i >= 1 && i <= 4) {
      RecursoIndisponivel();
      return;
    }
    NaJanela1([i](JanelaDesenho& j) { mnuDesenhar_Click(j, i); });
    MostraMarcasDesenhar();
  });
  LigaMenu("mnuTracarFibo", [estilos](int k) {
    if (k == 13) {  // the Fibonacci colour dialog, as the colour settings' item 1 opens it
      if (!estilos) {
        RecursoIndisponivel();
        return;
      }
      if (ComandosGrafico* j = JanGraf(1)) {
        j->DesligaCursor();
        estilos->CoresFibo(j->JanelaQt(), j);
      }
      return;
    }
    NaJanela1([k](JanelaDesenho& j) { mnuTracarFibo_Click(j, k); });
    MostraMarcasDesenhar();
  });
  // The Maintenance menu's switches of the drawings repaint chart window 1.
  LigaMenu("mnuMVFibo", [](int) {
    NaJanela1([](JanelaDesenho& j) { mnuMVFibo_Click(j); });
    MostraMarcasDesenhar();
  });
  LigaMenu("mnuProlongDir", [](int) {
    NaJanela1([](JanelaDesenho& j) { mnuProlongDir_Click(j); });
    MostraMarcasDesenhar();
  });
}

void MenuDesenharDoGrafico::MostraMenuDesenhar(const MenuOrdem& m) {
  const std::string lote = TextoNumero(m.lote);
  PainelOrdensMenus* p = PainelOrdensDe(servicos_);
  const std::optional<BotoesPainelOrdens> painel =
      p && p->Carregado() ? std::optional<BotoesPainelOrdens>(p->Botoes()) : std::nullopt;
  const AcoesClick acoes = AcoesDoClick(painel);
  PreparaOrdensClick({acoes.compra, m.preco, m.precoTexto, lote}, {acoes.venda, m.preco, m.precoTexto, lote});
  DefineVisivel("mnuClick", 2, m.boletaVisivel);
  // Modal, as the chart's other pop-ups: the command chosen runs before the
  // chart sees the pointer again; while open the menu belongs to the window
  // under the pointer, which gets the pointer back when it closes.
  if (QMenu* a3 = Menus().Menu("a3")) {
    a3->winId();
    if (QWidget* janela = QApplication::activeWindow(); janela && a3->windowHandle())
      a3->windowHandle()->setTransientParent(janela->windowHandle());
    a3->exec(QCursor::pos());
  }
}

}  // namespace qv

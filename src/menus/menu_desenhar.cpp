#include "menus/menu_desenhar.h"

#include "common/sessao.h"
#include "drawing/comandos_menu_desenhar.h"
#include "drawing/comandos_desenho.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/marcas_desenho.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"
#include "menus/liga_comandos_paginas.h"
#include "menus/menus_janela.h"
#include "menus/ordem_click.h"
#include "menus/painel_ordens_menus.h"
#include "platform/numeros.h"

#include <QApplication>
#include <QCursor>
#include <QWindow>

#include <QMenu>

namespace qv {

// The marks belong to the drawings, which registered these commands; the
// container reaches them through the commands it is connected to.
void PreparaMenuDesenhar() {
  if (MenuLigado(kComandoLeOpcoesDesenho)) ClicaMenu(kComandoLeOpcoesDesenho);
  for (const char* nome : {"a3", "mnuTracarFibo"})
    if (QMenu* menu = Menus().Menu(nome))
      QObject::connect(menu, &QMenu::aboutToShow, menu, [] {
        if (MenuLigado(kComandoMostraMarcasDesenhar)) ClicaMenu(kComandoMostraMarcasDesenhar);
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

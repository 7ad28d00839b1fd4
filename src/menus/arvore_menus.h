#pragma once
// The menu tree of the chart windows as plain data: every top menu and
// pop-up menu, every item with its name, index, caption, shortcut label and
// initial state. The container frmMenus builds its Qt menus from this table
// once per process; tests read it directly.
//
// Captions keep the "&" access keys and "&&" for one ampersand; "-" makes a
// separator. The caption given here is the item's canonical caption: the
// handlers that choose their action by caption compare against it, never
// against the text on the screen.
#include "platform/itens_menu.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What choosing an item does.
enum class ComandoItem {
  Proprio,      // a handler connected by name (until connected: "Recurso ainda não disponível.")
  Encaminhado,  // passed on to chart window 1 (TabelaEncaminhamento)
  Submenu,      // opens its sub-menu and does nothing else
  Nenhum,       // separators and items without a handler
};

struct DefItem {
  std::string nome;
  int indice = kSemIndice;
  std::string legenda;
  std::string atalho;   // label shown beside the caption ("Ctrl+A"); the chart's key handler runs it
  bool oculto = false;
  bool marcado = false;
  bool desabilitado = false;
  std::string submenu;  // the menu this item opens ("" none)
  ComandoItem comando = ComandoItem::Proprio;

  bool Separador() const { return legenda == "-"; }
};

struct DefMenu {
  std::string nome;     // the name the chart windows pop it by ("a1", "mnuGerCorFundo")
  std::string legenda;
  std::vector<DefItem> itens;  // in menu order
};

// Top menus in the order of the chart window's menu labels, then the
// pop-up-only menus, then every sub-menu.
const std::vector<DefMenu>& ArvoreMenus();

// The menu of that name, or null.
const DefMenu* MenuDaArvore(std::string_view nome);

// The item of that name and index wherever it stands, or null.
const DefItem* ItemDaArvore(std::string_view nome, int indice = kSemIndice);

// How a forwarded item's index reaches chart window 1.
enum class IndiceEncaminhado { DoItem, Zero, Nenhum };

// One row of the forwarding table: the container's handler of item array
// (or item) `item` calls chart window 1's public handler `alvo`.
struct Encaminhamento {
  std::string item;
  std::string alvo;
  IndiceEncaminhado indice = IndiceEncaminhado::DoItem;
};
const std::vector<Encaminhamento>& TabelaEncaminhamento();

// The row of an item array or item, or null when it is not forwarded.
const Encaminhamento* EncaminhamentoDe(std::string_view item);

}  // namespace qv

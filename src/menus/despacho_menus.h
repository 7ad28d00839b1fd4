#pragma once
// Command dispatch of the menu container frmMenus, and the items' state.
//
// How to give an item its command, from any file of src/menus:
//
//   // in your file, e.g. comandos_osciladores.cpp
//   void LigaComandosOsciladores() {
//     LigaMenu("mnuOsc", [](int Index) { ... });      // the whole array mnuOsc(0..)
//     LigaMenu("mnuMACD", [](int) { ... });           // a single item
//   }
//
// and add one call of your Liga... function to LigaComandosMenus()
// (menus/liga_menus.cpp), which the program's root runs once every service
// is registered; a Liga... function that needs a service takes the
// registry and hands the handlers what they use of it.
// Connecting a name again replaces its handler. A handler receives the index
// of the chosen item (kSemIndice for an item that is not part of an array).
//
// An item without a connected handler says "Recurso ainda não disponível."
// when chosen; a forwarded item (TabelaEncaminhamento) calls the handler of
// chart window 1 connected under the target's name with LigaJanela1 (such a
// handler reaches the window through the chart windows' table of the
// registry the commands were connected with; start-up creates it, with
// the program's services, before any menu runs).
// Pointing at an item that opens a sub-menu runs its array's handler with
// that index when one is connected, and nothing else.
//
// Handlers that choose their action by caption compare LegendaCanonica(),
// never the text on the screen: the displayed text may be translated or
// decorated without changing what an item does. DefineLegenda() changes
// both (a caption a run-time builder sets is the item's new identity);
// DefineTextoExibido() only what the user reads.
//
// The state of every item (check mark, visibility, enabled, tag, caption)
// lives in the container for the whole process and is the shared switch
// that painters and timers read. Reading or setting an item that does not
// exist gives false / "" and does nothing.
//
// All of it runs on the user-interface thread.
#include "platform/dialogos.h"
#include "platform/registro.h"
#include "menus/arvore_menus.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ControleInet;

using ManipuladorMenu = std::function<void(int Index)>;

// Connects the handler of an item array or a single item by name.
void LigaMenu(std::string_view nome, ManipuladorMenu manipulador);
bool MenuLigado(std::string_view nome);

// Connects chart window 1's public handler `alvo` ("mnuCart_Click") that the
// forwarded items call.
void LigaJanela1(std::string_view alvo, ManipuladorMenu manipulador);
bool Janela1Ligada(std::string_view alvo);

// Forgets every handler connected by LigaMenu and LigaJanela1, and the
// registry they were connected from.
void DesligaTodosOsMenus();

// Connects every command the folders registered in `servicos`
// (comando_registrado.h): an id that is a forwarded item's target as
// LigaJanela1, any other as LigaMenu, over what was connected before under
// it. The commands stay `servicos`'s, which must outlive the connection;
// its chart windows are the ones the dispatch tells (the boxes below, the
// bars' marks).
void LigaComandosRegistrados(const Registro& servicos);

// Runs the command a folder above registered under `id` (ids_comandos.h)
// as an item's handler runs, or tells the user the feature is not there yet.
void ExecutaRegistrado(const Registro& servicos, std::string_view id, int Index = kSemIndice,
                       std::string_view texto = {});

// Runs what choosing the item runs (the chart's keys and toolbar, tests).
void ClicaMenu(std::string_view nome, int Index = kSemIndice);

// The boxes of the commands: the dialogs of the services chart window 1 of
// the connected registry (LigaComandosRegistrados) was built with (start-up
// connects the commands and builds that window before any menu runs;
// without either this throws ServicoAusente).
Dialogos& CaixasDosMenus();
// The transfer control of the same services, under the same condition.
ControleInet& InetDosMenus();

// An Ok box of the commands' dialogs.
void Informa(std::string_view texto, std::string_view titulo, IconeMsg icone = IconeMsg::Informacao);

// Tells the user kRecursoIndisponivel.
void RecursoIndisponivel();

// Item state.
bool ExisteItem(std::string_view nome, int indice = kSemIndice);
bool Marcado(std::string_view nome, int indice = kSemIndice);
void DefineMarcado(std::string_view nome, int indice, bool marcado);
// Visivel is what the user sees: an item whose caption is blank ("" or
// blanks) stays hidden whatever DefineVisivel asked, until it gets a caption.
bool Visivel(std::string_view nome, int indice = kSemIndice);
void DefineVisivel(std::string_view nome, int indice, bool visivel);
bool Habilitado(std::string_view nome, int indice = kSemIndice);
void DefineHabilitado(std::string_view nome, int indice, bool habilitado);
std::string Tag(std::string_view nome, int indice = kSemIndice);
void DefineTag(std::string_view nome, int indice, std::string_view tag);
std::string LegendaCanonica(std::string_view nome, int indice = kSemIndice);
std::string TextoExibido(std::string_view nome, int indice = kSemIndice);
void DefineLegenda(std::string_view nome, int indice, std::string_view legenda);
void DefineTextoExibido(std::string_view nome, int indice, std::string_view texto);

// Adds an item to an array at run time: the next free index, placed after
// the array's last item; a created item is never destroyed. Returns the
// new index (kSemIndice when the array does not exist).
int CriaItem(std::string_view nome, std::string_view legenda);
// The indexes an array holds now, in index order.
std::vector<int> IndicesDe(std::string_view nome);

}  // namespace qv

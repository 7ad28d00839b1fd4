#pragma once
// The auxiliary-pane study dispatch of the paint (DespachaPaineis, a step of
// the paint road after the price pane's studies): at every paint it decides
// which study each shown auxiliary pane shows, from the pane study texts of
// the settings store (application Quorvex, section "P2(k)", key
// "<window>-1"; the key "1" of the section is taken over by a window without
// its own text), calls the pane study or the custom-study runner for it
// (chart/pintura/estudo_do_painel.h), and brings the check marks and tags of
// the study menu items into line with what is shown. Slot 3 is the price
// pane's own custom study.
#include "chart/pintura/contexto_pintura.h"

#include <string>
#include <string_view>

namespace qv {

class Registro;

void DespachaPaineis(ContextoPintura& c);

// Adds the dispatch to the paint road of the program's chart windows
// (a window part: after the price-pane studies).
void LigaPaineisAuxiliares(Registro& r);

// The study menu item a row of the table of studies names ("mnuOsc(2)",
// "mnuTrix"...); nullptr for a name that is none of them.
ItemMenu* ItemDoMenu(MenusPintura& m, std::string_view nome);
const ItemMenu* ItemDoMenu(const MenusPintura& m, std::string_view nome);

// Marks a study menu item as shown in slot k: check mark on, tag the slot.
void MarcaNoPainel(ItemMenu& item, int slot);

// The pane study text of slot k (0..3) of the paint's window.
std::string TextoPainel(const ContextoPintura& c, int slot);

}  // namespace qv

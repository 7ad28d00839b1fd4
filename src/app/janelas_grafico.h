#pragma once
// The chart windows of the process as start-up and the launcher see them.
// The windows live in folders above this one (the chart window in chart/,
// the menu container in menus/); they plug their services in here when the
// program starts, and tests plug in fakes. Until then each service does
// nothing.
#include <array>
#include <functional>
#include <string>

namespace qv {

// Slots 1 to 10 (entry 0 unused): the slot's chart window was created
// (JanGrafCarregada) and is open (JanGrafAberta).
std::array<bool, 11>& JanGrafCarregada();
std::array<bool, 11>& JanGrafAberta();

struct ServicosJanelas {
  // Loads the hidden menu container frmMenus once per process.
  std::function<void()> CarregaMenus;
  // Creates chart window 1 (JanGraf(1)) when its slot is empty; its load
  // runs, and the window stays hidden until its own start shows it.
  std::function<void()> CriaJanela1;
  // Shows chart window 1 and sets its tag.
  std::function<void(const std::string& tag)> MostraJanela1;
  // Sets the tag of chart window 1's toolbar (tbrFerr).
  std::function<void(const std::string& tag)> MarcaFerramentasJanela1;
  // Hides the agent switch of the settings menu (mnuManuOutros(2)).
  std::function<void()> OcultaAgenteMenu;
};
ServicosJanelas& ServicosDasJanelas();

}  // namespace qv

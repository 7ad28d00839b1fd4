#pragma once
// The chart windows of the process as start-up and the launcher see them.
// The windows live in folders above this one (the chart window in chart/,
// the menu container in menus/); the menus folder implements JanelasDoPrograma
// and registers it; tests hand over fakes.
#include <array>
#include <string>

namespace qv {

// Slots 1 to 10 (entry 0 unused): the slot's chart window was created
// (JanGrafCarregada) and is open (JanGrafAberta).
std::array<bool, 11>& JanGrafCarregada();
std::array<bool, 11>& JanGrafAberta();
// Chart window 1 was created in this process at least once (never reset):
// a login shown after that comes from a running program (the File menu's
// Conectar closes the off-line window before it logs in), not its start.
bool& Janela1JaCriada();

class JanelasDoPrograma {
 public:
  static constexpr const char* kNomeServico = "janelas do programa";
  virtual ~JanelasDoPrograma() = default;
  // Asks for the hidden menu container frmMenus, once per process: it is
  // built after the first window is painted, or at its first use if sooner.
  virtual void CarregaMenus() = 0;
  // Creates chart window 1 when its slot is empty; its load runs, and the
  // window stays hidden until its own start shows it.
  virtual void CriaJanela1() = 0;
  // Shows chart window 1 and sets its tag.
  virtual void MostraJanela1(const std::string& tag) = 0;
  // Sets the tag of chart window 1's toolbar (tbrFerr).
  virtual void MarcaFerramentasJanela1(const std::string& tag) = 0;
  // Hides the agent switch of the settings menu (mnuManuOutros(2)).
  virtual void OcultaAgenteMenu() = 0;
  // One short step of the work chart window 1's first paint will need and
  // that nobody can see being done (nothing shown, written or sent), done
  // while the launcher waits for the user; false once nothing is left. The
  // window is the same whether this ran, ran in part or never ran.
  virtual bool AqueceJanela1() { return false; }
  // The launcher is gone: what a warm-up cut short holds is let go.
  virtual void EncerraAquecimento() {}
};

}  // namespace qv

#pragma once
// The menu container's state as a chart window reads and sets it: the check
// marks and tags of the items the window flips, the marks the painters read,
// the pop-ups' items the window prepares (any item by its name:
// platform/itens_menu.h). The menus folder implements it and
// registers it; each chart window takes it from the registry when it is
// built (the program does not start without it).
#include <string>

namespace qv {

struct PreferenciasInicio;
struct MenusPintura;

// The click orders a right click on the price pane offers for the level
// under the pointer: its price on the contract's tick, that price as the
// user reads it, and the symbol's order lot as shown.
struct OrdensDoClique {
  double preco = 0;
  std::string precoTexto;
  std::string lote;
};

class ServicoMenusJanela {
 public:
  static constexpr const char* kNomeServico = "menus";
  virtual ~ServicoMenusJanela() = default;
  virtual void DesabilitaNoticias() = 0;  // off-line: the news items and button greyed
  virtual bool InternetLenta() = 0;       // mnuILenta "Internet Lenta (Latência > 200 ms)"
  virtual void DesmarcaComparativo() = 0; // unticks mnuEstudos(2)
  virtual bool MarcaReconexao() = 0;      // the Tag of mnuArquivo(0) is "1"
  virtual void LimpaTagEnvioAnalise() = 0;  // empties the Tag of mnuArquivo(15)
  virtual void MarcaVincular(int item, bool marcado) = 0;  // mnuVincular(item)
  // The one-shot code the symbol finder searches: the tag of File entry 29.
  virtual void MarcaArquivo29(const std::string& codigo) = 0;
  // The window's start: the container's check marks from the preferences
  // just read (the marks are the process's shared switches).
  virtual void AplicaMarcasInicio(const PreferenciasInicio& /*p*/) {}
  // Before a menu of the container opens from the window: the studies'
  // check marks from the window's own state, which a restart or a layout
  // may have set without any menu command.
  virtual void MarcaEstudos(const MenusPintura& /*m*/) {}
  // Before each paint: the switches the painters read, from the marks.
  virtual void LeMarcasPintura(MenusPintura& /*m*/) {}
  // Before the "&Desenhar" pop-up opens: its click-order items offer the
  // orders of a price-pane right click, or are hidden (every other opening).
  virtual void PreparaOrdensClick(const OrdensDoClique& /*o*/) {}
  virtual void OcultaOrdensClick() {}
  // Before the window icon's menu opens: its first item reads "Restaurar"
  // while the window is maximised by its own button, else "Maximizar".
  virtual void LegendaIcone(bool /*maximizada*/) {}
};

}  // namespace qv

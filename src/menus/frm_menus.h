#pragma once
// The hidden menu container frmMenus of the chart windows: the menus the
// chart windows show are built once per process here. So far it holds the
// File menu a1 with the window commands (new window, tiling, window sets,
// the symbol list) and the settings menu's switches mnuManuOutros (item 2,
// the agent switch, starts invisible).
#include <QWidget>

#include "app/janelas_grafico.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace qv {

class frmMenus : public QWidget {
  Q_OBJECT

 public:
  explicit frmMenus(QWidget* pai = nullptr);

  QMenuBar* barra = nullptr;
  QMenu* a1 = nullptr;               // "&Arquivo"
  // File menu entries by their index; only the entries built so far are
  // set. Entry 29 "&Ver Lista com Todos os Ativos" (F11) opens the symbol
  // finder; its "Tag" property hands the finder a one-shot code to search.
  std::array<QAction*, 30> mnuArquivo{};
  std::array<QAction*, 3> mnuGraf{};  // 1 four charts, 2 six (0, two, is a submenu)
  std::array<QAction*, 3> mnuGrafEstend{};  // the extended-desktop items (only 0 so far)
  std::array<QAction*, 2> mnuConfigJan{};   // 0 the last window set, 1 a ".jan" file
  // " Estudos " (a4): the auxiliary-pane oscillators, each loading its study
  // into a pane of chart window 1.
  QMenu* a4 = nullptr;
  std::array<QAction*, 11> mnuOsc{};  // 5 and 9 are separators, 6 (P/L) hidden
  QAction* mnuMACD = nullptr;
  QAction* mnuHisto = nullptr;
  QAction* mnuDMI = nullptr;
  QAction* mnuTrix = nullptr;
  QMenu* mnuManu = nullptr;          // settings menu
  std::array<QAction*, 3> mnuManuOutros{};
};

// The container of this process, loaded hidden on first use.
frmMenus& Menus();

// The process's windows as start-up and the launcher ask for them: the
// container itself and chart window 1.
class JanelasDoProgramaQt : public JanelasDoPrograma {
 public:
  void CarregaMenus() override;
  void CriaJanela1() override;
  void MostraJanela1(const std::string& tag) override;
  void MarcaFerramentasJanela1(const std::string& tag) override;
  void OcultaAgenteMenu() override;
};


}  // namespace qv

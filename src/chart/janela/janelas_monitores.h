#pragma once
// A chart window's table of the monitors: how many there are and, for each,
// the rectangle a maximised window takes on it, in twips. The layouts that
// tile chart windows, the placement of window 1 at start and the per-monitor
// symbol linking read the table; it is measured anew before each of them.
//
// On X11 the window manager keeps a maximised window's frame inside the
// monitor's work area, so the maximised rectangle is the work area itself
// (QScreen::availableGeometry on the Qt screens); no window is shown to
// measure it. Each measurement also sets the frame allowance MargemMoldura
// from the system's sizing frame.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/consulta_janela.h"
#include "common/monitores.h"

namespace qv {

// Rows recorded; a monitor beyond them is counted but not recorded.
inline constexpr int kMonitoresNaTabela = 100;

struct TabelaMonitores {
  // Monitors found, at least 1 once measured; 0 before the first measurement.
  int32_t Monitores = 0;
  // Row k (1 to kMonitoresNaTabela) is monitor k in the scan order of
  // clsMonitors; row 0 is unused. Rows above Monitores keep what an earlier
  // measurement left.
  std::array<int32_t, kMonitoresNaTabela + 1> MonLeft{}, MonTop{}, MonWidth{}, MonHeight{};
  // Largest right edge and largest bottom edge of the last measurement.
  int32_t ExtensaoLargura = 0, ExtensaoAltura = 0;
  // Monitor 1's height and width.
  double MMHeight = 0, MMWidth = 0;
  // Monitor the layouts use: 0 every monitor, k monitor k only.
  int MeuMonitor = 0;
  // One entry per monitor found: its handle as decimal text.
  std::vector<std::string> lstMonitors;
};

// Measures the monitors of `monitores` (its scan order numbers them) into the
// table. With a single monitor (or none found) the extent is monitor 1's own
// width and height; with several, the largest right and bottom edges.
void ContMonitores(TabelaMonitores& tabela, const clsMonitors& monitores);
// The same over the monitors `sistema` shows now.
void ContMonitores(TabelaMonitores& tabela, const SistemaMonitores& sistema);

// The monitor (1 to Monitores) holding the centre of a window whose outer
// rectangle is given in twips; 0 when none holds it; 1 before any
// measurement.
int MonitMy(const TabelaMonitores& tabela, double left, double top, double width, double height);

// Row i + 1 of the table for i from 0 to 99 (callers pass MonitMy() - 1);
// 0 for any other i.
int32_t MeuMonTop(const TabelaMonitores& tabela, int i);
int32_t MeuMonLeft(const TabelaMonitores& tabela, int i);
int32_t MeuMonHeight(const TabelaMonitores& tabela, int i);
int32_t MeuMonWidth(const TabelaMonitores& tabela, int i);

// Whether a rectangle saved for a window (twips) can place it again: big
// enough to use and with its centre inside one of the work areas (pixels).
bool RetanguloUtil(const RetanguloTwips& guardado, const std::vector<RetanguloPixels>& areas);

}  // namespace qv

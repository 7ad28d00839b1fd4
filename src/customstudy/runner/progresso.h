#pragma once
// The waiting display of an auxiliary pane whose custom study has no results
// to show: a hatched progress bar when the pane's progress record
// ("<done>_<total>" in section "execEstPers-Results-Logs") says how far an
// evaluation got, and "Recarregue o Estudo..." in large type. The pane's
// reload mark makes the chart's housekeeping timer run the pane again.
#include "platform/canvas.h"

#include <string>
#include <string_view>

namespace qv {

// The reload mark a waiting pane carries.
inline constexpr std::string_view kTextoRecarregue = "Recarregue o Estudo...";
// Displays of "Recarregue o Estudo..." after which the runner throws the
// pane's stored run state away and runs the study again.
inline constexpr int kMaximoRecargas = 120;

struct EntradaProgresso {
  int painel = 0;             // 0..2 auxiliary panes, 3 the price pane
  std::string registro;       // the pane's progress record, "" when none
  Cor zqBlack = 0;            // the chart's text colour; not 0 = dark scheme
  bool semTexto = false;      // the pane header's fm(pane).Tag is "1"
  // False for a study whose all-zero lines were already shown once with the
  // mark (RespostaZeros::MostraSemMarca): the display then clears the
  // pane's reload mark, so the housekeeping timer stops polling the pane.
  bool marca = true;
};

enum class FimProgresso {
  NadaDesenhado,  // the price pane: nothing drawn, reload mark untouched
  Aguarda,        // shown; the reload mark is set (cleared when !marca), the run ends unpainted
  Reinicia,       // the 121st "Recarregue o Estudo...": restart the run
};

// Draws the display on the pane's canvas. `ContaRecarga` counts the displays
// of "Recarregue o Estudo..." since the pane's last full evaluation;
// `marcaRecarga` is the pane's reload mark. The font's size and name come
// back as they were; bold, the text colour and the fill of the bar stay set.
// On Reinicia the runner deletes the pane's stored run state
// (ApagaEstadoPainel), clears its pending mark and starts the run again with
// EstudoGuardado's name, in a loop of its own, never by calling itself.
FimProgresso ExibeProgresso(Canvas& c, const EntradaProgresso& e, int& ContaRecarga,
                            std::string& marcaRecarga);

}  // namespace qv

#pragma once
// Starting further chart windows and moving running ones, for the commands
// that open a window, tile windows over the monitors and reopen a saved
// window set. Nothing here waits for a started process or for a window to
// move: a started process opens on its own and meets the caller only
// through the settings store; a running window applies its placement
// request `Quorvex\REDIM\<n>` at its next support tick.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "app/consulta_janela.h"
#include "chart/janela/arquivo_jan.h"

namespace qv {

class GraficosDoProcesso;
class Relogio;

// Placement request for running window n: `REDIM\<n>` = "top_left_height_
// width" in twips. False when the store refused it.
bool GravaPedidoLugar(int n, const RetanguloTwips& retangulo);

// Starts the process of window n at the rectangle (twips; all four 0: over
// chart window 1 of `graficos`), behind an opening placeholder when
// `comTela` is set. The number is claimed first, so a window that runs or is
// being started under n is never started twice. The session goes through
// the settings store, never on the command line. Returns the process id; 0
// when n is taken or the start failed (then the session hand-over is
// withdrawn and the placeholder closes at once).
pid_t AbreNovaJanela(const Relogio& relogio, const GraficosDoProcesso& graficos, int n, int32_t topo, int32_t esquerda, int32_t altura, int32_t largura, bool comTela);

// The new-chart-window command (mnuJanela2_Click): claims the next window
// number (one above the highest in use, at least 2; two commands given at
// once get different numbers) and starts it without placeholder over chart
// window 1 of this process, whose rectangle the caller gives (nothing: the
// new window finds no rectangle). Returns the number started, 0 when none.
int NovaJanelaGrafico(const Relogio& relogio, const std::optional<RetanguloTwips>& janela1);

// Replaces the working set `Quorvex\GrafAbertConfig` with the windows of a
// configuration text. A text that is refused (see arquivo_jan.h) or holds
// no item leaves the set empty. Returns what was read.
ConfigJanelas LeConfigJanelas(std::string_view texto);

// Reopens the working set, in ascending window number: a window that runs,
// and window 1 always, gets a placement request for its rectangle; any other
// is started at it behind a placeholder (AbreNovaJanela over `graficos`). A window without a rectangle is
// neither moved nor started; running windows outside the set are left
// alone. True when the set holds window 1 alone (the caller then marks
// itself "Max1OK" so that window 1 keeps its place).
bool ReabreJanelas(const Relogio& relogio, const GraficosDoProcesso& graficos);

// The two reopen commands (mnuConfigJan_Click without its dialogs).
// Index 0: the last configuration `TempJanLayout\Janelas`; nullopt when
// none is stored (the caller asks whether to open a file instead).
struct ReaberturaJanelas {
  ConfigJanelas config;
  bool max1ok = false;
};
std::optional<ReaberturaJanelas> ReabreUltimaConfigJanelas(const Relogio& relogio, const GraficosDoProcesso& graficos);
inline constexpr std::string_view kTituloSemUltimaConfig = "Pergunta";
inline constexpr std::string_view kPerguntaSemUltimaConfig =
    "Ainda não há config de janelas gravada na memória.\n\nDeseja abrir uma config de um arquivo?";
// Index 1: a ".jan" file; an empty path (dialog cancelled) empties the set.
ReaberturaJanelas ReabreArquivoConfigJanelas(const Relogio& relogio, const GraficosDoProcesso& graficos,
                                             const std::string& caminho);

}  // namespace qv

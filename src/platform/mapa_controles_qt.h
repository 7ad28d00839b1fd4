#pragma once
// A map of the visible controls of this process, for the end-to-end tests
// that drive the real program with X input: they must know where on the
// screen a control is to click it, as a user who sees it does.
//
// Off unless the environment names a folder in QUORVEX_MAPA_CONTROLES; then
// the process keeps <folder>/<pid>.tsv current (rewritten whole, a moment
// after any window or control was shown, hidden, moved, resized, repainted
// or focused). One line per visible widget:
//   window id, window title, object name, class, text, x, y, width, height,
//   focus ("1" on the focused widget), checked ("1" or "0" on a checkable
//   button, empty on any other control), enabled ("1" or "0": a greyed
//   control takes no click), current cell ("row,column" of a table or list,
//   empty elsewhere)
// in screen pixels; tabs and line breaks inside texts become blanks. A
// window's own line (its first) has one field more: "1" while the program
// still means to move it once the window manager has framed it (see
// kColocacaoPendente), else "0".
namespace qv {

// The dynamic property a top-level window holds (true) while a placement
// of it waits for the window manager's frame: until then the window will
// still move, and a click aimed at it now could land beside its target.
inline constexpr const char* kColocacaoPendente = "qv_colocacao_pendente";

// Installs the map's watcher when the environment asks for it; call once,
// after the application object exists.
void LigaMapaControles();

}  // namespace qv

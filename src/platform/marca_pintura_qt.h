#pragma once
// A line on stderr when a window has first been mapped or painted, for the
// start-up benchmark that times the real program from exec to the launcher
// mapped and painted, and from a click to a painted chart.
//
// Off unless the environment sets QUORVEX_MARCA_PINTURA (to anything); then
// each top-level window, the first time a paint of it has been flushed to
// the screen, writes
//   quorvex-pintou <CLOCK_MONOTONIC in nanoseconds> <window title>
// A window shown again after being hidden writes again. Each top-level
// window, when the window system first exposes it on the screen (mapped,
// before its first paint), writes
//   quorvex-mapeou <CLOCK_MONOTONIC in nanoseconds> <window title>
// and again when shown after being hidden. A mouse button
// released over a widget writes, before the widget acts on it,
//   quorvex-soltou <CLOCK_MONOTONIC in nanoseconds> <window title>
// A widget can ask for a mark of its own paint (see MarcaProximaPintura).
class QWidget;

namespace qv {

// Installs the marker's watcher when the environment asks for it, once
// per process (a later call does nothing), after the application object
// exists.
void LigaMarcaPintura();

// With the marker on, writes
//   <marca> <CLOCK_MONOTONIC in nanoseconds> <window title>
// once the next paint of `widget` on the screen has been flushed: the chart
// window's bars may come later than the window's own first paint. A paint of the hidden window into a picture does not count; the
// mark is never written for a widget that is gone first. Nothing when the
// marker is off.
void MarcaProximaPintura(QWidget* widget, const char* marca);

}  // namespace qv

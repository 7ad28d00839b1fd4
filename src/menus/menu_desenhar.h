#pragma once
// The Draw menu a3 ("&Desenhar") of the menu container and its Fibonacci
// submenu: the drawing tools, the line options, the object editor and the
// delete commands, acting on chart window 1 of the process.
class QMenu;
class QMenuBar;

namespace qv {

// Builds a3 on the container's menu bar (named "a3" for the chart's
// " Desenhar " label) and reads the stored options into its marks.
QMenu* MontaMenuDesenhar(QMenuBar* barra);

}  // namespace qv

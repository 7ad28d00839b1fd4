#pragma once
// The Draw menu a3 ("&Desenhar") of the menu container and its Fibonacci
// submenu: the drawing tools, the line options, the object editor and the
// delete commands, acting on chart window 1 of the process.
namespace qv {

// Connects the Draw and Fibonacci items and reads the stored options into
// their marks.
void LigaComandosDesenhar();

}  // namespace qv

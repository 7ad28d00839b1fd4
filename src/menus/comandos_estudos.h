#pragma once
// The study commands of the Estudos, strategy and settings menus: each item
// runs its command on chart window 1 by its name and index, never by its
// caption, and the items then show the check marks the chart's painters
// read.
namespace qv {

struct MenusPintura;

void LigaComandosEstudos();
// The Estudos menu shows chart window 1's marks whenever it opens; once,
// when the container is built.
void PreparaMenuEstudos();

// The study items show the marks chart window 1 holds for its painters.
void SincronizaMarcasEstudos();
// The studies' check marks of the container from one window's state.
void MarcaEstudosDaJanela(const MenusPintura& m);

}  // namespace qv

#pragma once
// The check marks of the study items, which follow the state chart window
// 1 holds for its painters (the study commands themselves are the studies
// folder's).
namespace qv {

struct MenusPintura;

// The Estudos menu shows chart window 1's marks whenever it opens; once,
// when the container is built.
void PreparaMenuEstudos();

// The study items show the marks chart window 1 holds for its painters.
void SincronizaMarcasEstudos();
// The studies' check marks of the container from one window's state.
void MarcaEstudosDaJanela(const MenusPintura& m);

}  // namespace qv

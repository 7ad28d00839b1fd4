#pragma once
// The check marks of the study items, which follow the state chart window
// 1 holds for its painters (the study commands themselves are the studies
// folder's).
namespace qv {

class GraficosDoProcesso;
class Registro;
struct MenusPintura;

// The command the Estudos menu runs as it opens, over the chart windows of
// `servicos`.
void LigaComandosEstudos(const Registro& servicos);

// The Estudos menu shows chart window 1's marks whenever it opens (through
// the command above, when it is connected); once, when the container is
// built.
void PreparaMenuEstudos();

// The study items show the marks chart window 1 of `graficos` holds for its
// painters.
void SincronizaMarcasEstudos(const GraficosDoProcesso& graficos);
// The studies' check marks of the container from one window's state.
void MarcaEstudosDaJanela(const MenusPintura& m);

}  // namespace qv

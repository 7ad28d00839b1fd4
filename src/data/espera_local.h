#pragma once
// A wait that lets the program's other timers and events run meanwhile, as
// the old code's waits did: a local event loop when the calling thread runs
// Qt's, a plain sleep otherwise (tools, tests without an application).
namespace qv {

void EsperaComEventos(int milissegundos);

}  // namespace qv

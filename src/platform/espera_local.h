#pragma once
// The program's one way of waiting on the window thread while its other
// timers and window events keep running (the old code's waits that let
// pending events run): a local event loop.
//
// A wait started while another local wait of the same thread runs (a timer
// that fires during a wait and waits itself) does not open a second loop
// inside the first: it blocks for its time instead. Nested loops would make
// the outer wait end only after the inner one, and would run the outer
// caller's handlers again before it had finished.
//
// On a thread without Qt's event loop (tools, worker threads) the waits are
// plain sleeps.
namespace qv {

void EsperaComEventos(int milissegundos);

// True while a local wait runs on the calling thread.
bool EmEsperaLocal();

}  // namespace qv

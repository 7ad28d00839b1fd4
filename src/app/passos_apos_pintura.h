#pragma once
// Start-up chores that touch only files nobody opens before the launcher is
// used (the per-symbol caches, the temporaries of processes that ended):
// they wait for the launcher's first paint, so that it shows sooner, and
// run before any of its controls acts. They run once, in the order given.
#include <functional>

namespace qv {

// Queues `passo` until the launcher is painted or used.
void AdiaParaAposPintura(std::function<void()> passo);

// Runs the queued chores, in order, and empties the queue: the launcher's
// first paint and each of its actions call it; with nothing queued it does
// nothing. A chore queued while they run waits for the next call.
void FazPassosAdiados();

}  // namespace qv

#pragma once
// What a chart window calls in the program around it: the layout files
// (an interface of its own, implemented above) and the platform's monitors,
// browser, toolbar, updater, boxes, clock, databases and fetches. Each is
// registered by the folder that implements it; the program refuses to start
// while one is missing, and each chart window takes them from the registry
// it is built with.
#include "platform/registro.h"

namespace qv {

// `r` when it holds every service a chart window calls; otherwise throws
// ServicoAusente naming each missing one, so that a window is never built
// to fail at its first call.
const Registro& ConfereServicosJanela(const Registro& r);

}  // namespace qv

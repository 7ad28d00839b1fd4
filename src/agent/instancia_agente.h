#pragma once
// One agent process at a time. The running agent holds a lock in the user's
// runtime folder; a second start finds it held and ends with exit code 1,
// unless BorvelAgt\SAIR\SAIR is "COT" (the tray's restart, which lets one
// start through and is cleared by it).
namespace qv {

enum class InicioAgente { Primeiro, Liberado, Recusado };

// Takes the lock for the life of the process (or, for a Liberado start,
// waits briefly for the previous agent, which is ending, to let it go).
InicioAgente TomaInstanciaAgente();

}  // namespace qv

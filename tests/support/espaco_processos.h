#pragma once
// A test executable runs in a process namespace of its own: the program's
// code looks programs up by name in the user's process list (the router
// "rzq.exe", the feeder, further chart windows), and on a machine where other
// checkouts run the same suite, or end-to-end scenarios run the stand-ins,
// such a lookup would otherwise find their processes. Inside, the tests see
// only what they started, and whatever they started ends with them.
//
// The calling process stays outside and waits; the first child is the
// namespace's init (it reaps and passes signals on); the tests run in its
// child, a fresh start of this same executable, with a temporary folder
// (TMPDIR) and a /dev/shm of its own: pids repeat across namespaces, and
// programs that name files or shared memory after their pid (Open MPI)
// would meet another namespace's.
// Where the machine gives no
// namespace (neither as the user nor in a user namespace of its own), a
// warning is printed and the tests run as before.
//   QUORVEX_TESTE_SEM_ESPACO=1  runs the tests outside any namespace.

namespace qv::teste {

// Returns -1 in the process that is to run the tests (inside the namespace,
// or where none is made); otherwise the exit status the caller must end with.
int IsolaEmEspacoDeProcessos(int argc, char** argv);

}  // namespace qv::teste

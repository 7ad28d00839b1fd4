#pragma once
// Where the program keeps its files.
//   program folder:  $QUORVEX_HOME, default ~/.local/share/Quorvex
//   settings store:  $QUORVEX_SETTINGS, default ~/.config/Quorvex/settings.sqlite
//   runtime folder:  $QUORVEX_RUNTIME, default $XDG_RUNTIME_DIR/quorvex
//                    (or /tmp/quorvex-<uid>), mode 0700, for message sockets
// The folders are created on first use, mode 0700. A folder that already
// exists keeps its mode: it may be the user's choice, or not ours at all.
#include <string>

namespace qv {

std::string PastaPrograma();
std::string ArquivoConfig();
std::string PastaExecucao();
// The folder of the running executable, where our other programs are
// installed beside it; empty when it cannot be read.
std::string PastaExecutavel();

// A path under the program folder from the program's own relative name,
// "\" or "/" separated ("dados\pap.dat" -> "<home>/dados/pap.dat").
std::string CaminhoPrograma(const std::string& relativo);

// True when something is at the path, a link that leads nowhere included
// (lstat): a name already taken.
bool CaminhoExiste(const std::string& caminho);

// True when the folder is a real folder (not a symlink) owned by this user and
// closed to everyone else. What lives in the runtime folder (message sockets,
// program links) is trusted only there: anyone who could write in it could
// put a socket or a program of their own under our names.
bool PastaPrivada(const std::string& pasta);

// Makes the program's data private to the user: files it creates from now
// on are 0600 and folders 0700 (the process's file-creation mask, which its
// child processes inherit). Called first thing at every start.
void AplicaModoPrivado();

// Creates a missing folder (and missing parents) with mode 0700; an existing
// one is left as it is. True when it exists afterwards.
bool CriaPastaPropria(const std::string& pasta);

// Prepares a runtime folder of the program's own naming (such as
// /tmp/quorvex-<uid>): creates it 0700 without following a link planted
// under its name, then checks with lstat that it is a real folder of this
// user closed to everyone else, tightening only a folder of ours through a
// descriptor opened without following links. True when it may be used.
bool PreparaPastaExecucao(const std::string& pasta);

// Why the folder of the settings file must not hold it: empty when it is
// safe; otherwise, in the program's words, that other users may write in it
// (they could plant or replace the store's files) or that it belongs to
// another user.
std::string MotivoPastaConfigInsegura(const std::string& arquivoConfig);

}  // namespace qv

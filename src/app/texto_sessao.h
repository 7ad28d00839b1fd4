#pragma once
// The session hand-over between window processes. A chart window that opens
// a further window (a process of its own) writes everything its session has
// learned into the session text, which the new process reads at its start,
// so it never logs in again.
//
// Text form: items of one blank, the key (ending in "="), the value and
// "=;=", run together: " TempI=...=;= ERRORUE==;= ...". Values are encoded
// so that no value holds a blank, "=" or a bare "%" ("%20", "%3D", "%25"):
// a value can then neither end its item early nor pass for another key, and
// every value comes back exactly as it was written.
//
// The text never travels on a command line (any local user can read those):
// GravaMontaJN leaves it in the settings store under a one-time key
// (GravaEntrega), the new process gets "<n>,<key>" as its only argument and
// takes the text with CmdArgv_Main (app/cmd_argv_main.h), which deletes it.
#include <optional>
#include <string>
#include <string_view>

#include "app/consulta_janela.h"
#include "common/sessao.h"

namespace qv {

// The session text of a session: every item, in the hand-over order.
std::string MontaTextoSessao(const Sessao& sessao);

// The value of one item ("Log_CPF=", " Log_CPF=" and "Log_CPF" name the same
// key), decoded; empty when the key is absent. Only a key at the start of an
// item is found.
std::string LeItemJN(std::string_view texto, std::string_view chave);

// Sets every value the text carries into the session, in the form the value
// has there (text, whole number, number, flag). A key the text lacks sets its
// value to empty, 0 or false, as an absent item reads. The server's notice
// ("Rodape=") is not taken over: each window shows it once at most.
void AplicaTextoSessao(std::string_view texto, Sessao& sessao);

// Writes the text of the current session under a new one-time key and, for
// n above 0 and a rectangle given, the new window's rectangle `JN_Janela\<n>`
// ("top_left_height_width"; the caller, which knows the windows, chooses it).
// Returns the key, which is also the new window's opening key; empty when
// the text could not be stored.
std::string GravaMontaJN(const std::optional<RetanguloTwips>& retangulo, int n);

// The rectangle stored for window n, when its value holds "_" and four whole
// numbers.
std::optional<RetanguloTwips> LeRetanguloJanela(int n);
// Stores window n's rectangle in twips under JN_Janela\<n> as
// "top_left_height_width".
void GravaRetanguloJanela(int n, const RetanguloTwips& r);

// The one argument of a further window process: "<n>,<opening key>".
std::string ArgumentoJanela(int n, std::string_view chaveAbertura);

}  // namespace qv

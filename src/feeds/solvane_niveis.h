#pragma once
// The add-on study's day data (Solvane) as the poll of TimerSlv reads it:
// the start stamp and its ten-minute window, the day page's address, the
// answer after "@ZUZ@" (data is held, a blank answer commits what is held),
// and the contract's level file dados/<code>.slv, to which a committed line
// is appended whole under a lock.
#include <string>
#include <string_view>

#include "platform/relogio.h"

namespace qv {

// yyyymmdd and the rounded seconds since midnight in 12 digits.
std::string CarimboSolvane(const DataHora& agora);
// More than 600 s since the start stamp (a later day always counts as
// passed); an unreadable stamp counts as passed.
bool JanelaSolvanePassou(std::string_view inicio, const DataHora& agora);

// http://<host>/login/solvane.asp?T=<token>&V=<major>.<minor>.<revision>&G=1
std::string UrlSolvane(std::string_view host, std::string_view token, std::string_view versao);

// A data answer as it is held: every "_" becomes "|", then every "-" "_".
std::string ConverteDadosSolvane(std::string_view resposta);

// The add-on values the answers change.
struct EstadoSolvane {
  std::string DadosSolvane;   // the converted data waiting to be committed
  std::string SufixoSolvane;  // chart window 1's contract code
  std::string TextoSolvane;   // the contract's data in memory
};
enum class FimRespostaSolvane { SemMarca, Dados, Gravado, NadaAGravar, FalhaArquivo };
// One answer of the day page: without "@ZUZ@" nothing changes; a non-blank
// answer (line ends count as text) is held; a blank one commits what is
// held (to TextoSolvane when it has text, and as one line to the level
// file in `pastaDados`) and empties DadosSolvane in every case.
FimRespostaSolvane RespostaSolvane(EstadoSolvane& e, std::string_view resposta, const std::string& pastaDados);

// Appends the line and CR LF to the file (created when absent) in one write
// under an exclusive lock, so lines of processes committing at once never
// mix; the text goes out as Windows-1252. False when nothing was written.
bool AcrescentaLinhaTravada(const std::string& caminho, std::string_view linha);

}  // namespace qv

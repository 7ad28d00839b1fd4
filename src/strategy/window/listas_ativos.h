#pragma once
// The personal symbol lists (<program folder>/<name>.stdat) and the index
// lists of borvel.ind, as the strategy window's list page reads and writes
// them. A list is plain Windows-1252 text, one entry per line, CR LF
// between lines: a symbol, or a monthly item (symbol, ":" and yymm).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A list name that may become a file name in the program folder: not empty,
// no "/", "\", control characters or "..", not starting with ".". Longer
// than 100 characters is refused too.
bool NomeListaValido(std::string_view nome);

// The entries of the list drop-down: "Pessoal - <name>" per file of the
// folder whose name ends exactly in ".stdat" (sorted by name), then the
// index names of borvel.ind's INDICES (each followed by "@"; text after the
// last "@" dropped).
std::vector<std::string> EntradasListas(const std::string& pasta);

// The personal list file of an entry ("Pessoal - X" -> <pasta>/X.stdat);
// empty when the name is not acceptable.
std::string ArquivoDaEntrada(const std::string& pasta, std::string_view entrada);

// An index's members as lines (CR LF between them), read whole from
// borvel.ind.
std::string MembrosDoIndice(const std::string& pasta, std::string_view indice);

// The list box's text normalised: upper case, no blanks, trimmed, the
// control characters 1 to 20 other than CR and LF removed.
std::string NormalizaLista(std::string_view texto);

// The monthly items of a symbol from August 2011 to the given month, each
// line ended by CR LF.
std::string ListaMensal(std::string_view simbolo, int ano, int mes);

// The list read from its file: entries without empty lines.
struct LeituraLista {
  std::vector<std::string> entradas;
  size_t erro = std::string::npos;  // offset of the first bad byte, npos when none
};
// A list text (bytes as stored): each line must be a symbol of A-Z, 0-9 and
// "_-.$" or a monthly item; lines up to 64 bytes; at most 100000 lines.
LeituraLista LeLista(std::string_view bytes);
// The text that LeLista reads back as `entradas`.
std::string EscreveLista(const std::vector<std::string>& entradas);

// The contract page's reply (lista.asp?A=<code>): accepted when not empty,
// holding the code and at least one CR LF; the contract codes are the lines
// before the last CR LF (text after it ignored). A line that is no symbol
// code, or more than 500 lines, refuses the whole reply. Nothing for a
// refused reply.
std::optional<std::vector<std::string>> LeRespostaContratos(std::string_view resposta, std::string_view codigo);
// A base code that may go into the page's query: 1 to 10 of A-Z and 0-9.
bool CodigoContratoValido(std::string_view codigo);

// The contract file of a window: the codes each ended by CR LF, the symbol
// alone without a line break, or one blank for none; always written whole,
// an empty list included.
bool GravaArquivoContratos(const std::string& caminho, std::string_view texto);

// The chart data's download markers and daily-history caches (the settings
// section Graficos) deleted, as a list search does at its start and end: each
// symbol it opens is then read afresh, never from a cache of another run.
// The intraday histories kept in the same section ("<symbol>-Intraday<n>"
// and their "-ULTCOT-" stamps) stay: they are the program's only copy of
// those bars, which off line (or from a server that no longer has them)
// could not be fetched again.
void LimpaCacheGraficos();

}  // namespace qv

#pragma once
// The chart window's own reads of the local databases: each query runs on a
// connection of its own (never the process's shared ones) on the database
// that holds the symbol; the connection is kept for the thread's next query
// of that file while the file stays the same (see abre_consulta.cpp).
//
//   modo 1, symbol "IBOV" or ""   the main quote database borvel.mdb
//   modo 1, any other symbol      the symbol's own dados/<SIMBOLO>.dat
//                                 (created from the template when missing)
//   any other modo                the support database borsup.mdb
//
// A symbol that cannot name a file (a "$", a ":", a blank...) reaches no
// database: the query gives no rows. Every outside value travels as a bound
// parameter.
#include "chart/carga/barras_diarias.h"
#include "chart/carga/ajuste_eventos.h"
#include "platform/banco_dados.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ProgramaDoBanco;

// The file a query of that mode and symbol reads; "" when there is none.
std::string ArquivoConsulta(int modo, const std::string& simbolo);

// `programa`: its clock stamps a database moved aside while it is obtained;
// its boxes tell a full disk met then.
//
// Runs the query and gives all its rows (ok false and
// no rows when the file cannot be obtained or opened or the statement fails).
Resultado AbreConsulta(ProgramaDoBanco& programa, std::string_view sql, int modo, const std::string& simbolo,
                       const Parametros& params = {});

// The same row by row without keeping them, each row's columns as texts (see
// BancoDados::ParaCadaLinhaTexto); false on any failure.
bool PercorreConsultaTexto(ProgramaDoBanco& programa, std::string_view sql, int modo, const std::string& simbolo, const Parametros& params,
                           const std::function<bool(std::span<const std::string_view>)>& fn);

// Opens ahead the connection a query of that mode and symbol would open,
// kept for the calling thread's next query of the file: the launcher's idle
// time spends it instead of the first chart's load. Nothing when the file
// is missing (the query obtains it), not in the log mode yet (its switch
// is a write, left to the query) or a connection to it is kept already.
void AbreConexaoAntecipada(int modo, const std::string& simbolo);
// While one lives, the calling thread's queries run ahead of the load that
// will make them: each obtains no file and opens only one already in the log
// mode (as AbreConexaoAntecipada), and its rows are kept with the connection.
// The same query (text, parameters and way of reading) run later on that
// connection takes them instead of reading, once, when no other connection
// has committed to the database since (SQLite's data version) and no other
// statement has run on the connection meanwhile; otherwise it reads as ever.
class LeituraAdiantada {
 public:
  LeituraAdiantada();
  ~LeituraAdiantada();
  LeituraAdiantada(const LeituraAdiantada&) = delete;
  LeituraAdiantada& operator=(const LeituraAdiantada&) = delete;
};

// A database already in the write-ahead log mode: opening it writes
// nothing to it (the header's read and write versions are 2).
bool JaEmModoLog(const std::string& caminho);

// ---------------------------------------------------------------------------
// The queries of a load. `simbolo` names the database as above.

// Descricao of the tblPapel row of `papel`; no value when there is none.
std::optional<std::string> ConsultaDescricao(ProgramaDoBanco& programa, const std::string& papel);

// The oldest of the newest 753 daily dates of `papel` (the 753-bar window);
// no value when it has no daily rows.
std::optional<std::string> ConsultaJanela753(ProgramaDoBanco& programa, const std::string& papel);

// The newest daily Data of IBOV with a price in the main database.
std::optional<std::string> ConsultaUltimaDataIBOV(ProgramaDoBanco& programa);

// The newest tblEX row of `papel` by Libera.
std::optional<EventoCorporativo> ConsultaUltimoEvento(ProgramaDoBanco& programa, const std::string& papel);

// The newest tblDolar Valor of the main database; no value when the table is
// empty or the value is not a number.
std::optional<double> ConsultaDolarMaisRecente(ProgramaDoBanco& programa);

// The daily rows of `papel` from `desde` (yyyymmdd, "" = all) on, ascending,
// with a price; on a dollar chart only the days that have a tblDolar rate in
// the same database, with that rate in Valor. ok false when the query could
// not run.
struct LinhasPrincipais {
  bool ok = false;
  std::vector<LinhaCotacao> linhas;
};
LinhasPrincipais ConsultaPrincipal(ProgramaDoBanco& programa, const std::string& papel, const std::string& simboloBanco, bool emDolar,
                                   const std::string& desde);

// True when `papel` has a tblPapel row in the database of `simboloBanco`.
bool ConsultaPapelExiste(ProgramaDoBanco& programa, const std::string& papel, const std::string& simboloBanco);

// The tblEX rows of `papel` dated on or after `desde`, by Libera.
std::vector<EventoCorporativo> ConsultaEventos(ProgramaDoBanco& programa, const std::string& papel, const std::string& desde);

// The close (currency units) of the daily row of `papel` on `dia`, from its
// database (unscrambled in the main database); no value when there is none.
std::optional<double> ConsultaFechamentoDiario(ProgramaDoBanco& programa, const std::string& papel, int32_t dia);

// True when the database of `simbolo` is the main database (IBOV or "").
bool BancoEhPrincipal(const std::string& simbolo);

}  // namespace qv

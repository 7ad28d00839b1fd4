#pragma once
// The local database files and the process's connections to them.
//
// One connection per role, opened right before its user's work and closed
// right after: ConexaoDB (the main database borvel.mdb, or one symbol's
// dados/<SIMBOLO>.dat: whichever ConDB opened last), ConexaoSup (borsup.mdb),
// ConexaoCart (borcart.mdb) and ConexaoCart2 (borcart2.mdb, a fresh copy of
// the portfolio made at every ConCart2).
//
// A missing file is obtained first: downloaded from SitePrincipal(), copied
// from the template dados/pap.dat, or, when nothing usable arrives (off-line,
// no service, an error page, a file of the old format), created empty with
// the tables known to this layer, so the off-line program always starts.
//
// A file that is not a database is never deleted: it is moved aside (with
// its -wal and -shm) to "<file>.invalido-<yyyymmddhhmmss>" and obtained
// again. Every connection of ours holds a shared lock on "<file>.trava"
// while open; moving aside takes that lock exclusively without waiting, so a
// file another process of ours is using stays where it is.
#include "platform/banco_dados.h"

#include <string>
#include <string_view>

namespace qv {

class Dialogos;
class Relogio;

// What this layer needs from the program around it: the chart program
// registers its own, and whoever opens the main or a symbol's database hands
// it to ConDB; tests hand their own.
class ProgramaDoBanco {
 public:
  static constexpr const char* kNomeServico = "programa do banco de dados";
  virtual ~ProgramaDoBanco() = default;
  virtual void Espera(int milissegundos) = 0;  // the 2-second waits of ConDB
  virtual void EncerraPrograma() = 0;          // after ConDB's sixth failure
  // The state of "Buscar Histórico Máximo" (chkMegaHist) of chart window 1.
  virtual bool MegaHistMarcado() = 0;
  // Where what went wrong with a database is told (a full disk, once per
  // process, a damaged file put aside, a database that would not open).
  virtual Dialogos& Caixas() = 0;
  // The program's clock: what a file moved aside is stamped with.
  virtual const Relogio& RelogioDoPrograma() const = 0;
};

// While one lives, the database downloads of this thread run in a local
// wait: the windows stay usable and CancelaEsperasDeRede ends them. The
// launcher opens the databases inside one; elsewhere (a chart's paint asks
// for the support database) a download blocks the thread, for no longer
// than its connect and silence limits when the service says nothing.
class EsperaBancosComEventos {
 public:
  EsperaBancosComEventos();
  ~EsperaBancosComEventos();
  EsperaBancosComEventos(const EsperaBancosComEventos&) = delete;
  EsperaBancosComEventos& operator=(const EsperaBancosComEventos&) = delete;
};

// The shared connections. Each is closed (Aberto() false) until its open
// routine succeeds.
BancoDados& ConexaoDB();
BancoDados& ConexaoSup();
BancoDados& ConexaoCart();
BancoDados& ConexaoCart2();

// Obtains the main database and the template when missing; for a symbol
// other than "" and "IBOV", creates its database from the template when
// missing. Reports only a full disk met on the way, in programa.Caixas().
void VerificaBanco(ProgramaDoBanco& programa, const std::string& simbolo);

// Unpacks borvelmdbz.zip of the program folder and installs the borvel.mdb
// it holds (moving an existing one aside; nothing else of the archive is
// taken), deletes the archive, and downloads /borvelmdb.zip as the file when
// borvel.mdb is still missing. True when borvel.mdb is a database afterwards.
// An outdated borvel.mdb is replaced only when no connection of ours holds
// it: close ConexaoDB (FechaDB) first.
bool DescompactaBanco(ProgramaDoBanco& programa);

// A main database whose newest release is more than 120 days old is
// replaced by the one the main site publishes ("/borvelmdbz.zip"), fetched
// apart and used only when it matches the SHA-256 digest published beside
// it and holds a sound database; the old one is then moved aside
// ("borvel.mdb.antigo-<timestamp>"), never deleted. Any failure leaves the
// old database in place.
enum class FimSubstituicaoBanco {
  Substituido,
  SemDownload,  // the archive could not be fetched
  NaoConfere,   // no digest, a digest that does not match, or no https road
  NaoEhBanco,   // the archive holds no sound borvel.mdb
  EmUso,        // another process of ours holds the old database
};
FimSubstituicaoBanco SubstituiBancoVencido(ProgramaDoBanco& programa);

// Opens ConexaoDB on the main database (symbol "" or "IBOV", any case) or on
// the symbol's database, obtaining the files first. Insists: a failed open is
// tried again every 2 s; a file that is not a database is moved aside and
// obtained again before the next try; the sixth failure in a row is reported
// through TrataErro under "ConDB" and ends the program (the waits and the
// end are the program's: `programa`). True only when the
// first try opened the file. A symbol that cannot be a file name opens
// nothing and gives false at once.
bool ConDB(ProgramaDoBanco& programa, const std::string& simbolo);
// True when ConDB of the main database would find it in place with nothing
// to tell the user: the file is there, has a database's header and can be
// read and written in a folder that takes writes. Cheap: no file is opened
// as a database.
bool BancoPrincipalEmOrdem();
// Failed tries of the current ConDB sequence (0 after a successful open).
int TentativasConDB();
// True when ConexaoDB was open and is now closed.
bool FechaDB();

// borsup.mdb: obtained when missing; an open that fails because the file is
// not a database moves it aside, obtains it again and gives false (the next
// call opens the new file). Then the support schema statements, errors
// ignored.
bool ConSup(ProgramaDoBanco& programa);
void FechaSup();

// borsup.mdb opened ahead of the next ConSup, without the lock (for a read
// while the launcher waits): nullptr when the file is missing or will not
// open. The caller checks first that an open writes nothing (the file is in
// the log mode). The next ConSup, once it holds the lock as any open does,
// takes this connection in place of an open of its own while the file is
// still the very one opened here, unchanged (device, inode, size,
// modification time); otherwise it closes it and opens the file.
// FechaSupAdiantado closes one never taken.
BancoDados* AbreSupAdiantado();
void FechaSupAdiantado();

// One step that uses borsup.mdb many times (a chart window's start): while
// one of these lives, FechaSup leaves the connection open, and the next
// ConSup takes it again when the file is still the one it opened (same
// file, no transaction left open), running the schema statements as a new
// open would. When the last one ends, a connection left that way closes;
// one in use then stays for its FechaSup.
class SuporteDoPasso {
 public:
  SuporteDoPasso();
  ~SuporteDoPasso();
  SuporteDoPasso(const SuporteDoPasso&) = delete;
  SuporteDoPasso& operator=(const SuporteDoPasso&) = delete;
};

// borcart.mdb: when the open fails and the file is missing it is obtained
// (downloaded, else created empty) and the call gives false; an existing
// file is never moved or replaced here, since it holds the user's portfolio.
bool ConCart(ProgramaDoBanco& programa);
void FechaCart();

// Puts the complete database file `novo` (a single file, no log beside it)
// in the place of `caminho` by a rename, under the lock the connections hold:
// taken exclusively without waiting, so a file another connection of ours
// has open (close the process's own first) stays as it was and the call
// gives false. The old file's log files go with it.
bool SubstituiBancoSeLivre(const std::string& caminho, const std::string& novo);

// Copies borcart.mdb (consistently, also while it is open) to borcart2.mdb
// and opens the copy. False when there is no portfolio to copy or another
// process of ours still uses its copy.
bool ConCart2();
// Closes the copy and deletes it, unless another process of ours uses it.
void FechaCart2();

// "(MH)" when "Buscar Histórico Máximo" is checked on chart window 1, else "".
std::string SufixoMH(ProgramaDoBanco& programa);

// ---------------------------------------------------------------------------
// Pieces shared with the other routines of this layer.

// Creates, when missing, the tables this layer knows for the role (and
// their key indexes): tblCot, tblPapel, tblEX, tblDatas and tblDolar for the
// main, symbol and template databases; tblSugest for the support and
// portfolio databases. Errors are ignored. True when every statement ran or
// found its object in place.
bool CriaTabelasConhecidas(BancoDados& banco, PapelBanco papel);

// Deletes a database file (with its journal files) when no connection of
// ours holds it; a file in use stays. True when the file is gone afterwards.
bool ApagaBanco(const std::string& caminho);

// Moves a file that is not a database aside (see above). False when another
// process of ours holds it or the rename fails; the file then stays. The
// new name goes to `destino` when given.
// `marca` names why in the new name ("<file>.<marca>-<timestamp>").
bool MoveBancoDeLado(const Relogio& relogio, const std::string& caminho, std::string* destino = nullptr,
                     std::string_view marca = "invalido");

// The main quote database is never deleted: it may hold years of history
// that cannot be downloaded again off-line. Moves it aside (as above) and
// tells the user in a message box what happened to it (`motivo`, in the
// program's words: "não é um banco de dados válido"...) and where it is
// kept, in `caixas`. False when it stays (another process of ours uses it).
bool GuardaBancoPrincipal(Dialogos& caixas, const Relogio& relogio, const std::string& motivo);

// For a program that keeps the main database current beside the chart
// program (the quote agent): opens ConexaoDB on the existing borvel.mdb with
// its shared lock, once, obtaining nothing. False (and `erro` says why in
// the program's words) when the file is missing or does not open.
bool AbreBancoPrincipalExistente(std::string& erro);

enum class FimTrocaBanco { Trocado, EmUso, Falha };

// Puts the database file `novo` in the place of borvel.mdb, the current file
// moved to `deLado` (same folder). Takes borvel.mdb's lock exclusively without
// waiting: while any connection of ours holds it (this process's own
// included) nothing is touched and EmUso comes back. Falha when a rename
// failed; the current file is then back in its place.
FimTrocaBanco TrocaBancoPrincipal(const std::string& novo, const std::string& deLado);

// Closes every connection of the process: the databases above and the
// settings store, each with its log written back into the file, so that
// the files alone hold the data when the process ends.
void FechaConexoes();

// Ends the process at once (no window teardown) after FechaConexoes.
[[noreturn]] void EncerraProcessoAgora(int codigo);

}  // namespace qv

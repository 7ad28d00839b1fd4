#pragma once
// The per-user settings store: text values addressed by application, section
// and key, kept in one SQLite file that several processes of ours read and
// write at the same time (chart windows, the agent, the progress tool).
//
// - Names compare without regard to case, like the registry branch this store
//   stands in for: every letter of Windows-1252 folds (ASCII, Latin-1 and the
//   Latin Extended-A letters Š Œ Ž Ÿ and their kin); letters of other scripts
//   compare exactly. A key keeps the spelling of its first write, which is
//   what ListaConfig gives back.
// - Values are stored exactly as given.
// - ListaConfig gives a section's pairs in the order they were first written;
//   rewriting a value keeps its place, deleting and writing again puts it last.
// - Every write is one transaction; a write that returned true survives a kill
//   of the process (only a power failure may lose the last writes).
// - Failures are not reported to the caller beyond "" / false: a file that is
//   not a database is moved aside as "<name>.corrompido-<timestamp>" (never
//   deleted) and a fresh store is started, with one line on stderr.
// - The file is mode 0600 (looser modes are tightened when it is opened).
// - A store in a folder other users may write in, or in another user's
//   folder, is refused (every call gives "" / false); the start tells the
//   user (MotivoPastaConfigInsegura).
// - A database with other tables, or whose table has another layout, is
//   moved aside like a file that is not a database.
//
// An object keeps its connection and prepared statements until destroyed; it
// may be shared by threads. A process that forks must not use an object it
// inherited; the free functions below take care of that themselves.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace qv {

// One value of a batch written in one transaction.
struct ValorConfig {
  std::string secao, chave, valor;
  // Another application than the batch's, for a value that belongs there
  // (a batch still commits as one); empty: the batch's.
  std::string aplicacao;
};

// One deletion of a batch: a key, a whole section (no key) or a whole
// application (neither), as ApagaConfig takes them.
struct NomeConfig {
  std::string aplicacao, secao, chave;
};

// Names the next batch of LeConfigEmLotes from the values of the last one
// (none before the first): sets `proximo` to that batch's names, or to
// none to end. Runs with the store held: it must not call the store itself.
using ProximoLoteConfig =
    std::function<void(const std::vector<std::string>& valores, std::vector<NomeConfig>& proximo)>;

class ArmazemConfig {
 public:
  // Opens (creating if needed) the store at that path on first use.
  explicit ArmazemConfig(std::string caminho);
  ~ArmazemConfig();
  ArmazemConfig(const ArmazemConfig&) = delete;
  ArmazemConfig& operator=(const ArmazemConfig&) = delete;

  const std::string& Caminho() const { return caminho_; }

  // Closes the connection after writing the log back into the file; the
  // next call opens it again.
  void Fecha();

  // The stored value, or `padrao` when it is absent, a name is empty or the
  // store cannot be read.
  std::string LeConfig(std::string_view aplicacao, std::string_view secao, std::string_view chave,
                       std::string_view padrao = {});

  // True when the value is stored (also when it was already stored as is).
  // An empty name writes nothing and gives false.
  bool GravaConfig(std::string_view aplicacao, std::string_view secao, std::string_view chave,
                   std::string_view valor);

  // The values of `nomes` (each a key: application, section and key), read
  // in one read transaction, so they are one consistent view of the store
  // whatever other processes write meanwhile; "" for an absent value or a
  // name with an empty part, and every value "" when the store cannot be
  // read.
  std::vector<std::string> LeConfigLote(const std::vector<NomeConfig>& nomes);
  // Batch after batch in one read transaction, each named from what the
  // one before gave (a value naming the next one's key): all of them one
  // consistent view of the store, as one LeConfigLote is.
  void LeConfigEmLotes(const ProximoLoteConfig& proximo);
  // Every value of `valores` in one transaction: all stored, or none (a
  // reader in another process sees either the old values or the new ones).
  // An empty name anywhere writes nothing and gives false.
  bool GravaConfigLote(std::string_view aplicacao, const std::vector<ValorConfig>& valores);

  // Deletes a key; without a key, the whole section; without a section, the
  // whole application. Deleting what is absent succeeds. A key without a
  // section deletes nothing and gives false: an empty section there is a
  // caller's slip, not a request to wipe the application.
  bool ApagaConfig(std::string_view aplicacao, std::string_view secao = {}, std::string_view chave = {});
  // Every deletion of `nomes` in one transaction, in order: all done, or
  // none. A name ApagaConfig refuses anywhere deletes nothing and gives false.
  bool ApagaConfigLote(const std::vector<NomeConfig>& nomes);

  // The (key, value) pairs of a section in stored order.
  std::vector<std::pair<std::string, std::string>> ListaConfig(std::string_view aplicacao,
                                                               std::string_view secao);
  // The keys alone of ListaConfig, in the same order: a section of large
  // values (cached quotes) is looked over without reading them.
  std::vector<std::string> ChavesConfig(std::string_view aplicacao, std::string_view secao);

  // Writes a consistent copy of the whole store (other processes' writes
  // included) beside it, as "<name>.<motivo>-<timestamp>", mode 0600. The
  // copy's path, or "" when no copy could be written.
  std::string CopiaAoLado(std::string_view motivo);

  // Opens the store when its file exists and commits one transaction that
  // changes no value, so that the log, which the last process's close
  // removed, is made again and flushed to the disk here rather than at the
  // next write. Gives up at once when another process holds the write lock;
  // false when nothing was committed.
  bool PreparaDiario();

 private:
  struct Conexao;
  bool Abre();  // with mutex_ held
  void LeNomes(const std::vector<NomeConfig>& nomes, std::vector<std::string>& valores);
  int ApagaUm(std::string_view aplicacao, std::string_view secao, std::string_view chave, bool repete);
  template <class Passos>
  bool EmTransacao(Passos passos);

  std::string caminho_;
  std::mutex mutex_;
  std::unique_ptr<Conexao> conexao_;
  bool recusou_ = false;  // the refusal was said once on stderr
};

// The same operations on the store at ArquivoConfig(). The path is looked up
// on each call and the store reopened when it changed.
std::string LeConfig(std::string_view aplicacao, std::string_view secao, std::string_view chave,
                     std::string_view padrao = {});
bool GravaConfig(std::string_view aplicacao, std::string_view secao, std::string_view chave,
                 std::string_view valor);
bool GravaConfigLote(std::string_view aplicacao, const std::vector<ValorConfig>& valores);
std::vector<std::string> LeConfigLote(const std::vector<NomeConfig>& nomes);
void LeConfigEmLotes(const ProximoLoteConfig& proximo);
bool ApagaConfig(std::string_view aplicacao, std::string_view secao = {}, std::string_view chave = {});
bool ApagaConfigLote(const std::vector<NomeConfig>& nomes);
std::vector<std::pair<std::string, std::string>> ListaConfig(std::string_view aplicacao,
                                                             std::string_view secao);
std::vector<std::string> ChavesConfig(std::string_view aplicacao, std::string_view secao);
std::string CopiaConfigAoLado(std::string_view motivo);
// Closes the process's store (see ArmazemConfig::Fecha); a later call of the
// functions above opens it again.
void FechaConfig();

// The process's store at ArquivoConfig() opened and its log prepared
// (PreparaDiario) on a thread of its own while the maker goes on: the disk's
// flushes of a start's first write then overlap the maker's own work. The
// functions above wait for the preparation when called before it ends. The
// destructor waits for the thread; destroy the object before the process
// forks.
class PreparoConfig {
 public:
  PreparoConfig();
  ~PreparoConfig();
  PreparoConfig(const PreparoConfig&) = delete;
  PreparoConfig& operator=(const PreparoConfig&) = delete;

 private:
  std::thread fio_;
};

// Makes a read-merge-write that spans several calls of the functions above
// (read some keys, merge, write them back) run whole before another one
// starts, among all our processes and threads on the store at
// ArquivoConfig(): each write is its own transaction, but two such
// sequences interleaved would write one's merge over the other's. Held for
// the object's life (a lock file beside the store; the system lets it go
// when the holder dies). A holder that keeps it beyond `espera` (a process
// stopped in a debugger) is waited for no longer: Obtida() is then false
// and the caller goes on unserialised rather than not at all.
class TravaEscritaConfig {
 public:
  explicit TravaEscritaConfig(std::chrono::milliseconds espera = std::chrono::seconds(10));
  ~TravaEscritaConfig();
  TravaEscritaConfig(const TravaEscritaConfig&) = delete;
  TravaEscritaConfig& operator=(const TravaEscritaConfig&) = delete;
  bool Obtida() const { return obtida_; }

 private:
  int fd_ = -1;
  bool obtida_ = false;
};

}  // namespace qv

#include "platform/armazem_config.h"

#include "platform/temporarios.h"

#include "platform/caminhos.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace qv {
namespace {

// The busy handler waits this long for another process's lock; Repete then
// retries the few cases SQLite reports busy without calling the handler (a
// read snapshot gone stale, another process recovering the WAL).
constexpr int kEsperaOcupadoMs = 5000;
constexpr auto kLimiteRepeticao = std::chrono::seconds(10);

// The write-ahead log is cut back to this size after a checkpoint.
constexpr const char* kPreparo =
    "PRAGMA synchronous=NORMAL;"  // WAL + NORMAL: a committed write survives a process kill
    "PRAGMA journal_size_limit=4194304;";

// `ordem` is the rowid: a new row always gets a number above every row
// present, so a section lists in first-write order and a key deleted and
// written again comes last. The *_n columns hold the folded names that lookups
// use; aplicacao/secao/chave keep the spelling of the first write.
constexpr const char* kEsquema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS configuracao("
    " ordem INTEGER PRIMARY KEY,"
    " aplicacao TEXT NOT NULL, secao TEXT NOT NULL, chave TEXT NOT NULL,"
    " valor TEXT NOT NULL,"
    " aplicacao_n TEXT NOT NULL, secao_n TEXT NOT NULL, chave_n TEXT NOT NULL,"
    " UNIQUE(aplicacao_n, secao_n, chave_n));"
    "COMMIT;";

// A store holds our one table and nothing else: a database with other
// tables is some other program's file, not ours to write into.
constexpr const char* kSqlOutrasTabelas =
    "SELECT count(*) FROM sqlite_master WHERE type='table' AND name<>'configuracao' AND name NOT LIKE 'sqlite!_%' "
    "ESCAPE '!'";

constexpr const char* kSqlColunas =
    "SELECT ordem, aplicacao, secao, chave, valor, aplicacao_n, secao_n, chave_n FROM configuracao LIMIT 0";

// Inicia's answer for a database whose tables are not the store's.
constexpr int kEsquemaAlheio = -1;

constexpr const char* kSqlLe =
    "SELECT valor FROM configuracao WHERE aplicacao_n=?1 AND secao_n=?2 AND chave_n=?3";
// A batch's lookups, kLoteLe at a time, so that a name costs its index seek
// and not a statement run of its own: each row of the list is a name's
// place in the batch and its three folded names, all bound. A row bound to
// NULL (padding, or a name with an empty part) matches nothing.
constexpr int kLoteLe = 16;
std::string SqlLeLote() {
  std::string sql = "SELECT q.column1, t.valor FROM (VALUES";
  for (int r = 0; r < kLoteLe; ++r) {
    const int p = 4 * r;
    sql += (r ? ",(?" : "(?") + std::to_string(p + 1) + ",?" + std::to_string(p + 2) + ",?" +
           std::to_string(p + 3) + ",?" + std::to_string(p + 4) + ")";
  }
  // The list drives the join, read as it goes rather than stored first.
  sql += ") AS q CROSS JOIN configuracao AS t"
         " ON t.aplicacao_n=q.column2 AND t.secao_n=q.column3 AND t.chave_n=q.column4";
  return sql;
}
constexpr const char* kSqlGrava =
    "INSERT INTO configuracao(aplicacao, secao, chave, valor, aplicacao_n, secao_n, chave_n)"
    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"
    " ON CONFLICT(aplicacao_n, secao_n, chave_n) DO UPDATE SET valor=excluded.valor"
    " WHERE valor IS NOT excluded.valor";
constexpr const char* kSqlApagaChave =
    "DELETE FROM configuracao WHERE aplicacao_n=?1 AND secao_n=?2 AND chave_n=?3";
constexpr const char* kSqlApagaSecao = "DELETE FROM configuracao WHERE aplicacao_n=?1 AND secao_n=?2";
constexpr const char* kSqlApagaAplicacao = "DELETE FROM configuracao WHERE aplicacao_n=?1";
constexpr const char* kSqlLista =
    "SELECT chave, valor FROM configuracao WHERE aplicacao_n=?1 AND secao_n=?2 ORDER BY ordem";
constexpr const char* kSqlChaves =
    "SELECT chave FROM configuracao WHERE aplicacao_n=?1 AND secao_n=?2 ORDER BY ordem";

bool Ocupado(int rc) {
  const int base = rc & 0xFF;
  return base == SQLITE_BUSY || base == SQLITE_LOCKED;
}

template <class Passo>
int Repete(Passo&& passo) {
  const auto limite = std::chrono::steady_clock::now() + kLimiteRepeticao;
  int pausaMs = 1;
  for (;;) {
    const int rc = passo();
    if (!Ocupado(rc) || std::chrono::steady_clock::now() >= limite) return rc;
    std::this_thread::sleep_for(std::chrono::milliseconds(pausaMs));
    pausaMs = std::min(pausaMs * 2, 50);
  }
}

// Lower case for the letters of Windows-1252: Latin-1 À..Þ (not ×) and the
// Latin Extended-A pairs. İ and ı are left alone: their partners are ASCII
// letters and folding them would make "I" and "ı" meet in one direction only.
char32_t DobraLetra(char32_t c) {
  if (c >= 0xC0 && c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
  if (c < 0x100 || c > 0x17E || c == 0x130 || c == 0x131) return c;
  if (c == 0x178) return 0xFF;  // Ÿ
  if (c <= 0x137 || (c >= 0x14A && c <= 0x177)) return c % 2 == 0 ? c + 1 : c;
  if ((c >= 0x139 && c <= 0x148) || c >= 0x179) return c % 2 == 1 ? c + 1 : c;
  return c;
}

// The folded form of a name, under which it is looked up. Everything in
// U+00C0..U+017F is two bytes in UTF-8 with lead byte C3..C5, and so is its
// fold; every other byte is copied as it is.
// Into `r`, whose storage a batch reuses from name to name.
void DobraNomeEm(std::string_view nome, std::string& r) {
  r.clear();
  r.reserve(nome.size());
  for (size_t i = 0; i < nome.size(); ++i) {
    const auto b = static_cast<unsigned char>(nome[i]);
    if (b >= 'A' && b <= 'Z') {
      r.push_back(static_cast<char>(b + ('a' - 'A')));
    } else if (b >= 0xC3 && b <= 0xC5 && i + 1 < nome.size() &&
               (static_cast<unsigned char>(nome[i + 1]) & 0xC0) == 0x80) {
      const char32_t c = (char32_t(b & 0x1F) << 6) | (static_cast<unsigned char>(nome[i + 1]) & 0x3F);
      const char32_t d = DobraLetra(c);
      r.push_back(static_cast<char>(0xC0 | (d >> 6)));
      r.push_back(static_cast<char>(0x80 | (d & 0x3F)));
      ++i;
    } else {
      r.push_back(static_cast<char>(b));
    }
  }
}

std::string DobraNome(std::string_view nome) {
  std::string r;
  DobraNomeEm(nome, r);
  return r;
}

// Binds without copying: every caller keeps the text alive until the
// statement is reset and its bindings cleared.
void Liga(sqlite3_stmt* st, int indice, std::string_view texto) {
  sqlite3_bind_text64(st, indice, texto.empty() ? "" : texto.data(), texto.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
}

std::string Coluna(sqlite3_stmt* st, int coluna) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, coluna));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, coluna))) : std::string();
}

// Steps a bound statement to its end, giving each row to `linha`, then resets
// it (a reset also ends the read transaction). Returns the last step's code.
template <class Linha>
int Passa(sqlite3_stmt* st, Linha&& linha) {
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) linha(st);
  sqlite3_reset(st);
  return rc;
}

// The folded names a lookup binds.
struct Nomes {
  std::string aplicacao, secao, chave;
  Nomes() = default;
  Nomes(std::string_view a, std::string_view s, std::string_view c)
      : aplicacao(DobraNome(a)), secao(DobraNome(s)), chave(DobraNome(c)) {}
  // The names of the next lookup of a batch, in the storage of the last.
  void Dobra(std::string_view a, std::string_view s, std::string_view c) {
    DobraNomeEm(a, aplicacao);
    DobraNomeEm(s, secao);
    DobraNomeEm(c, chave);
  }
};

struct Identidade {
  dev_t dispositivo = 0;
  ino_t inode = 0;
};

void ApertaModo(const std::string& caminho) {
  struct stat st {};
  if (::stat(caminho.c_str(), &st) == 0 && (st.st_mode & 077)) ::chmod(caminho.c_str(), st.st_mode & 0700);
}

// Creates the file 0600 when it is missing and tightens a looser mode; the WAL
// and shared-memory files that SQLite makes take the database file's mode.
// The file is opened here only when this call creates it: closing any other
// descriptor of a database file would drop the locks that a connection of this
// process holds on it.
bool PreparaArquivo(const std::string& caminho, Identidade& id) {
  const std::filesystem::path pasta = std::filesystem::path(caminho).parent_path();
  std::error_code ec;
  if (!pasta.empty()) std::filesystem::create_directories(pasta, ec);
  struct stat st {};
  if (::stat(caminho.c_str(), &st) != 0) {
    const int fd = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    if (::stat(caminho.c_str(), &st) != 0) return false;
  }
  if (st.st_mode & 077) ::chmod(caminho.c_str(), st.st_mode & 0700);
  ApertaModo(caminho + "-wal");
  ApertaModo(caminho + "-shm");
  id.dispositivo = st.st_dev;
  id.inode = st.st_ino;
  return true;
}

std::string Carimbo() {
  const std::time_t agora = std::time(nullptr);
  std::tm tm {};
  localtime_r(&agora, &tm);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y%m%d-%H%M%S", &tm);
  return texto;
}

// Opening the store and moving a bad file aside happen under one lock on the
// folder. A process that opened the path just before another moved the file
// away would hold the old file while sharing the new store's log: its reads
// would see the new store, its checkpoints would write into the moved file and
// the other processes' keys would be lost.
class TravaPasta {
 public:
  explicit TravaPasta(const std::string& caminho) {
    const std::filesystem::path pasta = std::filesystem::path(caminho).parent_path();
    fd_ = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~TravaPasta() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
  TravaPasta(const TravaPasta&) = delete;
  TravaPasta& operator=(const TravaPasta&) = delete;
  bool Obtida() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Moves a file that is not a database aside, with its WAL and shared-memory
// files, and says so on stderr. Called under the folder's lock, and only while
// the path still names the very file that failed to open.
bool MoveCorrompido(const std::string& caminho, const Identidade& id, const char* motivo) {
  struct stat st {};
  if (::stat(caminho.c_str(), &st) != 0 || st.st_dev != id.dispositivo || st.st_ino != id.inode) return true;
  const std::string base = caminho + ".corrompido-" + Carimbo();
  std::string destino = base;
  for (int n = 2; CaminhoExiste(destino) || CaminhoExiste(destino + "-wal") || CaminhoExiste(destino + "-shm"); ++n)
    destino = base + "-" + std::to_string(n);
  for (const char* sufixo : {"-wal", "-shm"})
    if (CaminhoExiste(caminho + sufixo)) ::rename((caminho + sufixo).c_str(), (destino + sufixo).c_str());
  if (::rename(caminho.c_str(), destino.c_str()) != 0) return false;
  std::fprintf(stderr,
               "Quorvex: o arquivo de configurações %s %s; "
               "foi movido para %s e um novo foi criado.\n",
               caminho.c_str(), motivo, destino.c_str());
  return true;
}

}  // namespace

struct ArmazemConfig::Conexao {
  sqlite3* db = nullptr;
  sqlite3_stmt* le = nullptr;
  sqlite3_stmt* leLote = nullptr;
  sqlite3_stmt* grava = nullptr;
  sqlite3_stmt* apagaChave = nullptr;
  sqlite3_stmt* apagaSecao = nullptr;
  sqlite3_stmt* apagaAplicacao = nullptr;
  sqlite3_stmt* lista = nullptr;
  sqlite3_stmt* chaves = nullptr;

  ~Conexao() {
    for (sqlite3_stmt* st : {le, leLote, grava, apagaChave, apagaSecao, apagaAplicacao, lista, chaves})
      sqlite3_finalize(st);
    sqlite3_close_v2(db);
  }

  int Exec(const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
  }

  int Prepara(const char* sql, sqlite3_stmt*& st) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  }

  // SQLITE_OK, or the first failure; SQLITE_NOTADB / SQLITE_CORRUPT mean the
  // file is not a usable database.
  int Inicia(const std::string& caminho) {
    int rc = sqlite3_open_v2(caminho.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                                 SQLITE_OPEN_EXRESCODE,
                             nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(db, kEsperaOcupadoMs);
    // Whose file this is, before anything is written to it (switching to
    // WAL rewrites the header): reading the schema also finds a file that is
    // not a database.
    int outras = 0;
    rc = Repete([&] {
      return sqlite3_exec(
          db, kSqlOutrasTabelas,
          [](void* n, int, char** valores, char**) {
            *static_cast<int*>(n) = valores[0] ? std::atoi(valores[0]) : 0;
            return 0;
          },
          &outras, nullptr);
    });
    if (rc != SQLITE_OK) return rc;
    if (outras > 0) return kEsquemaAlheio;
    {
      // An existing table must have the store's columns.
      sqlite3_stmt* st = nullptr;
      rc = sqlite3_prepare_v2(db, kSqlColunas, -1, &st, nullptr);
      sqlite3_finalize(st);
      if ((rc & 0xFF) == SQLITE_ERROR && std::string_view(sqlite3_errmsg(db)).starts_with("no such table")) rc = SQLITE_OK;
      if ((rc & 0xFF) == SQLITE_ERROR) return kEsquemaAlheio;
      if (rc != SQLITE_OK) return rc;
    }
    if ((rc = Repete([&] { return Exec("PRAGMA journal_mode=WAL"); })) != SQLITE_OK) return rc;
    if ((rc = Repete([&] { return Exec(kPreparo); })) != SQLITE_OK) return rc;
    if ((rc = Repete([&] { return Exec(kEsquema); })) != SQLITE_OK) return rc;
    const std::string sqlLeLote = SqlLeLote();
    for (auto [sql, st] : {std::pair{kSqlLe, &le}, {sqlLeLote.c_str(), &leLote}, {kSqlGrava, &grava},
                           {kSqlApagaChave, &apagaChave}, {kSqlApagaSecao, &apagaSecao},
                           {kSqlApagaAplicacao, &apagaAplicacao}, {kSqlLista, &lista}, {kSqlChaves, &chaves}})
      // The table exists with other columns: a store of another layout.
      if ((rc = Prepara(sql, *st)) != SQLITE_OK) return (rc & 0xFF) == SQLITE_ERROR ? kEsquemaAlheio : rc;
    return SQLITE_OK;
  }
};

ArmazemConfig::ArmazemConfig(std::string caminho) : caminho_(std::move(caminho)) {}

ArmazemConfig::~ArmazemConfig() { Fecha(); }

void ArmazemConfig::Fecha() {
  std::lock_guard trava(mutex_);
  if (!conexao_) return;
  // Written back into the file itself and the log emptied: with no other
  // process of ours open on it, the close then removes the log and the
  // shared-memory file, and the settings file alone holds every value.
  sqlite3_wal_checkpoint_v2(conexao_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  conexao_.reset();
}

bool ArmazemConfig::Abre() {
  if (conexao_) return true;
  // Anyone who can write in the folder could plant the store's log or
  // replace the file: such a folder is refused, never changed.
  if (const std::string motivo = MotivoPastaConfigInsegura(caminho_); !motivo.empty()) {
    if (!recusou_)
      std::fprintf(stderr, "Quorvex: o arquivo de configurações %s não é usado: %s.\n", caminho_.c_str(),
                   motivo.c_str());
    recusou_ = true;
    return false;
  }
  const TravaPasta trava(caminho_);
  if (!trava.Obtida()) return false;
  // A second round only after a bad file was moved aside.
  for (int rodada = 0; rodada < 2; ++rodada) {
    Identidade id;
    if (!PreparaArquivo(caminho_, id)) return false;
    auto conexao = std::make_unique<Conexao>();
    const int rc = conexao->Inicia(caminho_);
    if (rc == SQLITE_OK) {
      conexao_ = std::move(conexao);
      return true;
    }
    conexao.reset();  // closed before the file is moved
    const int base = rc & 0xFF;
    if (rc == kEsquemaAlheio) {
      if (!MoveCorrompido(caminho_, id, "tem tabelas de outro formato")) return false;
      continue;
    }
    if (base != SQLITE_NOTADB && base != SQLITE_CORRUPT) return false;
    if (!MoveCorrompido(caminho_, id, "não é um banco de dados")) return false;
  }
  return false;
}

std::string ArmazemConfig::LeConfig(std::string_view aplicacao, std::string_view secao,
                                    std::string_view chave, std::string_view padrao) {
  if (aplicacao.empty() || secao.empty() || chave.empty()) return std::string(padrao);
  const Nomes n(aplicacao, secao, chave);
  std::lock_guard trava(mutex_);
  if (!Abre()) return std::string(padrao);
  sqlite3_stmt* st = conexao_->le;
  Liga(st, 1, n.aplicacao);
  Liga(st, 2, n.secao);
  Liga(st, 3, n.chave);
  std::string valor;
  bool achou = false;
  const int rc = Repete([&] {
    achou = false;
    return Passa(st, [&](sqlite3_stmt* s) {
      valor = Coluna(s, 0);
      achou = true;
    });
  });
  sqlite3_clear_bindings(st);
  return rc == SQLITE_DONE && achou ? valor : std::string(padrao);
}

// With mutex_ held and the connection open: the values of `nomes`, in the
// read transaction the caller holds (or one of their own without it).
void ArmazemConfig::LeNomes(const std::vector<NomeConfig>& nomes, std::vector<std::string>& valores) {
  valores.assign(nomes.size(), std::string());
  sqlite3_stmt* st = conexao_->leLote;
  // The folded names stay alive while the statement holds them bound.
  std::array<Nomes, kLoteLe> n;
  for (size_t inicio = 0; inicio < nomes.size(); inicio += kLoteLe) {
    const size_t fim = std::min(nomes.size(), inicio + kLoteLe);
    for (size_t i = inicio; i < fim; ++i) {
      const NomeConfig& nome = nomes[i];
      if (nome.aplicacao.empty() || nome.secao.empty() || nome.chave.empty()) continue;
      Nomes& dobrados = n[i - inicio];
      dobrados.Dobra(nome.aplicacao, nome.secao, nome.chave);
      const int p = 4 * static_cast<int>(i - inicio);
      sqlite3_bind_int64(st, p + 1, static_cast<sqlite3_int64>(i));
      Liga(st, p + 2, dobrados.aplicacao);
      Liga(st, p + 3, dobrados.secao);
      Liga(st, p + 4, dobrados.chave);
    }
    const int rc = Repete([&] {
      for (size_t i = inicio; i < fim; ++i) valores[i].clear();
      return Passa(st, [&](sqlite3_stmt* s) {
        const sqlite3_int64 i = sqlite3_column_int64(s, 0);
        if (i >= static_cast<sqlite3_int64>(inicio) && i < static_cast<sqlite3_int64>(fim))
          valores[static_cast<size_t>(i)] = Coluna(s, 1);
      });
    });
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE)
      for (size_t i = inicio; i < fim; ++i) valores[i].clear();
  }
}

std::vector<std::string> ArmazemConfig::LeConfigLote(const std::vector<NomeConfig>& nomes) {
  std::vector<std::string> valores(nomes.size());
  std::lock_guard trava(mutex_);
  if (!Abre()) return valores;
  // One read transaction: the store's locks are taken once for all the
  // reads, and they all see the same commit.
  const bool transacao = Repete([&] { return conexao_->Exec("BEGIN"); }) == SQLITE_OK;
  LeNomes(nomes, valores);
  if (transacao) conexao_->Exec("COMMIT");
  return valores;
}

void ArmazemConfig::LeConfigEmLotes(const ProximoLoteConfig& proximo) {
  std::vector<std::string> valores;
  std::vector<NomeConfig> nomes;
  std::lock_guard trava(mutex_);
  if (!Abre()) {
    // Every value "" as in a batch that cannot be read, until the caller stops asking.
    for (proximo(valores, nomes); !nomes.empty(); proximo(valores, nomes)) valores.assign(nomes.size(), std::string());
    return;
  }
  const bool transacao = Repete([&] { return conexao_->Exec("BEGIN"); }) == SQLITE_OK;
  for (proximo(valores, nomes); !nomes.empty(); proximo(valores, nomes)) LeNomes(nomes, valores);
  if (transacao) conexao_->Exec("COMMIT");
}

bool ArmazemConfig::GravaConfig(std::string_view aplicacao, std::string_view secao, std::string_view chave,
                                std::string_view valor) {
  if (aplicacao.empty() || secao.empty() || chave.empty()) return false;
  const Nomes n(aplicacao, secao, chave);
  std::lock_guard trava(mutex_);
  if (!Abre()) return false;

  // Paints rewrite many unchanged values: a read is enough for those and
  // takes no write lock.
  sqlite3_stmt* le = conexao_->le;
  Liga(le, 1, n.aplicacao);
  Liga(le, 2, n.secao);
  Liga(le, 3, n.chave);
  bool igual = false;
  int rc = Repete([&] {
    igual = false;
    return Passa(le, [&](sqlite3_stmt* s) {
      const auto* atual = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      igual = atual && static_cast<size_t>(sqlite3_column_bytes(s, 0)) == valor.size() &&
              std::equal(valor.begin(), valor.end(), atual);
    });
  });
  sqlite3_clear_bindings(le);
  if (rc == SQLITE_DONE && igual) return true;

  sqlite3_stmt* st = conexao_->grava;
  Liga(st, 1, aplicacao);
  Liga(st, 2, secao);
  Liga(st, 3, chave);
  Liga(st, 4, valor);
  Liga(st, 5, n.aplicacao);
  Liga(st, 6, n.secao);
  Liga(st, 7, n.chave);
  rc = Repete([&] { return Passa(st, [](sqlite3_stmt*) {}); });
  sqlite3_clear_bindings(st);
  return rc == SQLITE_DONE;
}

// Runs `passos` (false: one failed) as one transaction, with the connection
// open and mutex_ held: all of it is stored, or none.
template <class Passos>
bool ArmazemConfig::EmTransacao(Passos passos) {
  // The write lock first, so no statement inside finds the store busy.
  if (Repete([&] { return conexao_->Exec("BEGIN IMMEDIATE"); }) != SQLITE_OK) return false;
  if (!passos()) {
    conexao_->Exec("ROLLBACK");
    return false;
  }
  if (Repete([&] { return conexao_->Exec("COMMIT"); }) != SQLITE_OK) {
    if (!sqlite3_get_autocommit(conexao_->db)) conexao_->Exec("ROLLBACK");
    return false;
  }
  return true;
}

bool ArmazemConfig::GravaConfigLote(std::string_view aplicacao, const std::vector<ValorConfig>& valores) {
  if (aplicacao.empty()) return false;
  for (const ValorConfig& v : valores)
    if (v.secao.empty() || v.chave.empty()) return false;
  std::lock_guard trava(mutex_);
  if (!Abre()) return false;
  return EmTransacao([&] {
    sqlite3_stmt* st = conexao_->grava;
    for (const ValorConfig& v : valores) {
      const std::string_view app = v.aplicacao.empty() ? aplicacao : std::string_view(v.aplicacao);
      const Nomes n(app, v.secao, v.chave);
      Liga(st, 1, app);
      Liga(st, 2, v.secao);
      Liga(st, 3, v.chave);
      Liga(st, 4, v.valor);
      Liga(st, 5, n.aplicacao);
      Liga(st, 6, n.secao);
      Liga(st, 7, n.chave);
      const int rc = Passa(st, [](sqlite3_stmt*) {});
      sqlite3_clear_bindings(st);
      if (rc != SQLITE_DONE) return false;
    }
    return true;
  });
}

namespace {

bool NomeApagavel(std::string_view aplicacao, std::string_view secao, std::string_view chave) {
  return !aplicacao.empty() && !(secao.empty() && !chave.empty());
}

}  // namespace

// One deletion with the connection open and mutex_ held.
int ArmazemConfig::ApagaUm(std::string_view aplicacao, std::string_view secao, std::string_view chave,
                           bool repete) {
  const Nomes n(aplicacao, secao, chave);
  sqlite3_stmt* st = !chave.empty()  ? conexao_->apagaChave
                     : !secao.empty() ? conexao_->apagaSecao
                                      : conexao_->apagaAplicacao;
  Liga(st, 1, n.aplicacao);
  if (!secao.empty()) Liga(st, 2, n.secao);
  if (!chave.empty()) Liga(st, 3, n.chave);
  const auto passo = [&] { return Passa(st, [](sqlite3_stmt*) {}); };
  const int rc = repete ? Repete(passo) : passo();
  sqlite3_clear_bindings(st);
  return rc;
}

bool ArmazemConfig::ApagaConfig(std::string_view aplicacao, std::string_view secao, std::string_view chave) {
  if (!NomeApagavel(aplicacao, secao, chave)) return false;
  std::lock_guard trava(mutex_);
  if (!Abre()) return false;
  return ApagaUm(aplicacao, secao, chave, true) == SQLITE_DONE;
}

bool ArmazemConfig::ApagaConfigLote(const std::vector<NomeConfig>& nomes) {
  for (const NomeConfig& n : nomes)
    if (!NomeApagavel(n.aplicacao, n.secao, n.chave)) return false;
  std::lock_guard trava(mutex_);
  if (!Abre()) return false;
  return EmTransacao([&] {
    for (const NomeConfig& n : nomes)
      if (ApagaUm(n.aplicacao, n.secao, n.chave, false) != SQLITE_DONE) return false;
    return true;
  });
}

std::vector<std::pair<std::string, std::string>> ArmazemConfig::ListaConfig(std::string_view aplicacao,
                                                                            std::string_view secao) {
  std::vector<std::pair<std::string, std::string>> pares;
  if (aplicacao.empty() || secao.empty()) return pares;
  const Nomes n(aplicacao, secao, {});
  std::lock_guard trava(mutex_);
  if (!Abre()) return pares;
  sqlite3_stmt* st = conexao_->lista;
  Liga(st, 1, n.aplicacao);
  Liga(st, 2, n.secao);
  const int rc = Repete([&] {
    pares.clear();
    return Passa(st, [&](sqlite3_stmt* s) { pares.emplace_back(Coluna(s, 0), Coluna(s, 1)); });
  });
  sqlite3_clear_bindings(st);
  if (rc != SQLITE_DONE) pares.clear();
  return pares;
}

std::vector<std::string> ArmazemConfig::ChavesConfig(std::string_view aplicacao, std::string_view secao) {
  std::vector<std::string> chaves;
  if (aplicacao.empty() || secao.empty()) return chaves;
  const Nomes n(aplicacao, secao, {});
  std::lock_guard trava(mutex_);
  if (!Abre()) return chaves;
  sqlite3_stmt* st = conexao_->chaves;
  Liga(st, 1, n.aplicacao);
  Liga(st, 2, n.secao);
  const int rc = Repete([&] {
    chaves.clear();
    return Passa(st, [&](sqlite3_stmt* s) { chaves.push_back(Coluna(s, 0)); });
  });
  sqlite3_clear_bindings(st);
  if (rc != SQLITE_DONE) chaves.clear();
  return chaves;
}

std::string ArmazemConfig::CopiaAoLado(std::string_view motivo) {
  std::lock_guard trava(mutex_);
  if (motivo.empty() || !Abre()) return {};
  const std::string base = caminho_ + "." + std::string(motivo) + "-" + Carimbo();
  // Written whole under a temporary name and only then given its own: a
  // process killed halfway leaves a temporary the next start removes, never
  // a cut copy under the name the user is told to restore from.
  const std::string temporario = NomeTemporario(base);
  // Created first with the store's own mode: the copy holds the same
  // private values and must never be readable by others, not even for a
  // moment.
  const int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return {};
  TravaTemporario(fd);
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(conexao_->db, "VACUUM INTO ?1", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    // Writes into the empty file just made, keeping its mode.
    Liga(st, 1, temporario);
    rc = Repete([&] { return Passa(st, [](sqlite3_stmt*) {}); });
  }
  sqlite3_finalize(st);
  bool ok = rc == SQLITE_DONE && ::fchmod(fd, 0600) == 0 && ::fsync(fd) == 0;
  std::string destino;
  // A name of its own: link() refuses one that exists, so a copy made in
  // the same second by another process is never replaced. A file system
  // without hard links gets a rename to a name not taken.
  for (int n = 1; ok && destino.empty() && n < 1000; ++n) {
    const std::string candidato = n == 1 ? base : base + "-" + std::to_string(n);
    if (::link(temporario.c_str(), candidato.c_str()) == 0)
      destino = candidato;
    else if (errno != EEXIST && !CaminhoExiste(candidato)) {
      if (::rename(temporario.c_str(), candidato.c_str()) == 0)
        destino = candidato;
      else
        ok = false;
    }
  }
  ::unlink(temporario.c_str());
  ::close(fd);
  if (!ok || destino.empty()) {
    if (!destino.empty()) ::unlink(destino.c_str());
    return {};
  }
  return destino;
}

bool ArmazemConfig::PreparaDiario() {
  std::lock_guard trava(mutex_);
  // A first start makes the file where the start makes it.
  struct stat st {};
  if (::stat(caminho_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (!Abre()) return false;
  sqlite3* db = conexao_->db;
  // Another process writing: its commit already keeps the log, nothing to
  // wait for.
  sqlite3_busy_timeout(db, 0);
  bool feito = false;
  if (conexao_->Exec("BEGIN IMMEDIATE") == SQLITE_OK) {
    // The header's own version number written back as it is: the
    // transaction has one page to commit, and no value changes.
    sqlite3_stmt* st = nullptr;
    int versao = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      versao = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    const std::string grava = "PRAGMA user_version=" + std::to_string(versao);
    feito = versao >= 0 && conexao_->Exec(grava.c_str()) == SQLITE_OK && conexao_->Exec("COMMIT") == SQLITE_OK;
    if (!sqlite3_get_autocommit(db)) conexao_->Exec("ROLLBACK");
  }
  sqlite3_busy_timeout(db, kEsperaOcupadoMs);
  return feito;
}

// ---- The process's own store -------------------------------------------------

namespace {

struct ArmazemDoProcesso {
  std::mutex mutex;
  bool temAmbiente = false;
  std::string ambiente;  // QUORVEX_SETTINGS as last seen
  std::unique_ptr<ArmazemConfig> armazem;
};

// Set in a forked child: the connection it inherited shares file locks and
// state with the parent's and must never be used or closed there.
std::atomic<bool> bifurcou{false};

ArmazemDoProcesso& Processo() {
  static ArmazemDoProcesso processo;
  static const bool registrado = [] {
    pthread_atfork(nullptr, nullptr, [] { bifurcou.store(true, std::memory_order_relaxed); });
    return true;
  }();
  (void)registrado;
  return processo;
}

// With p.mutex held: the store for `ambiente`, the value of QUORVEX_SETTINGS
// (null when unset); `caminho` gives its path.
template <class Caminho>
ArmazemConfig& ArmazemPara(ArmazemDoProcesso& p, const char* ambiente, Caminho&& caminho) {
  if (bifurcou.exchange(false, std::memory_order_relaxed)) (void)p.armazem.release();  // left open on purpose
  // Only a change of the variable costs a path lookup (which also creates the folder).
  const bool tem = ambiente && *ambiente;
  if (!p.armazem || tem != p.temAmbiente || (tem && p.ambiente != ambiente)) {
    p.temAmbiente = tem;
    p.ambiente = tem ? ambiente : "";
    std::string novo = caminho();
    if (!p.armazem || p.armazem->Caminho() != novo) {
      p.armazem.reset();
      p.armazem = std::make_unique<ArmazemConfig>(std::move(novo));
    }
  }
  return *p.armazem;
}

template <class Operacao>
auto ComArmazem(Operacao&& operacao) {
  ArmazemDoProcesso& p = Processo();
  std::lock_guard trava(p.mutex);
  return operacao(ArmazemPara(p, std::getenv("QUORVEX_SETTINGS"), [] { return ArquivoConfig(); }));
}

}  // namespace

std::string LeConfig(std::string_view aplicacao, std::string_view secao, std::string_view chave,
                     std::string_view padrao) {
  return ComArmazem([&](ArmazemConfig& a) { return a.LeConfig(aplicacao, secao, chave, padrao); });
}

bool GravaConfig(std::string_view aplicacao, std::string_view secao, std::string_view chave,
                 std::string_view valor) {
  return ComArmazem([&](ArmazemConfig& a) { return a.GravaConfig(aplicacao, secao, chave, valor); });
}

std::vector<std::string> LeConfigLote(const std::vector<NomeConfig>& nomes) {
  return ComArmazem([&](ArmazemConfig& a) { return a.LeConfigLote(nomes); });
}

void LeConfigEmLotes(const ProximoLoteConfig& proximo) {
  ComArmazem([&](ArmazemConfig& a) { a.LeConfigEmLotes(proximo); });
}

bool GravaConfigLote(std::string_view aplicacao, const std::vector<ValorConfig>& valores) {
  return ComArmazem([&](ArmazemConfig& a) { return a.GravaConfigLote(aplicacao, valores); });
}

bool ApagaConfig(std::string_view aplicacao, std::string_view secao, std::string_view chave) {
  return ComArmazem([&](ArmazemConfig& a) { return a.ApagaConfig(aplicacao, secao, chave); });
}

bool ApagaConfigLote(const std::vector<NomeConfig>& nomes) {
  return ComArmazem([&](ArmazemConfig& a) { return a.ApagaConfigLote(nomes); });
}

std::vector<std::pair<std::string, std::string>> ListaConfig(std::string_view aplicacao,
                                                             std::string_view secao) {
  return ComArmazem([&](ArmazemConfig& a) { return a.ListaConfig(aplicacao, secao); });
}

std::vector<std::string> ChavesConfig(std::string_view aplicacao, std::string_view secao) {
  return ComArmazem([&](ArmazemConfig& a) { return a.ChavesConfig(aplicacao, secao); });
}

std::string CopiaConfigAoLado(std::string_view motivo) {
  return ComArmazem([&](ArmazemConfig& a) { return a.CopiaAoLado(motivo); });
}

PreparoConfig::PreparoConfig() {
  // The path and the variable are read here, on the maker's thread: the
  // environment is not read from another thread while the maker may change
  // it. SQLite reads its own variables when it first starts.
  const char* ambiente = std::getenv("QUORVEX_SETTINGS");
  std::optional<std::string> valor;
  if (ambiente) valor = ambiente;
  sqlite3_initialize();
  try {
    fio_ = std::thread([caminho = ArquivoConfig(), valor = std::move(valor)] {
      ArmazemDoProcesso& p = Processo();
      std::lock_guard trava(p.mutex);
      ArmazemPara(p, valor ? valor->c_str() : nullptr, [&] { return caminho; }).PreparaDiario();
    });
  } catch (const std::system_error&) {
    // No thread to spare: the store opens at its first use, as without this.
  }
}

PreparoConfig::~PreparoConfig() {
  if (fio_.joinable()) fio_.join();
}

void FechaConfig() {
  ArmazemDoProcesso& p = Processo();
  std::lock_guard trava(p.mutex);
  if (bifurcou.exchange(false, std::memory_order_relaxed)) (void)p.armazem.release();  // not ours to close
  if (p.armazem) p.armazem->Fecha();
}

TravaEscritaConfig::TravaEscritaConfig(std::chrono::milliseconds espera) {
  const std::string caminho = ArquivoConfig() + ".trava";
  fd_ = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return;
  const auto limite = std::chrono::steady_clock::now() + espera;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      obtida_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    if (std::chrono::steady_clock::now() >= limite) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

TravaEscritaConfig::~TravaEscritaConfig() {
  if (fd_ < 0) return;
  if (obtida_) ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

}  // namespace qv

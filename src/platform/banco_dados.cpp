#include "platform/banco_dados.h"

#include <cerrno>

#include "platform/caminhos.h"
#include "platform/textos.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unordered_map>

namespace qv {
namespace {

constexpr int EsperaPadraoMs = 5000;
// Statements are cached by their text; the program uses a fixed set, so the
// cap only guards against code that builds many distinct texts.
constexpr size_t MaximoComandosCache = 256;

char Maiuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool LeInteiro(std::string_view s, int64_t& n) {
  s = AparaBrancos(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto [fim, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  return !s.empty() && ec == std::errc() && fim == s.data() + s.size();
}

bool LeReal(std::string_view s, double& x) {
  s = AparaBrancos(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto [fim, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
  return !s.empty() && ec == std::errc() && fim == s.data() + s.size();
}

int64_t TruncaReal(double x) {
  // Outside the int64 range (or NaN) a cast is undefined; give 0 instead.
  if (!(x > -9.2e18 && x < 9.2e18)) return 0;
  return static_cast<int64_t>(x);
}

// This SQLite build reads names starting with "file:" as URIs, whose query
// part can change how the file is opened; "./" keeps them plain file names.
std::string NomeArquivoSqlite(const std::string& caminho) {
  return caminho.starts_with("file:") ? "./" + caminho : caminho;
}

std::string Aspas(std::string_view identificador) {
  return "\"" + std::string(identificador) + "\"";
}

// Only whitespace and ";" may follow the one statement of a text.
bool RestoVazio(const char* resto, const char* fim) {
  for (const char* p = resto; p && p < fim; ++p)
    if (*p != ';' && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Files.

std::string SimboloParaArquivo(std::string_view simbolo) {
  if (simbolo.empty() || simbolo.size() > 20 || simbolo.front() == '.') return {};
  std::string s;
  s.reserve(simbolo.size());
  for (char c : simbolo) {
    c = Maiuscula(c);
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return {};
    s.push_back(c);
  }
  if (s.find("..") != std::string::npos) return {};
  return s;
}

std::string ArquivoBanco(PapelBanco papel, std::string_view simbolo) {
  switch (papel) {
    case PapelBanco::BancoPrincipal: return "borvel.mdb";
    case PapelBanco::BancoPapel: {
      const std::string s = SimboloParaArquivo(simbolo);
      return s.empty() ? std::string() : "dados/" + s + ".dat";
    }
    case PapelBanco::BancoModelo: return "dados/pap.dat";
    case PapelBanco::BancoSuporte: return "borsup.mdb";
    case PapelBanco::BancoCarteira: return "borcart.mdb";
    case PapelBanco::BancoCarteiraCopia: return "borcart2.mdb";
  }
  return {};
}

std::string CaminhoBanco(PapelBanco papel, std::string_view simbolo) {
  const std::string relativo = ArquivoBanco(papel, simbolo);
  return relativo.empty() ? std::string() : CaminhoPrograma(relativo);
}

bool IdentificadorValido(std::string_view nome) {
  if (nome.empty() || nome.size() > 64) return false;
  for (size_t i = 0; i < nome.size(); ++i) {
    const char c = nome[i];
    const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const bool digito = c >= '0' && c <= '9';
    if (!(letra || (i > 0 && digito))) return false;
  }
  return true;
}

bool EhBancoValido(const std::string& caminho) {
  struct stat st {};
  if (::stat(caminho.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 512) return false;
  {
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) return false;
    char cabecalho[16] = {};
    const size_t lidos = std::fread(cabecalho, 1, sizeof cabecalho, f);
    std::fclose(f);
    if (lidos != sizeof cabecalho || std::memcmp(cabecalho, "SQLite format 3", 16) != 0) return false;
  }
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(NomeArquivoSqlite(caminho).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, EsperaPadraoMs);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      ok = texto && std::strcmp(texto, "ok") == 0;
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return ok;
}

// ---------------------------------------------------------------------------
// Values and rows.

int64_t Valor::Inteiro() const {
  switch (TipoValor()) {
    case Tipo::Nulo: return 0;
    case Tipo::Inteiro: return std::get<int64_t>(v_);
    case Tipo::Real: return TruncaReal(std::get<double>(v_));
    case Tipo::Texto: {
      const std::string& s = std::get<std::string>(v_);
      int64_t n = 0;
      if (LeInteiro(s, n)) return n;
      double x = 0;
      return LeReal(s, x) ? TruncaReal(x) : 0;
    }
  }
  return 0;
}

double Valor::Real() const {
  switch (TipoValor()) {
    case Tipo::Nulo: return 0;
    case Tipo::Inteiro: return static_cast<double>(std::get<int64_t>(v_));
    case Tipo::Real: return std::get<double>(v_);
    case Tipo::Texto: {
      double x = 0;
      return LeReal(std::get<std::string>(v_), x) ? x : 0;
    }
  }
  return 0;
}

std::string Valor::Texto() const {
  switch (TipoValor()) {
    case Tipo::Nulo: return {};
    case Tipo::Inteiro: return std::to_string(std::get<int64_t>(v_));
    case Tipo::Real: {
      char buf[64];
      auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(v_));
      return ec == std::errc() ? std::string(buf, fim) : std::string();
    }
    case Tipo::Texto: return std::get<std::string>(v_);
  }
  return {};
}

std::optional<std::string> Valor::Opcional() const {
  if (EhNulo()) return std::nullopt;
  return Texto();
}

namespace {
const Valor& ValorNulo() {
  static const Valor nulo;
  return nulo;
}
}  // namespace

int Linha::IndiceColuna(std::string_view nome) const {
  if (!colunas_) return -1;
  for (size_t i = 0; i < colunas_->size(); ++i)
    if (IguaisSemCaixa((*colunas_)[i], nome)) return static_cast<int>(i);
  return -1;
}

const Valor& Linha::operator[](size_t i) const { return i < valores_.size() ? valores_[i] : ValorNulo(); }

const Valor& Linha::operator[](std::string_view nome) const {
  const int i = IndiceColuna(nome);
  return i >= 0 ? valores_[static_cast<size_t>(i)] : ValorNulo();
}

// ---------------------------------------------------------------------------
// Connection.

namespace {

// A prepared statement. Finalized when the last holder lets go, so closing
// the connection while a scan is running cannot free it under the scan.
struct Comando {
  sqlite3_stmt* stmt = nullptr;
  bool emUso = false;
  ~Comando() { sqlite3_finalize(stmt); }
};

Valor LeColuna(sqlite3_stmt* stmt, int i) {
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return Valor(static_cast<int64_t>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: return Valor(sqlite3_column_double(stmt, i));
    case SQLITE_NULL: return Valor();
    default: {
      const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, i));
      const int n = sqlite3_column_bytes(stmt, i);
      return Valor(std::string(p ? p : "", p ? static_cast<size_t>(n) : 0));
    }
  }
}

void LeColunas(sqlite3_stmt* stmt, std::vector<Valor>& valores) {
  const int n = sqlite3_column_count(stmt);
  valores.clear();
  valores.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) valores.push_back(LeColuna(stmt, i));
}

std::shared_ptr<const std::vector<std::string>> NomesColunas(sqlite3_stmt* stmt) {
  auto nomes = std::make_shared<std::vector<std::string>>();
  const int n = sqlite3_column_count(stmt);
  for (int i = 0; i < n; ++i) {
    const char* nome = sqlite3_column_name(stmt, i);
    nomes->push_back(nome ? nome : "");
  }
  return nomes;
}

}  // namespace

// SQLite keeps the errno of a failed read or open, but reports a full disk
// only as its own code.
static int ErroSistemaDoSqlite(sqlite3* db) {
  if ((sqlite3_extended_errcode(db) & 0xFF) == SQLITE_FULL) return ENOSPC;
  return sqlite3_system_errno(db);
}

struct BancoDados::Impl {
  sqlite3* db = nullptr;
  std::string caminho;
  std::string erro;
  int espera = EsperaPadraoMs;
  int64_t alteradas = 0;
  int erroSistema = 0;  // kept past the close that FechaConsolidado does
  // Changes on every open and close, so a Transacao begun on an earlier
  // connection never acts on a later one.
  uint64_t geracao = 0;
  std::unordered_map<std::string, std::shared_ptr<Comando>> cache;
  // The synchronous level SemEsperaDoDisco put aside (-1: none).
  int sincronoGuardado = -1;

  ~Impl() { Fecha(); }

  void Fecha() {
    cache.clear();
    if (db) {
      // Deferred until any statement still held by a running scan is done.
      sqlite3_close_v2(db);
      db = nullptr;
    }
    caminho.clear();
    sincronoGuardado = -1;
    ++geracao;
  }

  bool Falha(std::string texto) {
    erro = std::move(texto);
    return false;
  }

  // The system error stays the first one known since the open: a later
  // statement that fails only because an earlier one did (no such table)
  // must not hide that the disk was full.
  bool FalhaSqlite() {
    Falha(db ? sqlite3_errmsg(db) : "banco de dados fechado");
    if (db && erroSistema == 0) erroSistema = ErroSistemaDoSqlite(db);
    return false;
  }

  // A statement ready to bind, from the cache when it is not already running
  // (a callback may run the same text again on the same connection).
  std::shared_ptr<Comando> Prepara(std::string_view sql) {
    if (!db) {
      Falha("banco de dados fechado");
      return nullptr;
    }
    std::string chave(sql);
    auto it = cache.find(chave);
    if (it != cache.end() && !it->second->emUso) return it->second;

    auto comando = std::make_shared<Comando>();
    const char* resto = nullptr;
    const bool guardar = it == cache.end();
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                      guardar ? SQLITE_PREPARE_PERSISTENT : 0, &comando->stmt, &resto);
    if (rc != SQLITE_OK) {
      FalhaSqlite();
      return nullptr;
    }
    if (!comando->stmt) {
      Falha("comando SQL vazio");
      return nullptr;
    }
    if (!RestoVazio(resto, sql.data() + sql.size())) {
      Falha("mais de um comando SQL no mesmo texto");
      return nullptr;
    }
    if (guardar) {
      if (cache.size() >= MaximoComandosCache) cache.clear();
      cache.emplace(std::move(chave), comando);
    }
    return comando;
  }

  bool Vincula(sqlite3_stmt* stmt, const Parametros& params) {
    const int esperados = sqlite3_bind_parameter_count(stmt);
    if (esperados != static_cast<int>(params.size()))
      return Falha("o comando pede " + std::to_string(esperados) + " parâmetros e recebeu " +
                   std::to_string(params.size()));
    for (int i = 0; i < esperados; ++i) {
      const Valor& v = params[static_cast<size_t>(i)];
      int rc = SQLITE_OK;
      switch (v.TipoValor()) {
        case Valor::Tipo::Nulo: rc = sqlite3_bind_null(stmt, i + 1); break;
        case Valor::Tipo::Inteiro: rc = sqlite3_bind_int64(stmt, i + 1, v.Inteiro()); break;
        case Valor::Tipo::Real: rc = sqlite3_bind_double(stmt, i + 1, v.Real()); break;
        case Valor::Tipo::Texto: {
          // Not copied: the parameters outlive the statement's use, which is
          // reset and unbound before Percorre returns.
          const std::string_view s = v.VisaoTexto();
          rc = sqlite3_bind_text64(stmt, i + 1, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
          break;
        }
      }
      if (rc != SQLITE_OK) return FalhaSqlite();
    }
    return true;
  }

  // Prepares, binds and steps; for each row calls linha(stmt), which returns
  // false to stop. The statement is reset and unbound before returning.
  template <typename F>
  bool Percorre(std::string_view sql, const Parametros& params, F&& linha) {
    std::shared_ptr<Comando> comando = Prepara(sql);
    if (!comando) return false;
    sqlite3_stmt* stmt = comando->stmt;
    comando->emUso = true;
    struct Libera {
      Comando& c;
      ~Libera() {
        sqlite3_reset(c.stmt);
        sqlite3_clear_bindings(c.stmt);
        c.emUso = false;
      }
    } libera{*comando};

    if (!Vincula(stmt, params)) return false;
    const uint64_t minhaGeracao = geracao;
    for (;;) {
      const int rc = sqlite3_step(stmt);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) return FalhaSqlite();
      const bool continua = linha(stmt);
      if (geracao != minhaGeracao) return Falha("banco de dados fechado durante a consulta");
      if (!continua) break;
    }
    alteradas = sqlite3_changes64(db);
    return true;
  }

  bool ExecutaInterno(std::string_view sql, const Parametros& params) {
    return Percorre(sql, params, [](sqlite3_stmt*) { return true; });
  }
};

BancoDados::BancoDados() : impl_(std::make_unique<Impl>()) {}
BancoDados::~BancoDados() = default;
BancoDados::BancoDados(BancoDados&&) noexcept = default;
BancoDados& BancoDados::operator=(BancoDados&&) noexcept = default;

namespace {
const std::string& TextoVazio() {
  static const std::string vazio;
  return vazio;
}
}  // namespace

bool BancoDados::Abre(const std::string& caminho, bool criar) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  Impl& m = *impl_;
  m.Fecha();
  m.erro.clear();
  m.erroSistema = 0;
  try {
    if (caminho.empty()) return m.Falha("caminho vazio");
    if (criar) {
      const auto pasta = std::filesystem::path(caminho).parent_path();
      std::error_code ec;
      if (!pasta.empty()) std::filesystem::create_directories(pasta, ec);
    }
    // A connection belongs to one thread at a time (see the header): SQLite's
    // own lock around every call would only cost time.
    // A file this open makes (or finds empty) holds nothing a crash could
    // lose: its switch to the log below need not wait for the disk.
    struct stat antes {};
    const bool novo = criar && (::stat(caminho.c_str(), &antes) != 0 || antes.st_size == 0);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (criar ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(NomeArquivoSqlite(caminho).c_str(), &db, flags, nullptr) != SQLITE_OK) {
      m.erro = db ? sqlite3_errmsg(db) : "sem memória";
      m.erroSistema = db ? ErroSistemaDoSqlite(db) : 0;
      sqlite3_close(db);
      return false;
    }
    m.db = db;
    m.caminho = caminho;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, m.espera);
    // The first read of the header: a file that is not a database fails here.
    // A file system without shared memory stays in its old journal mode.
    if (novo) SemEsperaDoDisco(true);
    const bool emLog = m.ExecutaInterno("PRAGMA journal_mode=WAL", {});
    if (novo) SemEsperaDoDisco(false);
    if (!emLog || !m.ExecutaInterno("PRAGMA foreign_keys=ON", {})) {
      const std::string erro = m.erro;
      const int erroSistema = ErroSistemaDoSqlite(m.db);
      m.Fecha();
      m.erro = erro;
      m.erroSistema = erroSistema;
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    m.Fecha();
    return m.Falha(e.what());
  }
}

void BancoDados::Fecha() {
  if (impl_) impl_->Fecha();
}

bool BancoDados::SemEsperaDoDisco(bool ligado) {
  if (!impl_ || !impl_->db) return false;
  Impl& m = *impl_;
  try {
    if (ligado) {
      if (m.sincronoGuardado >= 0) return true;
      int nivel = -1;
      if (!m.Percorre("PRAGMA synchronous", {}, [&](sqlite3_stmt* st) {
            nivel = sqlite3_column_int(st, 0);
            return true;
          }) ||
          nivel < 0)
        return false;
      if (!m.ExecutaInterno("PRAGMA synchronous=OFF", {})) return false;
      m.sincronoGuardado = nivel;
      return true;
    }
    if (m.sincronoGuardado < 0) return true;
    const bool ok = m.ExecutaInterno("PRAGMA synchronous=" + std::to_string(m.sincronoGuardado), {});
    if (ok) m.sincronoGuardado = -1;
    return ok;
  } catch (const std::exception& e) {
    return m.Falha(e.what());
  }
}

bool BancoDados::FechaConsolidado() {
  if (!impl_ || !impl_->db) return false;
  Impl& m = *impl_;
  m.cache.clear();  // statements held by the cache would keep the file open
  int quadrosLog = 0, quadrosCopiados = 0;
  bool ok = sqlite3_wal_checkpoint_v2(m.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &quadrosLog, &quadrosCopiados) ==
            SQLITE_OK;
  // A database outside WAL mode reports -1 frames: nothing to write back.
  ok = ok && quadrosLog <= 0;
  if (!ok) {
    m.erro = sqlite3_errmsg(m.db);
    m.erroSistema = ErroSistemaDoSqlite(m.db);
  }
  // sqlite3_close (not _v2) tells whether the file really closed now.
  sqlite3* db = m.db;
  m.db = nullptr;
  if (sqlite3_close(db) != SQLITE_OK) {
    if (ok) {
      m.erro = sqlite3_errmsg(db);
      m.erroSistema = ErroSistemaDoSqlite(db);
    }
    sqlite3_close_v2(db);
    ok = false;
  }
  m.Fecha();
  return ok;
}

int BancoDados::ErroSistema() const {
  if (!impl_) return 0;
  return impl_->erroSistema;
}

bool BancoDados::Aberto() const { return impl_ && impl_->db; }

const std::string& BancoDados::Caminho() const { return impl_ ? impl_->caminho : TextoVazio(); }

const std::string& BancoDados::UltimoErro() const { return impl_ ? impl_->erro : TextoVazio(); }

void BancoDados::DefineTempoEspera(int milissegundos) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  impl_->espera = milissegundos < 0 ? 0 : milissegundos;
  if (impl_->db) sqlite3_busy_timeout(impl_->db, impl_->espera);
}

bool BancoDados::Executa(std::string_view sql, const Parametros& params) {
  if (!impl_) return false;
  try {
    impl_->alteradas = 0;
    return impl_->ExecutaInterno(sql, params);
  } catch (const std::exception& e) {
    return impl_->Falha(e.what());
  }
}

int64_t BancoDados::Alteradas() const { return impl_ ? impl_->alteradas : 0; }


Resultado BancoDados::Consulta(std::string_view sql, const Parametros& params) {
  Resultado r;
  if (!impl_) return r;
  try {
    std::shared_ptr<const std::vector<std::string>> nomes;
    r.ok = impl_->Percorre(sql, params, [&](sqlite3_stmt* stmt) {
      if (!nomes) nomes = NomesColunas(stmt);
      Linha l(nomes, {});
      LeColunas(stmt, l.valores_);
      r.linhas.push_back(std::move(l));
      return true;
    });
    if (r.ok) {
      if (nomes) r.colunas = *nomes;
    } else {
      r.linhas.clear();
    }
  } catch (const std::exception& e) {
    impl_->Falha(e.what());
    r = Resultado{};
  }
  return r;
}

Valor BancoDados::ConsultaValor(std::string_view sql, const Parametros& params) {
  if (!impl_) return {};
  try {
    Valor v;
    const bool ok = impl_->Percorre(sql, params, [&](sqlite3_stmt* stmt) {
      if (sqlite3_column_count(stmt) > 0) v = LeColuna(stmt, 0);
      return false;
    });
    return ok ? v : Valor();
  } catch (const std::exception& e) {
    impl_->Falha(e.what());
    return {};
  }
}

bool BancoDados::ParaCadaLinha(std::string_view sql, const Parametros& params,
                               const std::function<bool(const Linha&)>& fn) {
  if (!impl_) return false;
  try {
    Linha linha;
    return impl_->Percorre(sql, params, [&](sqlite3_stmt* stmt) {
      if (!linha.colunas_) linha.colunas_ = NomesColunas(stmt);
      LeColunas(stmt, linha.valores_);
      return fn(linha);
    });
  } catch (const std::exception& e) {
    return impl_->Falha(e.what());
  } catch (...) {
    return impl_->Falha("exceção na leitura das linhas");
  }
}

bool BancoDados::ParaCadaLinhaTexto(std::string_view sql, const Parametros& params,
                                    const std::function<bool(std::span<const std::string_view>)>& fn) {
  if (!impl_) return false;
  try {
    std::vector<std::string_view> textos;
    std::vector<std::string> numeros;  // numbers converted as Valor::Texto() writes them
    return impl_->Percorre(sql, params, [&](sqlite3_stmt* stmt) {
      const int n = sqlite3_column_count(stmt);
      textos.resize(static_cast<size_t>(n));
      numeros.resize(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        // One column call per column, its value read directly: each column
        // call checks the statement and the connection again, and a load
        // reads thousands of rows. The connection is this thread's alone.
        sqlite3_value* v = sqlite3_column_value(stmt, i);
        switch (sqlite3_value_type(v)) {
          case SQLITE_NULL: textos[k] = {}; break;
          case SQLITE_INTEGER:
          case SQLITE_FLOAT:
            numeros[k] = LeColuna(stmt, i).Texto();
            textos[k] = numeros[k];
            break;
          default: {
            const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
            textos[k] = p ? std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(v))) : std::string_view();
          }
        }
      }
      return fn(textos);
    });
  } catch (const std::exception& e) {
    return impl_->Falha(e.what());
  } catch (...) {
    return impl_->Falha("exceção na leitura das linhas");
  }
}

bool BancoDados::GravaPorChave(std::string_view tabela, const Campos& chave, const Campos& outros) {
  if (!impl_) return false;
  Impl& m = *impl_;
  try {
    if (!IdentificadorValido(tabela)) return m.Falha("nome de tabela inválido: " + std::string(tabela));
    if (chave.empty()) return m.Falha("chave vazia");
    std::vector<std::string_view> nomes;
    for (const Campos* lista : {&chave, &outros})
      for (const auto& [nome, valor] : *lista) {
        if (!IdentificadorValido(nome)) return m.Falha("nome de coluna inválido: " + nome);
        for (std::string_view outro : nomes)
          if (IguaisSemCaixa(outro, nome)) return m.Falha("coluna repetida: " + nome);
        nomes.push_back(nome);
      }

    std::string onde;
    Parametros paramsChave;
    for (const auto& [nome, valor] : chave) {
      onde += (onde.empty() ? " WHERE " : " AND ") + Aspas(nome) + "=?";
      paramsChave.push_back(valor);
    }
    std::string colunas, marcas;
    Parametros paramsInsere;
    for (const Campos* lista : {&chave, &outros})
      for (const auto& [nome, valor] : *lista) {
        colunas += (colunas.empty() ? "" : ",") + Aspas(nome);
        marcas += marcas.empty() ? "?" : ",?";
        paramsInsere.push_back(valor);
      }
    const std::string insere = "INSERT INTO " + Aspas(tabela) + " (" + colunas + ") VALUES (" + marcas + ")";

    // Outside a transaction the look-up and the insert run inside one, so
    // another process cannot add the same key in between.
    std::optional<Transacao> transacao;
    if (!EmTransacao()) {
      transacao.emplace(*this);
      if (!transacao->Iniciada()) return false;
    }

    bool existe = false;
    if (outros.empty()) {
      const std::string busca = "SELECT 1 FROM " + Aspas(tabela) + onde + " LIMIT 1";
      if (!m.Percorre(busca, paramsChave, [&](sqlite3_stmt*) { existe = true; return false; })) return false;
    } else {
      std::string atribui;
      Parametros paramsAtualiza;
      for (const auto& [nome, valor] : outros) {
        atribui += (atribui.empty() ? "" : ",") + Aspas(nome) + "=?";
        paramsAtualiza.push_back(valor);
      }
      paramsAtualiza.insert(paramsAtualiza.end(), paramsChave.begin(), paramsChave.end());
      const std::string atualiza = "UPDATE " + Aspas(tabela) + " SET " + atribui + onde;
      if (!m.ExecutaInterno(atualiza, paramsAtualiza)) return false;
      existe = m.alteradas > 0;
    }
    if (!existe && !m.ExecutaInterno(insere, paramsInsere)) return false;
    return transacao ? transacao->Confirma() : true;
  } catch (const std::exception& e) {
    return m.Falha(e.what());
  }
}

bool BancoDados::ExecutaIgnorandoErro(std::string_view sql) {
  if (Executa(sql)) return true;
  const std::string& erro = UltimoErro();
  if (erro.find("already exists") != std::string::npos || erro.find("duplicate column name") != std::string::npos)
    return true;
  // "No such ..." means done only for a removal; for a CREATE INDEX or an
  // ALTER ... ADD it is a real mistake.
  std::string comando;
  for (char c : sql) comando.push_back(Maiuscula(c == '\t' || c == '\n' || c == '\r' ? ' ' : c));
  const std::string_view texto = AparaBrancos(comando);
  const bool remocao = texto.starts_with("DROP ") ||
                       (texto.starts_with("ALTER ") && texto.find(" DROP ") != std::string_view::npos);
  return remocao && erro.find("no such ") != std::string::npos;
}

bool BancoDados::EmTransacao() const { return impl_ && impl_->db && !sqlite3_get_autocommit(impl_->db); }

// ---------------------------------------------------------------------------
// Transactions.

namespace {
// Nested transactions share one savepoint name: ROLLBACK TO and RELEASE act
// on the innermost savepoint of that name, which is always ours when
// Transacao objects are scoped.
constexpr std::string_view NomeSavepoint = "qv_transacao";
}  // namespace

Transacao::Transacao(BancoDados& banco) : impl_(banco.impl_.get()) {
  if (!impl_) return;
  if (!impl_->db) {
    impl_->Falha("banco de dados fechado");
    return;
  }
  geracao_ = impl_->geracao;
  try {
    if (sqlite3_get_autocommit(impl_->db)) {
      ativa_ = impl_->ExecutaInterno("BEGIN IMMEDIATE", {});
    } else {
      savepoint_ = NomeSavepoint;
      ativa_ = impl_->ExecutaInterno("SAVEPOINT " + savepoint_, {});
    }
  } catch (const std::exception& e) {
    impl_->Falha(e.what());
    ativa_ = false;
  }
}

Transacao::~Transacao() { Desfaz(); }

bool Transacao::Confirma() {
  if (!ativa_) return false;
  if (!impl_->db || impl_->geracao != geracao_) {
    ativa_ = false;
    return impl_->Falha("banco de dados fechado antes de confirmar a transação");
  }
  try {
    const bool ok = savepoint_.empty() ? impl_->ExecutaInterno("COMMIT", {})
                                       : impl_->ExecutaInterno("RELEASE " + savepoint_, {});
    // A failed COMMIT leaves the transaction open; the destructor rolls it back.
    if (ok) ativa_ = false;
    return ok;
  } catch (const std::exception& e) {
    return impl_->Falha(e.what());
  }
}

void Transacao::Desfaz() {
  if (!ativa_) return;
  ativa_ = false;
  if (!impl_->db || impl_->geracao != geracao_) return;
  try {
    // The engine may already have rolled back on its own (disk full, I/O
    // error); the resulting "no transaction" failure is expected then.
    const std::string erro = impl_->erro;
    if (savepoint_.empty()) {
      impl_->ExecutaInterno("ROLLBACK", {});
    } else {
      impl_->ExecutaInterno("ROLLBACK TO " + savepoint_, {});
      impl_->ExecutaInterno("RELEASE " + savepoint_, {});
    }
    impl_->erro = erro;  // keep the failure that led to the rollback
  } catch (...) {
  }
}

}  // namespace qv

#pragma once
// A thin layer over SQLite for the program's local database files.
//
// Every value reaches SQL as a bound parameter: there is no call here that
// formats a value into SQL text, and table/column names given to the helpers
// must be plain identifiers from our own code (checked, then quoted).
//
// Failures never throw: a call returns false or an empty result and the
// connection keeps the text in UltimoErro(). One BancoDados object belongs to
// one thread at a time; several objects (in one process or several) may open
// the same file, which is kept in WAL mode so readers never wait for a writer.
//
// Text columns that must compare without regard to case (symbols, as the old
// database engine compared them) are declared with TipoTextoSemCaixa, e.g.
//   "CREATE TABLE tblPapel (Papel " + std::string(TipoTextoSemCaixa) + ", ...)"
// SQLite's NOCASE folds only the ASCII letters A-Z.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

// ---------------------------------------------------------------------------
// Database files of the program folder.

enum class PapelBanco {
  BancoPrincipal,      // borvel.mdb
  BancoPapel,          // dados/<SIMBOLO>.dat
  BancoModelo,         // dados/pap.dat
  BancoSuporte,        // borsup.mdb
  BancoCarteira,       // borcart.mdb
  BancoCarteiraCopia,  // borcart2.mdb
};

// The symbol as it may appear in a file name: upper-cased; only A-Z, 0-9 and
// "_-." allowed, 1 to 20 characters, no leading dot and no "..". Empty when
// the symbol is not acceptable.
std::string SimboloParaArquivo(std::string_view simbolo);

// The file of a role relative to the program folder ("dados/PETR4.dat").
// The symbol is used only by BancoPapel; empty when it is not acceptable.
std::string ArquivoBanco(PapelBanco papel, std::string_view simbolo = {});

// The full path of a role's file under the program folder; empty when
// ArquivoBanco is empty.
std::string CaminhoBanco(PapelBanco papel, std::string_view simbolo = {});

// Column type for text compared without regard to ASCII case.
inline constexpr std::string_view TipoTextoSemCaixa = "TEXT COLLATE NOCASE";

// True for a plain SQL identifier: a letter or "_" followed by letters,
// digits or "_", at most 64 characters.
bool IdentificadorValido(std::string_view nome);

// True when the file is an SQLite database that passes a quick integrity
// check. False for a missing or empty file, an HTML page, an old-format
// database or a damaged one.
bool EhBancoValido(const std::string& caminho);

// ---------------------------------------------------------------------------
// Values.

class Valor {
 public:
  enum class Tipo { Nulo, Inteiro, Real, Texto };

  Valor() = default;
  Valor(std::nullptr_t) {}
  Valor(std::nullopt_t) {}
  Valor(bool b) : v_(static_cast<int64_t>(b)) {}
  Valor(char) = delete;  // a character is neither clearly a number nor a text
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  Valor(T n) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
      // Beyond the signed range the digits are kept as text rather than wrapped.
      if (n > static_cast<T>(INT64_MAX)) {
        v_ = std::to_string(n);
        return;
      }
    }
    v_ = static_cast<int64_t>(n);
  }
  template <typename T>
    requires std::is_floating_point_v<T>
  Valor(T x) : v_(static_cast<double>(x)) {}
  Valor(const char* s) {
    if (s) v_ = std::string(s);
  }
  Valor(std::string s) : v_(std::move(s)) {}
  Valor(std::string_view s) : v_(std::string(s)) {}
  template <typename T>
  Valor(const std::optional<T>& o) {
    if (o) *this = Valor(*o);
  }

  Tipo TipoValor() const { return static_cast<Tipo>(v_.index()); }
  bool EhNulo() const { return v_.index() == 0; }

  // Conversions: a null gives 0 / 0.0 / ""; text that is not entirely a
  // number gives 0; a real becomes an integer by truncation; numbers become
  // text in the shortest form that reads back the same ("." as decimal mark).
  int64_t Inteiro() const;
  double Real() const;
  std::string Texto() const;
  std::optional<std::string> Opcional() const;
  // The stored text without a copy; empty unless TipoValor() is Texto.
  std::string_view VisaoTexto() const {
    const auto* s = std::get_if<std::string>(&v_);
    return s ? std::string_view(*s) : std::string_view();
  }

  bool operator==(const Valor&) const = default;

 private:
  std::variant<std::monostate, int64_t, double, std::string> v_;
};

using Parametros = std::vector<Valor>;
// Column name and value pairs for GravaPorChave.
using Campos = std::vector<std::pair<std::string, Valor>>;

// One row of a query. Lookups by a name that is not a column, or by an index
// out of range, give a null value.
class Linha {
 public:
  Linha() = default;
  Linha(std::shared_ptr<const std::vector<std::string>> colunas, std::vector<Valor> valores)
      : colunas_(std::move(colunas)), valores_(std::move(valores)) {}

  size_t Tamanho() const { return valores_.size(); }
  // Index of a column by name, ignoring ASCII case; -1 when absent.
  int IndiceColuna(std::string_view nome) const;

  const Valor& operator[](size_t i) const;
  // Plain ints (and the literal 0) would otherwise be ambiguous with names.
  const Valor& operator[](int i) const { return (*this)[static_cast<size_t>(i < 0 ? SIZE_MAX : i)]; }
  const Valor& operator[](std::string_view nome) const;
  const Valor& operator[](const char* nome) const { return (*this)[std::string_view(nome)]; }
  // Shorthand for (*this)[nome].Texto().
  std::string Texto(std::string_view nome) const { return (*this)[nome].Texto(); }

 private:
  friend class BancoDados;
  std::shared_ptr<const std::vector<std::string>> colunas_;
  std::vector<Valor> valores_;
};

struct Resultado {
  bool ok = false;
  std::vector<std::string> colunas;
  std::vector<Linha> linhas;

  bool Vazio() const { return linhas.empty(); }
  size_t Tamanho() const { return linhas.size(); }
  const Linha& operator[](size_t i) const { return linhas[i]; }
  auto begin() const { return linhas.begin(); }
  auto end() const { return linhas.end(); }
};

// ---------------------------------------------------------------------------
// A connection.

class BancoDados {
 public:
  BancoDados();
  ~BancoDados();
  BancoDados(const BancoDados&) = delete;
  BancoDados& operator=(const BancoDados&) = delete;
  BancoDados(BancoDados&&) noexcept;
  BancoDados& operator=(BancoDados&&) noexcept;

  // Opens the file, closing any file already open. With criar the file and
  // its folder are created when missing; without it a missing file fails.
  // A file that is not a database fails here, not at the first query.
  bool Abre(const std::string& caminho, bool criar = false);
  void Fecha();
  // Closes after writing the whole log back into the main file, so that the
  // file alone holds every change (as a file about to be renamed into place
  // or copied must). False when that could not be done (a full disk, for
  // one): the connection is closed anyway and the log, if any, stays beside
  // the file; UltimoErro() and ErroSistema() say why.
  bool FechaConsolidado();
  // While on, commits do not wait for the disk to hold them (SQLite's
  // synchronous=OFF); off again restores the connection's own level. Only
  // for a file nobody relies on before FechaConsolidado, whose write-back
  // then waits for the disk once for everything.
  bool SemEsperaDoDisco(bool ligado);
  // The operating system's errno of the first failed file operation since
  // the file was opened (0 when none is known), for telling a full disk from
  // other failures.
  int ErroSistema() const;
  bool Aberto() const;
  const std::string& Caminho() const;
  const std::string& UltimoErro() const;

  // How long a statement waits for another connection's lock before it fails
  // (default 5000 ms). Applies to the open connection and later ones.
  void DefineTempoEspera(int milissegundos);

  // One statement (a trailing ";" allowed; a second statement is refused).
  // The number of parameters must match the statement's placeholders.
  bool Executa(std::string_view sql, const Parametros& params = {});
  // Rows changed by the last successful Executa.
  int64_t Alteradas() const;

  // All rows of a query; ok is false (and no rows) on failure.
  Resultado Consulta(std::string_view sql, const Parametros& params = {});
  // The first column of the first row; null when there is no row or on failure.
  Valor ConsultaValor(std::string_view sql, const Parametros& params = {});
  // Calls fn for each row without keeping them; fn returns false to stop.
  // The row passed to fn is valid only during the call. Returns false on
  // failure (including an exception thrown by fn, which is not passed on).
  bool ParaCadaLinha(std::string_view sql, const Parametros& params,
                     const std::function<bool(const Linha&)>& fn);
  // The same for readers that want only texts: each column as Linha's
  // value would give it through Texto() (stored text or blob bytes as they
  // are, a null as ""), without building the row's values. The views are
  // valid only during the call.
  bool ParaCadaLinhaTexto(std::string_view sql, const Parametros& params,
                          const std::function<bool(std::span<const std::string_view>)>& fn);

  // "Select by key, add when absent, assign columns": updates the rows whose
  // key columns equal the given values, or inserts one row when none does,
  // as one atomic step. Names must pass IdentificadorValido.
  bool GravaPorChave(std::string_view tabela, const Campos& chave, const Campos& outros);

  // For schema upgrades that run their CREATE/ALTER/DROP every time: true
  // when the statement ran or failed only because the object already exists
  // (or, for a DROP or ALTER ... DROP, is already gone). Other failures give
  // false, with the text in UltimoErro().
  bool ExecutaIgnorandoErro(std::string_view sql);

  // True while a transaction is open on this connection.
  bool EmTransacao() const;

 private:
  friend class Transacao;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// BEGIN IMMEDIATE on construction (a savepoint when a transaction is already
// open); Confirma() commits; the destructor rolls back what was not
// confirmed. If the connection is closed or reopened meanwhile, nothing is
// done on the new one.
class Transacao {
 public:
  explicit Transacao(BancoDados& banco);
  ~Transacao();
  Transacao(const Transacao&) = delete;
  Transacao& operator=(const Transacao&) = delete;

  // False when the transaction could not begin (e.g. another connection
  // kept its write lock beyond the wait time).
  bool Iniciada() const { return ativa_; }
  bool Confirma();
  void Desfaz();

 private:
  BancoDados::Impl* impl_ = nullptr;
  uint64_t geracao_ = 0;
  std::string savepoint_;  // empty for the outer transaction
  bool ativa_ = false;
};

}  // namespace qv

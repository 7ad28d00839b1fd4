/*
 * Holds the portfolio's SQL: opening the file and bringing its structure up to date, then reading,
 * writing and ordering operations, brokers and rates. An operation is addressed by a RefOperacao,
 * by its key when it has one and otherwise by its position AN, and OndeOperacao turns either into
 * the WHERE clause. Positions shift when rows are split or removed, so those methods work in a
 * transaction and read the position inside it when given a reference. The overloads that take a
 * bare position suit callers without a key.
 */
#include "portfolio/banco_carteira.h"

#include "portfolio/dinheiro_carteira.h"
#include "portfolio/nomes_carteira.h"
#include "portfolio/recalculo_operacao.h"

#include "common/conversoes.h"
#include "data/con_db.h"
#include "platform/dialogos.h"
#include "platform/textos.h"

#include <filesystem>
#include <sys/stat.h>

namespace qv {

namespace {

// Run in this order on each update, with errors ignored: on a current file the statements fail
// because the table or column exists. The CREATE lines come first, as the ALTER lines need their
// tables.
constexpr const char* kTabelas[] = {
    "CREATE TABLE tblCart (AN INTEGER, Carteira INTEGER, Vendido INTEGER, Corret TEXT, "
    "Ativo TEXT COLLATE NOCASE, Data1 TEXT, Hora1 TEXT, Qtde1 TEXT, Preco1 TEXT, Total1 TEXT, Data2 TEXT, "
    "Hora2 TEXT, Qtde2 TEXT, Preco2 TEXT, Total2 TEXT, Ajuste TEXT, Custo TEXT, Result TEXT, Rentab TEXT, "
    "Oper TEXT, IR TEXT, Fechado INTEGER)",
    "CREATE TABLE tblAplic (Data TEXT, Valor TEXT, Aplic INTEGER)",
    "CREATE TABLE tblCorret (Corretora TEXT, CorretReal TEXT, CorretPerc TEXT, Ativo INTEGER)",
    "CREATE TABLE tblOpcoes (EmolDT TEXT, EmolN TEXT, IRDT TEXT, IRN TEXT, LimiteIR TEXT)",
    "CREATE TABLE tblCarteira (Codigo INTEGER, Carteira VARCHAR(50))",
    "ALTER TABLE tblCart ADD Carteira INTEGER",
    "ALTER TABLE tblOpcoes ADD EmolDTopc VARCHAR(50)",
    "ALTER TABLE tblOpcoes ADD EmolNopc VARCHAR(50)",
    "ALTER TABLE tblAplic ADD Carteira INTEGER",
    "ALTER TABLE tblCart ADD Agrup INTEGER",
};

// lstat does not follow links, so a link whose target is gone still counts as existing.
bool Existe(const std::string& caminho) {
  struct stat st {};
  return ::lstat(caminho.c_str(), &st) == 0;
}

// Positions in kColunasCart whose text holds a number. The list must follow any change in the
// order of that array.
bool NumericaNaOrdem(int coluna) {
  switch (coluna) {
    case 6: case 7: case 8: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 19: return true;
    default: return false;
  }
}

}  // namespace

// Accepts the forms a yes/no column may hold. A number is true when it is not zero, so both 1 and
// -1 count, while text must be one of the listed words: the number 2 is true, the text "2" is not.
bool ValorVerdadeiro(const Valor& v) {
  switch (v.TipoValor()) {
    case Valor::Tipo::Inteiro:
    case Valor::Tipo::Real: return v.Real() != 0;
    case Valor::Tipo::Texto: {
      const std::string t = Minusculas(v.Texto());
      return t == "true" || t == "verdadeiro" || t == "-1" || t == "1" || t == "s" || t == "sim";
    }
    case Valor::Tipo::Nulo: return false;
  }
  return false;
}

bool NomesIguais(std::string_view a, std::string_view b) { return ChaveNomeCarteira(a) == ChaveNomeCarteira(b); }

// May run on a new, old or current file, since each step either fails harmlessly or finds nothing
// left to do. The tables must exist before columns are added, and the columns before the updates
// that fill them.
void AtualizaEsquemaCarteira(BancoDados& banco) {
  for (const char* sql : kTabelas) banco.ExecutaIgnorandoErro(sql);
  // A file made by another tool may lack columns of the first tables too.
  static const char* const kColunasTabelas[][2] = {
      {"tblCart", "AN INTEGER"},        {"tblCart", "Vendido INTEGER"}, {"tblCart", "Corret TEXT"},
      {"tblCart", "Ativo TEXT COLLATE NOCASE"}, {"tblCart", "Data1 TEXT"}, {"tblCart", "Hora1 TEXT"},
      {"tblCart", "Qtde1 TEXT"},        {"tblCart", "Preco1 TEXT"},     {"tblCart", "Total1 TEXT"},
      {"tblCart", "Data2 TEXT"},        {"tblCart", "Hora2 TEXT"},      {"tblCart", "Qtde2 TEXT"},
      {"tblCart", "Preco2 TEXT"},       {"tblCart", "Total2 TEXT"},     {"tblCart", "Ajuste TEXT"},
      {"tblCart", "Custo TEXT"},        {"tblCart", "Result TEXT"},     {"tblCart", "Rentab TEXT"},
      {"tblCart", "Oper TEXT"},         {"tblCart", "IR TEXT"},         {"tblCart", "Fechado INTEGER"},
      {"tblAplic", "Data TEXT"},        {"tblAplic", "Valor TEXT"},     {"tblAplic", "Aplic INTEGER"},
      {"tblCorret", "Corretora TEXT"},  {"tblCorret", "CorretReal TEXT"}, {"tblCorret", "CorretPerc TEXT"},
      {"tblCorret", "Ativo INTEGER"},   {"tblOpcoes", "EmolDT TEXT"},   {"tblOpcoes", "EmolN TEXT"},
      {"tblOpcoes", "IRDT TEXT"},       {"tblOpcoes", "IRN TEXT"},      {"tblOpcoes", "LimiteIR TEXT"},
  };
  for (const auto& [tabela, coluna] : kColunasTabelas)
    banco.ExecutaIgnorandoErro(std::string("ALTER TABLE ") + tabela + " ADD " + coluna);
  for (const char* coluna : kColunasMercado)
    banco.ExecutaIgnorandoErro(std::string("ALTER TABLE tblCart ADD ") + coluna + " TEXT");
  // A row from before the Carteira column has null there, and a search by portfolio number would
  // never match it. It goes to portfolio 0, the one created below when the list is empty.
  banco.Executa("UPDATE tblCart SET Carteira = 0 WHERE Carteira IS NULL");
  banco.Executa("UPDATE tblAplic SET Carteira = 0 WHERE Carteira IS NULL");
  if (banco.ConsultaValor("SELECT COUNT(*) FROM tblCarteira").Inteiro() == 0)
    banco.Executa("INSERT INTO tblCarteira (Codigo, Carteira) VALUES (?, ?)", {0, "Padrão"});
  // The position of every row; an old file that holds repeated numbers
  // keeps working without it.
  banco.ExecutaIgnorandoErro("CREATE UNIQUE INDEX IF NOT EXISTS idxCartCarteiraAN ON tblCart (Carteira, AN)");
  // The operations' own keys.
  banco.ExecutaIgnorandoErro("ALTER TABLE tblCart ADD Chave INTEGER");
  // A column just added is null in the rows already there, so they get their keys here. Uniqueness
  // comes from a separate index because SQLite's ALTER TABLE cannot add a UNIQUE column.
  DaChavesAsOperacoes(banco);
  banco.ExecutaIgnorandoErro("CREATE UNIQUE INDEX IF NOT EXISTS idxCartChave ON tblCart (Chave)");
}

bool AbreBancoCarteira(ProgramaDoBanco& programa) {
  if (ConCart(programa)) return true;
  const std::string caminho = CaminhoBanco(PapelBanco::BancoCarteira);
  // Only a file that exists and is not a database is moved aside. A valid one that failed to open
  // for another reason, such as a lock, stays where it is and is simply tried again.
  if (Existe(caminho) && !EhBancoValido(caminho)) {
    std::string destino;
    // The message depends on the move having worked, since it names the place where the old file
    // was kept.
    if (MoveBancoDeLado(programa.RelogioDoPrograma(), caminho, &destino)) {
      namespace fs = std::filesystem;
      const std::string nl = "\r\n";
      programa.Caixas().Mensagem(
          "O banco de dados da carteira (borcart.mdb) não é um banco de dados válido." + nl + nl +
              "Ele não foi apagado: foi guardado como " + fs::path(destino).filename().string() + " na pasta " +
              fs::path(destino).parent_path().string() + "." + nl + nl + "Uma carteira nova foi criada no lugar dele.",
          "Carteira de Ativos", BotoesMsg::Ok, IconeMsg::Exclamacao);
    }
  }
  // A missing file is obtained by the first call, which then reports false.
  return ConCart(programa) || ConCart(programa);
}

// Tries to open at most once per call and returns the connection either way, so the caller may get
// one that is still closed.
BancoDados& CarteiraAberta(ProgramaDoBanco& programa) {
  if (!ConexaoCart().Aberto()) AbreBancoCarteira(programa);
  return ConexaoCart();
}

// The connection is closed first, so that the open below really goes through the file again and
// its checks.
void AtualizaEstruturaCarteira(ProgramaDoBanco& programa) {
  FechaCart();
  if (AbreBancoCarteira(programa)) AtualizaEsquemaCarteira(ConexaoCart());
}

namespace {

// A new key: 62 random bits, drawn by the database from the system's
// randomness, so two processes never draw one another's.
constexpr const char* kNovaChave = "(random() & 4611686018427387903)";

// The WHERE clause of one row and its two parameters.
std::string OndeOperacao(const RefOperacao& ref, Parametros& p) {
  // Appends its values to p, so it must be called after the values of the SET part: with two
  // columns there, the identifier is the third parameter and the portfolio the fourth. The
  // portfolio is tested even with a key, so a row that has moved to another portfolio is not
  // found.
  const int64_t id = ref.chave ? *ref.chave : ref.an;
  p.emplace_back(id);
  p.emplace_back(static_cast<int64_t>(ref.carteira));
  return ref.chave ? " WHERE Chave = ? AND Carteira = ?" : " WHERE AN = ? AND Carteira = ?";
}

// Moves the portfolio's rows after n by `passo`, in two steps through
// negative numbers so that the key never sees two rows with one number.
bool DeslocaOperacoes(BancoDados& banco, int carteira, int64_t an, int passo) {
  // SQLite checks the unique index row by row, so adding 1 directly could collide with the next
  // row. After position 3 with a step of 1, rows 4 and 5 become -5 and -6, then 5 and 6. Both
  // statements belong in the caller's transaction, as a stop between them would leave negative
  // positions; the second one also relies on no other negative AN in the portfolio.
  return banco.Executa("UPDATE tblCart SET AN = -(AN + ?) WHERE Carteira = ? AND AN > ?", {passo, carteira, an}) &&
         banco.Executa("UPDATE tblCart SET AN = -AN WHERE Carteira = ? AND AN < 0", {carteira});
}

// The row's position now, read inside the caller's transaction.
std::optional<int64_t> PosicaoAtual(BancoDados& banco, const RefOperacao& ref) {
  Parametros p;
  const std::string onde = OndeOperacao(ref, p);
  const Valor v = banco.ConsultaValor("SELECT AN FROM tblCart" + onde, p);
  if (v.EhNulo()) return std::nullopt;
  return v.Inteiro();
}

}  // namespace

// The query behind the row must select Carteira, AN and Chave. A null key gives a reference by
// position.
RefOperacao RefDaLinha(const Linha& l) {
  RefOperacao r;
  r.carteira = static_cast<int>(l["Carteira"].Inteiro());
  r.an = l["AN"].Inteiro();
  if (!l["Chave"].EhNulo()) r.chave = l["Chave"].Inteiro();
  return r;
}

bool DaChavesAsOperacoes(BancoDados& banco) {
  // Read first: a fill of the grids takes no write lock when every row has
  // its key, as it almost always has.
  const Resultado falta = banco.Consulta("SELECT 1 FROM tblCart WHERE Chave IS NULL LIMIT 1");
  if (falta.ok && falta.Vazio()) return true;
  // random() is evaluated anew for each row, so one statement gives the rows different keys. Rows
  // that already have a key keep it, and references to them stay good.
  return banco.Executa(std::string("UPDATE tblCart SET Chave = ") + kNovaChave + " WHERE Chave IS NULL");
}

// By position: an is valid only until a split or removal before it shifts the rows. Code that
// keeps a reference across such changes needs the key.
bool GravaCampoOperacao(BancoDados& banco, int carteira, int64_t an, std::string_view coluna, const Valor& valor) {
  return GravaCamposOperacao(banco, RefOperacao{carteira, an, std::nullopt}, {{std::string(coluna), valor}});
}

bool GravaCampoOperacao(BancoDados& banco, const RefOperacao& ref, std::string_view coluna, const Valor& valor) {
  return GravaCamposOperacao(banco, ref, {{std::string(coluna), valor}});
}

bool GravaCamposOperacao(BancoDados& banco, int carteira, int64_t an, const Campos& campos) {
  return GravaCamposOperacao(banco, RefOperacao{carteira, an, std::nullopt}, campos);
}

namespace {

// The update of one row: false when the statement failed; `achou` says
// whether the row was there.
bool AtualizaOperacao(BancoDados& banco, const RefOperacao& ref, const Campos& campos, bool& achou) {
  // An empty list of fields is a success that does not touch the database, and the row is then
  // taken as present without being looked up.
  achou = true;
  if (campos.empty()) return true;
  std::string sql = "UPDATE tblCart SET ";
  Parametros p;
  for (size_t i = 0; i < campos.size(); ++i) {
    // A column name cannot be bound as a parameter and goes into the SQL text, so it must pass as
    // an identifier first. Nothing has been executed yet when one is refused.
    if (!IdentificadorValido(campos[i].first)) return false;
    sql += (i ? ", " : "") + campos[i].first + " = ?";
    p.push_back(campos[i].second);
  }
  sql += OndeOperacao(ref, p);
  if (!banco.Executa(sql, p)) return false;
  // SQLite counts a matched row even when the new values equal the old ones, so zero means that
  // the row was not found.
  achou = banco.Alteradas() > 0;
  return true;
}

}  // namespace

bool GravaCamposOperacao(BancoDados& banco, const RefOperacao& ref, const Campos& campos) {
  bool achou = false;
  // A missing row is a failure here, so a caller learns that its operation is gone.
  // GravaMarcasMercado uses AtualizaOperacao directly to let that case pass.
  return AtualizaOperacao(banco, ref, campos, achou) && achou;
}

std::optional<RefOperacao> InsereOperacaoRef(BancoDados& banco, int carteira, std::string_view coluna,
                                             const Valor& valor) {
  if (!IdentificadorValido(coluna)) return std::nullopt;
  Transacao t(banco);
  if (!t.Iniciada()) return std::nullopt;
  // The maximum runs over the whole table, not one portfolio: with positions up to 5 in one and 8
  // in another, the next row gets 9 in either. An empty table gives 1.
  const int64_t an = banco.ConsultaValor("SELECT COALESCE(MAX(AN), 0) + 1 FROM tblCart").Inteiro();
  if (!banco.Executa("INSERT INTO tblCart (AN, Carteira, Chave, " + std::string(coluna) + ") VALUES (?, ?, " +
                         kNovaChave + ", ?)",
                     {an, carteira, valor}))
    return std::nullopt;
  // The database draws the key inside the INSERT, so it has to be read back; the position just
  // assigned finds the row.
  const Valor chave = banco.ConsultaValor("SELECT Chave FROM tblCart WHERE AN = ? AND Carteira = ?", {an, carteira});
  if (chave.EhNulo() || !t.Confirma()) return std::nullopt;
  return RefOperacao{carteira, an, chave.Inteiro()};
}

std::optional<int64_t> InsereOperacao(BancoDados& banco, int carteira, std::string_view coluna, const Valor& valor) {
  const auto r = InsereOperacaoRef(banco, carteira, coluna, valor);
  if (!r) return std::nullopt;
  return r->an;
}

bool DivideOperacao(BancoDados& banco, int carteira, int64_t an, const Campos& fechada, const Campos& nova) {
  return DivideOperacao(banco, RefOperacao{carteira, an, std::nullopt}, fechada, nova);
}

// Closes part of an operation: the existing row takes the fields in fechada, and a new row with
// those in nova goes right after it. For row 3, rows 4 and 5 become 5 and 6 and the new row gets
// 4. A failure at any step returns before the confirmation.
bool DivideOperacao(BancoDados& banco, const RefOperacao& ref, const Campos& fechada, const Campos& nova) {
  Transacao t(banco);
  if (!t.Iniciada()) return false;
  const auto an = PosicaoAtual(banco, ref);
  if (!an) return false;
  if (!GravaCamposOperacao(banco, ref, fechada)) return false;
  // Must come before the INSERT, since the next position may be taken. The row itself does not
  // move, because only positions greater than its own are shifted.
  if (!DeslocaOperacoes(banco, ref.carteira, *an, 1)) return false;
  std::string colunas = "AN, Carteira, Chave", marcas = std::string("?, ?, ") + kNovaChave;
  // Two bound values stand before the fields: the key is drawn by SQL text within VALUES and takes
  // no parameter.
  Parametros p{Valor(*an + 1), Valor(ref.carteira)};
  for (const auto& [coluna, valor] : nova) {
    if (!IdentificadorValido(coluna)) return false;
    colunas += ", " + coluna;
    marcas += ", ?";
    p.push_back(valor);
  }
  if (!banco.Executa("INSERT INTO tblCart (" + colunas + ") VALUES (" + marcas + ")", p)) return false;
  return t.Confirma();
}

bool GravaMarcasMercado(BancoDados& banco, int carteira, const std::vector<std::pair<int64_t, Campos>>& marcas) {
  std::vector<std::pair<RefOperacao, Campos>> refs;
  for (const auto& [an, campos] : marcas) refs.push_back({RefOperacao{carteira, an, std::nullopt}, campos});
  return GravaMarcasMercado(banco, refs);
}

// All the marks go in one transaction: a statement that fails leaves the whole batch unconfirmed,
// while a row that was not found does not stop the others.
bool GravaMarcasMercado(BancoDados& banco, const std::vector<std::pair<RefOperacao, Campos>>& marcas) {
  if (marcas.empty()) return true;
  Transacao t(banco);
  if (!t.Iniciada()) return false;
  // A row another process removed since it was read has no mark to take.
  bool achou = false;
  for (const auto& [ref, campos] : marcas)
    if (!AtualizaOperacao(banco, ref, campos, achou)) return false;
  return t.Confirma();
}

bool RemoveOperacao(BancoDados& banco, int carteira, int64_t an) {
  Transacao t(banco);
  if (!t.Iniciada()) return false;
  if (!banco.Executa("DELETE FROM tblCart WHERE AN = ? AND Carteira = ?", {an, carteira})) return false;
  // Only after the delete, as the next row takes the number that the deleted one has just freed.
  if (!DeslocaOperacoes(banco, carteira, an, -1)) return false;
  return t.Confirma();
}

bool RemoveOperacao(BancoDados& banco, const RefOperacao& ref) {
  Transacao t(banco);
  if (!t.Iniciada()) return false;
  // Read before the delete, since the position is lost with the row and the shift needs it. If the
  // row is already gone, nothing is shifted.
  const auto an = PosicaoAtual(banco, ref);
  if (!an) return false;
  Parametros p;
  const std::string onde = OndeOperacao(ref, p);
  if (!banco.Executa("DELETE FROM tblCart" + onde, p)) return false;
  if (!DeslocaOperacoes(banco, ref.carteira, *an, -1)) return false;
  return t.Confirma();
}

std::optional<Linha> LeOperacao(BancoDados& banco, int carteira, int64_t an) {
  return LeOperacao(banco, RefOperacao{carteira, an, std::nullopt});
}

std::optional<Linha> LeOperacao(BancoDados& banco, const RefOperacao& ref) {
  Parametros p;
  const std::string onde = OndeOperacao(ref, p);
  Resultado r = banco.Consulta("SELECT * FROM tblCart" + onde, p);
  // A failed query and a missing row look the same to the caller.
  if (!r.ok || r.Vazio()) return std::nullopt;
  return r[0];
}

// The pair holds the column's first and second sort order. Column 1 starts with the descending
// one, the others with the ascending one; an index out of range gives two empty texts.
std::pair<std::string, std::string> ChavesDaColuna(int coluna) {
  if (coluna < 0 || coluna >= static_cast<int>(kColunasCart.size())) return {};
  const std::string nome = kColunasCart[static_cast<size_t>(coluna)];
  if (coluna == 1) return {"Vendido Desc", "Vendido Asc"};
  // The columns are stored as text, where "900" sorts after "1000". Multiplying by 1 makes SQLite
  // compare them as numbers.
  if (NumericaNaOrdem(coluna)) return {"(1*" + nome + ") Asc", "(1*" + nome + ") Desc"};
  return {nome + " Asc", nome + " Desc"};
}

// Order texts are pasted into the SQL, so only those that ChavesDaColuna itself produces are
// accepted, compared character by character. A change in their format makes texts saved in the old
// format invalid.
bool ChaveOrdemValida(std::string_view chave) {
  for (int c = 0; c < static_cast<int>(kColunasCart.size()); ++c) {
    const auto [k1, k2] = ChavesDaColuna(c);
    if (chave == k1 || chave == k2) return true;
  }
  return false;
}

Resultado LeOperacoesOrdenadas(BancoDados& banco, int carteira, const std::array<std::string, 3>& chaves) {
  std::string ordem;
  for (const std::string& k : chaves) {
    // The first invalid key ends the list, and later ones are dropped even when valid: a valid, an
    // invalid and a valid key sort by the first alone. With no valid key at the front the rows
    // come by position.
    if (!ChaveOrdemValida(k)) break;
    ordem += (ordem.empty() ? "" : ", ") + k;
  }
  if (ordem.empty()) ordem = "AN Asc";
  return banco.Consulta("SELECT * FROM tblCart WHERE Carteira = ? ORDER BY " + ordem, {carteira});
}

std::optional<CorretagemCarteira> LeCorretagem(BancoDados& banco, std::string_view nome) {
  std::optional<CorretagemCarteira> achada;
  banco.ParaCadaLinha("SELECT Corretora, CorretReal, CorretPerc FROM tblCorret ORDER BY rowid", {},
                      [&](const Linha& l) {
                        // Names are compared in code through NomesIguais and not in SQL. Returning
                        // true goes on to the next row and false stops, so with repeated names the
                        // first by rowid wins.
                        if (!NomesIguais(l.Texto("Corretora"), nome)) return true;
                        CorretagemCarteira c;
                        // An unreadable or empty rate counts as 0. No broker of that name gives an
                        // empty result instead, so the caller can tell the two apart.
                        c.real = LeValorGuardado(l.Texto("CorretReal")).value_or(0);
                        c.perc = LeValorGuardado(l.Texto("CorretPerc")).value_or(0);
                        achada = c;
                        return false;
                      });
  return achada;
}

std::vector<std::string> CorretorasAtivas(BancoDados& banco) {
  std::vector<std::string> nomes;
  banco.ParaCadaLinha("SELECT Corretora, Ativo FROM tblCorret ORDER BY Corretora", {}, [&](const Linha& l) {
    // Tested here and not in the WHERE clause because the column may hold numbers or words, which
    // ValorVerdadeiro understands.
    if (ValorVerdadeiro(l["Ativo"])) nomes.push_back(l.Texto("Corretora"));
    return true;
  });
  return nomes;
}

// Only the first row by rowid counts. Without one the result is empty, not a set of zero rates.
std::optional<TaxasCarteira> LeTaxasCarteira(BancoDados& banco) {
  const Resultado r = banco.Consulta("SELECT * FROM tblOpcoes ORDER BY rowid LIMIT 1");
  if (!r.ok || r.Vazio()) return std::nullopt;
  const Linha& l = r[0];
  auto le = [&](const char* coluna, int64_t padrao) { return LeValorGuardado(l.Texto(coluna)).value_or(padrao); };
  TaxasCarteira t;
  t.TaxaEmolDT = le("EmolDT", 0);
  t.TaxaEmolN = le("EmolN", 0);
  // These two columns are added to older files by AtualizaEsquemaCarteira and are null in their
  // rows, so they fall back on constants of their own and not on 0.
  t.TaxaEmolDTopc = le("EmolDTopc", kEmolDTopcPadrao);
  t.TaxaEmolNopc = le("EmolNopc", kEmolNopcPadrao);
  t.AliquotaIRDT = le("IRDT", 0);
  t.AliquotaIRN = le("IRN", 0);
  t.LimiteIsencaoIR = le("LimiteIR", 0);
  return t;
}

// Uses a connection of its own to the main database, apart from the portfolio's. lido tells a
// failed reading from an unknown symbol, which gives lido true with an empty description.
PapelCarteira LePapelCarteira(std::string_view simbolo) {
  PapelCarteira p;
  BancoDados banco;
  if (!banco.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), false)) return p;
  const Resultado r =
      banco.Consulta("SELECT Descricao, Cotacao FROM tblPapel WHERE Papel = ? ORDER BY rowid", {std::string(simbolo)});
  if (!r.ok) return p;
  p.lido = true;
  if (!r.Vazio()) p.descricao = r[0].Texto("Descricao");
  // The symbol may have several rows: the description comes from the first, but one row with 1000
  // is enough to set cotadoPorMil. An unreadable value never equals 1000.
  for (const Linha& l : r)
    if (LeValorGuardado(l.Texto("Cotacao")) == 1000) p.cotadoPorMil = true;
  return p;
}

}  // namespace qv

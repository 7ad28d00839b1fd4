/*
 * Runs a SQLite connection class against real files in a temporary folder. Statements go through
 * Executa or one of the query methods with bound parameters; failures come back as false, or as a
 * result whose ok is unset, with the text in UltimoErro. Transacao groups writes by scope: leaving
 * the scope without Confirma undoes them, also when one is nested in another. Tests on tblCot open
 * a file, create the table with CriaCot and then write, and Conta shows whether a refused or
 * undone write left anything behind. Other tests need no connection: file names for symbols,
 * conversions of Valor, names allowed as identifiers.
 */
#include "platform/banco_dados.h"

#include "support/pasta_temporaria.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qv {
namespace {

using teste::GravaArquivo;
using teste::LeArquivo;
using teste::PastaTemporaria;

// Only Papel compares without regard to case; the other columns are plain TEXT. There is no unique
// index, so a test that needs one creates ixCot itself.
const std::string CriaCot =
    "CREATE TABLE tblCot (Papel " + std::string(TipoTextoSemCaixa) +
    ", Data TEXT, Abert TEXT, Max TEXT, Min TEXT, Fech TEXT, Reais TEXT, Vol TEXT, Neg TEXT)";

// A table name cannot be a bound parameter, so it is joined into the text. Pass only fixed names.
int64_t Conta(BancoDados& db, const std::string& tabela = "tblCot") {
  return db.ConsultaValor("SELECT COUNT(*) FROM " + tabela).Inteiro();
}

TEST(BancoDados, ArquivosDosPapeis) {
  PastaTemporaria pasta;
  EXPECT_EQ(ArquivoBanco(PapelBanco::BancoPrincipal), "borvel.mdb");
  EXPECT_EQ(ArquivoBanco(PapelBanco::BancoPapel, "petr4"), "dados/PETR4.dat");
  EXPECT_EQ(ArquivoBanco(PapelBanco::BancoModelo), "dados/pap.dat");
  EXPECT_EQ(ArquivoBanco(PapelBanco::BancoSuporte), "borsup.mdb");
  EXPECT_EQ(ArquivoBanco(PapelBanco::BancoCarteira), "borcart.mdb");
  EXPECT_EQ(ArquivoBanco(PapelBanco::BancoCarteiraCopia), "borcart2.mdb");
  EXPECT_EQ(CaminhoBanco(PapelBanco::BancoPapel, "Vale3"), pasta.PastaPrograma() + "/dados/VALE3.dat");
  // A symbol that cannot be a file name gives an empty path, not a path outside dados. A missing
  // symbol is treated alike.
  EXPECT_EQ(CaminhoBanco(PapelBanco::BancoPapel, "../borvel"), "");
  EXPECT_EQ(ArquivoBanco(PapelBanco::BancoPapel), "");
}

TEST(BancoDados, SimboloParaArquivo) {
  struct Caso {
    const char* simbolo;
    const char* esperado;
  };
  // Letters, digits, _, - and single dots inside the name are accepted, and letters come out in
  // upper case. Anything else gives an empty text; nothing is stripped or replaced. The last two
  // rows fix the longest length: 20 characters pass, 21 do not.
  const Caso casos[] = {
      {"petr4", "PETR4"},     {"WINQ24", "WINQ24"},   {"BRFS3F", "BRFS3F"}, {"DOL_N", "DOL_N"},
      {"IND-X.1", "IND-X.1"}, {"A", "A"},             {"", ""},             {".PETR4", ""},
      {"..", ""},             {"A..B", ""},           {"../x", ""},         {"A/B", ""},
      {"A\\B", ""},           {"PETR 4", ""},         {"PETR4\n", ""},      {"AÇÃO3", ""},
      {"WIN$", ""},           {"A&B", ""},            {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
      {"ABCDEFGHIJKLMNOPQRSTU", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(SimboloParaArquivo(c.simbolo), c.esperado) << c.simbolo;
  // The length is given because a plain literal would end at the zero byte. The symbol must be
  // refused, not shortened to PE.
  EXPECT_EQ(SimboloParaArquivo(std::string("PE\0TR4", 6)), "");
}

TEST(BancoDados, AbreCriaEConsulta) {
  PastaTemporaria pasta;
  const std::string caminho = CaminhoBanco(PapelBanco::BancoPapel, "PETR4");
  BancoDados db;
  EXPECT_FALSE(db.Abre(caminho));  // missing, not asked to create
  EXPECT_FALSE(db.Aberto());
  EXPECT_FALSE(db.UltimoErro().empty());
  // SQLite can create a missing file on opening, so this makes sure the failed attempt left none
  // behind.
  EXPECT_FALSE(std::filesystem::exists(caminho));

  ASSERT_TRUE(db.Abre(caminho, true)) << db.UltimoErro();
  EXPECT_EQ(db.Caminho(), caminho);
  // Write-ahead logging is what lets one connection read while another is writing, which
  // DuasConexoesLeituraDuranteEscrita depends on.
  EXPECT_EQ(db.ConsultaValor("PRAGMA journal_mode").Texto(), "wal");
  // SQLite keeps this setting per connection and has it off by default, so it has to be turned on
  // at each opening.
  EXPECT_EQ(db.ConsultaValor("PRAGMA foreign_keys").Inteiro(), 1);
  ASSERT_TRUE(db.Executa(CriaCot)) << db.UltimoErro();
  ASSERT_TRUE(db.Executa("INSERT INTO tblCot (Papel, Data, Fech, Vol) VALUES (?, ?, ?, ?)",
                         {"PETR4", "20240102", 3751, nullptr}));
  EXPECT_EQ(db.Alteradas(), 1);
  ASSERT_TRUE(db.Executa("INSERT INTO tblCot (Papel, Data, Fech, Vol) VALUES (?, ?, ?, ?)",
                         {"PETR4", "20240103", 37.5, std::optional<std::string>("V")}));

  const Resultado r = db.Consulta("SELECT Papel, Data, Fech, Vol FROM tblCot WHERE Papel = ? ORDER BY Data",
                                  {"PETR4"});
  ASSERT_TRUE(r.ok) << db.UltimoErro();
  ASSERT_EQ(r.Tamanho(), 2u);
  EXPECT_EQ(r.colunas, (std::vector<std::string>{"Papel", "Data", "Fech", "Vol"}));
  const Linha& l = r[0];
  EXPECT_EQ(l["DATA"].Texto(), "20240102");  // column names ignore case
  EXPECT_EQ(l[2].TipoValor(), Valor::Tipo::Texto);  // a TEXT column stores the number's text
  EXPECT_EQ(l["fech"].Inteiro(), 3751);
  EXPECT_TRUE(l["Vol"].EhNulo());
  EXPECT_EQ(l["Vol"].Opcional(), std::nullopt);
  // An unknown column name or an index past the end gives a null, not an error. A misspelt name
  // therefore looks like an empty field.
  EXPECT_TRUE(l["NaoExiste"].EhNulo());
  EXPECT_TRUE(l[99].EhNulo());
  EXPECT_EQ(r[1].Texto("Fech"), "37.5");
  EXPECT_EQ(r[1]["Vol"].Opcional(), "V");

  db.Fecha();
  EXPECT_FALSE(db.Aberto());
  EXPECT_FALSE(db.Executa("SELECT 1"));
  // Reopening without create finds what was written.
  // A relative name that looks like a URI is still a plain file name.
  const auto atual = std::filesystem::current_path();
  // Changed for the whole process and put back below; the name has to stay relative to look like a
  // URI. Read as one, it would open a database in memory and leave no file.
  std::filesystem::current_path(pasta.Caminho());
  BancoDados uri;
  EXPECT_TRUE(uri.Abre("file:x.db?mode=memory", true)) << uri.UltimoErro();
  EXPECT_TRUE(std::filesystem::exists(pasta.Arquivo("file:x.db?mode=memory")));
  std::filesystem::current_path(atual);
  ASSERT_TRUE(db.Abre(caminho));
  EXPECT_EQ(Conta(db), 2);
}

// Commits that skip the wait for the disk are for a file about to be
// written out whole; every other connection keeps its level, also the one
// that created a new file.
TEST(BancoDados, SemEsperaDoDiscoVoltaAoNivelDaConexao) {
  PastaTemporaria pasta;
  BancoDados existente;
  ASSERT_TRUE(existente.Abre(pasta.Arquivo("existente.db"), true));
  existente.Fecha();
  ASSERT_TRUE(existente.Abre(pasta.Arquivo("existente.db")));
  // The level is read from a reopened file instead of being written as a number, so the test
  // compares a newly created file with an existing one.
  const int64_t padrao = existente.ConsultaValor("PRAGMA synchronous").Inteiro();
  ASSERT_GT(padrao, 0);

  BancoDados db;
  ASSERT_TRUE(db.Abre(pasta.Arquivo("novo.db"), true)) << db.UltimoErro();
  auto nivel = [&] { return db.ConsultaValor("PRAGMA synchronous").Inteiro(); };
  EXPECT_EQ(nivel(), padrao);
  EXPECT_TRUE(db.SemEsperaDoDisco(true));
  // Zero is SQLite's OFF level, at which a commit does not wait for the disk.
  EXPECT_EQ(nivel(), 0);
  // The second call must not save the current 0 as the level to go back to, or switching off would
  // restore 0.
  EXPECT_TRUE(db.SemEsperaDoDisco(true));
  EXPECT_TRUE(db.SemEsperaDoDisco(false));
  EXPECT_EQ(nivel(), padrao) << "switched on twice, off once: back to the level before";
  EXPECT_TRUE(db.SemEsperaDoDisco(false));
  EXPECT_EQ(nivel(), padrao);

  ASSERT_TRUE(db.Executa("PRAGMA synchronous=1"));
  ASSERT_TRUE(db.SemEsperaDoDisco(true));
  ASSERT_TRUE(db.SemEsperaDoDisco(false));
  EXPECT_EQ(nivel(), 1) << "the connection's own level, not the default";
  ASSERT_TRUE(db.SemEsperaDoDisco(true));
  // Opens again over a connection that is still open with the wait switched off. The level saved
  // for the old connection, 1, must not be applied to the new one.
  ASSERT_TRUE(db.Abre(pasta.Arquivo("novo.db")));
  EXPECT_TRUE(db.SemEsperaDoDisco(false));
  EXPECT_EQ(nivel(), padrao) << "nothing put aside passes to the next file";
  db.Fecha();
  EXPECT_FALSE(db.SemEsperaDoDisco(true));
}

TEST(BancoDados, ConversoesDeValor) {
  // Leading zeros do not mean octal: the result is 42, not 34.
  EXPECT_EQ(Valor("0042").Inteiro(), 42);
  EXPECT_EQ(Valor(" 12 ").Inteiro(), 12);
  // The fraction is cut off, not rounded. A decimal comma, as in the next line, makes the whole
  // text unreadable as a number and gives 0, not 12.
  EXPECT_EQ(Valor("12.9").Inteiro(), 12);
  EXPECT_EQ(Valor("12,5").Inteiro(), 0);
  EXPECT_EQ(Valor("V").Inteiro(), 0);
  // Too large for 64 bits. A direct cast would be undefined in C++, so such values give 0.
  EXPECT_EQ(Valor(1e300).Inteiro(), 0);
  EXPECT_DOUBLE_EQ(Valor("2.25").Real(), 2.25);
  EXPECT_EQ(Valor(0.1).Texto(), "0.1");
  EXPECT_EQ(Valor(int64_t{-7}).Texto(), "-7");
  // Above the largest int64_t, yet the digits come out exactly, not as -1.
  EXPECT_EQ(Valor(UINT64_MAX).Texto(), "18446744073709551615");
  EXPECT_EQ(Valor(true).Inteiro(), 1);
  EXPECT_TRUE(Valor(static_cast<const char*>(nullptr)).EhNulo());
  EXPECT_TRUE(Valor(std::optional<int>()).EhNulo());
  EXPECT_EQ(Valor(std::optional<int>(5)).Inteiro(), 5);
  // An empty text is still text; null comes only from a null pointer or an empty optional, as
  // above.
  EXPECT_EQ(Valor(std::string("")).TipoValor(), Valor::Tipo::Texto);
}

TEST(BancoDados, ParametrosFicamLiterais) {
  PastaTemporaria pasta;
  BancoDados db;
  ASSERT_TRUE(db.Abre(pasta.Arquivo("t.db"), true));
  ASSERT_TRUE(db.Executa(CriaCot));
  // Joined into the SQL, this would close the quoted text and drop the table. Bound as a parameter
  // it is stored as it stands and found again by the same value.
  const std::string malicioso = "X'); DROP TABLE tblCot; --";
  ASSERT_TRUE(db.Executa("INSERT INTO tblCot (Papel, Data) VALUES (?, ?)", {malicioso, "O'Brien \"q\""}));
  // An empty text stays an empty text, not a null.
  ASSERT_TRUE(db.Executa("INSERT INTO tblCot (Papel, Data) VALUES (?, ?)", {"", "2"}));
  EXPECT_EQ(Conta(db), 2);
  EXPECT_EQ(db.ConsultaValor("SELECT Data FROM tblCot WHERE Papel = ?", {malicioso}).Texto(), "O'Brien \"q\"");
  // A null never equals '' in SQL, so a count of 1 shows that the empty text was stored as text.
  EXPECT_EQ(db.ConsultaValor("SELECT COUNT(*) FROM tblCot WHERE Papel = ''").Inteiro(), 1);

  // Misuse fails cleanly instead of doing half the work.
  EXPECT_FALSE(db.Executa("DELETE FROM tblCot; DROP TABLE tblCot"));
  EXPECT_NE(db.UltimoErro(), "");
  EXPECT_EQ(Conta(db), 2);
  // The number of values must match the number of placeholders both ways. SQLite itself would take
  // an unbound one as null and simply match no row.
  EXPECT_FALSE(db.Executa("DELETE FROM tblCot WHERE Papel = ?"));  // parameter missing
  EXPECT_FALSE(db.Executa("DELETE FROM tblCot WHERE Papel = ?", {"a", "b"}));
  EXPECT_EQ(Conta(db), 2);
  EXPECT_FALSE(db.Executa("SELEC 1"));
  EXPECT_FALSE(db.Consulta("SELECT * FROM naoexiste").ok);
  // A closing semicolon and blanks do not count as a second statement.
  EXPECT_TRUE(db.Executa("SELECT 1;  "));
}

TEST(BancoDados, TextoSemCaixa) {
  PastaTemporaria pasta;
  BancoDados db;
  ASSERT_TRUE(db.Abre(pasta.Arquivo("t.db"), true));
  ASSERT_TRUE(db.Executa(CriaCot));
  ASSERT_TRUE(db.Executa("INSERT INTO tblCot (Papel, Data) VALUES ('petr4', '1')"));
  EXPECT_EQ(db.ConsultaValor("SELECT COUNT(*) FROM tblCot WHERE Papel = ?", {"PETR4"}).Inteiro(), 1);
  EXPECT_EQ(db.ConsultaValor("SELECT COUNT(*) FROM tblCot WHERE Data = ?", {"1"}).Inteiro(), 1);
  // The index takes over the comparison rule of Papel, so PETR4 collides with the petr4 already
  // stored.
  ASSERT_TRUE(db.Executa("CREATE UNIQUE INDEX ixCot ON tblCot (Papel, Data)"));
  EXPECT_FALSE(db.Executa("INSERT INTO tblCot (Papel, Data) VALUES ('PETR4', '1')"));
}

TEST(BancoDados, GravaPorChaveInsereDepoisAtualiza) {
  PastaTemporaria pasta;
  BancoDados db;
  ASSERT_TRUE(db.Abre(pasta.Arquivo("t.db"), true));
  ASSERT_TRUE(db.Executa(CriaCot));
  // Without a unique index as well as with one.
  for (bool comIndice : {false, true}) {
    SCOPED_TRACE(comIndice);
    // Empties the table so that the counts below hold in both passes. The index is added only in
    // the second one.
    ASSERT_TRUE(db.Executa("DELETE FROM tblCot"));
    if (comIndice) {
      ASSERT_TRUE(db.Executa("CREATE UNIQUE INDEX ixCot ON tblCot (Papel, Data)"));
    }

    ASSERT_TRUE(db.GravaPorChave("tblCot", {{"Papel", "VALE3"}, {"Data", "20240102"}},
                                 {{"Fech", "6012"}, {"Vol", "V"}}))
        << db.UltimoErro();
    EXPECT_EQ(Conta(db), 1);
    // The key in another case finds the existing row, so it is updated and the count goes to 2
    // only with the next call, which has a new date.
    ASSERT_TRUE(db.GravaPorChave("tblCot", {{"Papel", "vale3"}, {"Data", "20240102"}}, {{"Fech", "6100"}}));
    ASSERT_TRUE(db.GravaPorChave("tblCot", {{"Papel", "VALE3"}, {"Data", "20240103"}}, {{"Fech", "6200"}}));
    EXPECT_EQ(Conta(db), 2);
    const Resultado r = db.Consulta("SELECT * FROM tblCot ORDER BY Data");
    ASSERT_EQ(r.Tamanho(), 2u);
    EXPECT_EQ(r[0].Texto("Papel"), "VALE3");  // the key as first written
    EXPECT_EQ(r[0].Texto("Fech"), "6100");
    EXPECT_EQ(r[0].Texto("Vol"), "V");  // columns not given keep their value
    EXPECT_EQ(r[1].Texto("Fech"), "6200");

    // With only a key: added once, then left alone.
    ASSERT_TRUE(db.GravaPorChave("tblCot", {{"Papel", "ITUB4"}, {"Data", "1"}}, {}));
    ASSERT_TRUE(db.GravaPorChave("tblCot", {{"Papel", "ITUB4"}, {"Data", "1"}}, {}));
    EXPECT_EQ(Conta(db), 3);
    // Whatever GravaPorChave opens for itself must be closed again when it returns.
    EXPECT_FALSE(db.EmTransacao());
  }

  // Inside a caller's transaction it joins it and goes with its rollback.
  {
    Transacao t(db);
    ASSERT_TRUE(t.Iniciada());
    ASSERT_TRUE(db.GravaPorChave("tblCot", {{"Papel", "BBAS3"}, {"Data", "1"}}, {{"Fech", "1"}}));
    // The connection sees its own unconfirmed row: the three left by the last pass and this one.
    EXPECT_EQ(Conta(db), 4);
  }
  EXPECT_EQ(Conta(db), 3);
}

TEST(BancoDados, IdentificadoresInvalidosRecusados) {
  struct Caso {
    const char* nome;
    bool valido;
  };
  // Table and column names become part of the SQL text, so only ASCII letters, digits and
  // underscores are accepted, with no digit first. Names that SQLite would take in quotes, such as
  // "tbl Cot", are refused too.
  const Caso casos[] = {{"tblCot", true},   {"_x1", true},    {"1x", false},      {"", false},
                        {"tbl Cot", false}, {"a\"b", false},  {"a;b", false},     {"Preço", false},
                        {"a-b", false},     {"t.c", false},   {"[tblCot]", false}};
  for (const auto& c : casos) EXPECT_EQ(IdentificadorValido(c.nome), c.valido) << c.nome;

  PastaTemporaria pasta;
  BancoDados db;
  ASSERT_TRUE(db.Abre(pasta.Arquivo("t.db"), true));
  ASSERT_TRUE(db.Executa(CriaCot));
  EXPECT_FALSE(db.GravaPorChave("tblCot\"; DROP TABLE tblCot; --", {{"Papel", "A"}}, {}));
  EXPECT_FALSE(db.GravaPorChave("tblCot", {{"Papel\" = Papel OR \"1", "A"}}, {{"Fech", "1"}}));
  EXPECT_FALSE(db.GravaPorChave("tblCot", {{"Papel", "A"}}, {{"Fech=1,Max", "1"}}));
  // Without key columns nothing would say which row is meant.
  EXPECT_FALSE(db.GravaPorChave("tblCot", {}, {{"Fech", "1"}}));
  // SQLite ignores case in column names, so Papel and papel are the same column.
  EXPECT_FALSE(db.GravaPorChave("tblCot", {{"Papel", "A"}}, {{"papel", "B"}}));  // repeated column
  // This name is well formed, so the failure comes from the database itself. The check on
  // EmTransacao below shows that such a failure leaves no transaction open.
  EXPECT_FALSE(db.GravaPorChave("tblNada", {{"Papel", "A"}}, {{"Fech", "1"}}));
  EXPECT_EQ(Conta(db), 0);
  EXPECT_FALSE(db.EmTransacao());
}

TEST(BancoDados, TransacaoConfirmaOuDesfaz) {
  PastaTemporaria pasta;
  BancoDados db;
  ASSERT_TRUE(db.Abre(pasta.Arquivo("t.db"), true));
  ASSERT_TRUE(db.Executa("CREATE TABLE t (x INTEGER)"));
  {
    Transacao t(db);
    ASSERT_TRUE(t.Iniciada());
    ASSERT_TRUE(db.Executa("INSERT INTO t VALUES (1)"));
  }  // not confirmed
  EXPECT_EQ(Conta(db, "t"), 0);
  {
    Transacao t(db);
    ASSERT_TRUE(db.Executa("INSERT INTO t VALUES (1)"));
    {
      // SQLite refuses a BEGIN inside an open transaction, yet the inner Transacao starts and can
      // be undone alone, leaving the outer one open.
      Transacao interna(db);
      ASSERT_TRUE(interna.Iniciada());
      ASSERT_TRUE(db.Executa("INSERT INTO t VALUES (2)"));
    }  // only the inner part is undone
    {
      Transacao interna(db);
      ASSERT_TRUE(db.Executa("INSERT INTO t VALUES (3)"));
      EXPECT_TRUE(interna.Confirma());
    }
    EXPECT_TRUE(t.Confirma());
    // Already confirmed, so there is nothing left to confirm and the second call reports failure.
    EXPECT_FALSE(t.Confirma());
  }
  EXPECT_EQ(db.ConsultaValor("SELECT group_concat(x) FROM (SELECT x FROM t ORDER BY x)").Texto(), "1,3");

  // A transaction whose connection was closed and reopened leaves the new
  // connection alone.
  {
    Transacao t(db);
    ASSERT_TRUE(db.Executa("INSERT INTO t VALUES (4)"));
    // Closing the connection drops the unconfirmed 4. From here on t belongs to a connection that
    // no longer exists: its Confirma must fail, and its end must not undo the 5 confirmed by nova.
    db.Fecha();
    ASSERT_TRUE(db.Abre(pasta.Arquivo("t.db")));
    Transacao nova(db);
    ASSERT_TRUE(db.Executa("INSERT INTO t VALUES (5)"));
    EXPECT_TRUE(nova.Confirma());
    EXPECT_FALSE(t.Confirma());
  }
  EXPECT_EQ(db.ConsultaValor("SELECT group_concat(x) FROM (SELECT x FROM t ORDER BY x)").Texto(), "1,3,5");

  BancoDados fechado;
  Transacao t(fechado);
  // A transaction that could not start is not reported by an exception, so callers have to ask
  // Iniciada before writing.
  EXPECT_FALSE(t.Iniciada());
}

TEST(BancoDados, ParaCadaLinha) {
  PastaTemporaria pasta;
  BancoDados db;
  ASSERT_TRUE(db.Abre(pasta.Arquivo("t.db"), true));
  ASSERT_TRUE(db.Executa("CREATE TABLE t (x INTEGER, nome TEXT)"));
  {
    // One transaction for all the rows means one commit instead of a hundred.
    Transacao t(db);
    for (int i = 1; i <= 100; ++i)
      ASSERT_TRUE(db.Executa("INSERT INTO t VALUES (?, ?)", {i, "n" + std::to_string(i)}));
    ASSERT_TRUE(t.Confirma());
  }
  int64_t soma = 0;
  ASSERT_TRUE(db.ParaCadaLinha("SELECT x, nome FROM t WHERE x > ? ORDER BY x", {90}, [&](const Linha& l) {
    EXPECT_EQ(l.Texto("NOME"), "n" + l.Texto("x"));
    soma += l["x"].Inteiro();
    return true;
  }));
  EXPECT_EQ(soma, 91 + 92 + 93 + 94 + 95 + 96 + 97 + 98 + 99 + 100);

  int vistas = 0;
  // Returning false ends the scan early but is not a failure: the call returns true after the
  // third row.
  ASSERT_TRUE(db.ParaCadaLinha("SELECT x FROM t", {}, [&](const Linha&) { return ++vistas < 3; }));
  EXPECT_EQ(vistas, 3);

  // The same text run again from inside the scan, on the same connection.
  const std::string sql = "SELECT COUNT(*) FROM t WHERE x <= ?";
  int64_t total = 0;
  // The outer scan yields one row, 2, and the inner query yields 5. If both used one prepared
  // statement, binding 5 would reset the scan that is still running.
  ASSERT_TRUE(db.ParaCadaLinha(sql, {2}, [&](const Linha& l) {
    total += l[0].Inteiro() + db.ConsultaValor(sql, {5}).Inteiro();
    return true;
  }));
  EXPECT_EQ(total, 2 + 5);

  // A throwing callback ends the scan with a failure, not an exception, and
  // the statement is usable afterwards.
  EXPECT_FALSE(db.ParaCadaLinha("SELECT x FROM t", {}, [](const Linha&) -> bool { throw std::runtime_error("x"); }));
  EXPECT_EQ(db.UltimoErro(), "x");
  EXPECT_EQ(db.ConsultaValor("SELECT x FROM t ORDER BY x DESC").Inteiro(), 100);

  // Closing the connection from inside a scan ends it with a failure.
  for (bool continua : {true, false}) {
    ASSERT_TRUE(db.Abre(pasta.Arquivo("t.db")));
    // Stopping by returning false normally counts as success, so both values are tried: once the
    // connection is closed, the result must be a failure either way. Each pass opens the file
    // again because the last one closed it.
    EXPECT_FALSE(db.ParaCadaLinha("SELECT x FROM t", {}, [&](const Linha&) {
      db.Fecha();
      return continua;
    }));
    EXPECT_FALSE(db.Aberto());
  }
}

// The text reader gives each column as Linha's value would through Texto().
TEST(BancoDados, ParaCadaLinhaTextoComoTextoDaLinha) {
  PastaTemporaria pasta;
  BancoDados db;
  ASSERT_TRUE(db.Abre(pasta.Arquivo("t.db"), true));
  // Columns without a type leave values as they were bound, so integers, reals, nulls and blobs
  // all reach the readers.
  ASSERT_TRUE(db.Executa("CREATE TABLE t (a, b, c, d, e)"));
  ASSERT_TRUE(db.Executa("INSERT INTO t VALUES (?, ?, ?, ?, ?)", {"12,5", 42, 0.1, nullptr, ""}));
  // The blob holds the bytes of AB, a zero byte and C. Text read up to the first zero would come
  // out as AB, which the explicit length of 4 below rules out.
  ASSERT_TRUE(db.Executa("INSERT INTO t VALUES (?, ?, ?, x'41420043', ?)", {-7, 1e300, "V", 2.5}));
  std::vector<std::vector<std::string>> esperado, lido;
  ASSERT_TRUE(db.ParaCadaLinha("SELECT * FROM t ORDER BY rowid", {}, [&](const Linha& l) {
    auto& v = esperado.emplace_back();
    for (size_t i = 0; i < l.Tamanho(); ++i) v.push_back(l[i].Texto());
    return true;
  }));
  ASSERT_TRUE(db.ParaCadaLinhaTexto("SELECT * FROM t ORDER BY rowid", {}, [&](std::span<const std::string_view> l) {
    // A string_view owns nothing, so the texts are copied into strings before the callback returns
    // and the next row is read.
    lido.emplace_back(l.begin(), l.end());
    return true;
  }));
  EXPECT_EQ(lido, esperado);
  EXPECT_EQ(lido[1][3], std::string("AB\0C", 4));
  int vistas = 0;
  EXPECT_TRUE(db.ParaCadaLinhaTexto("SELECT a FROM t", {}, [&](auto) { return ++vistas < 1; }));
  EXPECT_EQ(vistas, 1);
  EXPECT_FALSE(db.ParaCadaLinhaTexto("SELECT nada FROM t", {}, [](auto) { return true; }));
}

TEST(BancoDados, ExecutaIgnorandoErro) {
  PastaTemporaria pasta;
  BancoDados db;
  ASSERT_TRUE(db.Abre(pasta.Arquivo("t.db"), true));
  // The first pass does the work; the second finds the table, column and index already there, and
  // still reports success. tblVelha is missing both times.
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_TRUE(db.ExecutaIgnorandoErro("CREATE TABLE tblDolar (Data TEXT, Valor TEXT)"));
    EXPECT_TRUE(db.ExecutaIgnorandoErro("ALTER TABLE tblDolar ADD COLUMN Extra TEXT"));
    EXPECT_TRUE(db.ExecutaIgnorandoErro("CREATE INDEX ixDolar ON tblDolar (Data)"));
    EXPECT_TRUE(db.ExecutaIgnorandoErro("DROP TABLE tblVelha"));
  }
  // Data, Valor and one Extra: the repeated ALTER added nothing.
  EXPECT_EQ(db.ConsultaValor("SELECT COUNT(*) FROM pragma_table_info('tblDolar')").Inteiro(), 3);
  // Real mistakes still show.
  EXPECT_FALSE(db.ExecutaIgnorandoErro("CREATE TABLE x ("));
  // A missing table is forgiven for DROP TABLE, but not for a statement that needs the table to do
  // its work.
  EXPECT_FALSE(db.ExecutaIgnorandoErro("CREATE INDEX ixNada ON tblNada (Data)"));
  EXPECT_FALSE(db.ExecutaIgnorandoErro("ALTER TABLE tblNada ADD COLUMN y TEXT"));
  EXPECT_TRUE(db.ExecutaIgnorandoErro("ALTER TABLE tblDolar DROP COLUMN Extra"));
  // The column is already gone, so this is an error to ignore. It must be recognised in lower case
  // and with a line break between the words.
  EXPECT_TRUE(db.ExecutaIgnorandoErro("alter table tblDolar\ndrop column Extra"));
}

TEST(BancoDados, EhBancoValido) {
  PastaTemporaria pasta;
  const std::string valido = pasta.Arquivo("valido.mdb");
  {
    // The block closes the connection before the file is copied below. SQLite then moves what is
    // still in the write-ahead log into the main file, so LeArquivo sees a complete database.
    BancoDados db;
    ASSERT_TRUE(db.Abre(valido, true));
    ASSERT_TRUE(db.Executa(CriaCot));
    ASSERT_TRUE(db.Executa("INSERT INTO tblCot (Papel) VALUES ('A')"));
  }
  EXPECT_TRUE(EhBancoValido(valido));

  const std::string html = "<!DOCTYPE html><html><body>Erro 404 - pagina nao encontrada" + std::string(600, ' ') +
                           "</body></html>";
  std::string truncado = LeArquivo(valido);
  // The start of the file, with its header, is kept, so a check of the header alone would accept
  // it.
  truncado.resize(1024);
  std::string danificado = LeArquivo(valido);
  // The first 4096 bytes stay intact and every seventh byte after them is overwritten. The length
  // is right and the start looks normal; the damage shows only when the rest is examined.
  for (size_t i = 4096; i < danificado.size(); i += 7) danificado[i] = '\x5A';
  struct Caso {
    const char* nome;
    std::string bytes;
  };
  // SQLite itself opens an empty file as a new database, so vazio.mdb has to be refused on
  // purpose. The texts with zero bytes are built with an explicit length, or they would end at the
  // first zero.
  const Caso casos[] = {
      {"vazio.mdb", ""},
      {"html.mdb", html},
      {"lixo.mdb", std::string(4096, '\x01')},
      {"jet.mdb", std::string("\x00\x01\x00\x00Standard Jet DB", 19) + std::string(4000, '\0')},
      {"cabecalho.mdb", std::string("SQLite format 3\0", 16) + std::string(4080, '\x7F')},
      {"truncado.mdb", truncado},
      {"danificado.mdb", danificado},
  };
  for (const auto& c : casos) {
    GravaArquivo(pasta.Arquivo(c.nome), c.bytes);
    EXPECT_FALSE(EhBancoValido(pasta.Arquivo(c.nome))) << c.nome;
  }
  EXPECT_FALSE(EhBancoValido(pasta.Arquivo("naoexiste.mdb")));
  EXPECT_FALSE(EhBancoValido(pasta.Caminho()));  // a folder

  // Opening a file that is not a database fails and leaves the file as it was.
  BancoDados db;
  // Asking to create must not replace a file that is already there, even when it is no database.
  EXPECT_FALSE(db.Abre(pasta.Arquivo("html.mdb"), true));
  EXPECT_FALSE(db.Aberto());
  EXPECT_EQ(LeArquivo(pasta.Arquivo("html.mdb")), html);
}

TEST(BancoDados, DuasConexoesLeituraDuranteEscrita) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Arquivo("borvel.mdb");
  BancoDados escritor, leitor;
  ASSERT_TRUE(escritor.Abre(caminho, true));
  ASSERT_TRUE(escritor.Executa(CriaCot));
  ASSERT_TRUE(escritor.Executa("INSERT INTO tblCot (Papel, Data) VALUES ('A', '1')"));
  ASSERT_TRUE(leitor.Abre(caminho));
  // A short wait, because two attempts to write below are meant to run into the lock.
  leitor.DefineTempoEspera(100);
  {
    Transacao t(escritor);
    ASSERT_TRUE(t.Iniciada());
    for (int i = 2; i <= 50; ++i)
      ASSERT_TRUE(escritor.Executa("INSERT INTO tblCot (Papel, Data) VALUES ('A', ?)", {i}));

    // The reader is not blocked and sees the last committed state.
    EXPECT_EQ(Conta(leitor), 1) << leitor.UltimoErro();
    // A second writer waits its time-out, then fails cleanly.
    Transacao outra(leitor);
    // SQLite allows one writer at a time, even with write-ahead logging. The failure comes at the
    // start of the transaction, before any statement of the caller has run.
    EXPECT_FALSE(outra.Iniciada());
    EXPECT_FALSE(leitor.UltimoErro().empty());
    EXPECT_FALSE(leitor.GravaPorChave("tblCot", {{"Papel", "B"}, {"Data", "1"}}, {{"Fech", "1"}}));
    ASSERT_TRUE(t.Confirma());
  }
  EXPECT_EQ(Conta(leitor), 50);
  // The same write that failed above now succeeds on the same connection, so the refusal left
  // nothing behind that blocks it.
  ASSERT_TRUE(leitor.GravaPorChave("tblCot", {{"Papel", "B"}, {"Data", "1"}}, {{"Fech", "1"}}));
  EXPECT_EQ(Conta(escritor), 51);
}

TEST(BancoDados, ConexaoMovida) {
  PastaTemporaria pasta;
  BancoDados a;
  ASSERT_TRUE(a.Abre(pasta.Arquivo("t.db"), true));
  ASSERT_TRUE(a.Executa("CREATE TABLE t (x)"));
  // The open connection passes to b. After that a behaves like one that was never opened: calls
  // fail without harm, and Abre makes it usable again.
  BancoDados b(std::move(a));
  EXPECT_TRUE(b.Aberto());
  EXPECT_TRUE(b.Executa("INSERT INTO t VALUES (1)"));
  EXPECT_FALSE(a.Aberto());  // NOLINT: moved-from is defined as closed
  EXPECT_FALSE(a.Executa("SELECT 1"));
  EXPECT_FALSE(a.Consulta("SELECT 1").ok);
  ASSERT_TRUE(a.Abre(pasta.Arquivo("t.db")));
  EXPECT_EQ(Conta(a, "t"), 1);
  // b still holds its own connection to the same file here; the assignment replaces it with the
  // one from a.
  b = std::move(a);
  EXPECT_EQ(Conta(b, "t"), 1);
}

}  // namespace
}  // namespace qv

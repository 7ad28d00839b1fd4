#include "app/atualiza_estrutura_banco.h"
#include "platform/banco_dados.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::PastaTemporaria;

// The whole database as text: every schema object, then every row of every
// table in a fixed order.
std::string Despejo(BancoDados& banco) {
  std::string texto;
  std::vector<std::string> tabelas;
  for (const Linha& l : banco.Consulta("SELECT type, name, sql FROM sqlite_master ORDER BY type, name")) {
    texto += l.Texto("type") + " " + l.Texto("name") + ": " + l.Texto("sql") + "\n";
    if (l.Texto("type") == "table") tabelas.push_back(l.Texto("name"));
  }
  for (const std::string& t : tabelas)
    for (const Linha& l : banco.Consulta("SELECT * FROM " + t + " ORDER BY 1, 2")) {
      texto += t + ":";
      for (size_t i = 0; i < l.Tamanho(); ++i) texto += " " + (l[i].EhNulo() ? "<nulo>" : l[i].Texto());
      texto += "\n";
    }
  return texto;
}

int Conta(BancoDados& banco, const std::string& tabela) {
  return static_cast<int>(banco.ConsultaValor("SELECT COUNT(*) FROM " + tabela).Inteiro());
}

bool Existe(BancoDados& banco, const std::string& nome) {
  return !banco.ConsultaValor("SELECT 1 FROM sqlite_master WHERE name = ?", {nome}).EhNulo();
}

TEST(AtualizaEstruturaBanco, BancoAntigoFicaAtualEUmaSegundaVezNaoMudaNada) {
  PastaTemporaria pasta;
  BancoDados banco;
  ASSERT_TRUE(banco.Abre(pasta.Arquivo("borvel.mdb"), true));
  for (const char* sql : {
           "CREATE TABLE tblDatas (Data TEXT COLLATE NOCASE PRIMARY KEY, Libera TEXT COLLATE NOCASE)",
           "CREATE INDEX idxDatas ON tblDatas (Data, Libera)",
           "INSERT INTO tblDatas VALUES ('z20240102.zip', '20240102'), ('z20240103.zip', NULL)",
           "CREATE TABLE tblTaxa (Data TEXT, Valor TEXT)",
           "INSERT INTO tblTaxa VALUES ('20240102', '1')",
           "CREATE TABLE tblEX (Papel TEXT, Data TEXT, Tipo TEXT, RazaoVol TEXT, Perc TEXT, PrecoNovo TEXT, Libera TEXT)",
           "INSERT INTO tblEX VALUES ('PETR4', '20240105', 'D', '1000000000', '', '3512', '20240104120000')",
           "INSERT INTO tblEX VALUES ('VALE3', '20240105', 'D', '1000000000', '', '6010', '')",
           "INSERT INTO tblEX VALUES ('ITUB4', '20240105', 'D', '1000000000', '', '2990', NULL)",
       })
    ASSERT_TRUE(banco.Executa(sql)) << sql << ": " << banco.UltimoErro();

  AtualizaEstruturaBanco(banco);
  EXPECT_TRUE(banco.Aberto());
  EXPECT_FALSE(Existe(banco, "tblTaxa"));
  EXPECT_EQ(Conta(banco, "tblEX"), 1);
  EXPECT_EQ(banco.ConsultaValor("SELECT Papel FROM tblEX").Texto(), "PETR4");
  // Same rows in both, no key or index left on tblDatas, the columns kept.
  const char* kDatas = "SELECT Data, Libera FROM %s ORDER BY Data";
  auto linhas = [&](const char* tabela) {
    std::string t;
    char sql[100];
    std::snprintf(sql, sizeof sql, kDatas, tabela);
    for (const Linha& l : banco.Consulta(sql)) t += l.Texto("Data") + "=" + l.Texto("Libera") + ";";
    return t;
  };
  EXPECT_EQ(linhas("tblDatas"), "z20240102.zip=20240102;z20240103.zip=;");
  EXPECT_EQ(linhas("tblDatas2"), linhas("tblDatas"));
  EXPECT_FALSE(Existe(banco, "idxDatas"));
  EXPECT_TRUE(banco.Consulta("PRAGMA index_list(tblDatas)").Vazio());
  EXPECT_EQ(banco.ConsultaValor("SELECT COUNT(*) FROM tblDatas WHERE Data = 'Z20240102.ZIP'").Inteiro(), 1);

  const std::string depois = Despejo(banco);
  // New rows written meanwhile stay where they are.
  ASSERT_TRUE(banco.Executa("INSERT INTO tblDatas VALUES ('z20240104.zip', '20240104')"));
  AtualizaEstruturaBanco(banco);
  EXPECT_EQ(Conta(banco, "tblDatas"), 3);
  EXPECT_EQ(Conta(banco, "tblDatas2"), 2);
  ASSERT_TRUE(banco.Executa("DELETE FROM tblDatas WHERE Data = 'z20240104.zip'"));
  EXPECT_EQ(Despejo(banco), depois);
}

TEST(AtualizaEstruturaBanco, BancoVazioGanhaTblEXESemTblDatasNadaSeRefaz) {
  PastaTemporaria pasta;
  BancoDados banco;
  ASSERT_TRUE(banco.Abre(pasta.Arquivo("borvel.mdb"), true));
  AtualizaEstruturaBanco(banco);
  ASSERT_TRUE(Existe(banco, "tblEX"));
  std::vector<std::string> colunas;
  for (const Linha& l : banco.Consulta("PRAGMA table_info(tblEX)")) colunas.push_back(l.Texto("name"));
  EXPECT_EQ(colunas, (std::vector<std::string>{"Papel", "Data", "Tipo", "RazaoVol", "Perc", "PrecoNovo", "Libera"}));
  EXPECT_FALSE(Existe(banco, "tblDatas2"));
  const std::string antes = Despejo(banco);
  AtualizaEstruturaBanco(banco);
  EXPECT_EQ(Despejo(banco), antes);

  // Once tblDatas turns up, the next run rebuilds it.
  ASSERT_TRUE(banco.Executa("CREATE TABLE tblDatas (Data TEXT, Libera TEXT)"));
  ASSERT_TRUE(banco.Executa("INSERT INTO tblDatas VALUES ('a', 'b')"));
  AtualizaEstruturaBanco(banco);
  EXPECT_EQ(Conta(banco, "tblDatas2"), 1);
  EXPECT_EQ(Conta(banco, "tblDatas"), 1);

  // A closed connection is left alone.
  BancoDados fechado;
  AtualizaEstruturaBanco(fechado);
  EXPECT_FALSE(fechado.Aberto());
}

}  // namespace
}  // namespace qv

/*
 * Builds quotation files line by line and checks them at two levels. LeitorCotBdi is stepped by
 * hand to see what each line yields, where a damaged line is reported and that reading goes on
 * after it. ImportaCotBdi then loads such files into a temporary database, where SQL queries check
 * the stored rows, what a second import replaces and that a failed import leaves nothing behind.
 * Both levels share the same line builders and sample papers.
 */
#include "agent/cot_bdi.h"

#include <gtest/gtest.h>

#include "agent/importa_cotacoes.h"
#include "common/embaralha.h"
#include "data/con_db.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

const std::string kSep = "\xA6";

// One line in the order of the file's field table: ticker, description
// (scrambled), date, open, close, high, low, quantity, trades, money,
// expiry. The prices travel scrambled and are stored so.
struct CotBdiPapel {
  // Held in plain text; Linha() scrambles the description and the seven numbers, while ticker,
  // date and expiry go out as they are.
  std::string papel, descricao, data, abert, fech, max, min, vol, neg, reais, venc;
  // An index line ends at its money field, with neither the expiry nor the separator before it.
  bool indice = false;
  std::string Linha() const {
    std::string l = papel + kSep + Embaralha(descricao) + kSep + data;
    // The order of this list is the column order of the file, so changing it shifts values into
    // other fields.
    for (const std::string* v : {&abert, &fech, &max, &min, &vol, &neg, &reais}) l += kSep + Embaralha(*v);
    if (!indice) l += kSep + venc;
    return l + "\r\n";
  }
};

// The dollar line has its date in the second field, where a paper has its description, and only
// the rate after it is scrambled.
std::string LinhaDolar(const std::string& data, const std::string& valor) {
  return "DOLAR" + kSep + data + kSep + Embaralha(valor) + "\r\n";
}

const CotBdiPapel kPetr{"PETR4", "PETROBRAS PN", "20240103", "3810", "3850", "3870", "3790", "1000", "50", "3850000", "00000000"};
const CotBdiPapel kIbov{"IBOV", "IBOVESPA (INDICE)", "20240103", "130000", "131000", "131500", "129800", "0", "0", "9990000", "", true};
const CotBdiPapel kOpcao{"PETRA40", "PETR*OPC*N1", "20240103", "120", "130", "140", "110", "300", "7", "39000", "20240119"};

TEST(CotBdi, ArquivoGeradoDaTabelaDeCampos) {
  // An index with an extra separator after its money, the dollar after it
  // (its expiry is the index's), a description with two "*", an empty line.
  const std::string arquivo = kPetr.Linha() + "\r\n" + kIbov.Linha().substr(0, kIbov.Linha().size() - 2) + kSep +
                              "\r\n" + LinhaDolar("20240103", "49512") + kOpcao.Linha();
  LeitorCotBdi leitor(arquivo);
  LinhaCotBdi l;
  DefeitoCotBdi d;
  // ASSERT stops the test here because the checks below read l, which the same call fills; l and d
  // are reused for each step.
  ASSERT_EQ(leitor.Proximo(l, d), LeitorCotBdi::Passo::Registro);
  EXPECT_EQ(l.tipo, TipoLinhaCotBdi::Papel);
  EXPECT_EQ(l.papel, "PETR4");
  EXPECT_EQ(l.descricao, "PETROBRAS PN");
  // The reader returns the description already unscrambled but leaves the prices scrambled, hence
  // Desembaralha here and not above.
  EXPECT_EQ(Desembaralha(l.abert), "3810");
  EXPECT_EQ(Desembaralha(l.fech), "3850");
  EXPECT_EQ(Desembaralha(l.max), "3870");
  EXPECT_EQ(Desembaralha(l.min), "3790");
  EXPECT_EQ(Desembaralha(l.vol), "1000");
  EXPECT_EQ(Desembaralha(l.neg), "50");
  EXPECT_EQ(Desembaralha(l.reais), "3850000");
  EXPECT_EQ(l.venc, "00000000");

  ASSERT_EQ(leitor.Proximo(l, d), LeitorCotBdi::Passo::Registro);
  EXPECT_EQ(l.tipo, TipoLinhaCotBdi::Indice);
  EXPECT_EQ(l.descricao, "IBOVESPA (INDICE)");
  EXPECT_EQ(Desembaralha(l.reais), "9990000");  // the extra separator is no part of it
  // The index line carries no expiry, so the reader supplies eight zeros.
  EXPECT_EQ(l.venc, "00000000");

  ASSERT_EQ(leitor.Proximo(l, d), LeitorCotBdi::Passo::Registro);
  EXPECT_EQ(l.tipo, TipoLinhaCotBdi::Dolar);
  EXPECT_EQ(l.data, "20240103");
  // Unlike the prices of a paper, the dollar rate comes out of the reader in plain digits.
  EXPECT_EQ(l.valorDolar, "49512");

  ASSERT_EQ(leitor.Proximo(l, d), LeitorCotBdi::Passo::Registro);
  EXPECT_EQ(l.descricao, "PETR*OPC*N1");
  EXPECT_EQ(l.venc, "20240119");
  EXPECT_EQ(leitor.Proximo(l, d), LeitorCotBdi::Passo::Fim);
}

TEST(CotBdi, LinhaDanificadaDizOndeErra) {
  // Dropping the final "\r\n" lets the cases cut or extend the line; the loop puts it back.
  const std::string boa = kPetr.Linha().substr(0, kPetr.Linha().size() - 2);
  // With the second separator at 0-based index p, the date starts at p+1, which is column p+2. Its
  // eight digits and the separator after them end at index p+9, so substr(0, inicioData + 8) stops
  // right before the opening price. A byte inserted there has index p+10, which is column
  // inicioData + 9.
  const size_t inicioData = boa.find(kSep, boa.find(kSep) + 1) + 2;  // 1-based
  struct {
    const char* nome;
    std::string linha;
    // The 1-based column of the defect. A bad date is reported at its start: "PETR4", a separator,
    // "x" and another separator take columns 1 to 8, giving 9 and not the place of the letter. A
    // missing field is reported one past the end of the line: "DOLAR", a separator and eight
    // digits make 14 bytes, giving 15.
    size_t coluna;
  } casos[] = {
      {"sem separador", "PETR4 sem campos", 6},
      {"código vazio", kSep + "x", 1},
      {"código com NUL", std::string("PE\0R4", 5) + kSep, 3},
      {"data com letra", "PETR4" + kSep + "x" + kSep + "2024O103" + kSep, 9},
      {"campos faltando", boa.substr(0, boa.rfind(kSep)), boa.rfind(kSep) + 1},
      {"byte de controle num preço", boa.substr(0, inicioData + 8) + "\x01" + boa.substr(inicioData + 8),
       inicioData + 9},
      {"linha longa demais", "PETR4" + kSep + std::string(3000, 'a'), kMaxLinhaCotBdi + 1},
      {"dólar sem valor", "DOLAR" + kSep + "20240103", 15},
  };
  for (const auto& c : casos) {
    const std::string arquivo = kPetr.Linha() + c.linha + "\r\n" + kPetr.Linha();
    LeitorCotBdi leitor(arquivo);
    LinhaCotBdi l;
    DefeitoCotBdi d;
    EXPECT_EQ(leitor.Proximo(l, d), LeitorCotBdi::Passo::Registro) << c.nome;
    ASSERT_EQ(leitor.Proximo(l, d), LeitorCotBdi::Passo::Defeito) << c.nome;
    EXPECT_EQ(d.linha, 2u) << c.nome;
    EXPECT_EQ(d.coluna, c.coluna) << c.nome << ": " << d.motivo;
    // The next line is read as if nothing had happened.
    EXPECT_EQ(leitor.Proximo(l, d), LeitorCotBdi::Passo::Registro) << c.nome;
    EXPECT_EQ(leitor.Proximo(l, d), LeitorCotBdi::Passo::Fim) << c.nome;
  }
}

// Gives each test a new database file with the main tables already created and empty.
class ImportaCotBdiTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(banco.Abre(pasta.Arquivo("borvel.mdb"), true));
    ASSERT_TRUE(CriaTabelasConhecidas(banco, PapelBanco::BancoPrincipal));
  }
  // Shows a null value as "<nulo>", so that a failed comparison tells it apart from empty text.
  std::string Valor(const std::string& sql, const Parametros& p = {}) {
    const auto v = banco.ConsultaValor(sql, p);
    return v.EhNulo() ? "<nulo>" : v.Texto();
  }
  // Declared before banco because members are destroyed in reverse order: the database object goes
  // before the folder that holds its file.
  teste::PastaTemporaria pasta;
  BancoDados banco;
};

TEST_F(ImportaCotBdiTeste, ArquivoInteiroNumaTransacao) {
  // A row with no trades from elsewhere reads "V" afterwards.
  banco.Executa("INSERT INTO tblCot (Papel, Data, Abert) VALUES ('VALE3', '20231229', 'x')");
  const std::string arquivo =
      kPetr.Linha() + kIbov.Linha() + LinhaDolar("20240103", "49512") + kOpcao.Linha() + "lixo\r\n";
  const ResultadoImportacao r = ImportaCotBdi(banco, arquivo, "z20240103.zip");
  ASSERT_TRUE(r.ok) << r.erro;
  // The dollar line counts as a record too; the junk line is only listed as a defect and does not
  // make the import fail.
  EXPECT_EQ(r.registros, 4u);
  ASSERT_EQ(r.defeitos.size(), 1u);
  EXPECT_EQ(r.defeitos[0].linha, 5u);

  EXPECT_EQ(Desembaralha(Valor("SELECT Fech FROM tblCot WHERE Papel = 'PETR4' AND Data = '20240103'")), "3850");
  EXPECT_EQ(Desembaralha(Valor("SELECT Reais FROM tblCot WHERE Papel = 'IBOV'")), "9990000");
  EXPECT_EQ(Valor("SELECT Venc FROM tblPapel WHERE Papel = 'IBOV'"), "00000000");
  // Each "*" of the description is stored as ".", and Cotacao is 1000 for this option but 1 for
  // the share below.
  EXPECT_EQ(Valor("SELECT Descricao || '|' || Cotacao FROM tblPapel WHERE Papel = 'PETRA40'"), "PETR.OPC.N1|1000");
  EXPECT_EQ(Valor("SELECT Descricao || '|' || Cotacao FROM tblPapel WHERE Papel = 'PETR4'"), "PETROBRAS PN|1");
  EXPECT_EQ(Valor("SELECT Valor FROM tblDolar WHERE Data = '20240103'"), "49512");
  // The dollar also gets a row among the papers, with the date of its rate in the description
  // column.
  EXPECT_EQ(Valor("SELECT Descricao || '|' || Venc FROM tblPapel WHERE Papel = 'DOLAR'"), "20240103|00000000");
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas WHERE Data = 'z20240103.zip'"), "1");
  // VALE3 is not in the file and its row was inserted without these three columns, so the import
  // also fills rows it did not bring.
  EXPECT_EQ(Valor("SELECT Vol || Neg || Reais FROM tblCot WHERE Papel = 'VALE3'"), "VVV");
}

TEST_F(ImportaCotBdiTeste, ReimportarSubstituiEUltimaLinhaVence) {
  ASSERT_TRUE(ImportaCotBdi(banco, kPetr.Linha(), "z20240103.zip").ok);
  CotBdiPapel nova = kPetr;
  nova.fech = "3999";
  nova.descricao = "PETROBRAS PN N2";
  CotBdiPapel ultima = nova;
  ultima.fech = "4001";
  // The same archive name is imported again with two lines for one paper and date, and two rates
  // for one date, so both kinds of duplicate are settled within a single file.
  const ResultadoImportacao r = ImportaCotBdi(banco, nova.Linha() + ultima.Linha() + LinhaDolar("20240103", "1") +
                                                         LinhaDolar("20240103", "2"), "z20240103.zip");
  ASSERT_TRUE(r.ok) << r.erro;
  EXPECT_EQ(Valor("SELECT count(*) FROM tblCot WHERE Papel = 'PETR4'"), "1");
  EXPECT_EQ(Desembaralha(Valor("SELECT Fech FROM tblCot WHERE Papel = 'PETR4'")), "4001");
  EXPECT_EQ(Valor("SELECT Descricao FROM tblPapel WHERE Papel = 'PETR4'"), "PETROBRAS PN N2");
  // group_concat would join several rates with commas, so "1" shows both that one row exists and
  // which rate it holds. Quotes go the other way: the last line wins.
  EXPECT_EQ(Valor("SELECT group_concat(Valor) FROM tblDolar"), "1");  // the first rate of a date stays
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas"), "1");
}

TEST_F(ImportaCotBdiTeste, FalhaNoMeioNaoDeixaArquivoPelaMetade) {
  // A write refused at the last line, after the others went in.
  ASSERT_TRUE(banco.Executa("CREATE TRIGGER recusa BEFORE INSERT ON tblPapel WHEN NEW.Papel = 'PETRA40' "
                            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
  // RAISE(ABORT) undoes only the refused statement, so the share and the dollar written before it
  // disappear only if the import rolls back its whole transaction. The empty tblDatas matters as
  // well: the archive must not be recorded as imported.
  const ResultadoImportacao r =
      ImportaCotBdi(banco, kPetr.Linha() + LinhaDolar("20240103", "49512") + kOpcao.Linha(), "z20240103.zip");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.erro.empty());
  EXPECT_EQ(Valor("SELECT count(*) FROM tblCot"), "0");
  EXPECT_EQ(Valor("SELECT count(*) FROM tblPapel"), "0");
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDolar"), "0");
  EXPECT_EQ(Valor("SELECT count(*) FROM tblDatas"), "0");
}

}  // namespace
}  // namespace qv

#include "data/grava_eventos.h"

#include "banco_teste.h"
#include "common/embaralha.h"
#include "common/sessao.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

class GravaEventosTeste : public teste::BancoFixture {
 protected:
  std::vector<std::string> Eventos() {
    std::vector<std::string> r;
    for (const auto& l : ConexaoDB().Consulta(
             "SELECT Papel||'|'||Data||'|'||Tipo||'|'||RazaoVol||'|'||Perc||'|'||PrecoNovo||'|'||Libera AS t "
             "FROM tblEX ORDER BY rowid"))
      r.push_back(l.Texto("t"));
    return r;
  }
  std::vector<std::string> Datas() {
    std::vector<std::string> r;
    for (const auto& l : ConexaoDB().Consulta("SELECT Data||'|'||Libera AS t FROM tblDatas ORDER BY rowid"))
      r.push_back(l.Texto("t"));
    return r;
  }
};

TEST(LeEventos, CamposENormalizacao) {
  const LeituraEventos l = LeEventos(
      "PETR4_20240315_10_1000000000_12,50_001234_20240316_lote_2#\r\n"
      "_20240401_20_500000000_0_2750_20240402#"
      "VALE3_20240315_3_2000000000_100_-5_20240316##");
  ASSERT_EQ(l.eventos.size(), 3u);
  EXPECT_TRUE(l.recusados.empty());
  const EventoCorporativo& e = l.eventos[0];
  EXPECT_EQ(e.Papel, "PETR4");
  EXPECT_EQ(e.Data, "20240315");
  EXPECT_EQ(e.Tipo, "10");
  EXPECT_EQ(e.RazaoVol, "1000000000");
  EXPECT_EQ(e.Perc, "12,5");
  EXPECT_EQ(e.PrecoNovo, "1234");
  EXPECT_EQ(e.Libera, "20240316_lote_2");  // the last field runs to the "#"
  EXPECT_EQ(l.eventos[1].Papel, "");
  EXPECT_EQ(l.eventos[2].PrecoNovo, "-5");
}

TEST(LeEventos, RegistrosMalformadosRecusadosSozinhos) {
  struct Caso {
    const char* registro;
    const char* porque;
  };
  const Caso casos[] = {
      {"PETR4_20240315_10_1000000000_12,5_20240316", "seis campos apenas"},
      {"PETR4_2024031_10_1000000000_12,5_100_20240316", "data curta"},
      {"PETR4_20240315_10_1000000000_12.5_100_20240316", "ponto decimal"},
      {"PETR4_20240315_10_1000000000_12,5_abc_20240316", "preco nao numerico"},
      {"PETR4_20240315_10__12,5_100_20240316", "razao vazia"},
      {"PETR4_20240315_10_1e9_12,5_100_20240316", "razao nao inteira"},
      {"PETR4_20240315_10_1000000000_12,5_100_", "libera vazia"},
      {"PETR4_20240315_10_1000000000__100_20240316", "perc vazio"},
      {"PETR4_20240315_10_1000000000_12,5_100_20240316XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",
       "campo longo demais"},
  };
  const std::string bom = "VALE3_20240315_3_2000000000_100_500_20240316";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.porque);
    const LeituraEventos l = LeEventos(bom + "#" + c.registro + "#" + bom + "#");
    EXPECT_EQ(l.eventos.size(), 2u);
    EXPECT_EQ(l.recusados, std::vector<std::string>{c.registro});
  }
  // An unterminated last record is refused; the walk still ends.
  const LeituraEventos l = LeEventos(bom + "#" + bom);
  EXPECT_EQ(l.eventos.size(), 1u);
  EXPECT_EQ(l.recusados.size(), 1u);
}

TEST_F(GravaEventosTeste, GravaUmaVezNoBancoDoPapel) {
  const std::string resposta =
      "PETR4_20240315_10_1000000000_12,5_001234_20240316_lote#"
      "PETR4_20240401_20_500000000_0_2750_20240316_lote#"
      "PETR4_20240401_20_500000000_0_2750_20240316_lote_X#"
      "PETR4_xx_20_malformado#"
      "_20240501_30_1_0_1_20240502#";
  GravaEventos(*this, resposta, "petr4");
  ASSERT_TRUE(ConexaoDB().Aberto());
  EXPECT_EQ(ConexaoDB().Caminho(), Home("dados/PETR4.dat"));  // left on the symbol's database
  const std::vector<std::string> eventos{
      "PETR4|20240315|10|1000000000|12,5|1234|20240316_lote",
      "PETR4|20240401|20|500000000|0|2750|20240316_lote",
      "PETR4|20240401|20|500000000|0|2750|20240316_lote_X",
  };
  const std::vector<std::string> datas{"20240315|20240316_lote", "20240401|20240316_lote",
                                       "20240401|20240316_lote_X", "20240501|20240502"};
  EXPECT_EQ(Eventos(), eventos);
  EXPECT_EQ(Datas(), datas);

  // The same reply again, and the same event delivered as "1234": nothing new.
  GravaEventos(*this, resposta, "PETR4");
  GravaEventos(*this, "PETR4_20240315_10_1000000000_12,50_1234_20240316_lote#", "PETR4");
  EXPECT_EQ(Eventos(), eventos);
  EXPECT_EQ(Datas(), datas);

  // IBOV's events go to the main database.
  GravaEventos(*this, "IBOV_20240315_1_1000000000_1_100_20240316#", "IBOV");
  EXPECT_EQ(ConexaoDB().Caminho(), Home("borvel.mdb"));
  EXPECT_EQ(Eventos(), std::vector<std::string>{"IBOV|20240315|1|1000000000|1|100|20240316"});
}

TEST_F(GravaEventosTeste, RespostaSemCerquilhaNaoTocaBanco) {
  GravaEventos(*this, "Acesso invalido", "PETR4");
  GravaEventos(*this, "", "PETR4");
  EXPECT_FALSE(ConexaoDB().Aberto());
  EXPECT_FALSE(fs::exists(Home("borvel.mdb")));
  EXPECT_TRUE(servidor.Requisicoes().empty());
}

TEST_F(GravaEventosTeste, DesembaralhaDescricoesUmaVez) {
  ASSERT_TRUE(ConDB(*this, ""));
  BancoDados& banco = ConexaoDB();
  SessaoAtual().UmOito = false;
  // A database in plain form (no marker row) is left alone.
  banco.Executa("INSERT INTO tblPapel (Papel, Descricao) VALUES ('PETR4', 'PETROBRAS PN')");
  DesembaralhaDescricoes();
  EXPECT_FALSE(SessaoAtual().UmOito);
  EXPECT_EQ(banco.ConsultaValor("SELECT Descricao FROM tblPapel WHERE Papel='PETR4'").Texto(), "PETROBRAS PN");

  // The older form: every description scrambled, the marker among them.
  banco.Executa("DELETE FROM tblPapel");
  banco.Executa("INSERT INTO tblPapel (Papel, Descricao) VALUES ('IBOV', ?)", {MarcaDescricoes()});
  banco.Executa("INSERT INTO tblPapel (Papel, Descricao) VALUES ('PETR4', ?)", {Embaralha("PETROBRAS PN (LOTE PADRAO)")});
  banco.Executa("INSERT INTO tblPapel (Papel, Descricao) VALUES ('VAZIO', '')");
  DesembaralhaDescricoes();
  EXPECT_TRUE(SessaoAtual().UmOito);
  auto Descricoes = [&] {
    std::vector<std::string> r;
    for (const auto& l : banco.Consulta("SELECT Descricao FROM tblPapel ORDER BY Papel")) r.push_back(l.Texto("Descricao"));
    return r;
  };
  const std::vector<std::string> planas{"IBOVESPA (INDICE)", "PETROBRAS PN (LOTE PADRAO)", ""};
  EXPECT_EQ(Descricoes(), planas);
  DesembaralhaDescricoes();
  EXPECT_EQ(Descricoes(), planas);
  SessaoAtual().UmOito = false;
}

}  // namespace
}  // namespace qv

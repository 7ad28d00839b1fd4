// The portfolio database: the upgrade of files as found, the row writes and
// their renumbering, and a file that is not a database.
#include "portfolio/banco_carteira.h"

#include "support/banco_minimo.h"
#include "data/con_db.h"
#include "support/pasta_temporaria.h"
#include "portfolio/dinheiro_carteira.h"
#include "portfolio/grade_carteira.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

// An old file: the four tables without the portfolio code, a few rows.
void CriaArquivoAntigo(BancoDados& b, const std::string& caminho) {
  ASSERT_TRUE(b.Abre(caminho, true));
  ASSERT_TRUE(b.Executa("CREATE TABLE tblCart (AN INTEGER, Vendido INTEGER, Corret TEXT, Ativo TEXT, Data1 TEXT, "
                        "Hora1 TEXT, Qtde1 TEXT, Preco1 TEXT, Total1 TEXT, Data2 TEXT, Hora2 TEXT, Qtde2 TEXT, "
                        "Preco2 TEXT, Total2 TEXT, Ajuste TEXT, Custo TEXT, Result TEXT, Rentab TEXT, Oper TEXT, "
                        "IR TEXT, Fechado INTEGER)"));
  ASSERT_TRUE(b.Executa("CREATE TABLE tblAplic (Data TEXT, Valor TEXT, Aplic INTEGER)"));
  ASSERT_TRUE(b.Executa("CREATE TABLE tblCorret (Corretora TEXT, CorretReal TEXT, CorretPerc TEXT, Ativo INTEGER)"));
  ASSERT_TRUE(b.Executa("CREATE TABLE tblOpcoes (EmolDT TEXT, EmolN TEXT, IRDT TEXT, IRN TEXT, LimiteIR TEXT)"));
  for (int an = 1; an <= 3; ++an) ASSERT_TRUE(b.Executa("INSERT INTO tblCart (AN, Ativo) VALUES (?, 'PETR4')", {an}));
  ASSERT_TRUE(b.Executa("INSERT INTO tblAplic (Data, Valor, Aplic) VALUES ('20240101', '100000', 1)"));
}

TEST(BancoCarteira, AtualizacaoDeArquivoAntigo) {
  teste::PastaTemporaria pasta;
  BancoDados b;
  CriaArquivoAntigo(b, pasta.Arquivo("velho.mdb"));
  AtualizaEsquemaCarteira(b);
  EXPECT_EQ(b.ConsultaValor("SELECT COUNT(*) FROM tblCart WHERE Carteira = 0").Inteiro(), 3);
  EXPECT_EQ(b.ConsultaValor("SELECT COUNT(*) FROM tblAplic WHERE Carteira = 0").Inteiro(), 1);
  const Resultado c = b.Consulta("SELECT Codigo, Carteira FROM tblCarteira");
  ASSERT_EQ(c.Tamanho(), 1u);
  EXPECT_EQ(c[0]["Codigo"].Inteiro(), 0);
  EXPECT_EQ(c[0].Texto("Carteira"), "Padrão");
  EXPECT_TRUE(b.Executa("SELECT EmolDTopc, EmolNopc FROM tblOpcoes"));
  EXPECT_TRUE(b.Executa("SELECT Agrup, MercPreco2, MercResult FROM tblCart"));
  // A second run changes nothing.
  AtualizaEsquemaCarteira(b);
  EXPECT_EQ(b.ConsultaValor("SELECT COUNT(*) FROM tblCarteira").Inteiro(), 1);
  EXPECT_EQ(b.ConsultaValor("SELECT COUNT(*) FROM tblCart").Inteiro(), 3);
  // Portfolios that exist without code 0 get no default row.
  ASSERT_TRUE(b.Executa("DELETE FROM tblCarteira"));
  ASSERT_TRUE(b.Executa("INSERT INTO tblCarteira (Codigo, Carteira) VALUES (5, 'Outra')"));
  AtualizaEsquemaCarteira(b);
  EXPECT_EQ(b.ConsultaValor("SELECT COUNT(*) FROM tblCarteira").Inteiro(), 1);
}

TEST(BancoCarteira, ArquivoComTabelasIncompletas) {
  // As another tool may have left it: tblCart with the chart's four columns.
  teste::PastaTemporaria pasta;
  BancoDados b;
  ASSERT_TRUE(b.Abre(pasta.Arquivo("parcial.mdb"), true));
  ASSERT_TRUE(b.Executa("CREATE TABLE tblCart (Ativo TEXT, Data1 TEXT, Data2 TEXT, Fechado INTEGER)"));
  ASSERT_TRUE(b.Executa("INSERT INTO tblCart VALUES ('PETR4', '20240101', NULL, 0)"));
  AtualizaEsquemaCarteira(b);
  EXPECT_TRUE(LeOperacoesOrdenadas(b, 0, {"(1*Result) Desc", "", ""}).ok);
  EXPECT_TRUE(b.Executa("SELECT AN, Vendido, Corret, Qtde1, Preco1, Total2, IR FROM tblCart"));
  EXPECT_TRUE(b.Executa("SELECT Data, Valor, Aplic, Carteira FROM tblAplic"));
  EXPECT_EQ(b.ConsultaValor("SELECT Ativo FROM tblCart WHERE Carteira = 0").Texto(), "PETR4");
}

TEST(BancoCarteira, NumeracaoDasLinhas) {
  teste::PastaTemporaria pasta;
  BancoDados b;
  ASSERT_TRUE(b.Abre(pasta.Arquivo("c.mdb"), true));
  AtualizaEsquemaCarteira(b);
  for (int an = 1; an <= 5; ++an) ASSERT_TRUE(b.Executa("INSERT INTO tblCart (AN, Carteira) VALUES (?, 1)", {an}));
  ASSERT_TRUE(b.Executa("INSERT INTO tblCart (AN, Carteira) VALUES (9, 2)"));
  auto numeros = [&](int carteira) {
    std::vector<int64_t> v;
    for (const Linha& l : b.Consulta("SELECT AN FROM tblCart WHERE Carteira = ? ORDER BY AN", {carteira}))
      v.push_back(l["AN"].Inteiro());
    return v;
  };
  // A new row is numbered after the highest of the whole table.
  EXPECT_EQ(InsereOperacao(b, 1, "Ativo", "VALE3"), 10);
  ASSERT_TRUE(RemoveOperacao(b, 1, 10));
  ASSERT_TRUE(RemoveOperacao(b, 1, 3));
  EXPECT_EQ(numeros(1), (std::vector<int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(numeros(2), (std::vector<int64_t>{9}));
  // A split after row 2: the later rows move up, the new one is 3.
  ASSERT_TRUE(DivideOperacao(b, 1, 2, {{"Fechado", true}}, {{"Ativo", "PETR4"}, {"Qtde1", "200"}}));
  EXPECT_EQ(numeros(1), (std::vector<int64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(b.ConsultaValor("SELECT Qtde1 FROM tblCart WHERE Carteira = 1 AND AN = 3").Texto(), "200");
  EXPECT_TRUE(ValorVerdadeiro(b.ConsultaValor("SELECT Fechado FROM tblCart WHERE Carteira = 1 AND AN = 2")));
  // A split that fails halfway leaves everything as it was.
  EXPECT_FALSE(DivideOperacao(b, 1, 2, {{"Fechado", false}}, {{"NaoExiste", 1}}));
  EXPECT_EQ(numeros(1), (std::vector<int64_t>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(ValorVerdadeiro(b.ConsultaValor("SELECT Fechado FROM tblCart WHERE Carteira = 1 AND AN = 2")));
  EXPECT_FALSE(GravaCampoOperacao(b, 1, 99, "Ativo", "X"));
  // The grids' query takes only the fixed expressions.
  const Resultado r = LeOperacoesOrdenadas(b, 1, {"AN Desc; DROP TABLE tblCart", "", ""});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r[0]["AN"].Inteiro(), 1);
  EXPECT_EQ(LeOperacoesOrdenadas(b, 1, {"AN Desc", "", ""})[0]["AN"].Inteiro(), 5);
}

TEST(BancoCarteira, CorretorasETaxas) {
  teste::PastaTemporaria pasta;
  BancoDados b;
  ASSERT_TRUE(b.Abre(pasta.Arquivo("c.mdb"), true));
  AtualizaEsquemaCarteira(b);
  ASSERT_TRUE(b.Executa("INSERT INTO tblCorret VALUES ('Ágora', '1500', '50', 1), ('Zeta', '100', '0', 0)"));
  const auto c = LeCorretagem(b, "AGORA");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->real, 1500);
  EXPECT_EQ(c->perc, 50);
  EXPECT_FALSE(LeCorretagem(b, "Nenhuma"));
  EXPECT_EQ(CorretorasAtivas(b), std::vector<std::string>{"Ágora"});
  EXPECT_FALSE(LeTaxasCarteira(b));
  ASSERT_TRUE(b.Executa("INSERT INTO tblOpcoes (EmolDT, EmolN, IRDT, IRN, LimiteIR) VALUES ('250', '300', '2000', "
                        "'1500', '20000')"));
  const auto t = LeTaxasCarteira(b);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->TaxaEmolDT, 250);
  EXPECT_EQ(t->TaxaEmolDTopc, 450);
  EXPECT_EQ(t->TaxaEmolNopc, 1350);
  EXPECT_EQ(t->LimiteIsencaoIR, 20000);
}

TEST(BancoCarteira, ArquivoQueNaoEhBancoFicaGuardado) {
  teste::PastaTemporaria pasta;
  teste::BancoMinimo programa;
  programa.caixas.RespondeMensagem(RespostaMsg::Ok);
  const std::string caminho = CaminhoBanco(PapelBanco::BancoCarteira);
  std::filesystem::create_directories(std::filesystem::path(caminho).parent_path());
  teste::GravaArquivo(caminho, std::string(4096, 'x'));
  ASSERT_TRUE(AbreBancoCarteira(programa));
  AtualizaEsquemaCarteira(ConexaoCart());
  EXPECT_EQ(ConexaoCart().ConsultaValor("SELECT COUNT(*) FROM tblCarteira").Inteiro(), 1);
  FechaCart();
  int guardados = 0;
  for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(caminho).parent_path()))
    if (f.path().filename().string().rfind("borcart.mdb.invalido-", 0) == 0) {
      ++guardados;
      EXPECT_EQ(teste::LeArquivo(f.path().string()), std::string(4096, 'x'));
    }
  EXPECT_EQ(guardados, 1);
  ASSERT_EQ(programa.caixas.Mostrados().size(), 1u);
  EXPECT_NE(programa.caixas.Mostrados()[0].texto.find("não foi apagado"), std::string::npos);
}

}  // namespace
}  // namespace qv

#include <sys/wait.h>
#include <unistd.h>

namespace qv {
namespace {

// The operations' labels (Hora1) in position order.
std::vector<std::string> Rotulos(BancoDados& b) {
  std::vector<std::string> v;
  for (const Linha& l : b.Consulta("SELECT Hora1 FROM tblCart WHERE Carteira = 0 ORDER BY AN")) v.push_back(l.Texto("Hora1"));
  return v;
}

TEST(BancoCarteira, EscritaPelaChaveDaOperacao) {
  teste::PastaTemporaria pasta;
  BancoDados janela, outra;
  ASSERT_TRUE(janela.Abre(pasta.Arquivo("c.mdb"), true));
  AtualizaEsquemaCarteira(janela);
  std::vector<RefOperacao> lidas;
  for (const char* r : {"L1", "L2", "L3", "L4", "L5"}) {
    const auto ref = InsereOperacaoRef(janela, 0, "Hora1", r);
    ASSERT_TRUE(ref && ref->chave);
    lidas.push_back(*ref);
  }
  ASSERT_TRUE(outra.Abre(pasta.Arquivo("c.mdb"), false));
  // Another process removes the second row: the third moves to position 2.
  ASSERT_TRUE(RemoveOperacao(outra, 0, 2));
  // The window's edit of what it read as row 3 lands on L3, not on L4
  // that now holds position 3.
  ASSERT_TRUE(GravaCampoOperacao(janela, lidas[2], "Hora2", "L3"));
  EXPECT_EQ(janela.ConsultaValor("SELECT Hora1 FROM tblCart WHERE Hora2 = 'L3'").Texto(), "L3");
  EXPECT_EQ(LeOperacao(janela, lidas[2])->Texto("AN"), "2");
  // The removed operation takes no edit, no removal and no split.
  EXPECT_FALSE(GravaCampoOperacao(janela, lidas[1], "Hora2", "x"));
  EXPECT_FALSE(LeOperacao(janela, lidas[1]));
  EXPECT_FALSE(RemoveOperacao(janela, lidas[1]));
  EXPECT_FALSE(DivideOperacao(janela, lidas[1], {{"Fechado", true}}, {{"Hora1", "novo"}}));
  EXPECT_EQ(Rotulos(janela), (std::vector<std::string>{"L1", "L3", "L4", "L5"}));
  // The valuation's marks go by key too, passing over the removed one.
  ASSERT_TRUE(GravaMarcasMercado(janela, {{lidas[1], {{"MercOper", "L2"}}}, {lidas[3], {{"MercOper", "L4"}}}}));
  EXPECT_EQ(janela.ConsultaValor("SELECT group_concat(Hora1 || '=' || MercOper) FROM tblCart "
                                 "WHERE MercOper IS NOT NULL").Texto(),
            "L4=L4");
  // A split of L4 (read at 4, now at 3) puts the new row right after it;
  // the removal of L5 (read at 5, now at 5 again) takes L5.
  ASSERT_TRUE(DivideOperacao(janela, lidas[3], {{"Fechado", true}}, {{"Hora1", "novo"}}));
  EXPECT_EQ(Rotulos(janela), (std::vector<std::string>{"L1", "L3", "L4", "novo", "L5"}));
  ASSERT_TRUE(RemoveOperacao(janela, lidas[4]));
  EXPECT_EQ(Rotulos(janela), (std::vector<std::string>{"L1", "L3", "L4", "novo"}));
  EXPECT_TRUE(ValorVerdadeiro(LeOperacao(janela, lidas[3]).value()["Fechado"]));
  // Every row has a key of its own, also one added by another tool.
  ASSERT_TRUE(outra.Executa("INSERT INTO tblCart (AN, Carteira, Hora1) VALUES (20, 0, 'sem')"));
  ASSERT_TRUE(DaChavesAsOperacoes(janela));
  EXPECT_EQ(janela.ConsultaValor("SELECT count(DISTINCT Chave) FROM tblCart").Inteiro(), 5);
  EXPECT_EQ(janela.ConsultaValor("SELECT count(*) FROM tblCart WHERE Chave IS NULL").Inteiro(), 0);
}

TEST(BancoCarteira, ArquivoAntigoGanhaChaves) {
  teste::PastaTemporaria pasta;
  BancoDados b;
  CriaArquivoAntigo(b, pasta.Arquivo("c.mdb"));
  AtualizaEsquemaCarteira(b);
  EXPECT_EQ(b.ConsultaValor("SELECT count(DISTINCT Chave) FROM tblCart").Inteiro(), 3);
  const Valor antes = b.ConsultaValor("SELECT group_concat(Chave) FROM tblCart");
  AtualizaEsquemaCarteira(b);  // a second run keeps them
  EXPECT_EQ(b.ConsultaValor("SELECT group_concat(Chave) FROM tblCart"), antes);
}

TEST(BancoCarteira, DoisProcessosUmRemoveOutroEdita) {
  // One process removes rows while another edits cells, each edit some
  // time after it read its row, as a user types: every edit must land on
  // the operation it read, or on none when that one is gone.
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("c.mdb");
  constexpr int kLinhas = 60, kRemocoes = 40;
  {
    BancoDados b;
    ASSERT_TRUE(b.Abre(arquivo, true));
    AtualizaEsquemaCarteira(b);
    for (int i = 1; i <= kLinhas; ++i) ASSERT_TRUE(InsereOperacaoRef(b, 0, "Hora1", "L" + std::to_string(i)));
  }
  const pid_t filho = fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    BancoDados b;
    bool ok = b.Abre(arquivo, false);
    for (int k = 0; ok && k < kRemocoes; ++k) {
      ok = RemoveOperacao(b, 0, 1 + (k * 7) % (kLinhas - k - 1));
      usleep(3000);
    }
    b.Fecha();
    _exit(ok ? 0 : 1);
  }
  BancoDados b;
  ASSERT_TRUE(b.Abre(arquivo, false));
  int gravadas = 0, recusadas = 0, estado = 0;
  bool terminou = false;
  for (int i = 0; !terminou || i < 50; ++i) {
    const Resultado r = LeOperacoesOrdenadas(b, 0, {"", "", ""});
    ASSERT_TRUE(r.ok && !r.Vazio());
    const Linha& l = r[static_cast<size_t>(i * 13) % r.Tamanho()];
    const RefOperacao ref = RefDaLinha(l);
    ASSERT_TRUE(ref.chave);
    usleep(1000);
    (GravaCampoOperacao(b, ref, "Hora2", l.Texto("Hora1")) ? gravadas : recusadas)++;
    if (!terminou && waitpid(filho, &estado, WNOHANG) == filho) terminou = true;
  }
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  EXPECT_EQ(b.ConsultaValor("SELECT count(*) FROM tblCart").Inteiro(), kLinhas - kRemocoes);
  EXPECT_GT(gravadas, 0);
  // Each edited operation holds its own label; none holds another's.
  const Resultado fim = b.Consulta("SELECT Hora1, Hora2 FROM tblCart WHERE Hora2 IS NOT NULL");
  ASSERT_TRUE(fim.ok);
  for (const Linha& l : fim) EXPECT_EQ(l.Texto("Hora2"), l.Texto("Hora1"));
  // The positions stay 1..n after every removal.
  EXPECT_EQ(b.ConsultaValor("SELECT max(AN) FROM tblCart").Inteiro(), kLinhas - kRemocoes);
  (void)recusadas;
}

}  // namespace
}  // namespace qv

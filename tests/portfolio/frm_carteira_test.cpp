// The portfolio window driven as a user drives it: keys typed on the focused
// grid and editor, the closing questions answered, the grids and the
// database read back.
#include "portfolio/frm_carteira.h"

#include "data/con_db.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "portfolio/dinheiro_carteira.h"
#include "platform/relogio.h"
#include "portfolio/banco_carteira.h"
#include "support/banco_minimo.h"
#include "support/espera_eventos.h"
#include "support/graficos_falsos.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <map>

namespace qv {
namespace {

class JanelaCarteiraTeste : public testing::Test {
 protected:
  void SetUp() override {
    BancoDados principal;
    ASSERT_TRUE(principal.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), true));
    CriaTabelasConhecidas(principal, PapelBanco::BancoPrincipal);
    ASSERT_TRUE(principal.Executa("INSERT INTO tblPapel (Papel, Descricao, Cotacao) VALUES "
                                  "('PETR4', 'PETROBRAS PN (LOTE PADRAO)', '1')"));
    principal.Fecha();
    BancoDados cart;
    ASSERT_TRUE(cart.Abre(CaminhoBanco(PapelBanco::BancoCarteira), true));
    AtualizaEsquemaCarteira(cart);
    ASSERT_TRUE(cart.Executa("INSERT INTO tblCorret VALUES ('Corretora', '1500', '0', 1)"));
    ASSERT_TRUE(cart.Executa("INSERT INTO tblOpcoes (EmolDT, EmolN, IRDT, IRN, LimiteIR) VALUES "
                             "('200', '300', '2000', '1500', '20000')"));
    cart.Fecha();
    janela_ = new frmCarteira({programa_, caixas_, relogio_, graficos_});
    janela_->show();
    janela_->activateWindow();
    ASSERT_TRUE(teste::AguardaEventos([&] { return janela_->isActiveWindow(); }));
    teste::AguardaEventos([] { return false; }, 50);  // the deferred connection check
  }
  void TearDown() override {
    caixas_.RespondeMensagem(RespostaMsg::Nao);  // no backup
    if (janela_) janela_->close();
    FechaCart();
  }

  // Types a row's cells from column 1 ("Tipo") on, Enter after each (a
  // letter opens the side's and the broker's lists, Enter takes the entry
  // shown); an empty text skips the cell with the arrow key.
  void DigitaLinha(int linha, const std::vector<QString>& textos) {
    QTableWidget* g = janela_->Grade(0);
    g->setFocus();
    g->setCurrentCell(linha, 1);
    for (const QString& t : textos) {
      ASSERT_EQ(QApplication::focusWidget(), g);
      if (t.isEmpty())
        teste::TeclaNoFoco(Qt::Key_Right);
      else
        teste::DigitaNoFoco(t + "\r");
    }
  }
  std::string Celula(int g, int l, int c) {
    const QTableWidgetItem* it = janela_->Grade(g)->item(l, c);
    return it ? it->text().toStdString() : "";
  }

  teste::PastaTemporaria pasta_;
  teste::BancoMinimo programa_;
  DialogosRoteiro caixas_;
  RelogioFixo relogio_{DataHora{2024, 6, 10, 10, 0, 0, 0}};
  teste::GraficosFalsos graficos_;
  frmCarteira* janela_ = nullptr;
};

TEST_F(JanelaCarteiraTeste, DayTradeDigitadoEFechado) {
  caixas_.RespondeMensagem(RespostaMsg::Sim);  // close it
  caixas_.RespondeMensagem(RespostaMsg::Ok);   // the closed notice
  DigitaLinha(1, {"c", "c", "petr4", "05/03/2024", "10:00", "100", "10,00", "", "05/03/2024", "10:30", "100", "11,00"});
  EXPECT_EQ(Celula(0, 1, 0), "0001");
  EXPECT_EQ(Celula(0, 1, 3), "PETR4");
  EXPECT_EQ(Celula(0, 1, 8), "1.000,00");
  EXPECT_EQ(Celula(0, 1, 13), "1.100,00");
  EXPECT_EQ(Celula(0, 1, 15), "30,42");
  EXPECT_EQ(Celula(0, 1, 16), "69,58");
  EXPECT_EQ(Celula(0, 1, 17), "6,96");
  EXPECT_EQ(Celula(0, 1, 18), "Day-Trade");
  EXPECT_EQ(Celula(0, 1, 19), "13,92");
  EXPECT_EQ(janela_->Grade(0)->item(1, 0)->background().color(), QColor(255, 224, 192));
  ASSERT_FALSE(caixas_.HouveInesperado());
  const auto& m = caixas_.Mostrados();
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[m.size() - 2].titulo, "Fechar Operação");
  EXPECT_EQ(m[m.size() - 2].botaoPadrao, 2);
  const auto l = LeOperacao(ConexaoCart(), 0, 1);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Texto("Result"), "695800");
  EXPECT_EQ(l->Texto("IR"), "139160");
  EXPECT_EQ(l->Texto("Data1"), "20240305");
  EXPECT_TRUE(ValorVerdadeiro((*l)["Fechado"]));
  // A new blank row waits below.
  EXPECT_EQ(janela_->Grade(0)->rowCount(), 3);
}

TEST_F(JanelaCarteiraTeste, FechamentoParcialAbreOResto) {
  caixas_.RespondeMensagem(RespostaMsg::Sim);  // partial close
  DigitaLinha(1, {"c", "c", "PETR4", "05/03/2024", "10:00", "300", "10,00", "", "07/03/2024", "11:00", "100", "12,00"});
  ASSERT_FALSE(caixas_.HouveInesperado());
  // The closed part in the history, the rest open right after it.
  ASSERT_EQ(janela_->Grade(1)->rowCount(), 2);
  EXPECT_EQ(Celula(1, 1, 6), "100");
  EXPECT_EQ(Celula(1, 1, 11), "100");
  EXPECT_EQ(Celula(1, 1, 18), "Normal");
  EXPECT_EQ(Celula(0, 1, 0), "0002");
  EXPECT_EQ(Celula(0, 1, 6), "200");
  EXPECT_EQ(Celula(0, 1, 14), "15,00");
  EXPECT_EQ(Celula(0, 1, 1), "Comprado");
  const auto nova = LeOperacao(ConexaoCart(), 0, 2);
  ASSERT_TRUE(nova);
  EXPECT_EQ(nova->Texto("Preco1"), "100000");
  EXPECT_EQ(nova->Texto("Data1"), "20240305");
  EXPECT_FALSE(ValorVerdadeiro((*nova)["Fechado"]));
}

// A quantity or price too large to keep is refused with a message, and the
// row keeps what it had.
TEST_F(JanelaCarteiraTeste, NumeroGrandeDemaisRecusadoComAviso) {
  DigitaLinha(1, {"c", "c", "PETR4", "05/03/2024", "10:00", "100", "10,00"});
  caixas_.Limpa();
  QTableWidget* g = janela_->Grade(0);
  for (const auto& [coluna, texto] : std::vector<std::pair<int, QString>>{
           {6, "1000000000000000000000"}, {6, "9223372036854775808"}, {7, "922337203685478"}}) {
    SCOPED_TRACE(texto.toStdString());
    caixas_.RespondeMensagem(RespostaMsg::Ok);
    g->setFocus();
    g->setCurrentCell(1, coluna);
    teste::DigitaNoFoco(texto + "\r");
    ASSERT_EQ(caixas_.Mostrados().size(), 1u);
    EXPECT_EQ(caixas_.Mostrados()[0].texto, "Número fora do limite permitido!");
    EXPECT_EQ(caixas_.Mostrados()[0].titulo, "Erro");
    caixas_.Limpa();
    const auto l = LeOperacao(ConexaoCart(), 0, 1);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Texto("Qtde1"), "100");
    EXPECT_EQ(l->Texto("Preco1"), "100000");
    EXPECT_EQ(Celula(0, 1, 6), "100");
    EXPECT_EQ(Celula(0, 1, 7), "10,00");
  }
}

TEST_F(JanelaCarteiraTeste, TextoRecusadoNaoGrava) {
  DigitaLinha(1, {"", "", "PETR4", "", "", "abc"});
  EXPECT_EQ(Celula(0, 1, 6), "");
  const auto l = LeOperacao(ConexaoCart(), 0, 1);
  ASSERT_TRUE(l);
  EXPECT_TRUE((*l)["Qtde1"].EhNulo());
  // Esc after typing stores nothing.
  QTableWidget* g = janela_->Grade(0);
  g->setFocus();
  g->setCurrentCell(1, 6);
  teste::DigitaNoFoco("5");
  teste::TeclaNoFoco(Qt::Key_Escape);
  EXPECT_TRUE((*LeOperacao(ConexaoCart(), 0, 1))["Qtde1"].EhNulo());
  // A full stop empties a text cell, but "Tipo" takes only its two sides.
  g->setFocus();
  g->setCurrentCell(1, 1);
  teste::DigitaNoFoco(".");
  EXPECT_TRUE((*LeOperacao(ConexaoCart(), 0, 1))["Vendido"].EhNulo());
  g->setFocus();
  g->setCurrentCell(1, 3);
  teste::DigitaNoFoco(".");
  EXPECT_EQ(LeOperacao(ConexaoCart(), 0, 1)->Texto("Ativo"), "");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(JanelaCarteiraTeste, ValorizacaoNaoEscreveSobreASaidaDigitada) {
  // A purchase left open and one whose exit the user typed and kept open.
  caixas_.RespondeMensagem(RespostaMsg::Nao);  // keep the second one open
  DigitaLinha(1, {"c", "c", "PETR4", "04/03/2024", "10:00", "100", "10,00"});
  DigitaLinha(2, {"c", "c", "PETR4", "05/03/2024", "10:00", "100", "10,00", "", "06/03/2024", "10:00", "100", "12,00"});
  ASSERT_FALSE(caixas_.HouveInesperado());
  GravaConfig(kAplicacao, "CarteiraCot", "Data", "10/06/2024");
  GravaConfig(kAplicacao, "CarteiraCot", "Hora", "10:00:00");
  GravaConfig(kAplicacao, "CarteiraCot", "PETR4", "10/06/2024 10:00:00 1500");
  janela_->CalculaRentabilidade(0);
  const auto aberta = LeOperacao(ConexaoCart(), 0, 1);
  const auto digitada = LeOperacao(ConexaoCart(), 0, 2);
  ASSERT_TRUE(aberta && digitada);
  EXPECT_TRUE((*aberta)["Preco2"].EhNulo());
  EXPECT_EQ(aberta->Texto("MercPreco2"), "150000");
  EXPECT_EQ(aberta->Texto("MercData2"), "20240610");
  EXPECT_EQ(digitada->Texto("Preco2"), "120000");
  EXPECT_TRUE((*digitada)["MercPreco2"].EhNulo());
  EXPECT_EQ(Celula(0, 1, 12), "15,00");
  EXPECT_EQ(Celula(0, 2, 12), "12,00");
  // Both count in the return: the mark of the first, the typed exit of the second.
  const std::string rent = janela_->findChild<QLabel*>("lblRent")->text().toStdString();
  const int64_t esperado = std::stoll(aberta->Texto("MercResult")) + std::stoll(digitada->Texto("Result"));
  EXPECT_NE(rent.find(FormataEscalado(esperado, 10000, 2)), std::string::npos) << rent;
}

TEST_F(JanelaCarteiraTeste, AssinaturasDaJanelaReescritasESoltasAoFechar) {
  DigitaLinha(1, {"c", "c", "PETR4", "04/03/2024"});
  DigitaLinha(2, {"c", "c", "VALE3"});
  GravaConfig(kAplicacao, "GrafAbertPapel", "Cart9-1", "ITUB4");   // this window's, stale
  GravaConfig(kAplicacao, "GrafAbertPapel", "Cart1-2", "BBDC4");   // another window's
  janela_->TimerCot_Timer();
  auto chaves = [] {
    std::map<std::string, std::string> m;
    for (const auto& [k, v] : ListaConfig(kAplicacao, "GrafAbertPapel")) m[k] = v;
    return m;
  };
  EXPECT_EQ(chaves(), (std::map<std::string, std::string>{{"Cart1-1", "PETR4"}, {"Cart2-1", "VALE3"}, {"Cart1-2", "BBDC4"}}));
  caixas_.RespondeMensagem(RespostaMsg::Nao);
  janela_->close();
  janela_ = nullptr;
  EXPECT_EQ(chaves(), (std::map<std::string, std::string>{{"Cart1-2", "BBDC4"}}));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(JanelaCarteiraTeste, TotalQueNaoEhNumeroParaOPreenchimento) {
  ASSERT_TRUE(ConexaoCart().Executa("INSERT INTO tblCart (AN, Carteira, Ativo, Total1, Fechado) VALUES "
                                    "(1, 0, 'PETR4', '10000', 0), (2, 0, 'VALE3', 'abc', 0), (3, 0, 'ITUB4', '1', 0)"));
  caixas_.Limpa();
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  janela_->CarregaGrade();
  ASSERT_EQ(caixas_.Mostrados().size(), 1u);
  EXPECT_EQ(caixas_.Mostrados()[0].texto, "Campos incorretos!");
  EXPECT_EQ(caixas_.Mostrados()[0].titulo, "Erro");
  // The rows before it stay; no blank row is added after a failed fill.
  EXPECT_EQ(janela_->Grade(0)->rowCount(), 2);
  EXPECT_EQ(Celula(0, 1, 3), "PETR4");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(JanelaCarteiraTeste, AberturaInversaDoExcesso) {
  caixas_.RespondeMensagem(RespostaMsg::Sim);  // close and open the inverse
  DigitaLinha(1, {"c", "c", "PETR4", "05/03/2024", "10:00", "100", "10,00", "", "07/03/2024", "11:00", "300", "12,00"});
  ASSERT_FALSE(caixas_.HouveInesperado());
  EXPECT_EQ(caixas_.Mostrados().back().texto.rfind("Fechar esta operação e abrir outra inversa?", 0), 0u);
  ASSERT_EQ(janela_->Grade(1)->rowCount(), 2);
  EXPECT_EQ(Celula(1, 1, 11), "100");
  const auto nova = LeOperacao(ConexaoCart(), 0, 2);
  ASSERT_TRUE(nova);
  EXPECT_TRUE(ValorVerdadeiro((*nova)["Vendido"]));
  EXPECT_EQ(nova->Texto("Qtde1"), "200");
  EXPECT_EQ(nova->Texto("Preco1"), "120000");
  EXPECT_EQ(nova->Texto("Data1"), "20240307");
  EXPECT_EQ(nova->Texto("Hora1"), "11:00");
  EXPECT_EQ(Celula(0, 1, 1), "Vendido");
}

TEST_F(JanelaCarteiraTeste, PrecoAoVivoDaAtualizacao) {
  DigitaLinha(1, {"c", "c", "PETR4", "04/03/2024", "10:00", "100", "10,00"});
  // The record as the quote feeder stand-in writes it.
  GravaConfig(kAplicacao, "Feeder", "PETR4", "PETR4-1234-125-1200-1250-1190-1000-50-1234000-10/06/2024 09:59:58");
  janela_->TimerCot_Timer();
  EXPECT_EQ(LeConfig(kAplicacao, "CarteiraCot", "PETR4"), "10/06/2024 10:00:00 1234");
  const auto l = LeOperacao(ConexaoCart(), 0, 1);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Texto("MercPreco2"), "123400");
  EXPECT_EQ(l->Texto("MercData2"), "20240610");
  EXPECT_EQ(l->Texto("MercHora2"), "10:00:00");
  EXPECT_EQ(Celula(0, 1, 12), "12,34");
  // Valued with closing quotes only, the refresh does nothing.
  GravaConfig(kAplicacao, "Pref", "AtFech", "1");
  GravaConfig(kAplicacao, "Feeder", "PETR4", "PETR4-2000-125-1200-2000-1190-1000-50-1234000-10/06/2024 09:59:59");
  janela_->TimerCot_Timer();
  EXPECT_EQ(LeConfig(kAplicacao, "CarteiraCot", "PETR4"), "10/06/2024 10:00:00 1234");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(JanelaCarteiraTeste, HistoricoCoresEOrdemLembrada) {
  ASSERT_TRUE(ConexaoCart().Executa(
      "INSERT INTO tblCart (AN, Carteira, Vendido, Ativo, Qtde1, Preco1, Preco2, Fechado) VALUES "
      "(1, 0, 0, 'A', '300', '100000', '100040', 1), "   // 10,00 and 10,004 shown alike: white
      "(2, 0, 0, 'B', '100', NULL, '50000', 1), "        // no entry price, compared with 0: a gain
      "(3, 0, 1, 'C', '200', NULL, '50000', 1)"));        // the same, sold: a loss
  janela_->CarregaGrade();
  QTableWidget* h = janela_->Grade(1);
  ASSERT_EQ(h->rowCount(), 4);
  const struct {
    int linha;
    QColor cor;
  } casos[] = {{1, QColor(255, 255, 255)}, {2, QColor(192, 255, 192)}, {3, QColor(255, 192, 192)}};
  for (const auto& c : casos)
    for (int coluna : {3, 7, 12}) EXPECT_EQ(h->item(c.linha, coluna)->background().color(), c.cor) << c.linha;
  EXPECT_EQ(h->item(3, 1)->background().color(), QColor(255, 192, 255));  // "Vendido"
  // A click on the header of "Qtde 1" orders by it, twice the other way; the keys are kept.
  h->setCurrentCell(0, 6);
  janela_->fgrCart_Click(1);
  EXPECT_EQ(LeConfig(kAplicacao, "OrdCarteira", "Ord1"), "(1*Qtde1) Asc");
  EXPECT_EQ(Celula(1, 1, 3), "B");
  janela_->Grade(1)->setCurrentCell(0, 6);
  janela_->fgrCart_Click(1);
  EXPECT_EQ(LeConfig(kAplicacao, "OrdCarteira", "Ord1"), "(1*Qtde1) Desc");
  EXPECT_EQ(Celula(1, 1, 3), "A");
  EXPECT_EQ(janela_->findChild<QLabel*>("lblORD")->text().toStdString(), "Ord1 = Qtde1 Desc");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(JanelaCarteiraTeste, SaldosAcompanhamCadaCommit) {
  auto caixa = [&](const char* nome) { return janela_->findChild<QLineEdit*>(nome)->text().toStdString(); };
  // An open purchase of 1.000,00 takes its cash at the commit of its price.
  DigitaLinha(1, {"c", "c", "PETR4", "06/05/2024", "10:00", "100", "10,00"});
  EXPECT_EQ(caixa("txtSaldoDisp"), "-1.000,00");
  EXPECT_EQ(caixa("txtResult"), "0,00");
  // Sold the same day at 11,00 and closed: the day trade's result of 69,58
  // moves to "Resultado" and its tax of 13,92 (May, last month) shows,
  // although the month's sales of 1.100,00 are under the limit.
  caixas_.RespondeMensagem(RespostaMsg::Sim);  // close it
  caixas_.RespondeMensagem(RespostaMsg::Ok);   // the closed notice
  QTableWidget* g = janela_->Grade(0);
  g->setFocus();
  g->setCurrentCell(1, 9);
  for (const char* t : {"06/05/2024\r", "10:30\r", "100\r", "11,00\r"}) teste::DigitaNoFoco(t);
  ASSERT_FALSE(caixas_.HouveInesperado());
  EXPECT_EQ(caixa("txtResult"), "69,58");
  EXPECT_EQ(caixa("txtSaldoDisp"), "69,58");
  EXPECT_EQ(caixa("txtSaldoAcoes"), "0,00");
  EXPECT_EQ(caixa("txtIRPagar_DT"), "13,92");
  EXPECT_EQ(caixa("txtIRPagar_Nor"), "0,00");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(JanelaCarteiraTeste, EdicaoVaiParaAOperacaoLidaAindaQueOutroProcessoRemova) {
  ASSERT_TRUE(ConexaoCart().Executa("INSERT INTO tblCart (AN, Carteira, Vendido, Ativo, Fechado) VALUES "
                                    "(1, 0, 0, 'PETR4', 0), (2, 0, 0, 'VALE3', 0), (3, 0, 0, 'ITUB4', 0)"));
  janela_->CarregaGrade();
  ASSERT_EQ(Celula(0, 2, 3), "VALE3");
  // Another chart process's portfolio window removes the first row: VALE3
  // is now row 1 of the file, ITUB4 row 2.
  {
    BancoDados outra;
    ASSERT_TRUE(outra.Abre(CaminhoBanco(PapelBanco::BancoCarteira), false));
    ASSERT_TRUE(RemoveOperacao(outra, 0, 1));
  }
  // The user, still looking at VALE3 on the second line, types its time.
  QTableWidget* g = janela_->Grade(0);
  g->setFocus();
  g->setCurrentCell(2, 5);
  teste::DigitaNoFoco("11:11\r");
  ASSERT_FALSE(caixas_.HouveInesperado());
  auto hora = [](const char* ativo) {
    return ConexaoCart().ConsultaValor("SELECT Hora1 FROM tblCart WHERE Ativo = ?", {std::string(ativo)});
  };
  EXPECT_EQ(hora("VALE3").Texto(), "11:11");
  EXPECT_TRUE(hora("ITUB4").EhNulo());
  // The grid shows the rows where they are now.
  EXPECT_EQ(Celula(0, 1, 0), "0001");
  EXPECT_EQ(Celula(0, 1, 3), "VALE3");
  EXPECT_EQ(Celula(0, 1, 5), "11:11");
  EXPECT_EQ(Celula(0, 2, 3), "ITUB4");

  // The other process removes VALE3 itself: an edit of it stores nothing,
  // says so and shows the file as it is.
  {
    BancoDados outra;
    ASSERT_TRUE(outra.Abre(CaminhoBanco(PapelBanco::BancoCarteira), false));
    ASSERT_TRUE(RemoveOperacao(outra, 0, 1));
  }
  caixas_.Limpa();
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  g->setFocus();
  g->setCurrentCell(1, 5);
  teste::DigitaNoFoco("12:12\r");
  ASSERT_EQ(caixas_.Mostrados().size(), 1u);
  EXPECT_EQ(caixas_.Mostrados()[0].texto.rfind("Esta operação foi removida ou alterada em outra janela", 0), 0u);
  EXPECT_EQ(ConexaoCart().ConsultaValor("SELECT count(*) FROM tblCart WHERE Hora1 = '12:12'").Inteiro(), 0);
  EXPECT_EQ(ConexaoCart().ConsultaValor("SELECT count(*) FROM tblCart").Inteiro(), 1);
  EXPECT_EQ(Celula(0, 1, 3), "ITUB4");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(JanelaCarteiraTeste, CustoDaCelulaArredondadoUmaVez) {
  // Sold 1000 at 15,65 and bought back at 13,83, EmolN 0,0176 %, no broker,
  // 3 decimals: 0,0176 % of 29.480,000 is 5,18848, shown 5,188 (the stored
  // 5,1885 is not rounded again).
  ConexaoCart().Executa("UPDATE tblOpcoes SET EmolN = '176'");
  janela_->Estado().taxas.TaxaEmolN = 176;
  janela_->Estado().CasasDecimais = 3;
  caixas_.RespondeMensagem(RespostaMsg::Nao);  // keep it open
  DigitaLinha(1, {"cv", "", "PETR4", "04/03/2024", "10:00", "1000", "15,65", "", "06/03/2024", "11:00", "1000",
                  "13,83"});
  ASSERT_FALSE(caixas_.HouveInesperado());
  EXPECT_EQ(Celula(0, 1, 1), "Vendido");
  EXPECT_EQ(Celula(0, 1, 15), "5,188");
  EXPECT_EQ(LeOperacao(ConexaoCart(), 0, 1)->Texto("Custo"), "51885");
}

}  // namespace
}  // namespace qv

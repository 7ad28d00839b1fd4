// The portfolio window's commands outside the grids, driven through their
// buttons and the focused boxes, the questions answered by a script, the
// database read back.
#include "portfolio/abas_carteira.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/abridor_falso.h"
#include "common/chaves_config.h"
#include "data/con_db.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "platform/relogio.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/frm_carteira.h"
#include "portfolio/pagina_rentabilidade.h"
#include "support/banco_minimo.h"
#include "support/espera_eventos.h"
#include "support/graficos_falsos.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"
#include "support/planilha_sheetjs.h"

namespace qv {
namespace {

class AbasCarteiraTeste : public testing::Test {
 protected:
  // Rows of tblCart put in place before the window opens.
  // Without `comOpcoes` the file has no options row, as a new one.
  void Abre(const std::vector<std::string>& insercoes = {}, bool comOpcoes = true) {
    // The rows are written through a connection of their own, closed again before the window is
    // built; afterwards the tests read and write through ConexaoCart().
    BancoDados cart;
    ASSERT_TRUE(cart.Abre(CaminhoBanco(PapelBanco::BancoCarteira), true));
    AtualizaEsquemaCarteira(cart);
    ASSERT_TRUE(cart.Executa("INSERT INTO tblCorret VALUES ('Corretora', '1550', '0', 1)"));
    if (comOpcoes) {
      // The tax rates are hundredths of a percent, so the IRN of 1500 shows as 15,00; LimiteIR is
      // in whole reais.
      ASSERT_TRUE(cart.Executa("INSERT INTO tblOpcoes (EmolDT, EmolN, IRDT, IRN, LimiteIR) VALUES "
                               "('200', '300', '2000', '1500', '20000')"));
    }
    for (const auto& sql : insercoes) ASSERT_TRUE(cart.Executa(sql)) << sql;
    cart.Fecha();
    janela_ = new frmCarteira({programa_, caixas_, relogio_, graficos_});
    janela_->show();
    janela_->activateWindow();
    ASSERT_TRUE(teste::AguardaEventos([&] { return janela_->isActiveWindow(); }));
    // The condition is never met, so the wait lasts its full 50 ms and lets work already queued
    // run. Limpa then drops what was shown while opening, so that Mostrados()[0] is the first box
    // of the test itself.
    teste::AguardaEventos([] { return false; }, 50);  // the deferred connection check
    caixas_.Limpa();
  }
  void TearDown() override {
    // The answer is queued before close(), since the backup question comes up while the window
    // closes and must find it waiting.
    caixas_.RespondeMensagem(RespostaMsg::Nao);  // no backup
    // The pointer is null when a test watched its window close and let go of it, or when a failed
    // ASSERT ended Abre before the window was created.
    if (janela_) janela_->close();
    FechaCart();
  }
  template <typename T>
  T* Controle(const char* nome) {
    // The search goes by type and object name together, so the right name on another kind of
    // widget fails as well.
    T* c = janela_->findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << nome;
    return c;
  }
  void Clica(const char* botao) { Controle<QPushButton>(botao)->click(); }
  std::string Ultima() { return caixas_.Mostrados().empty() ? "" : caixas_.Mostrados().back().texto; }
  std::string UltimoTitulo() { return caixas_.Mostrados().empty() ? "" : caixas_.Mostrados().back().titulo; }
  // Sums up one portfolio in a single text, in the order of AN, such as "1:PETR4 2:ITUB4 ". The
  // blank after each entry belongs to the format and has to appear in the expected texts too.
  std::string Chaves(int carteira) {
    std::string s;
    for (const auto& l : ConexaoCart().Consulta("SELECT AN, Ativo FROM tblCart WHERE Carteira = ? ORDER BY AN",
                                                {carteira}))
      s += l.Texto("AN") + ":" + l.Texto("Ativo") + " ";
    return s;
  }
  std::string Celula(int l, int c) {
    // A table widget returns null for a cell that was never given an item; such a cell reads as
    // empty text here.
    const QTableWidgetItem* it = janela_->Grade(0)->item(l, c);
    return it ? it->text().toStdString() : "";
  }
  // Reads one column of the list from top to bottom, so a comparison checks the order of the
  // entries as well as their content.
  std::vector<std::string> Itens(const char* lista, int coluna = 0) {
    std::vector<std::string> v;
    auto* l = Controle<QTreeWidget>(lista);
    for (int i = 0; l && i < l->topLevelItemCount(); ++i) v.push_back(l->topLevelItem(i)->text(coluna).toStdString());
    return v;
  }

  // Members are built in this order and destroyed in reverse, so the folder is there before the
  // rest and goes last.
  teste::PastaTemporaria pasta_;
  teste::BancoMinimo programa_;
  DialogosRoteiro caixas_;
  // The clock stands at 10 June 2024. Dates the window fills in by itself, and what counts as last
  // month, follow from it.
  RelogioFixo relogio_{DataHora{2024, 6, 10, 10, 0, 0, 0}};
  teste::GraficosFalsos graficos_;
  frmCarteira* janela_ = nullptr;
};

// One window goes through creation, refused duplicate, renaming, refused deletion and deletion;
// each step starts from the names and the selection the one before left.
TEST_F(AbasCarteiraTeste, CriaRenomeiaEExcluiCarteiras) {
  Abre({"INSERT INTO tblCart (AN, Carteira, Ativo, Fechado) VALUES (1, 0, 'PETR4', 1)"});
  auto* cbo = Controle<QComboBox>("cboCarteira");
  auto* rotulo = Controle<QLabel>("lblCarteira");
  // Answers are queued before the click, because click() runs the button's handler before it
  // returns and the boxes take them in the order queued: first the name, then the OK of the
  // notice.
  caixas_.RespondeEntrada("Ações");
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdCarteira");
  EXPECT_EQ(Ultima(), "Nova Carteira criada com sucesso.");
  ASSERT_EQ(cbo->count(), 2);
  EXPECT_EQ(cbo->itemText(0).toStdString(), "Ações");  // accents aside, "Acoes" before "Padrao"
  EXPECT_EQ(rotulo->text().toStdString(), "Carteira Ações");
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "CarregaCboCart"), "Ações");

  // Without case and accents this is the name "Ações" again, so it is refused and the count stays
  // at 2.
  caixas_.RespondeEntrada("ACOES");
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdCarteira");
  EXPECT_EQ(UltimoTitulo(), "Carteira Não Cadastrada");
  EXPECT_EQ(cbo->count(), 2);

  caixas_.RespondeEntrada("Bolsa");
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdEditCart");
  // The prompt is the last box but one, as the success notice follows it. It writes the current
  // name in capitals, while the proposed text keeps it as stored.
  const auto& m = caixas_.Mostrados();
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[m.size() - 2].texto, "Para alterar o nome da Carteira \"AÇÕES\", digite o novo nome abaixo e clique em OK.");
  EXPECT_EQ(m[m.size() - 2].padrao, "Ações");
  EXPECT_EQ(rotulo->text().toStdString(), "Carteira Bolsa");

  // The default portfolio has an operation: refused.
  cbo->setCurrentIndex(cbo->findText("Padrão"));
  // A single OK is queued: the refusal comes at once, with no question whether to delete. An extra
  // question would take this answer and be noticed at the end.
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdExcluir");
  EXPECT_EQ(UltimoTitulo(), "Carteira Não Excluída");
  EXPECT_EQ(cbo->count(), 2);

  // The renamed portfolio has no operations, so this time the question comes first and the notice
  // second. The window then falls back to the portfolio that is left.
  cbo->setCurrentIndex(cbo->findText("Bolsa"));
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdExcluir");
  EXPECT_EQ(Ultima(), "Carteira excluída com sucesso.");
  EXPECT_EQ(cbo->count(), 1);
  EXPECT_EQ(rotulo->text().toStdString(), "Carteira Padrão");
  EXPECT_FALSE(caixas_.HouveInesperado());
}

TEST_F(AbasCarteiraTeste, RemoveLinhaERenumera) {
  // AN is numbered within each portfolio, so number 2 exists in both 0 and 1. The row of portfolio
  // 1 shows whether the deletion and the renumbering stay within the one displayed.
  Abre({"INSERT INTO tblCart (AN, Carteira, Ativo, Fechado) VALUES (1, 0, 'PETR4', 0), (2, 0, 'VALE3', 0), "
        "(3, 0, 'ITUB4', 0), (2, 1, 'ABEV3', 0)"});
  QTableWidget* g = janela_->Grade(0);
  ASSERT_EQ(g->rowCount(), 5);  // head, three rows, the blank one
  g->setFocus();
  // Row 0 is the head, so grid row 2 holds AN 2, VALE3.
  g->setCurrentCell(2, 0);
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  Clica("cmdRem");
  ASSERT_FALSE(caixas_.Mostrados().empty());
  EXPECT_EQ(caixas_.Mostrados()[0].texto,
            "Tem certeza que deseja excluir a linha\r\n0002 definitivamente?\r\n\r\nEsta operação não poderá ser desfeita.");
  // ITUB4 moves up from 3 to 2, closing the gap, while ABEV3 keeps its 2 in the other portfolio.
  EXPECT_EQ(Chaves(0), "1:PETR4 2:ITUB4 ");
  EXPECT_EQ(Chaves(1), "2:ABEV3 ");
  EXPECT_EQ(g->rowCount(), 4);
  // On the blank row nothing is asked and one blank row stays.
  caixas_.Limpa();
  // The last row is the blank one for new entries. It has no record behind it, so no answer is
  // queued for it.
  g->setCurrentCell(g->rowCount() - 1, 0);
  Clica("cmdRem");
  EXPECT_TRUE(caixas_.Mostrados().empty());
  EXPECT_EQ(g->rowCount(), 4);
  EXPECT_EQ(Chaves(0), "1:PETR4 2:ITUB4 ");
}

TEST_F(AbasCarteiraTeste, AplicacoesDigitadasNaConfiguracao) {
  Abre();
  janela_->SelecionaAba(2);
  auto* valor = Controle<QLineEdit>("txtAplic");
  valor->setFocus();
  // Focus may arrive only through the event loop, and DigitaNoFoco types into whatever widget has
  // it; typing earlier could reach another box.
  ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == valor; }));
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  teste::DigitaNoFoco("1.500,50\r");
  EXPECT_EQ(Ultima(), "Aplicação salva com sucesso.");
  // No date was typed: the day of the entry is that of the fixed clock.
  EXPECT_EQ(Itens("lvwAplic"), std::vector<std::string>{"10/06/2024"});
  EXPECT_EQ(Itens("lvwAplic", 1), std::vector<std::string>{"1.500,50"});
  EXPECT_TRUE(valor->text().isEmpty());
  EXPECT_EQ(Controle<QLineEdit>("txtIni")->text().toStdString(), "1.500,50");  // the balances follow

  // The same day again: asked, No keeps everything, the typed value too.
  valor->setFocus();
  caixas_.RespondeMensagem(RespostaMsg::Nao);
  teste::DigitaNoFoco("99\r");
  EXPECT_EQ(UltimoTitulo(), "Lançamento Duplicado");
  EXPECT_EQ(valor->text().toStdString(), "99");
  EXPECT_EQ(Itens("lvwAplic", 1), std::vector<std::string>{"1.500,50"});

  // The refused "99" is still in the box, so it is emptied first; otherwise the new characters
  // would join it.
  valor->setText("");
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  teste::DigitaNoFoco("dez\r");
  EXPECT_EQ(Ultima(), "Campos incorretos!");
  // Neither the declined duplicate nor the text that is no number reached the table: the one row
  // is the first entry.
  EXPECT_EQ(ConexaoCart().ConsultaValor("SELECT count(*) FROM tblAplic").Inteiro(), 1);

  // "Remover" before an entry is clicked does nothing; after, it asks.
  caixas_.Limpa();
  Clica("cmdRemover");
  EXPECT_TRUE(caixas_.Mostrados().empty());
  auto* lista = Controle<QTreeWidget>("lvwAplic");
  // The signal is emitted directly in place of a mouse click. It makes the entry the chosen one,
  // which the button needs before it does anything.
  emit lista->itemClicked(lista->topLevelItem(0), 0);
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdRemover");
  EXPECT_EQ(Ultima(), "Aplicação removida com sucesso");
  EXPECT_TRUE(Itens("lvwAplic").empty());
  EXPECT_FALSE(caixas_.HouveInesperado());
}

TEST_F(AbasCarteiraTeste, AgrupaAsLinhasMarcadas) {
  Abre({"INSERT INTO tblCart (AN, Carteira, Ativo, Vendido, Corret, Data1, Qtde1, Preco1, Qtde2, Ajuste, Fechado) "
        "VALUES (1, 0, 'PETR4', 0, 'Corretora', '20240301', '100', '100000', '100', '0', 0), "
        "(2, 0, 'PETR4', 0, 'Corretora', '20240302', '300', '120000', '300', '0', 0), "
        "(3, 0, 'VALE3', 0, 'Corretora', '20240302', '10', '500000', '10', '0', 0)"});
  // The button works in two steps: the first press explains and shows the check boxes, the second
  // asks and merges what is marked.
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdAgrupar");
  EXPECT_EQ(UltimoTitulo(), "Informação");
  // The boxes are numbered from 0 at the first row of data, so chkAgrup0 and chkAgrup1 belong to
  // the two PETR4 rows and chkAgrup2 to VALE3.
  auto* c0 = Controle<QCheckBox>("chkAgrup0");
  auto* c1 = Controle<QCheckBox>("chkAgrup1");
  ASSERT_TRUE(c0->isVisible());
  EXPECT_TRUE(Controle<QCheckBox>("chkAgrup2")->isVisible());
  EXPECT_FALSE(Controle<QCheckBox>("chkAgrup3")->isVisible());  // the blank row has none
  c0->click();
  c1->click();
  // A click on a box is stored at once in the Agrup column, before the second press; the merge
  // works from these marks.
  EXPECT_EQ(ConexaoCart().ConsultaValor("SELECT count(*) FROM tblCart WHERE Agrup = 1").Inteiro(), 2);
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  caixas_.RespondeMensagem(RespostaMsg::Ok);  // the return of the portfolio, when it is told
  Clica("cmdAgrupar");
  EXPECT_FALSE(c0->isVisible());
  EXPECT_EQ(Chaves(0), "1:PETR4 3:VALE3 ");
  // Prices have four decimals: 100 at 10,00 and 300 at 12,00 make 4.600,00 over 400, which is
  // 11,50 or 115000. The adjustment takes off the fixed fee of the row that disappears, 15,50 or
  // 155000, and the mark goes back to 0.
  const auto l = ConexaoCart().Consulta("SELECT Qtde1, Qtde2, Preco1, Ajuste, Agrup FROM tblCart WHERE AN = 1");
  ASSERT_EQ(l.Tamanho(), 1u);
  EXPECT_EQ(l[0].Texto("Qtde1") + " " + l[0].Texto("Qtde2") + " " + l[0].Texto("Preco1") + " " + l[0].Texto("Ajuste") +
                " " + l[0].Texto("Agrup"),
            "400 400 115000 -155000 0");
  // The kept row is computed again from its new quantity and price.
  EXPECT_EQ(ConexaoCart().ConsultaValor("SELECT Total1 FROM tblCart WHERE AN = 1").Texto(), "46000000");
  // 400 x 115000 = 46000000 at four decimals, shown by the grid with two.
  EXPECT_EQ(Celula(1, 8), "4.600,00");
  // Nothing marked now: the second press after a new marking finds nothing.
  caixas_.Limpa();
  // With no mark left the button still goes through both steps, and the question is asked before
  // it turns out that there is nothing to merge.
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdAgrupar");
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdAgrupar");
  EXPECT_EQ(Ultima(), "Não há operações para agrupar.");
}

TEST_F(AbasCarteiraTeste, ExportaAAbaMostrada) {
  teste::AbridorFalso abridor(pasta_);
  // Only the first row is closed and belongs to the history tab; the other three are open. Its
  // price of 123456 is 12,3456 at four decimals.
  Abre({"INSERT INTO tblCart (AN, Carteira, Ativo, Vendido, Data1, Qtde1, Preco1, Fechado) VALUES "
        "(1, 0, 'PETR4', 0, '20240301', '100', '123456', 1), (2, 0, 'VALE3', 0, '20240301', '1', '1', 0), "
        "(3, 0, 'ITUB4', 0, '20240301', '1', '1', 0), (4, 0, 'BBAS3', 1, '20240301', '1', '1', 0)"});
  janela_->SelecionaAba(1);
  const std::string arquivo = pasta_.Arquivo("historico.xls");
  caixas_.RespondeArquivo(arquivo);
  Clica("cmdExcel");
  ASSERT_FALSE(caixas_.Mostrados().empty());
  EXPECT_EQ(caixas_.Mostrados()[0].nomeSugerido, "Carteira de Ativos Padrao - Historico de Operacoes");
  ASSERT_TRUE(teste::EsperaAte([&] { return !abridor.Abertos().empty(); }));
  EXPECT_EQ(abridor.Abertos().front(), arquivo);
  const auto l = teste::LeComSheetJS(arquivo);
  ASSERT_TRUE(l);
  // The flag makes sure that the price cell was met at all; without it, a sheet lacking that cell
  // would pass with no comparison made.
  bool achou = false;
  for (const QJsonObject& c : l->celulas)
    if (c["r"].toInt() == 1 && c["c"].toInt() == 6) {
      achou = true;
      EXPECT_DOUBLE_EQ(c["v"].toDouble(), 12.35);  // the price as the grid shows it, two decimals
    }
  EXPECT_TRUE(achou);
  // The open operations: three rows, the blank entry row left out.
  janela_->SelecionaAba(0);
  caixas_.Limpa();
  caixas_.RespondeArquivo("");  // Cancel: nothing written, nothing said
  Clica("cmdExcel");
  // The one box counted is the file dialog itself, so no notice followed the cancelled choice.
  EXPECT_EQ(caixas_.Mostrados().size(), 1u);
  const std::string abertas = pasta_.Arquivo("abertas.xls");
  caixas_.RespondeArquivo(abertas);
  Clica("cmdExcel");
  EXPECT_EQ(caixas_.Mostrados().back().nomeSugerido, "Carteira de Ativos Padrao - Operacoes Abertas");
  const auto a = teste::LeComSheetJS(abertas);
  ASSERT_TRUE(a);
  int ultimaLinha = 0;
  // The reader counts rows from 0. With the heads in row 0 and three operations the highest is 3;
  // an exported blank row with any cell would make it 4.
  for (const QJsonObject& c : a->celulas) ultimaLinha = std::max(ultimaLinha, c["r"].toInt());
  EXPECT_EQ(ultimaLinha, 3);  // sheet rows 2 to 4
  // With no simulation there is nothing to save.
  caixas_.Limpa();
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdSalvarSimu");
  EXPECT_EQ(Ultima(), "Sem resultado para salvar.");
}

TEST_F(AbasCarteiraTeste, CaixasDeOpcoesEStatusDaCorretora) {
  Abre();
  janela_->SelecionaAba(2);
  auto* ir = Controle<QLineEdit>("txtIRN");
  // The stored 1500 hundredths of a percent, written with two decimals.
  EXPECT_EQ(ir->text().toStdString(), "15,00");
  ir->setFocus();
  ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == ir; }));
  // The whole content is selected so that the typing replaces "15,00" instead of adding to it.
  ir->selectAll();
  teste::DigitaNoFoco("17,5\r");  // Enter moves on: the box is left and stores its value
  EXPECT_EQ(QApplication::focusWidget(), Controle<QLineEdit>("txtLimiteIR"));
  EXPECT_EQ(ir->text().toStdString(), "17,50");
  // 17,5 is completed to 17,50 on leaving the box and stored as 1750. The window's copy of the
  // rates has to change along with the table, or later calculations would go on with 1500.
  EXPECT_EQ(ConexaoCart().ConsultaValor("SELECT IRN FROM tblOpcoes").Texto(), "1750");
  EXPECT_EQ(janela_->Estado().taxas.AliquotaIRN, 1750);  // what the next commit computes with
  teste::DigitaNoFoco("\r");
  // A limit left in its box decides last month's tax boxes at once: a
  // normal trade of May with sales of 15.000,00 and a tax of 74,18 is
  // exempt under 20.000 and due under 10.000.
  ASSERT_TRUE(ConexaoCart().Executa("INSERT INTO tblCart (AN, Carteira, Ativo, Total2, IR, Oper, Data2, Fechado) "
                                    "VALUES (1, 0, 'PETR4', '150000000', '741800', 'Normal', '20240520', 1)"));
  // The row was put into the table behind the window's back, so the balances have to be asked for.
  // Sales of 15.000,00 stay below the limit of 20.000, and nothing is due.
  janela_->CalculaSaldos();
  EXPECT_EQ(Controle<QLineEdit>("txtIRPagar_Nor")->text().toStdString(), "0,00");
  auto* limite = Controle<QLineEdit>("txtLimiteIR");
  limite->setFocus();
  ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == limite; }));
  limite->selectAll();
  // CalculaSaldos is not called again here: leaving the box must do that by itself. Now 15.000,00
  // is above 10.000, and the 74,18 appears.
  teste::DigitaNoFoco("10000\r");
  EXPECT_EQ(ConexaoCart().ConsultaValor("SELECT LimiteIR FROM tblOpcoes").Texto(), "10000");
  EXPECT_EQ(Controle<QLineEdit>("txtIRPagar_Nor")->text().toStdString(), "74,18");
  EXPECT_EQ(QApplication::focusWidget(), Controle<QPushButton>("cmdSalv2"));

  // The only active broker cannot go.
  auto* lista = Controle<QTreeWidget>("lvwCorret");
  ASSERT_EQ(lista->topLevelItemCount(), 1);
  // Choosing the broker fills the edit boxes, 1550 hundredths as 15,50, and prepares the status
  // button for it.
  emit lista->itemClicked(lista->topLevelItem(0), 0);
  EXPECT_EQ(Controle<QLineEdit>("txtCorretR")->text().toStdString(), "15,50");
  auto* status = Controle<QPushButton>("cmdStatus");
  EXPECT_TRUE(status->isEnabled());
  EXPECT_EQ(status->text().toStdString(), "In&ativar");
  // The question is still asked and confirmed; the refusal comes only after the Yes, and the
  // broker stays in the list.
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  status->click();
  EXPECT_EQ(Ultima(), "Não é possível inativar/apagar a única corretora ativa.");
  EXPECT_EQ(lista->topLevelItemCount(), 1);
  EXPECT_FALSE(caixas_.HouveInesperado());
}

TEST_F(AbasCarteiraTeste, ArquivoNovoOfereceAsTaxasPadraoDasOpcoes) {
  // With no options row, whatever the boxes show can come only from defaults.
  Abre({}, false);
  janela_->SelecionaAba(2);
  // The option fees show, and the window computes with, their defaults of
  // 0,045 % and 0,135 %; the rates with no default stay empty.
  EXPECT_EQ(Controle<QLineEdit>("txtEmolDTopc")->text().toStdString(), "0,0450");
  EXPECT_EQ(Controle<QLineEdit>("txtEmolNopc")->text().toStdString(), "0,1350");
  for (const char* nome : {"txtEmolDT", "txtEmolN", "txtIRDT", "txtIRN", "txtLimiteIR"})
    EXPECT_EQ(Controle<QLineEdit>(nome)->text().toStdString(), "") << nome;
  // These two rates have four decimals of a percent, so 0,0450 is 450 and 0,1350 is 1350; IRDT and
  // IRN have only two.
  EXPECT_EQ(janela_->Estado().taxas.TaxaEmolDTopc, 450);
  EXPECT_EQ(janela_->Estado().taxas.TaxaEmolNopc, 1350);
  // Showing the defaults does not write them: the table stays empty until the user saves.
  EXPECT_EQ(ConexaoCart().ConsultaValor("SELECT count(*) FROM tblOpcoes").Inteiro(), 0);
  // Saving stores them with what the user typed.
  Controle<QLineEdit>("txtIRDT")->setText("20");
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdSalv2");
  EXPECT_EQ(Ultima(), "Opções de \"Bolsa & Mercado\" salvas com sucesso.");
  const auto r = ConexaoCart().Consulta("SELECT EmolDTopc, EmolNopc, IRDT, EmolDT FROM tblOpcoes");
  ASSERT_EQ(r.Tamanho(), 1u);
  EXPECT_EQ(r[0].Texto("EmolDTopc"), "450");
  EXPECT_EQ(r[0].Texto("EmolNopc"), "1350");
  // The 20 typed for IRDT is stored as 2000, in hundredths of a percent.
  EXPECT_EQ(r[0].Texto("IRDT"), "2000");
  // A box left empty is stored as null and not as zero, so a rate never entered can still be told
  // from a rate of 0.
  EXPECT_TRUE(r[0]["EmolDT"].EhNulo());
}

TEST_F(AbasCarteiraTeste, ListasOrdenadasPelaColunaClicada) {
  Abre({"INSERT INTO tblAplic (Carteira, Data, Valor, Aplic) VALUES (0, '20240105', '100', 1), "
        "(0, '20240320', '200', 1)",
        "INSERT INTO tblCorret VALUES ('Ágil', '0', '0', 1), ('banco', '0', '0', 1)"});
  janela_->SelecionaAba(2);
  using V = std::vector<std::string>;
  // Before any click the entries are ordered by real date, from the latest back.
  EXPECT_EQ(Itens("lvwAplic"), (V{"20/03/2024", "05/01/2024"}));  // newest first
  // Case and accents do not count in the order: "Ágil" comes before "banco" and "Corretora" last,
  // though plain byte order would put the capital C first.
  EXPECT_EQ(Itens("lvwCorret"), (V{"Ágil", "banco", "Corretora"}));
  auto* cabecalho = Controle<QTreeWidget>("lvwAplic")->header();
  // The first click on a head sorts ascending and the second on the same head turns the order
  // round.
  emit cabecalho->sectionClicked(0);
  EXPECT_EQ(Itens("lvwAplic"), (V{"05/01/2024", "20/03/2024"}));  // the date texts, ascending
  emit cabecalho->sectionClicked(0);
  EXPECT_EQ(Itens("lvwAplic"), (V{"20/03/2024", "05/01/2024"}));
  // Another column starts ascending again. The values are stored in hundredths, 100 and 200.
  emit cabecalho->sectionClicked(1);
  EXPECT_EQ(Itens("lvwAplic", 1), (V{"1,00", "2,00"}));
  // Ordered newest first, a refill would put 2,00 on top, so finding 1,00 there shows that the
  // chosen order survived.
  janela_->CarregaConfigCarteira();  // a refill keeps the user's order
  EXPECT_EQ(Itens("lvwAplic", 1), (V{"1,00", "2,00"}));
}

TEST_F(AbasCarteiraTeste, ZerarEBackupNaInternet) {
  teste::AbridorFalso abridor(pasta_);
  // The site is set before the window opens and points to the local machine; the fake opener only
  // notes the page.
  GravaConfig(kAplicacao, kSecaoServidores, "SitePrincipal", "http://127.0.0.1:9");
  // Both rows have AN 1, one in portfolio 0 and one in portfolio 5. Clearing the displayed
  // portfolio must leave the second alone.
  Abre({"INSERT INTO tblCart (AN, Carteira, Ativo, Fechado) VALUES (1, 0, 'PETR4', 1), (1, 5, 'VALE3', 1)",
        "INSERT INTO tblAplic (Carteira, Data, Valor, Aplic) VALUES (0, '20240101', '100', 1)"});
  janela_->SelecionaAba(2);
  // Both web buttons tell the same; Cancel opens nothing, OK the page.
  caixas_.RespondeMensagem(RespostaMsg::Cancelar);
  Clica("cmdBupWeb");
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdRBupWeb");
  ASSERT_EQ(caixas_.Mostrados().size(), 2u);
  EXPECT_EQ(caixas_.Mostrados()[0].texto, caixas_.Mostrados()[1].texto);
  EXPECT_EQ(caixas_.Mostrados()[0].titulo, "Backup na Internet");
  // Two buttons were pressed but one opening is awaited, that of the press answered with OK.
  ASSERT_TRUE(abridor.EsperaAbertos(1));
  EXPECT_NE(abridor.Abertos().front().find("/borvel/default.asp?Page=backup"), std::string::npos);

  caixas_.Limpa();
  caixas_.RespondeMensagem(RespostaMsg::Ok);   // the warning
  caixas_.RespondeMensagem(RespostaMsg::Nao);  // not this time
  Clica("cmdZerar");
  EXPECT_EQ(caixas_.Mostrados().back().botaoPadrao, 2);
  // The No comes after the warning was already accepted, and both rows are still there.
  EXPECT_EQ(ConexaoCart().ConsultaValor("SELECT count(*) FROM tblCart").Inteiro(), 2);
  // The full run takes four answers in this order: the warning, the confirmation, the success
  // notice and the backup question as the window closes.
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  caixas_.RespondeMensagem(RespostaMsg::Nao);  // the closing backup question
  // A QPointer turns null when its object is deleted, so the wait below can look at the window
  // after it may be gone, which the plain pointer could not.
  QPointer<frmCarteira> janela(janela_);
  Clica("cmdZerar");
  // The success notice is the last box but one because the backup question at the close comes
  // after it.
  EXPECT_EQ(caixas_.Mostrados()[caixas_.Mostrados().size() - 2].texto, "Carteira zerada com sucesso.");
  ASSERT_TRUE(teste::AguardaEventos([&] { return janela.isNull() || !janela->isVisible(); }));
  // The window has closed by itself; TearDown must not touch it again.
  janela_ = nullptr;
  BancoDados b;
  ASSERT_TRUE(b.Abre(CaminhoBanco(PapelBanco::BancoCarteira)));
  EXPECT_EQ(b.ConsultaValor("SELECT group_concat(Ativo) FROM tblCart").Texto(), "VALE3");  // the other portfolio's
  EXPECT_EQ(b.ConsultaValor("SELECT count(*) FROM tblAplic").Inteiro(), 0);
  EXPECT_FALSE(caixas_.HouveInesperado());
}

TEST_F(AbasCarteiraTeste, RentabilidadeSemOperacoes) {
  Abre();
  // Opening the tab shows two boxes in turn, the general notice and the message that there are no
  // operations.
  caixas_.RespondeMensagem(RespostaMsg::Ok);  // the notice
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  janela_->SelecionaAba(3);
  ASSERT_TRUE(teste::AguardaEventos([&] { return caixas_.Mostrados().size() >= 2; }, 5000));
  EXPECT_EQ(caixas_.Mostrados()[0].titulo, "Informação");
  EXPECT_EQ(caixas_.Mostrados()[1].texto, "Não há operações nesta carteira.");
  EXPECT_EQ(Controle<QTreeWidget>("lvwAtivos")->topLevelItemCount(), 0);
  // A click on the head of the tab that shows opens it again.
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  auto* cabeca = Controle<QLabel>("lblForm3");
  // The press is sent straight to the label. The tab is already the current one, so this checks
  // that its head reacts even without a change of tab.
  QMouseEvent clique(QEvent::MouseButtonPress, QPointF(5, 5), cabeca->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cabeca, &clique);
  // The list of boxes was not cleared, so the two new ones bring it from 2 to 4.
  ASSERT_TRUE(teste::AguardaEventos([&] { return caixas_.Mostrados().size() >= 4; }, 5000));
  // A fixed pause gives a surplus box time to appear, which the exact count below would then
  // reveal.
  teste::AguardaEventos([] { return false; }, 50);  // nothing more comes
  EXPECT_EQ(caixas_.Mostrados()[2].titulo, "Informação");
  EXPECT_EQ(caixas_.Mostrados().size(), 4u);
  EXPECT_FALSE(caixas_.HouveInesperado());
}

TEST_F(AbasCarteiraTeste, RentabilidadeComTabelaEBarras) {
  // The clock is 10/06/2024: the table ends in May.
  Abre({"INSERT INTO tblCart (AN, Carteira, Ativo, Data1, Data2, Result, Fechado) VALUES "
        "(1, 0, 'PETR4', '20240115', '20240310', '550000', 1), (2, 0, 'VALE3', '20240205', '20240220', '-400000', 1)",
        "INSERT INTO tblAplic (Carteira, Data, Valor, Aplic) VALUES (0, '20240101', '1000000', 1)"});
  caixas_.RespondeMensagem(RespostaMsg::Ok);  // the notice
  janela_->SelecionaAba(3);
  auto* lista = Controle<QTreeWidget>("lvwAtivos");
  // The table is filled some time after the tab is chosen, so the first row is awaited, for up to
  // 5 seconds.
  ASSERT_TRUE(teste::AguardaEventos([&] { return lista->topLevelItemCount() > 0; }, 5000));
  EXPECT_EQ(caixas_.Mostrados().front().texto.rfind("ATENÇÃO!", 0), 0u);
  using V = std::vector<std::string>;
  // The months run from the first operation to the last full month, including April and May, in
  // which nothing was held.
  EXPECT_EQ(Itens("lvwAtivos"), (V{"2024-01", "2024-02", "2024-03", "2024-04", "2024-05"}));
  // 2024 is a leap year: 56 days held, 55/56 a day (16, 30 less the loss, 10 days).
  EXPECT_EQ(Itens("lvwAtivos", 2), (V{"15,71", "-10,54", "9,82", "0,00", "0,00"}));
  // The base is the 10.000,00 invested, 1000000 in hundredths: 15,71 is 0,16 % of it and -10,54 is
  // -0,11 %.
  EXPECT_EQ(Itens("lvwAtivos", 3), (V{"0,16 %", "-0,11 %", "0,10 %", "0,00 %", "0,00 %"}));
  // The running total adds the unrounded months: 15,714 - 10,536 = 5,178, shown as 5,18, where the
  // rounded figures would give 5,17.
  EXPECT_EQ(Itens("lvwAtivos", 4), (V{"15,71", "5,18", "15,00", "15,00", "15,00"}));
  // The month with a loss is written in red, and a positive running total in bold green.
  EXPECT_EQ(lista->topLevelItem(1)->foreground(0).color(), QColor(255, 0, 0));
  EXPECT_EQ(lista->topLevelItem(0)->foreground(4).color(), QColor(0, 128, 0));
  EXPECT_TRUE(lista->topLevelItem(0)->font(4).bold());
  // The bars do not spread a result over the days held as the table does. Each full result stands
  // in the month of closing: the loss of 40,00 in February and the gain of 55,00 in March.
  // January, with no closing, has no bar.
  const auto& barras = janela_->findChild<GraficoRentabilidade*>("graRent")->Barras();
  ASSERT_EQ(barras.size(), 2u);
  EXPECT_EQ(barras[0].rotulo, "02/2024");
  EXPECT_DOUBLE_EQ(barras[0].valor, -40.0);
  EXPECT_EQ(barras[1].rotulo, "03/2024");
  EXPECT_DOUBLE_EQ(barras[1].valor, 55.0);
  EXPECT_FALSE(caixas_.HouveInesperado());
}

TEST_F(AbasCarteiraTeste, RestauracaoRecusadaOuFeita) {
  Abre({"INSERT INTO tblCart (AN, Carteira, Ativo, Fechado) VALUES (1, 0, 'PETR4', 1)"});
  janela_->SelecionaAba(2);
  // A backup of the portfolio as it is, then the row goes.
  const std::string bku = pasta_.Arquivo("home/Backup/c.bku");
  caixas_.RespondeArquivo(bku);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdBUP");
  EXPECT_EQ(Ultima(), "Backup realizado com sucesso.");
  // The folder of the chosen file is remembered in the settings, not the file name.
  EXPECT_EQ(LeConfig(kAplicacao, "Backup", "Pasta"), pasta_.Arquivo("home/Backup"));
  // With the row gone, only a successful restoration can bring PETR4 back, and the refused one
  // must leave the count at 0.
  ASSERT_TRUE(ConexaoCart().Executa("DELETE FROM tblCart"));

  // Not a backup: told, nothing changes, the window stays.
  teste::GravaArquivo(pasta_.Arquivo("nada.zip"), "PK nada");
  caixas_.RespondeArquivo(pasta_.Arquivo("nada.zip"));
  // The Yes confirms the restoration and the OK closes the warning that the file is no backup.
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Clica("cmdRBupLoc");
  EXPECT_EQ(UltimoTitulo(), "Advertência");
  EXPECT_TRUE(janela_->isVisible());
  EXPECT_EQ(ConexaoCart().ConsultaValor("SELECT count(*) FROM tblCart").Inteiro(), 0);

  caixas_.Limpa();
  caixas_.RespondeArquivo(bku);
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  // A successful restoration closes the window, which may also delete it, so it is followed
  // through a guarded pointer.
  QPointer<frmCarteira> janela(janela_);
  Clica("cmdRBupLoc");
  EXPECT_EQ(caixas_.Mostrados()[0].pasta, bku);  // the last backup proposed
  EXPECT_EQ(Ultima(), "Backup restaurado com sucesso.");
  ASSERT_TRUE(teste::AguardaEventos([&] { return janela.isNull() || !janela->isVisible(); }));
  janela_ = nullptr;
  EXPECT_FALSE(caixas_.HouveInesperado());  // no backup question at the close
  // No answer is left over either, so each box that was expected did appear.
  EXPECT_EQ(caixas_.Pendentes(), 0u);
  // The file is opened afresh to see what the restoration left on disk.
  BancoDados b;
  ASSERT_TRUE(b.Abre(CaminhoBanco(PapelBanco::BancoCarteira)));
  EXPECT_EQ(b.ConsultaValor("SELECT Ativo FROM tblCart").Texto(), "PETR4");
}

}  // namespace
}  // namespace qv

// The option calculator window: its start (next expiry, business days, the
// session's rate), the calculation shown from typed inputs, and the option
// look-up against pages served from the test (a known option, an unknown
// one, a page that does not answer).
#include "market/frm_bs.h"

#include "common/sessao.h"
#include "data/con_db.h"
#include "demo/gerador_demo.h"
#include "market/black_scholes.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/numeros.h"
#include "platform/texto_qt.h"
#include "support/banco_minimo.h"
#include "support/graficos_falsos.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace qv {
namespace {

class FrmBS : public testing::Test {
 protected:
  void SetUp() override {
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://127.0.0.1:9");
    ASSERT_TRUE(demo::CriaBancoDemo(CaminhoBanco(PapelBanco::BancoPrincipal), "20210301").ok);
    SessaoAtual() = Sessao{};
    SessaoAtual().Selic = "1375";
    SessaoAtual().SiteServico = "http://servico";
    SessaoAtual().SiteQM2 = "http://qm/";
  }
  void TearDown() override {
    delete janela_;
    FechaDB();
    SessaoAtual() = Sessao{};
  }

  frmBS& Abre() {
    ContextoBS c{relogio_, programa_, programa_.caixas, graficos_, {}, {}};
    c.pagina = [this](const std::string& url) -> std::optional<std::string> {
      pedidos_.push_back(url);
      const auto p = paginas_.find(url);
      if (p == paginas_.end()) return std::nullopt;
      return p->second;
    };
    c.cotacao = [this](const std::string& url) {
      pedidos_.push_back(url);
      return cotacao_;
    };
    janela_ = new frmBS(std::move(c), nullptr);
    return *janela_;
  }

  static std::string T(const QLineEdit* c) { return S(c->text()); }

  teste::PastaTemporaria pasta_;
  teste::BancoMinimo programa_;
  RelogioFixo relogio_{DataHora{2012, 3, 10, 10, 0, 0, 0}};  // a Saturday
  teste::GraficosFalsos graficos_;
  std::map<std::string, std::string> paginas_;
  std::string cotacao_;
  std::vector<std::string> pedidos_;
  frmBS* janela_ = nullptr;
};

TEST_F(FrmBS, StartsOnTheNextExpiryWithTheSessionRate) {
  frmBS& j = Abre();
  EXPECT_EQ(j.dtpVenc->date(), QDate(2012, 3, 19));
  EXPECT_EQ(T(j.txtVencimento), "5");
  EXPECT_FALSE(j.txtVencimento->isEnabled());
  EXPECT_EQ(T(j.txtJuros), "0,1375");
  EXPECT_EQ(LeConfig("Quorvex", "Opcao", "Juros"), "0,1375");
  EXPECT_EQ(S(j.cboTipo->currentText()), "call");
  EXPECT_EQ(T(j.txtDividendos), "0");
  // The strike column the look-up writes exists in the main database.
  BancoDados b;
  ASSERT_TRUE(b.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), false));
  EXPECT_TRUE(b.Consulta("SELECT Exerc FROM tblPapel LIMIT 1").ok);
  // An expiry before today goes to the next standard one; ticking the box
  // lets a count be typed, clearing it counts again.
  j.dtpVenc->setDate(QDate(2012, 3, 1));
  EXPECT_EQ(j.dtpVenc->date(), QDate(2012, 3, 19));
  j.chkVenc->click();
  EXPECT_TRUE(j.txtVencimento->isEnabled());
  j.txtVencimento->setText("30");
  j.chkVenc->click();
  EXPECT_EQ(T(j.txtVencimento), "5");
}

TEST_F(FrmBS, CalculatesTypedInputs) {
  frmBS& j = Abre();
  j.txtPAtivo->setText("30,00");
  j.txtPExercicio->setText("28,00");
  j.txtVolatilidade->setText("0,3500");
  j.txtJuros->setText("0,1000");
  j.txtPMercado->setText("2,50");
  j.cmdCalc->click();
  const double t = 5.0 / 252;
  const double d1 = (std::log(30.0 / 28) + (0.1 + 0.35 * 0.35 / 2) * t) / (0.35 * std::sqrt(t));
  const double d2 = d1 - 0.35 * std::sqrt(t);
  auto N = [](double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); };
  const double preco = 30 * N(d1) - 28 * std::exp(-0.1 * t) * N(d2);
  EXPECT_EQ(T(j.txtPBS), FormataNumero(preco, 2));
  const auto vi = LeNumero(T(j.txtVolImplicita));
  ASSERT_TRUE(vi);
  // The volatility shown reprices the market price (to its 4 decimals).
  const double a = (std::log(30.0 / 28) + (0.1 + *vi * *vi / 2) * t) / (*vi * std::sqrt(t));
  EXPECT_NEAR(30 * N(a) - 28 * std::exp(-0.1 * t) * N(a - *vi * std::sqrt(t)), 2.5, 2e-3);
  EXPECT_EQ(S(j.lblPP->text()), FormataNumero((*LeNumero(T(j.txtPBS)) - 2.5) * 100 / 2.5, 2) + " %");
  EXPECT_TRUE(j.lblGregas->text().startsWith("Gregas:\n\nDelta: "));
  EXPECT_EQ(j.lblGregas->text().count('\n'), 7);
  // A market price the model cannot reach: the message, the price as usual.
  j.txtPMercado->setText("40,00");
  j.cmdCalc->click();
  EXPECT_EQ(S(j.txtVolImplicita->text()), std::string(kMsgMaximoIteracoes));
  // Wider than its box: the start shows, the whole under the pointer.
  EXPECT_EQ(j.txtVolImplicita->cursorPosition(), 0);
  EXPECT_EQ(S(j.txtVolImplicita->toolTip()), std::string(kMsgMaximoIteracoes));
  EXPECT_EQ(T(j.txtPBS), FormataNumero(preco, 2));
  j.txtPMercado->setText("2,50");
  j.cmdCalc->click();
  EXPECT_TRUE(j.txtVolImplicita->toolTip().isEmpty());
}

TEST_F(FrmBS, LooksUpAnOptionFromTheService) {
  paginas_["http://servico/cotacoes/venc.asp?opcao=PETRC30"] = "20120319";
  paginas_["http://servico/cotacoes/exerc.asp?opcao=PETRC30"] = "0";
  paginas_["http://servico/cotacoes/ativo.asp?opcao=PETRC30"] = "PETR4|PETR C30 CALL@PETROBRAS PN";
  cotacao_ = "PETRC30=1,20 PETR4=29,50 ";
  frmBS& j = Abre();
  j.show();
  QApplication::setActiveWindow(&j);
  j.txtOpcao->setFocus();
  j.txtOpcao->setText("petrc30");
  teste::TeclaNoFoco(Qt::Key_Return, "\r");
  EXPECT_EQ(T(j.txtOpcao), "PETRC30");
  EXPECT_EQ(LeConfig("Quorvex", "Opcao", "Opcao"), "PETRC30");
  EXPECT_EQ(T(j.txtAtivo), "PETR4");
  EXPECT_EQ(S(j.lblDesc->text()), "PETR C30 CALL");
  EXPECT_EQ(S(j.lblAtivo->text()), "PETROBRAS PN");
  EXPECT_EQ(T(j.txtPAtivo), "29,50");
  EXPECT_EQ(T(j.txtPExercicio), "30,00");  // from the series, the server has none
  EXPECT_EQ(T(j.txtPMercado), "1,20");
  ASSERT_FALSE(T(j.txtVolatilidade).empty());
  EXPECT_FALSE(T(j.txtPBS).empty());
  EXPECT_TRUE(programa_.caixas.Mostrados().empty());
  EXPECT_EQ(pedidos_.back(), "http://qm/ind/ticker.asp?Ind=PESSOAL&At=PETRC30@PETR4@&C=");
}

TEST_F(FrmBS, UnknownOptionAndSilentService) {
  paginas_["http://servico/cotacoes/venc.asp?opcao=XXXX"] = "";
  paginas_["http://servico/cotacoes/exerc.asp?opcao=XXXX"] = "0";
  paginas_["http://servico/cotacoes/ativo.asp?opcao=XXXX"] = "";
  frmBS& j = Abre();
  j.txtOpcao->setText("XXXX");
  programa_.caixas.RespondeMensagem(RespostaMsg::Ok);
  j.cmdOK->click();
  ASSERT_EQ(programa_.caixas.Mostrados().size(), 1u);
  EXPECT_EQ(programa_.caixas.Mostrados()[0].texto, "A opção informada não existe.");
  EXPECT_EQ(programa_.caixas.Mostrados()[0].titulo, "Opção Inexistente");
  EXPECT_TRUE(j.txtOpcao->text().isEmpty());
  // A page that does not answer: the look-up stops, nothing is calculated.
  programa_.caixas.Limpa();
  j.txtOpcao->setText("YYYY");
  j.txtPBS->clear();
  programa_.caixas.RespondeMensagem(RespostaMsg::Ok);
  j.cmdOK->click();
  EXPECT_TRUE(j.txtPBS->text().isEmpty());
  EXPECT_EQ(T(j.txtOpcao), "YYYY");
  // Off-line: nothing asked, the code still stored.
  SessaoAtual().ModoTeste = "Teste";
  pedidos_.clear();
  programa_.caixas.Limpa();
  programa_.caixas.RespondeMensagem(RespostaMsg::Ok);
  j.txtOpcao->setText("abc1");
  j.cmdOK->click();
  EXPECT_TRUE(pedidos_.empty());
  EXPECT_EQ(LeConfig("Quorvex", "Opcao", "Opcao"), "ABC1");
  ASSERT_EQ(programa_.caixas.Mostrados().size(), 1u);
  EXPECT_EQ(programa_.caixas.Mostrados()[0].texto, "Tela off-line.");
}

}  // namespace
}  // namespace qv

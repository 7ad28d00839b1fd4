// The simulation page run as a user runs it: symbols typed, the button
// pressed, the statistics page of the web stand-in answering well, late,
// cut short or with a malformed reply.
#include "portfolio/pagina_simulacao.h"

#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "platform/relogio.h"
#include "portfolio/frm_carteira.h"
#include "portfolio/menor_risco.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/banco_minimo.h"
#include "support/espera_eventos.h"
#include "support/graficos_falsos.h"
#include "support/pasta_temporaria.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Fixture that gives each test a fresh page over a scripted server, scripted message boxes and a
// small stock table. The session is shared by the process, so SetUp saves it and TearDown puts it
// back.
class PaginaSimulacaoTeste : public testing::Test {
 protected:
  void SetUp() override {
    BancoDados principal;
    ASSERT_TRUE(principal.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), true));
    CriaTabelasConhecidas(principal, PapelBanco::BancoPrincipal);
    // WINJ24 is known to the table but is not a standard-lot stock; the tests expect the page to
    // leave it out of the request.
    ASSERT_TRUE(principal.Executa("INSERT INTO tblPapel (Papel, Descricao) VALUES ('PETR4', 'PETROBRAS PN (LOTE PADRAO)'), "
                                  "('VALE3', 'VALE ON (LOTE PADRAO)'), ('WINJ24', 'MINI INDICE (BMF)')"));
    // Copied before the changes below, or TearDown would restore the altered values.
    sessao_ = SessaoAtual();
    SessaoAtual().ModoTeste.clear();
    SessaoAtual().SiteServico = servidor_.Base();
    SessaoAtual().Log_CPF = "12345678900";
    // Stored before the page is built; the failure tests look for this text to prove that the
    // earlier report survived.
    GravaConfig(kAplicacao, "Teoria", "CarteiraSimu", "relatório anterior");
    pagina_ = std::make_unique<QFrame>();
    simulacao_ = new PaginaSimulacao(pagina_.get(), servicos_);
  }
  void TearDown() override { SessaoAtual() = sessao_; }

  // Fills the boxes from the first on; boxes beyond the list keep what they had.
  void Digita(const std::vector<const char*>& simbolos) {
    for (size_t i = 0; i < simbolos.size(); ++i)
      pagina_->findChild<QLineEdit*>("txtPapel" + QString::number(i))->setText(simbolos[i]);
  }
  std::string Resultado() { return pagina_->findChild<QLabel*>("lblResult")->text().toStdString(); }
  void Roda() {
    pagina_->findChild<QPushButton*>("cmdSimu")->click();
    // Pumps events until the calculation ends. When the click is refused with a message, nothing
    // is running and the wait ends at once. A failed ASSERT here leaves only Roda, not the calling
    // test.
    ASSERT_TRUE(teste::AguardaEventos([&] { return !simulacao_->Calculando(); }));
  }

  teste::PastaTemporaria pasta_;
  teste::ServidorWebTeste servidor_;
  teste::BancoMinimo programa_;
  DialogosRoteiro caixas_;
  RelogioFixo relogio_;
  teste::GraficosFalsos graficos_;
  // Holds what the four members above provide, so it must be declared after them; members are
  // destroyed in reverse order.
  ServicosCarteira servicos_{programa_, caixas_, relogio_, graficos_};
  Sessao sessao_;
  std::unique_ptr<QFrame> pagina_;
  PaginaSimulacao* simulacao_ = nullptr;
};

TEST_F(PaginaSimulacaoTeste, RelatorioDaCarteiraDeMenorRisco) {
  EstatisticasRisco e;
  // The positions follow the sorted symbols of the request, not the boxes, where VALE3 comes
  // first.
  e.dp[0] = 2;  // PETR4
  e.dp[1] = 1;  // VALE3
  e.c[0][1] = 0;
  teste::RespostaRoteiro r;
  r.corpo = EscreveRespostaRisco(e);
  servidor_.Responde("/cotacoes/tc.asp", r);
  // Covers the clean-up of typed text: lower case and a dash are accepted, while the future and
  // the empty box drop out.
  Digita({"vale-3", "petr4", "WINJ24", ""});
  Roda();
  ASSERT_FALSE(caixas_.HouveInesperado());
  // Sorted, sent once; the CPF stays home over plain http.
  ASSERT_EQ(servidor_.Requisicoes().size(), 1u);
  EXPECT_EQ(servidor_.Requisicoes()[0].consulta, "C=&P=PETR4_VALE3_");
  // Variances 4 and 1: the lowest risk would put 20 % in PETR4; the grid of
  // "10%" (0,01, 0,12, 0,23 ...) comes nearest at 23 %.
  EXPECT_NE(Resultado().find("PETR4     2,00 %    23 %"), std::string::npos) << Resultado();
  EXPECT_NE(Resultado().find("VALE3     1,00 %    77 %"), std::string::npos);
  // 0.23² * 4 + 0.77² * 1 = 0.8045, whose root is 0.8969; the neighbour at 12 % would give 0.9121.
  EXPECT_NE(LeConfig(kAplicacao, "Teoria", "CarteiraSimu").find("Risco da Carteira Sugerida = 0,8969 %"),
            std::string::npos);
  // The portfolio is saved in box order with the symbols cleaned. The box of the refused WINJ24 is
  // saved as a dash, and the empty box shows one as well.
  EXPECT_EQ(LeConfig(kAplicacao, "Teoria", "Carteira0"), "VALE3");
  EXPECT_EQ(LeConfig(kAplicacao, "Teoria", "Carteira2"), "-");
  EXPECT_EQ(pagina_->findChild<QLineEdit*>("txtPapel3")->text(), "-");
}

TEST_F(PaginaSimulacaoTeste, RespostasRuinsGuardamORelatorioAnterior) {
  struct {
    const char* nome;
    teste::RespostaRoteiro resposta;
    // Two outcomes are told apart: no usable reply, which includes an empty body with status 200,
    // and a complete reply that cannot be read. For the bad number, substr(6) drops the first key
    // with its one-digit zero so that abc can take its place.
    const char* mensagem;
  } casos[] = {
      {"fechada no meio", {200, EscreveRespostaRisco({}), {}, {}, 0, 40}, "Não foi possível obter"},
      {"erro do servidor", {500, "erro"}, "Não foi possível obter"},
      {"vazia", {200, ""}, "Não foi possível obter"},
      {"sem as chaves", {200, "<html>manutenção</html>"}, "Campos incorretos!"},
      {"valor que não é número", {200, "_DP1=abc" + EscreveRespostaRisco({}).substr(6)}, "Campos incorretos!"},
  };
  Digita({"PETR4", "VALE3"});
  for (auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Forgets the boxes of the previous case, so the count of one below belongs to this case
    // alone.
    caixas_.Limpa();
    // The answer must be queued before the click, since the box opens while Roda is running.
    caixas_.RespondeMensagem(RespostaMsg::Ok);
    servidor_.Responde("/cotacoes/tc.asp", c.resposta);
    Roda();
    ASSERT_EQ(caixas_.Mostrados().size(), 1u);
    EXPECT_NE(caixas_.Mostrados()[0].texto.find(c.mensagem), std::string::npos) << caixas_.Mostrados()[0].texto;
    // Neither the label nor the stored setting may change on a failure.
    EXPECT_EQ(Resultado(), "relatório anterior");
    EXPECT_EQ(LeConfig(kAplicacao, "Teoria", "CarteiraSimu"), "relatório anterior");
  }
}

TEST_F(PaginaSimulacaoTeste, ForaDoArPoucasAcoesECorrelacaoInvalida) {
  // This value of the session makes the page refuse before it looks at the symbols, which are
  // still blank here.
  SessaoAtual().ModoTeste = "Teste";
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Roda();
  EXPECT_EQ(caixas_.Mostrados().back().texto, "Função não disponível off-line.");
  SessaoAtual().ModoTeste.clear();
  // NADA3 is not in the table, which leaves one valid stock, too few for a portfolio.
  Digita({"PETR4", "NADA3"});
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Roda();
  EXPECT_EQ(caixas_.Mostrados().back().titulo, "Nº Insuficiente de Ações");
  // Both refusals came before any request was made.
  EXPECT_EQ(servidor_.Requisicoes().size(), 0u);
  // Short selling over correlations no matrix can have: no report.
  EstatisticasRisco e;
  e.dp[0] = e.dp[1] = 1;
  // Weights of 0.43 and 0.57 would give 0.51 - 2.45, a negative variance.
  e.c[0][1] = -5;
  teste::RespostaRoteiro r;
  r.corpo = EscreveRespostaRisco(e);
  servidor_.Responde("/cotacoes/tc.asp", r);
  Digita({"PETR4", "VALE3"});
  pagina_->findChild<QCheckBox*>("chkSimu")->setChecked(true);
  caixas_.RespondeMensagem(RespostaMsg::Ok);
  Roda();
  EXPECT_EQ(caixas_.Mostrados().back().texto,
            "Não foi possível encontrar uma carteira de menor risco com estes dados.");
  EXPECT_EQ(Resultado(), "relatório anterior");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The question about a long search comes before the request: a no costs no network traffic, a yes
// starts work that can be cancelled from the page.
TEST_F(PaginaSimulacaoTeste, LongaPerguntaECancela) {
  teste::RespostaRoteiro r;
  r.corpo = EscreveRespostaRisco({});
  servidor_.Responde("/cotacoes/tc.asp", r);
  // The same stock in every box counts ten times: 10^9 combinations at 10 %.
  Digita({"PETR4", "PETR4", "PETR4", "PETR4", "PETR4", "PETR4", "PETR4", "PETR4", "PETR4", "PETR4"});
  caixas_.RespondeMensagem(RespostaMsg::Nao);
  // Clicked directly, not through Roda, because the state is examined before the calculation has
  // ended.
  pagina_->findChild<QPushButton*>("cmdSimu")->click();
  ASSERT_EQ(caixas_.Mostrados().size(), 1u);
  EXPECT_EQ(caixas_.Mostrados()[0].titulo, "Simulação Longa");
  EXPECT_NE(caixas_.Mostrados()[0].texto.find("1.000.000.000 combinações"), std::string::npos);
  EXPECT_EQ(servidor_.Requisicoes().size(), 0u);
  caixas_.RespondeMensagem(RespostaMsg::Sim);
  pagina_->findChild<QPushButton*>("cmdSimu")->click();
  // The click returns while the work is still going on, and the button stays disabled so that a
  // second run cannot start over the first.
  ASSERT_TRUE(simulacao_->Calculando());
  EXPECT_FALSE(pagina_->findChild<QPushButton*>("cmdSimu")->isEnabled());
  pagina_->findChild<QPushButton*>("cmdCancelaSimu")->click();
  // The cancel button only asks for the stop; the end is seen after events have been processed.
  ASSERT_TRUE(teste::AguardaEventos([&] { return !simulacao_->Calculando(); }));
  EXPECT_EQ(pagina_->findChild<QLabel*>("lblCalculando")->text(), "Simulação cancelada.");
  // A cancelled run leaves the old report in place and the button ready for another try.
  EXPECT_EQ(Resultado(), "relatório anterior");
  EXPECT_TRUE(pagina_->findChild<QPushButton*>("cmdSimu")->isEnabled());
}

}  // namespace
}  // namespace qv

#include "portfolio/pedido_risco.h"

namespace qv {
namespace {

TEST(PedidoRisco, RespostaNoTempoOuNada) {
  teste::ServidorWebTeste servidor;
  const std::string url = servidor.Base() + "/cotacoes/tc.asp?C=&P=PETR4_VALE3_";
  EstatisticasRisco e;
  e.dp[0] = 1.25;
  // Late, cut and refused replies all count as no answer; Ilegivel is kept for a reply that
  // arrived whole but does not parse, here with a decimal comma and most keys absent.
  struct {
    const char* nome;
    teste::RespostaRoteiro resposta;
    ObtencaoRisco::Fim fim;
  } casos[] = {
      {"lida", {200, EscreveRespostaRisco(e)}, ObtencaoRisco::Fim::Lida},
      {"atrasada", {200, EscreveRespostaRisco(e), {}, {}, 3000}, ObtencaoRisco::Fim::SemResposta},
      {"cortada", {200, EscreveRespostaRisco(e), {}, {}, 0, 30}, ObtencaoRisco::Fim::SemResposta},
      {"recusada", {404, ""}, ObtencaoRisco::Fim::SemResposta},
      {"ilegível", {200, "_DP1=1,5_DP2="}, ObtencaoRisco::Fim::Ilegivel},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor.Responde("/cotacoes/tc.asp", c.resposta);
    // The limit of 500 falls well short of the 3000 delay of the late case, so that case must end
    // without its otherwise good reply.
    const ObtencaoRisco o = ObtemEstatisticasRisco(url, 500);
    EXPECT_EQ(o.fim, c.fim);
    if (c.fim == ObtencaoRisco::Fim::Lida) {
      // Asserted before the value is read through; the other outcomes are checked by fim alone.
      ASSERT_TRUE(o.valor);
      // 1.25 is exact in binary, so it can be compared for equality after the trip through text.
      EXPECT_EQ(o.valor->dp[0], 1.25);
    }
  }
  // Nobody listening.
  EXPECT_EQ(ObtemEstatisticasRisco("http://127.0.0.1:1/cotacoes/tc.asp", 500).fim, ObtencaoRisco::Fim::SemResposta);
}

}  // namespace
}  // namespace qv

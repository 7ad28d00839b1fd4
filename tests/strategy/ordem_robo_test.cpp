// The chart robot's order with a router that answers in the settings store
// as the outside router does: what reaches it, what the bar's slot keeps,
// the refusals' logs and the switch-off after a rejection.
#include "strategy/robo/ordem_robo.h"

#include "common/arquivo_texto.h"
#include "common/md5.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"
#include "support/relogio_teste.h"

#include "chart/sinal_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>
#include <string>
#include <vector>

namespace qv {
namespace ordem_robo_teste {
namespace {

// Answers each order as the router would: its number, sent on to the broker
// ("OK") and the status this test chose; or no window at all.
struct RoteadorTeste : teste::ProgramaDoSinalTeste {
  std::vector<std::string> recebidas;
  std::string status = "0";
  bool aberto = true;
  int proximo = 777;
  // Tries that find no router window before it answers; a router that takes
  // the order but never acknowledges it.
  int ausenteAntes = 0;
  bool semConfirmacao = false;
  std::atomic<int> tentativas{0};
  DesfechoEnvio TentaRoteador(const std::string& texto, bool ordem) override {
    ++tentativas;
    if (!aberto) return DesfechoEnvio::Ausente;
    if (ausenteAntes > 0) {
      --ausenteAntes;
      return DesfechoEnvio::Ausente;
    }
    if (!ordem) {
      mensagens.push_back(texto);
      return DesfechoEnvio::Confirmado;
    }
    recebidas.push_back(texto);
    if (semConfirmacao) return DesfechoEnvio::SemConfirmacao;
    const size_t auto_ = texto.find("Auto: ");
    const std::string id = texto.substr(auto_ + 6, texto.find("Nome:") - auto_ - 6);
    const std::string numero = std::to_string(proximo++);
    GravaConfig("RoboGrafico", id, "OK", numero);
    GravaConfig("EnvioOrdemRbt", id.substr(0, id.find('-')), id.substr(id.find('-') + 1), "OK");
    GravaConfig("GetExecStatus", numero, "Status", status);
    GravaConfig("GetExecHr", numero, "Hora", "10:00:01");
    return DesfechoEnvio::Confirmado;
  }
  std::vector<std::string> mensagens;
  int ausentes = 0, naoConfirmadas = 0;
  void RoteadorAusente() override { ++ausentes; }
  void RoteadorNaoConfirmou() override { ++naoConfirmadas; }
};

class OrdemRobo : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().TokenSessao = "tok";
    SessaoAtual().Log_Codigo = "123";
    SessaoAtual().Log_Email = "eu@x.com";
    roteador_.iniciaEmail = [this](const std::string& l) {
      emails_.push_back(l.substr(0, l.find(',', l.find(',', l.find(',') + 1) + 1)));
      return true;
    };
    roteador_.mostraArquivo = [this](const std::string& c) {
      mostrados_.push_back(c);
      return true;
    };
    j_.robo.RbtNome = "Tendencia";
    j_.robo.RbtPapel = "M";
    j_.robo.RbtQtde = "100";
    j_.robo.RbtPreco = "Exato";
    j_.robo.RbtAuto = true;
    j_.RbtOK = true;
    j_.janela = 2;
    j_.simbolo = "PETR4";
    j_.fechN = 38.52;
    j_.fechAnterior = 38.10;
    m_.ordens = &ordens_;
    m_.guardas = guardas_;
    m_.acoes = &acoes_;
    m_.programa = &roteador_;
    m_.relogio = &relogio_;
    m_.desligaRobo = [this] { j_.RbtOK = false; };
  }
  void Envia(bool compra, int barra) {
    EnviaOrdemRobo(j_, compra, barra, m_);
    Gira();
  }
  // Ticks the action service until nothing is left, the service's clock
  // moving 100 ms a tick (the retries wait on it); the time of day stays.
  void Gira() {
    for (int i = 0; i < 5000 && acoes_.Pendentes() > 0; ++i) {
      acoes_.Executa(relogio_);
      relogio_.DefineTique(relogio_.Tique() + 100);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::vector<std::string> Logs() {
    std::vector<std::string> v;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(PastaPrograma() + "/Ordens/Robo/20240315", ec))
      v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  }

  teste::PastaTemporaria pasta_;
  RelogioFixo relogio_{DataHora{2024, 3, 15, 10, 0, 0, 120}};
  ServicoAcoes acoes_;
  RoteadorTeste roteador_;
  OrdemRoboBarra ordens_;
  std::shared_ptr<GuardasSinal> guardas_ = std::make_shared<GuardasSinal>();
  RoboDaJanela j_;
  MeiosDoRobo m_;
  std::vector<std::string> emails_, mostrados_;
};

TEST_F(OrdemRobo, CompraChegaAoRoteadorEOSlotGuardaSeuNumero) {
  Envia(true, 40);
  const std::string chave = CalculaMD5(std::string("123") + "QVXRZ" + "tok");
  ASSERT_EQ(roteador_.recebidas.size(), 1u);
  EXPECT_EQ(roteador_.recebidas[0],
            "COMPRA " + chave + " PETR4\r\nPreço: 3852\r\nQtde: 100\r\nAuto: 2.20240315-3600012Nome: Tendencia");
  EXPECT_EQ(LeConfig("DadosOrdemRbt", "2.20240315", "3600012"), "2GS");
  EXPECT_EQ(ordens_.Le(40).IdOrdem, "777");
  EXPECT_EQ(ordens_.Le(40).StatusOrdem, "0");
  EXPECT_EQ(ordens_.Le(40).QtdeOrdem, "100");
  EXPECT_EQ(ordens_.UltIdOrdem, "777");
  EXPECT_EQ(guardas_->SentidoEnviado(40), 'C');
  // The same centisecond again: the stamp goes one above the group's last.
  Envia(false, 41);
  ASSERT_EQ(roteador_.recebidas.size(), 2u);
  EXPECT_NE(roteador_.recebidas[1].find("Auto: 2.20240315-3600013"), std::string::npos);
}

TEST_F(OrdemRobo, SegundaDoMesmoLadoERecusadaComLog) {
  Envia(true, 40);
  Envia(true, 41);
  EXPECT_EQ(roteador_.recebidas.size(), 1u);
  const std::vector<std::string> logs = Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].rfind("Ordem de Compra Ignorada - Duplicada(G2) Dadu Dudidor . Tendencia  ", 0), 0u) << logs[0];
  EXPECT_TRUE(ordens_.Le(41).IdOrdem.empty());
}

TEST_F(OrdemRobo, RejeitadaDesligaORoboComLogEEmail) {
  j_.robo.RbtDesativa = 1;
  roteador_.status = "9";
  Envia(true, 40);
  EXPECT_FALSE(j_.RbtOK);
  EXPECT_EQ(ordens_.Le(40).IdOrdem, "Robô Desativado");
  const std::vector<std::string> logs = Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].rfind("ERRO(G2) Dadu Dudidor . Tendencia  ", 0), 0u);
  EXPECT_EQ(mostrados_.size(), 1u);
  EXPECT_EQ(emails_, (std::vector<std::string>{"tok,eu@x.com,E"}));
}

// Orders the robot used to build from whatever it got: the guard refuses
// each, nothing reaches the router, the robot's side and identifiers stay,
// and the refusal's log is written and shown.
TEST_F(OrdemRobo, OrdemAbsurdaNaoSaiEDeixaLog) {
  const double nan = std::nan("");
  struct Caso {
    const char* nome;
    std::string qtde = "100", preco = "Exato", simbolo = "PETR4", papel = "M";
    double fechN = 38.52, fechAnterior = 38.10;
    bool compra = true;
    const char* motivo;
  };
  std::vector<Caso> casos = {
      {.nome = "qtde 0", .qtde = "0", .motivo = "quantidade inválida (0)"},
      {.nome = "qtde negativa", .qtde = "-100", .motivo = "quantidade inválida (-100)"},
      {.nome = "qtde letras", .qtde = "abc", .motivo = "quantidade inválida (abc)"},
      {.nome = "qtde vazia", .qtde = "", .motivo = "quantidade inválida ()"},
      {.nome = "fechamentos 0", .fechN = 0, .fechAnterior = 0, .motivo = "preço inválido (0)"},
      // A sell's adjustment past the price: 38,52 - 85,52.
      {.nome = "ajuste da venda", .preco = "M85,52", .compra = false, .motivo = "preço inválido (-4700)"},
      {.nome = "fechamento NaN", .fechN = nan, .motivo = "preço inválido ()"},
      {.nome = "fechamento 1E+300", .fechN = 1e300, .motivo = "preço inválido (1E+302)"},
            // 38,52 + 20 and 38,52 x (1 - 50%), against the close 38,52.
      {.nome = "ajuste longe do preço", .preco = "M20",
       .motivo = "preço de 58,52 fora da faixa de 20% da última cotação de PETR4 (38,52)"},
      {.nome = "percentual", .preco = "50", .compra = false,
       .motivo = "preço de 19,26 fora da faixa de 20% da última cotação de PETR4 (38,52)"},
      {.nome = "símbolo com CR LF", .simbolo = "PETR4\r\nQTDE: 1000", .motivo = "ativo inválido (PETR4??QTDE: 1000)"},
      {.nome = "outro ativo sem cotação", .papel = "VALE3", .motivo = "não há cotação de VALE3"},
  };
  int segundo = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::filesystem::remove_all(PastaPrograma() + "/Ordens/Robo/20240315");
    relogio_.Define(DataHora{2024, 3, 15, 10, 0, segundo++, 120});
    ordens_ = OrdemRoboBarra();
    ordens_.UltSentidoRobo = c.compra ? "V" : "C";
    mostrados_.clear();
    j_.robo.RbtQtde = c.qtde;
    j_.robo.RbtPreco = c.preco;
    j_.robo.RbtPapel = c.papel;
    j_.simbolo = c.simbolo;
    j_.fechN = c.fechN;
    j_.fechAnterior = c.fechAnterior;
    j_.CV = c.compra ? 0 : 1;  // an entry either way
    Envia(c.compra, 40);
    EXPECT_TRUE(roteador_.recebidas.empty());
    EXPECT_EQ(ordens_.UltSentidoRobo, c.compra ? "V" : "C");
    EXPECT_TRUE(ListaConfig("DadosOrdemRbt", "2.20240315").empty());
    EXPECT_TRUE(ordens_.Le(40).IdOrdem.empty());
    const std::vector<std::string> logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].rfind("ORDEM RECUSADA(G2) Dadu Dudidor . Tendencia  ", 0), 0u) << logs[0];
    const std::string texto = LeArquivoBytes(PastaPrograma() + "/Ordens/Robo/20240315/" + logs[0]).value_or("");
    EXPECT_NE(texto.find(TextoParaAnsi("Motivo: " + std::string(c.motivo))), std::string::npos) << texto;
    EXPECT_EQ(mostrados_.size(), 1u);
    EXPECT_TRUE(j_.RbtOK);  // RbtDesativa 0: the robot stays on
  }
  // With the switch-off on a failed order, a refusal switches the robot off.
  ordens_ = OrdemRoboBarra();
  j_.robo = {};
  j_.robo.RbtNome = "Tendencia";
  j_.robo.RbtPapel = "M";
  j_.robo.RbtQtde = "0";
  j_.robo.RbtPreco = "Exato";
  j_.robo.RbtAuto = true;
  j_.robo.RbtDesativa = 1;
  j_.simbolo = "PETR4";
  j_.fechN = 38.52;
  j_.CV = 0;
  Envia(true, 41);
  EXPECT_TRUE(roteador_.recebidas.empty());
  EXPECT_FALSE(j_.RbtOK);
}

TEST_F(OrdemRobo, SemRoboOuSemRoteador) {
  j_.RbtOK = false;
  Envia(true, 40);
  EXPECT_TRUE(roteador_.recebidas.empty());
  j_.RbtOK = true;
  roteador_.aberto = false;
  Envia(true, 40);
  // The first try and two more, then the user is told once.
  EXPECT_EQ(roteador_.tentativas, 3);
  EXPECT_EQ(roteador_.ausentes, 1);
  EXPECT_TRUE(ordens_.Le(40).IdOrdem.empty());
}

TEST_F(OrdemRobo, RoteadorQueAbreNaEsperaRecebeAOrdemUmaVez) {
  roteador_.ausenteAntes = 1;
  Envia(true, 40);
  EXPECT_EQ(roteador_.tentativas, 2);
  ASSERT_EQ(roteador_.recebidas.size(), 1u);
  EXPECT_EQ(roteador_.ausentes, 0);
  EXPECT_EQ(ordens_.Le(40).IdOrdem, "777");
}

TEST_F(OrdemRobo, NaoConfirmadaEDitaENuncaReenviada) {
  roteador_.semConfirmacao = true;
  Envia(true, 40);
  EXPECT_EQ(roteador_.tentativas, 1);
  EXPECT_EQ(roteador_.recebidas.size(), 1u);
  EXPECT_EQ(roteador_.naoConfirmadas, 1);
  EXPECT_EQ(roteador_.ausentes, 0);
  // The router wrote nothing: the slot keeps the empty answers, robot on.
  EXPECT_TRUE(j_.RbtOK);
  EXPECT_TRUE(ordens_.Le(40).IdOrdem.empty());
}

TEST_F(OrdemRobo, RoboDesligadoNaoMandaOQueEsperavaNaFila) {
  m_.roboLigado = [this] { return j_.RbtOK; };
  // A rejection switches the robot off: the sell queued behind it is dropped.
  j_.robo.RbtDesativa = 1;
  roteador_.status = "9";
  EnviaOrdemRobo(j_, true, 40, m_);
  EnviaOrdemRobo(j_, false, 41, m_);
  Gira();
  EXPECT_FALSE(j_.RbtOK);
  ASSERT_EQ(roteador_.recebidas.size(), 1u);
  EXPECT_EQ(roteador_.recebidas[0].rfind("COMPRA ", 0), 0u);
  EXPECT_TRUE(ordens_.Le(41).IdOrdem.empty());
  // No router yet, and the robot switched off while the order waits for
  // its next try: it never goes, and nothing is said.
  j_.RbtOK = true;
  j_.robo.RbtDesativa = 0;
  ordens_.UltSentidoRobo.clear();
  roteador_.aberto = false;
  roteador_.tentativas = 0;
  EnviaOrdemRobo(j_, true, 42, m_);
  for (int i = 0; i < 5000 && roteador_.tentativas == 0; ++i) {
    acoes_.Executa(relogio_);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  j_.RbtOK = false;
  roteador_.aberto = true;
  Gira();
  EXPECT_EQ(roteador_.tentativas, 1);
  EXPECT_EQ(roteador_.recebidas.size(), 1u);
  EXPECT_EQ(roteador_.ausentes, 0);
  EXPECT_TRUE(ordens_.Le(42).IdOrdem.empty());
}

// The robot's end hour holds new positions only; the clock reads 10:00.
TEST_F(OrdemRobo, HoraFimSoSeguraEntradas) {
  struct Caso {
    std::string horaFim;
    int CV;
    bool compra;
    bool vai;
  };
  const Caso casos[] = {
      {"09:59", 0, true, false},  // a buy that opens a long position
      {"09:59", 1, false, false}, // a sell that opens a short one
      {"09:59", 0, false, true},  // the long position's exit
      {"09:59", 1, true, true},
      {"10:00", 0, true, true},   // up to that minute itself
      {"24:00", 0, true, true},
      {"", 0, true, true},
      {"9:30", 0, true, true},    // not read: no limit
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.horaFim + (c.compra ? " compra" : " venda") + " CV " + std::to_string(c.CV));
    ordens_ = OrdemRoboBarra{};
    roteador_.recebidas.clear();
    j_.robo.RbtHoraFim = c.horaFim;
    j_.CV = c.CV;
    Envia(c.compra, 40);
    EXPECT_EQ(roteador_.recebidas.size(), c.vai ? 1u : 0u);
    // A held entry leaves no side behind: the next signal is no duplicate.
    EXPECT_EQ(ordens_.UltSentidoRobo, c.vai ? (c.compra ? "C" : "V") : "");
  }
}

TEST_F(OrdemRobo, SaidaGerenciadaSemEntradaSoAlerta) {
  j_.robo.RbtAjusteSaida = true;
  Envia(false, 40);  // a bought strategy's exit with no entry known
  EXPECT_TRUE(roteador_.recebidas.empty());
  const std::vector<std::string> logs = Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].rfind("ALERTA(G2)", 0), 0u);
  acoes_.ExecutaAteTerminar(relogio_, 5000);
  EXPECT_EQ(emails_, (std::vector<std::string>{"tok,eu@x.com,A"}));
}

TEST_F(OrdemRobo, SaidaPreEnviadaConfirmadaComAlteracaoDePreco) {
  const std::string id = "2.20240315-3599999";
  GravaConfig("RoboGrafico", id, "OK", "555");
  GravaConfig("RoboGrafico", "TimerBloq", id, "P");
  ordens_.PreEnvio = id + "#3800";
  ordens_.UltSentidoRobo = "C";
  Envia(false, 42);  // the exit, at the newest close 38,52
  const std::string chave = CalculaMD5(std::string("123") + "QVXRZ" + "tok");
  EXPECT_TRUE(roteador_.recebidas.empty()) << "no new order";
  EXPECT_EQ(roteador_.mensagens,
            (std::vector<std::string>{"A " + chave + " A\r\nNro: 555\r\nPreço: 3852\r\nQtde: 100\r\nStatus: 1  "}));
  EXPECT_TRUE(ordens_.PreEnvio.empty());
  EXPECT_TRUE(LeConfig("RoboGrafico", "TimerBloq", id).empty());
  EXPECT_EQ(ordens_.Le(42).IdOrdem, "555");
  // At the same price nothing goes to the router.
  ordens_.PreEnvio = id + "#3852";
  ordens_.UltSentidoRobo = "C";
  Envia(false, 43);
  EXPECT_EQ(roteador_.mensagens.size(), 1u);
}

}  // namespace
}  // namespace ordem_robo_teste
}  // namespace qv

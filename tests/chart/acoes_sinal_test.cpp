/*
 * Drives the actions a strategy signal sets off and checks what leaves the program: robot orders,
 * sounds, mails, log files and the rental request. The fixture swaps the program's callbacks for
 * lambdas that append to vectors, and two local web servers stand for the rental hosts. A test
 * writes signals into lista_, calls an entry point with Contexto(), then runs acoes_ on a fixed
 * clock, because orders come out during the call while sounds, mails and requests wait in that
 * queue. Guards reached through partes_ remember which bar was handled, so the order of calls
 * inside a test matters.
 */
#include "strategy/acoes_sinal.h"

#include "chart/pintura/parametros_estrategia.h"

#include "common/email_alerta.h"
#include "common/sessao.h"
#include "support/pasta_temporaria.h"
#include "platform/armazem_config.h"
#include "platform/codec_ansi.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"

#include "sinal_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::PastaTemporaria;
using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

Barra BarraIntra(int32_t dia, int32_t hora, double fech) {
  Barra b;
  b.data = {dia, hora, FormaData::HoraMinuto};
  b.abert = b.max = b.min = b.fech = fech;
  return b;
}

RespostaRoteiro Corpo(int status, std::string corpo) {
  RespostaRoteiro r;
  r.status = status;
  r.corpo = std::move(corpo);
  return r;
}

class AcoesSinal : public ::testing::Test {
 public:
  teste::SinalDoTeste sinal_;
  void SetUp() override {
    // The default service and the first rental host share one server while the second rental host
    // has its own, so the request counts per server tell which host was tried.
    GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", servico_.Base());
    GravaConfig("Quorvex", "Servidores", "SiteAluguel", servico_.Base());
    GravaConfig("Quorvex", "Servidores", "SiteAluguel2", segundo_.Base());
    // SessaoAtual() hands out a reference to state that outlives the fixture, so it is replaced
    // here before the token and the address are filled in. The token opens the mail lines and the
    // rental query; Log_Email receives the error mails.
    SessaoAtual() = Sessao{};
    SessaoAtual().TokenSessao = "tok";
    SessaoAtual().Log_Email = "eu@x.com";
    aluguel_ = EstadoAluguel{};
    // An order is noted as side plus bar number, so a buy on bar 2 reads "C2".
    sinal_.programa.enviaOrdemRobo = [this](bool compra, int barra) {
      ordens_.push_back(std::string(compra ? "C" : "V") + std::to_string(barra));
    };
    // Returning true means the mail was accepted. The test of refused mails replaces this callback
    // with one that returns false.
    sinal_.programa.iniciaEmail = [this](const std::string& linha) {
      emails_.push_back(linha);
      return true;
    };
    sinal_.programa.tocaSom = [this](const std::string& nome) { sons_.push_back(nome); };
    sinal_.programa.mostraArquivo = [this](const std::string& c) {
      mostrados_.push_back(c);
      return true;
    };
    // The alert mails carry the long description of the signal's own window.
    sinal_.programa.descreveEstrategia = [](int janela, bool curta) {
      return "<desc " + std::to_string(janela) + (curta ? " curta>" : ">");
    };
    // Bars 10:00, 10:05 closed; 10:10 is counted as n = 3 but not filled yet.
    serie_.Acrescenta(BarraIntra(20160315, 100000, 10.0));
    // This is bar 2, the newest closed one. Signals dated 15/03/16 10:05 in lista_ point to it,
    // and those dated 10:00 point to bar 1.
    serie_.Acrescenta(BarraIntra(20160315, 100500, 10.5));
    p_.Strat = true;
    e_.AlarmeNewBar = true;
    e_.AlarmeC = e_.AlarmeV = true;
    // The arrow holds price 10.25 and bar 2. Logs and mails take the price from here while the
    // arrow is recent, and not from the price written in lista_.
    partes_.De<FlechaDoSinal>() = {10.25, 2};
  }
  // Work may still be queued, such as a retry due a second later. Moving the clock five seconds
  // and draining the queue lets it run while the vectors captured by the lambdas still exist.
  void TearDown() override {
    relogio_.Avanca(5000);
    acoes_.ExecutaAteTerminar(relogio_, 5000);
      }

  // Built afresh for each call, so n follows the bars added since: two filled bars give n = 3,
  // three give n = 4. The callbacks are installed here too, so a test that replaces one in
  // sinal_.programa must do it before calling Contexto().
  ContextoSinal Contexto() {
    ContextoSinal c{relogio_, acoes_, partes_};
    c.serie = &serie_;
    c.n = serie_.n() + 1;
    c.janela = 3;
    // The trailing $ does not reach the outside: mails, logs and the rental query are expected to
    // say PETR4.
    c.ticker = "PETR4$";
    DefineProgramaDaJanela(partes_, sinal_.programa);
    return c;
  }

  PastaTemporaria pasta_;
  // This moment shows up in the results: the day folder is 20160315 and the log names carry
  // 15-03-2016 10.10.00. Time moves when a test calls Avanca.
  RelogioFixo relogio_{DataHora{2016, 3, 15, 10, 10, 0, 0}};
  ServidorWebTeste servico_, segundo_;
  ServicoAcoes acoes_;
  SerieBarras serie_;
  // Must stay above the four members below, which are bound to or fetched from objects inside it;
  // members are initialised in the order of declaration.
  EstadosDasPartes partes_;
  ParametrosEstrategia& p_ = ParametrosDe(partes_);
  AlarmesEstrategia& e_ = AlarmesDe(partes_);
  std::string& lista_ = ListaSinaisDe(partes_);
  std::shared_ptr<GuardasSinal> guardas_ = GuardasDe(partes_);
  EstadoAluguel aluguel_;
  std::vector<std::string> ordens_, emails_, sons_, mostrados_;
};

// Both sides have a signal on bar 2, yet one pass acts on one side. The buy goes first and leaves
// its date in DataSinalC; the sell needs a second pass. The mails have their own guards and leave
// for both sides in the first pass.
TEST_F(AcoesSinal, BuySignalOnTheClosedBarFiresOrderSoundAndBothMailsOnce) {
  lista_ = "Comp-15/03/16 10:05-1025_Vend-15/03/16 10:05-1030_";
  e_.chkCEmail = e_.chkVEmail = true;
  e_.CEmail = "c@x.com";
  e_.VEmail = "v@x.com";
  e_.CEmailTxt = "Compra agora";
  e_.VEmailTxt = "Venda";
  // The 3 at the start of the key matches the window number set in Contexto().
  GravaConfig("Quorvex", "Pref", "3-SomEstrat01", "compra.wav");

  AcoesNovaBarraIntraday(Contexto(), aluguel_);
  EXPECT_EQ(ordens_, std::vector<std::string>{"C2"}) << "only the buy side when both are on the bar";
  EXPECT_EQ(guardas_->DataSinalC, "15/03/16 10:05");
  EXPECT_EQ(guardas_->DataSinalV, "");
  // With n = 3 the alarm guard stops at n and the mail guard at n + 1. The sell's mail guard moves
  // as well, although its order has not been sent yet.
  EXPECT_EQ(guardas_->AlDispC, 3);
  EXPECT_EQ(guardas_->EmailDispC, 4);
  EXPECT_EQ(guardas_->EmailDispV, 4);
  EXPECT_TRUE(sons_.empty() && emails_.empty()) << "outward work waits for the tick";

  acoes_.ExecutaAteTerminar(relogio_, 5000);
  EXPECT_EQ(sons_, std::vector<std::string>{"compra.wav"});
  ASSERT_EQ(emails_.size(), 2u);
  // The two mails go out side by side, in either order.
  std::sort(emails_.begin(), emails_.end());
  // The fields are token, address, side, ticker, price and text. The price is 1025 in both mails,
  // although the sell's entry in lista_ says 1030, because it comes from the arrow at 10.25.
  // Spaces in the user's text become UTF-8 non-breaking spaces. The literal is split after \xA0
  // because the "a" of "agora" is a hex digit and would be read as part of the escape.
  EXPECT_EQ(emails_[0], "tok,c@x.com,C,PETR4,1025,Compra\xC2\xA0" "agora<desc 3>");
  EXPECT_EQ(emails_[1], "tok,v@x.com,V,PETR4,1025,Venda<desc 3>");

  // A second pass over the same bar (the paint road) finds the buy handled
  // and acts on the sell; the e-mails are not sent again.
  AcoesNovaBarraIntraday(Contexto(), aluguel_);
  // Both mail guards stand at 4, above n = 3, so this run of the queue brings no new mail.
  acoes_.ExecutaAteTerminar(relogio_, 5000);
  EXPECT_EQ(ordens_, (std::vector<std::string>{"C2", "V2"}));
  EXPECT_EQ(emails_.size(), 2u);
}

TEST_F(AcoesSinal, GuardsAndSwitchesDecideWhatRuns) {
  struct Caso {
    const char* nome;
    std::function<void(AcoesSinal&)> prepara;
    size_t ordens, emails;
  };
  // The two numbers are the orders and mails expected. Orders and mails are guarded apart: a buy
  // date already noted stops the order but lets the mail out (0, 1), and a mail guard at 3 does
  // the reverse (1, 0). In the last case the signal sits on bar 1, while with n = 3 the bar looked
  // at is bar 2.
  const std::vector<Caso> casos = {
      {"new-bar alarm off", [](AcoesSinal& t) { t.e_.AlarmeNewBar = false; }, 0, 0},
      {"no strategy", [](AcoesSinal& t) { t.p_.Strat = false; }, 0, 0},
      {"handled by the paint road", [](AcoesSinal& t) { t.guardas_->DataSinalC = "15/03/16 10:05"; }, 0, 1},
      {"optimisation: nothing goes out", [](AcoesSinal& t) { t.p_.Sintonia = true; }, 0, 0},
      {"e-mail already sent", [](AcoesSinal& t) { t.guardas_->EmailDispC = 3; }, 1, 0},
      {"signal on another bar", [](AcoesSinal& t) { t.lista_ = "Comp-15/03/16 10:00-1000_"; }, 0, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    *guardas_ = GuardasSinal{};
    // The cases share one fixture, so what an earlier case changed is put back before prepara
    // makes its single change. Running prepara earlier would let these lines undo it.
    lista_ = "Comp-15/03/16 10:05-1025_";
    e_.chkCEmail = true;
    e_.AlarmeNewBar = true;
    p_.Strat = true;
    p_.Sintonia = false;
    ordens_.clear();
    emails_.clear();
    caso.prepara(*this);
    AcoesNovaBarraIntraday(Contexto(), aluguel_);
    acoes_.ExecutaAteTerminar(relogio_, 5000);
    EXPECT_EQ(ordens_.size(), caso.ordens);
    EXPECT_EQ(emails_.size(), caso.emails);
  }
}

// The first paint after a load raises the guards to its own n without sending anything. That paint
// has n = 2, so both guards end at 2. When the next bar closes, n = 3 is above them and the signal
// goes out.
TEST_F(AcoesSinal, SignalsALoadFindsNeverFire) {
  lista_ = "Comp-15/03/16 10:05-1025_";
  e_.chkCEmail = true;
  e_.CEmail = "c@x.com";
  guardas_->ZeraNaCarga();
  // The load's first paint: n = 2, the signal bar 1 and the bar before it
  // were on the chart already.
  ContextoSinal pintura = Contexto();
  pintura.n = serie_.n();
  // For this paint n - 1 is bar 1, so the entry is moved to 10:00. It would be due if the load had
  // not reset the guards just before.
  lista_ = "Comp-15/03/16 10:00-1000_";
  AcoesSinalPintura(pintura, aluguel_, {});
  acoes_.ExecutaAteTerminar(relogio_, 5000);
  EXPECT_TRUE(ordens_.empty());
  EXPECT_TRUE(emails_.empty());
  EXPECT_EQ(guardas_->AlDispC, 2);
  EXPECT_EQ(guardas_->EmailDispC, 2);
  // The bar that was forming at the load closes: its signal is new.
  lista_ = "Comp-15/03/16 10:05-1025_";
  AcoesNovaBarraIntraday(Contexto(), aluguel_);
  acoes_.ExecutaAteTerminar(relogio_, 5000);
  EXPECT_EQ(ordens_, std::vector<std::string>{"C2"});
  EXPECT_EQ(emails_.size(), 1u);
}

// barra is passed by reference and moves to the newest bar when the alarm fires, so it is set
// again before each later call. A separate EstadosDasPartes keeps the alarm switches from SetUp
// out of the result; the two-bar series is the fixture's.
TEST_F(AcoesSinal, NewBarAlarmRules) {
  int barra = 0;
  EstadosDasPartes e;
  AlarmesDe(e).AlarmeNewBar = true;
  EXPECT_TRUE(ChecaAlarmeNovaBarra(barra, serie_, e));
  EXPECT_EQ(barra, 2);
  barra = -1;
  EXPECT_FALSE(ChecaAlarmeNovaBarra(barra, serie_, e)) << "bar below n - 2";
  // The sell is on bar 1 and the buy on bar 2. With CV at its default the buy counts as the entry
  // and is on the newest bar, so the alarm fires. With CV = 1 the entry is the sell on bar 1, so
  // it does not.
  ListaSinaisDe(e) = "Vend-15/03/16 10:00-1_Comp-15/03/16 10:05-1_";
  AlarmesDe(e).AlarmeNewBarEntr = true;
  barra = 0;
  EXPECT_TRUE(ChecaAlarmeNovaBarra(barra, serie_, e)) << "entry on the newest bar, entries only";
  ParametrosDe(e).CV = 1;  // entries are sells now
  barra = 0;
  EXPECT_FALSE(ChecaAlarmeNovaBarra(barra, serie_, e));
  barra = 0;
  // The optional last argument is the bar count, 3 over two filled bars as in Contexto(). The list
  // and CV that gave false just above now give true.
  EXPECT_TRUE(ChecaAlarmeNovaBarra(barra, serie_, e, 3)) << "newest bar not filled: dates differ";
}

// The side is noted in LastAluguel as soon as the request is queued, which holds back a repeat,
// while the bar guard and SentidoEnviado wait for the reply.
TEST_F(AcoesSinal, RentalBroadcastSucceedsOnTheFirstHost) {
  // Success is read from the text after the @REXT@ marker; what comes before it does not matter.
  servico_.Responde("/alugaupload/", Corpo(200, "xx@REXT@ok"));
  aluguel_.AluguelAtivo = true;
  aluguel_.AluguelCodigo = "Robô 1";
  aluguel_.AlugaCod = "AUT";
  std::filesystem::create_directories(pasta_.PastaPrograma() + "/Ordens/Robo/20160315");
  lista_ = "Comp-15/03/16 10:05-1025_";

  AcoesNovaBarraIntraday(Contexto(), aluguel_);
  EXPECT_EQ(aluguel_.LastAluguel, "C");
  EXPECT_EQ(aluguel_.UltBarraAluguel, 0) << "set when the result comes back";
  ASSERT_TRUE(acoes_.ExecutaAteTerminar(relogio_, 5000));
  EXPECT_EQ(aluguel_.UltBarraAluguel, 3);
  EXPECT_EQ(guardas_->SentidoEnviado(3), 'C');
  ASSERT_EQ(servico_.ContaRequisicoes("/alugaupload/"), 1u);
  const auto req = servico_.Requisicoes()[0];
  EXPECT_EQ(req.consulta.substr(0, 7), "T=tok&A");
  // "T=tok&A=" is eight characters long, so substr(8) leaves the value of A, the signal itself.
  EXPECT_EQ(MontaSinalAluguel("AUT", "PETR4", "C", "1025"), req.consulta.substr(8));
  EXPECT_EQ(segundo_.ContaRequisicoes("/alugaupload/"), 0u);
  EXPECT_TRUE(emails_.empty());

  int logs = 0;
  for (const auto& f : std::filesystem::directory_iterator(pasta_.PastaPrograma() + "/Ordens/Robo/20160315")) {
    ++logs;
    const std::string nome = f.path().filename().string();
    // rfind with position 0 tests a prefix, so the rest of the file name is left unchecked. The
    // contents are stored in ANSI and converted before being compared.
    EXPECT_EQ(nome.rfind("SINAL ALUGUEL OK (G3) Dadu Dudidor . Robô 1  15-03-2016 10.10.00 ", 0), 0u) << nome;
    EXPECT_EQ(AnsiParaTexto(teste::LeArquivo(f.path().string())),
              "SINAL ALUGUEL OK - COMPRA - Gráfico: 3 - Enviado aos Servidores \r\nPETR4\r\nPreço: 10,25\r\n"
              "Hora: 15/03/2016 10:10:00\r\n\r\nRobô: Robô 1\r\n\r\nMsg Resposta: OK - AUT");
  }
  EXPECT_EQ(logs, 1);

  // A second buy signal: no request, only the guard moves.
  serie_.Acrescenta(BarraIntra(20160315, 101000, 11));
  TransmiteSinalAluguel(Contexto(), aluguel_, true);
  acoes_.ExecutaAteTerminar(relogio_, 5000);
  EXPECT_EQ(aluguel_.UltBarraAluguel, 4);
  EXPECT_EQ(servico_.ContaRequisicoes("/alugaupload/"), 1u);
}

// Two ways to fail are covered: the first host answers 200 with an error after the marker, the
// second answers 500. After both, LastAluguel returns to empty, so the same side can be tried
// again on a later signal.
TEST_F(AcoesSinal, RentalBroadcastRetriesOnTheSecondHostASecondLater) {
  servico_.Responde("/alugaupload/", Corpo(200, "@REXT@erro"));
  segundo_.Responde("/alugaupload/", Corpo(500, "falhou"));
  aluguel_.AluguelAtivo = true;
  // The robot's code is part of the log's file name. With slashes and dots in it, the parent
  // folder of the logs must still be the day folder.
  aluguel_.AluguelCodigo = "R../../x";
  aluguel_.AlugaCod = "AUT";
  std::filesystem::create_directories(pasta_.PastaPrograma() + "/Ordens/Robo/20160315");
  partes_.De<FlechaDoSinal>().RbtFlechaN = 0;  // arrow too old: the close of bar n - 1
  lista_ = "Vend-15/03/16 10:05-1050_";

  AcoesNovaBarraIntraday(Contexto(), aluguel_);
  // The reply arrives in real time while relogio_ stands still, so this polls for up to two
  // seconds (400 x 5 ms) until the first failure is shown. The retry cannot be due before the
  // clock is moved below.
  for (int i = 0; i < 400 && mostrados_.empty(); ++i) acoes_.Executa(relogio_), usleep(5000);
  EXPECT_EQ(segundo_.ContaRequisicoes("/alugaupload/"), 0u) << "the retry waits a second";
  relogio_.Avanca(1000);
  ASSERT_TRUE(acoes_.ExecutaAteTerminar(relogio_, 5000));
  EXPECT_EQ(segundo_.ContaRequisicoes("/alugaupload/"), 1u);
  EXPECT_EQ(aluguel_.LastAluguel, "") << "the side does not count as sent after two failures";
  EXPECT_EQ(aluguel_.UltBarraAluguel2, 0) << "guard unchanged after two failures";
  EXPECT_EQ(guardas_->SentidoEnviado(3), 0);
  ASSERT_EQ(mostrados_.size(), 2u);
  EXPECT_NE(mostrados_[0], mostrados_[1]);
  for (const auto& c : mostrados_) {
    EXPECT_EQ(std::filesystem::path(c).parent_path().string(), pasta_.PastaPrograma() + "/Ordens/Robo/20160315")
        << "the outside code stays inside the log folder";
    // The arrow's bar is 0, so its 10.25 is passed over for 10.5, the close of bar 2. The mails
    // show the same price as 1050.
    EXPECT_NE(AnsiParaTexto(teste::LeArquivo(c)).find("Preço: 10,5\r\n"), std::string::npos);
  }
  // One mail per failed attempt goes to the session's own address with E in place of the side. The
  // first carries the first host's reply.
  ASSERT_EQ(emails_.size(), 2u);
  EXPECT_EQ(emails_[0].rfind("tok,eu@x.com,E,PETR4,1050,Erro\xC2\xA0no\xC2\xA0grafico\xC2\xA0" "3", 0), 0u);
  EXPECT_NE(emails_[0].find("@REXT@erro"), std::string::npos);
}

TEST_F(AcoesSinal, RefusedMailsAreLoggedWithoutThePasswordAndShownOnce) {
  ASSERT_TRUE(GravaConfigEmailAlerta({"smtp.x.com", 587, "robo", "", "robo@x.com"}, std::string("s3gr3d0")));
  // Set before Contexto() is called, since that is where the callbacks are installed.
  sinal_.programa.iniciaEmail = [](const std::string&) { return false; };
  lista_ = "Comp-15/03/16 10:05-1025_Vend-15/03/16 10:05-1030_";
  e_.chkCEmail = e_.chkVEmail = true;
  e_.CEmail = "c@x.com";
  e_.VEmail = "v@x.com";
  AcoesNovaBarraIntraday(Contexto(), aluguel_);
  ASSERT_TRUE(acoes_.ExecutaAteTerminar(relogio_, 5000));
  // No day folder was there: it is made with its parents.
  const std::string pasta = pasta_.PastaPrograma() + "/Ordens/Robo/20160315";
  std::vector<std::string> logs;
  for (const auto& f : std::filesystem::directory_iterator(pasta))
    if (f.path().filename().string().rfind("ERRO EMAIL (G3) Dadu Dudidor . ", 0) == 0) logs.push_back(f.path());
  // Both refused mails get a log, but mostrados_ receives one path. directory_iterator has no
  // fixed order, so the shown path is looked up among the logs instead of being compared with a
  // given one.
  ASSERT_EQ(logs.size(), 2u);
  for (const auto& l : logs) {
    const std::string texto = AnsiParaTexto(teste::LeArquivo(l));
    EXPECT_NE(texto.find("Servidor: smtp.x.com:587\r\n"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("s3gr3d0"), std::string::npos);
  }
  ASSERT_EQ(mostrados_.size(), 1u);
  EXPECT_NE(std::find(logs.begin(), logs.end(), mostrados_[0]), logs.end());
}

TEST_F(AcoesSinal, TokenIsNotSentOverAnotherScheme) {
  // The default service moves to https while the rental hosts keep the addresses of the test
  // servers. With the schemes differing, both attempts must fail before a request leaves, so both
  // servers count zero.
  GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", "https://servico.exemplo");
  servico_.Responde("/alugaupload/", Corpo(200, "@REXT@ok"));
  aluguel_.AluguelAtivo = true;
  lista_ = "Comp-15/03/16 10:05-1025_";
  AcoesNovaBarraIntraday(Contexto(), aluguel_);
  for (int i = 0; i < 400 && mostrados_.empty(); ++i) acoes_.Executa(relogio_), usleep(5000);
  // The second attempt is due a second after the first, as in a normal retry.
  relogio_.Avanca(1000);
  acoes_.ExecutaAteTerminar(relogio_, 5000);
  EXPECT_EQ(servico_.ContaRequisicoes("/alugaupload/"), 0u);
  EXPECT_EQ(segundo_.ContaRequisicoes("/alugaupload/"), 0u);
  EXPECT_EQ(mostrados_.size(), 2u) << "counted and reported as failed attempts";
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A signal of the newest bars that is due now (a single study's or a
// combined strategy's): the gate, the guards it leaves and what goes out,
// a second call for the same bar sending nothing more.
TEST_F(AcoesSinal, DueSignalOfTheNewestBarsActsOnceThroughItsGuards) {
  // The signal is passed in as arguments and lista_ stays empty. AlarmeNewBar is still on from
  // SetUp, so the shut gate in the fourth case shows that this road looks at Alarme instead. A
  // held signal leaves the buy guard at 4 rather than 3, which blocks the next bar too.
  struct Caso {
    const char* nome;
    bool alarme, sintonia, retido;
    int alDisp;  // the buy alarm's guard before
    const char* ordens;
    int alDispDepois, emailDepois, emails;
  } casos[] = {
      {"due now", true, false, false, 0, "C9", 3, 4, 1},
      {"held, fired early: the next bar is blocked too", true, false, true, 0, "C9", 4, 4, 1},
      {"alarm already at the bar: only the mail", true, false, false, 3, "", 3, 4, 1},
      {"no alarms and no rental: the gate is shut", false, false, false, 0, "", 0, 0, 0},
      {"a run drives the chart: nothing", true, true, false, 0, "", 0, 0, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    ordens_.clear();
    emails_.clear();
    *guardas_ = GuardasSinal{};
    guardas_->AlDispC = k.alDisp;
    e_.Alarme = k.alarme;
    p_.Sintonia = k.sintonia;
    e_.chkCEmail = true;
    e_.CEmail = "c@x.com";
    // Two calls in a row: the second must find the guards set by the first. The 9 is the bar
    // number handed to the order, hence "C9".
    for (int vez = 0; vez < 2; ++vez) AcoesSinalNovo(Contexto(), aluguel_, true, 3, k.retido, 9);
    acoes_.ExecutaAteTerminar(relogio_, 5000);
    // Joined into one text, a repeated order would read "C9C9" and fail the comparison.
    std::string ordens;
    for (const std::string& o : ordens_) ordens += o;
    EXPECT_EQ(ordens, k.ordens);
    EXPECT_EQ(guardas_->AlDispC, k.alDispDepois);
    EXPECT_EQ(guardas_->EmailDispC, k.emailDepois);
    EXPECT_EQ(static_cast<int>(emails_.size()), k.emails);
  }
}

}  // namespace
}  // namespace qv

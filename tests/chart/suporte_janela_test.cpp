/*
 * Drives the chart window's timer tick against a fake window and a clock the tests move by hand,
 * then checks what the tick left in the configuration store and what it asked of the window. A
 * test writes a request or a state, calls TimerApoio_Timer and reads the entries back through Le.
 * EstadoApoio carries what a window remembers from one tick to the next, so a check of a second
 * tick passes the same object again. The session is shared by the whole process, and the Apoio
 * fixture resets it around each test.
 */
#include "chart/janela/suporte_janela.h"

#include "app/instancias.h"
#include "chart/janelas_teste.h"
#include "chart/rotinas_falsas.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::PastaTemporaria;

// A missing entry reads as an empty string, so an empty result alone does not prove a deletion;
// tests that need that proof list the section with ListaConfig.
std::string Le(std::string_view secao, std::string_view chave) { return LeConfig("Quorvex", secao, chave); }
void Grava(std::string_view secao, std::string_view chave, std::string_view valor) {
  GravaConfig("Quorvex", secao, chave, valor);
}

// A window as the tick sees it: what it shows and what was asked of it.
struct JanelaFalsa {
  std::string data = "02/01/2023";
  std::string tag = "PETR4";
  std::string titulo;
  int monitor = 2;
  int atualizacoes = 0, salvamentos = 0, fechamentos = 0;
  std::vector<std::string> abertos;
  std::vector<RetanguloTwips> lugares;
  bool vinculo[2] = {false, false};

  // Servicos copies this pointer when it is called, so a test's own clock has to be set before
  // that; the fixture does it in SetUp.
  const Relogio* relogio = &teste::RelogioDaMaquina();
  // Builds a new set of answers at each call, with lambdas that work on this object: counts and
  // lists add up over several calls, and the window must outlive what is returned.
  teste::ApoioFalso Servicos() {
    teste::ApoioFalso g;
    g.f.dataUltimaBarra = [this] { return data; };
    g.f.atualizaCotacao = [this] { ++atualizacoes; };
    g.f.retangulo = [] { return RetanguloTwips{120, 240, 7000, 11000}; };
    g.f.salvaLayoutTemp = [this] { ++salvamentos; };
    g.f.tagTicker = [this] { return tag; };
    g.f.titulo = [this] { return titulo; };
    g.f.marcaVincular = [this](int i, bool m) { vinculo[i] = m; };
    g.f.monitorDoCentro = [this] { return monitor; };
    // The opened symbol becomes the window's own at once, so a second link in the same tick is
    // compared with it and not with the symbol shown before the tick.
    g.f.abreSimbolo = [this](const std::string& s) {
      abertos.push_back(s);
      tag = s;
    };
    g.f.aplicaLugar = [this](const RetanguloTwips& r) { lugares.push_back(r); };
    g.f.fechaSemPerguntar = [this] { ++fechamentos; };
    g.relogioUsado = relogio;
    return g;
  }
};

// The clock stands at 10:00:00 until a test moves it, which lets stamps be compared exactly. It is
// declared before janela, which points to it, and so is destroyed after it.
class Apoio : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    // Test mode is the starting point; the tests of the on-line part clear it themselves.
    SessaoAtual().ModoTeste = "Teste";
    janela.relogio = &relogio;
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }
  PastaTemporaria pasta;
  RelogioFixo relogio{DataHora{2023, 1, 2, 10, 0, 0, 0}};
  JanelaFalsa janela;
};

// The heartbeat is the time of day in hundredths of a second: 10:00:00 is 36000 s, written
// 3600000, and 2000 ms later 3600200. The age comes back in seconds, so 3500 ms without a tick
// reads 3.5.
TEST_F(Apoio, BatimentoERetanguloACadaTique) {
  EstadoApoio e{.numJanela = 4};
  TimerApoio_Timer(e, janela.Servicos());
  EXPECT_EQ(Le("GrafAbert", "4"), "3600000");
  EXPECT_EQ(Le("JN_Janela", "4"), "120_240_7000_11000");
  EXPECT_TRUE(JanelaViva(4)) << "the heartbeat names this process";
  relogio.Avanca(2000);
  TimerApoio_Timer(e, janela.Servicos());
  EXPECT_EQ(Le("GrafAbert", "4"), "3600200");
  EXPECT_EQ(IdadeBatimento(relogio, 4), 0.0);
  relogio.Avanca(3500);
  EXPECT_EQ(IdadeBatimento(relogio, 4), 3.5);
}

// The last six digits of HoraIntraday are seconds of the day, after the date: 035939 against
// 10:00:00 (36000) is 61 s. Across midnight the date counts too: 086390 read at 00:00:05 is 10 + 5
// = 15 s old. The limit lies between 59 and 61 s, and a zero value never asks for an update.
TEST_F(Apoio, GraficoIntradayVelhoAtualizaEmVezDeBater) {
  janela.data = "02/01/2023 09:59";
  struct Caso {
    DataHora agora;
    double horaIntraday;
    bool atualiza;
  };
  const Caso casos[] = {
      {{2023, 1, 2, 10, 0, 0, 0}, 20230102035939, true},   // 61 s old
      {{2023, 1, 2, 10, 0, 0, 0}, 20230102035941, false},  // 59 s old
      {{2023, 1, 2, 10, 0, 0, 0}, 0, false},               // no reply yet
      {{2023, 1, 3, 0, 0, 5, 0}, 20230102086390, false},   // 15 s old, across midnight
      {{2023, 1, 3, 0, 1, 5, 0}, 20230102086390, true},    // 75 s old, across midnight
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.horaIntraday);
    relogio.Define(c.agora);
    // A heartbeat left by the case before would hide that this tick wrote none.
    ApagaConfig("Quorvex", "GrafAbert", "1");
    janela.atualizacoes = 0;
    EstadoApoio e{.numJanela = 1, .HoraIntraday = c.horaIntraday};
    TimerApoio_Timer(e, janela.Servicos());
    EXPECT_EQ(janela.atualizacoes, c.atualiza ? 1 : 0);
    EXPECT_EQ(Le("GrafAbert", "1").empty(), c.atualiza);
    EXPECT_FALSE(Le("JN_Janela", "1").empty()) << "the rectangle is written either way";
  }
}

// A request is a stamp in hundredths of a second of the day, without a date: 3599600 at 10:00:00
// (3600000) is 400 hundredths, or 4 s, old. A stamp above the present time is taken as
// yesterday's, so 8639800 at 00:00:01 is 2 + 1 = 3 s old. Other texts stay in the entry untouched.
TEST_F(Apoio, PedidoDeGravacaoSoQuandoNovo) {
  struct Caso {
    DataHora agora;
    std::string pedido;
    bool grava;
  };
  const Caso casos[] = {
      {{2023, 1, 2, 10, 0, 0, 0}, "3599400", false},   // 6 s old
      {{2023, 1, 2, 10, 0, 0, 0}, "3599600", true},    // 4 s old
      {{2023, 1, 2, 10, 0, 0, 0}, "Gravando", false},
      {{2023, 1, 2, 10, 0, 0, 0}, "OK", false},
      {{2023, 1, 2, 10, 0, 0, 0}, "", false},
      {{2023, 1, 2, 10, 0, 0, 0}, "-3599600", false},
      {{2023, 1, 2, 10, 0, 0, 0}, "3.599.600", false},  // grouped digits are no stamp
      {{2023, 1, 3, 0, 0, 1, 0}, "8639800", true},      // 3 s old, across midnight
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pedido);
    relogio.Define(c.agora);
    Grava("SalvaTempLayout", "2", c.pedido);
    janela.salvamentos = 0;
    EstadoApoio e{.numJanela = 2};
    TimerApoio_Timer(e, janela.Servicos());
    // The first tick replaced the stamp with OK, which is no request, so this one must not save
    // again.
    TimerApoio_Timer(e, janela.Servicos());
    EXPECT_EQ(janela.salvamentos, c.grava ? 1 : 0) << "one save, answered once";
    EXPECT_EQ(Le("SalvaTempLayout", "2"), c.grava ? "OK" : c.pedido);
  }
}

// Symbols come out in the order of the formula. Numbers are dropped, as is the two-letter AB,
// while the three-letter WIN stays. A minus without spaces belongs to the formula, as in VALE3-10;
// what follows the spaced one after it is not searched.
TEST_F(Apoio, ComponentesDeFormula) {
  struct Caso {
    std::string titulo;
    std::vector<std::string> componentes;
  };
  const Caso casos[] = {
      {"FORMULA (D) - PETR4*2+VALE3-10 - Quorvex - site", {"PETR4", "VALE3"}},
      {"FORMULA (D) - (PETR4 + VALE3) / IBOV - Quorvex", {"PETR4", "VALE3", "IBOV"}},
      {"FORMULA (15) - AB*ITUB4 - Quorvex", {"ITUB4"}},
      {"FORMULA (D) - 100.5*WIN - Quorvex", {"WIN"}},
      {"", {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(ComponentesFormula(c.titulo), c.componentes) << c.titulo;

  // On-line, window 3 subscribes its symbol and the formula's components.
  SessaoAtual().ModoTeste.clear();
  SessaoAtual().SoMLP = true;  // no feeder start here
  janela.tag = "FORMULA";
  janela.titulo = casos[0].titulo;
  EstadoApoio e{.numJanela = 3};
  TimerApoio_Timer(e, janela.Servicos());
  EXPECT_EQ(Le("GrafAbertPapel", "3"), "FORMULA");
  EXPECT_EQ(Le("GrafAbertPapel", "F3-PETR4"), "PETR4");
  EXPECT_EQ(Le("GrafAbertPapel", "F3-VALE3"), "VALE3");
  // The window's own entry and two components: the numbers 2 and 10 of the formula got none.
  EXPECT_EQ(ListaConfig("Quorvex", "GrafAbertPapel").size(), 3u);
}

// A missing feeder is looked for at every tick: once installed it is
// started with the session; meanwhile no session is handed to anyone.
TEST_F(Apoio, FeederAusenteEProcuradoATodoTique) {
  SessaoAtual().ModoTeste.clear();
  EstadoApoio e{.numJanela = 1};
  TimerApoio_Timer(e, janela.Servicos());
  EXPECT_TRUE(e.feederAusente);
  EXPECT_FALSE(e.usaFeeder);
  EXPECT_TRUE(ListaConfig("Quorvex", "Entrega").empty()) << "no session handed to a program never started";
  EXPECT_EQ(Le("GrafAbertPapel", "1"), "PETR4");

  // Installed later: the next tick starts it (this one only notes its key).
  const std::string marca = CaminhoPrograma("iniciado");
  const std::string feeder = CaminhoPrograma("zqfeeder.exe");
  // A shell script plays the feeder and writes its first argument to the file marca. It needs
  // execute permission to start, and it runs as its own process, so the test waits for the file.
  teste::GravaArquivo(feeder, "#!/bin/sh\necho \"$1\" > '" + marca + "'\n");
  std::filesystem::permissions(feeder, std::filesystem::perms::owner_all);
  TimerApoio_Timer(e, janela.Servicos());
  EXPECT_FALSE(e.feederAusente);
  EXPECT_TRUE(teste::Aguarda([&] { return std::filesystem::exists(marca); })) << "the feeder started";
}

// In feeder mode the lamp is green while the feeder runs; a feeder that is
// gone leaves feeder mode and turns the lamp red, since the chart's quotes
// stopped with it.
TEST_F(Apoio, FeederParadoApagaALuz) {
  SessaoAtual().ModoTeste.clear();
  SessaoAtual().SoMLP = true;  // no feeder start here
  bool rodando = true;
  int verdes = 0, parados = 0;
  // Both ticks use this one object, because another call of Servicos would return answers without
  // the three set below.
  teste::ApoioFalso g = janela.Servicos();
  g.f.feederRodando = [&] { return rodando; };
  g.f.luzConexaoVerde = [&] { ++verdes; };
  g.f.luzFeederParado = [&] { ++parados; };
  EstadoApoio e{.numJanela = 2, .usaFeeder = true};
  TimerApoio_Timer(e, g);
  EXPECT_TRUE(e.usaFeeder);
  EXPECT_EQ(verdes, 1);
  EXPECT_EQ(parados, 0);
  rodando = false;
  TimerApoio_Timer(e, g);
  EXPECT_FALSE(e.usaFeeder);
  EXPECT_EQ(verdes, 1) << "no green for a feeder that is gone";
  EXPECT_EQ(parados, 1);
}

// Index 0 is the general link and index 1 the monitor's, whose symbol is stored under the
// monitor's number, here 2. The first tick takes the window from PETR4 to VALE3 and then to ITUB4.
// On the second, ITUB4 differs from the general VALE3, so both open again and the count reaches 4.
TEST_F(Apoio, VinculosAbremPrimeiroOGeralDepoisODoMonitor) {
  Grava("Pref", "mnuVincular(0)", "on");
  Grava("Pref", "mnuVincular(1)", "on");
  Grava("Pref", "Vincular_Ativo(0)", "VALE3");
  Grava("Pref", "Vincular_Ativo(2)", "ITUB4");
  EstadoApoio e{.numJanela = 2};
  TimerApoio_Timer(e, janela.Servicos());
  EXPECT_EQ(janela.abertos, (std::vector<std::string>{"VALE3", "ITUB4"}));
  EXPECT_TRUE(janela.vinculo[0] && janela.vinculo[1]);
  EXPECT_FALSE(e.Vincula);
  TimerApoio_Timer(e, janela.Servicos());
  EXPECT_EQ(janela.abertos.size(), 4u) << "the two symbols differ, so the window follows both again";

  Grava("Pref", "mnuVincular(0)", "");
  Grava("Pref", "mnuVincular(1)", "off");
  janela.abertos.clear();
  TimerApoio_Timer(e, janela.Servicos());
  EXPECT_TRUE(janela.abertos.empty());
  EXPECT_FALSE(janela.vinculo[0] || janela.vinculo[1]);
}

// Max1OK in TmpB uses up one placement request: the first tick drops the request and clears the
// mark without moving the window, and the next request is applied. The text holds the four
// RetanguloTwips values in their order, joined by underscores.
TEST_F(Apoio, PedidoDeLugarEMax1OK) {
  EstadoApoio e{.numJanela = 2, .TmpB = "Max1OK"};
  Grava("REDIM", "2", "0_0_6000_9000");
  TimerApoio_Timer(e, janela.Servicos());
  EXPECT_TRUE(janela.lugares.empty());
  EXPECT_EQ(Le("REDIM", "2"), "");
  EXPECT_EQ(e.TmpB, "");

  Grava("REDIM", "2", "15_30_6000_9000");
  TimerApoio_Timer(e, janela.Servicos());
  ASSERT_EQ(janela.lugares.size(), 1u);
  EXPECT_EQ(janela.lugares[0], (RetanguloTwips{15, 30, 6000, 9000}));
  EXPECT_TRUE(ListaConfig("Quorvex", "REDIM").empty()) << "applied and deleted";

  Grava("REDIM", "2", "lixo");
  TimerApoio_Timer(e, janela.Servicos());
  EXPECT_EQ(janela.lugares.size(), 1u);
  EXPECT_TRUE(ListaConfig("Quorvex", "REDIM").empty()) << "a bad request is not read again";
}

// The request carries the time it was made, so the entry left for window 5 no longer counts 31 s
// later. A fresh one closes the window once, and its entry is emptied so that the next tick does
// not ask again.
TEST_F(Apoio, PedidoDeFechamentoDaSessao) {
  PedeFechamento(relogio, 1);
  PedeFechamento(relogio, 5);
  EstadoApoio um{.numJanela = 1};
  TimerApoio_Timer(um, janela.Servicos());
  EXPECT_EQ(janela.fechamentos, 0) << "window 1 ends the session; it is never asked";

  relogio.Avanca(31000);
  EstadoApoio velho{.numJanela = 5};
  TimerApoio_Timer(velho, janela.Servicos());
  EXPECT_EQ(janela.fechamentos, 0) << "a request of an earlier exit is stale";

  PedeFechamento(relogio, 5);
  EstadoApoio cinco{.numJanela = 5};
  TimerApoio_Timer(cinco, janela.Servicos());
  EXPECT_EQ(janela.fechamentos, 1);
  EXPECT_EQ(Le("FechaSessao", "5"), "");
  TimerApoio_Timer(cinco, janela.Servicos());
  EXPECT_EQ(janela.fechamentos, 1);
}

// An open simulator stops the tick before its first writes: neither the heartbeat nor the
// rectangle appears.
TEST_F(Apoio, SimuladorAbertoSuspendeOTique) {
  teste::ApoioFalso g = janela.Servicos();
  g.f.simuladorAberto = [] { return true; };
  EstadoApoio e{.numJanela = 2};
  TimerApoio_Timer(e, g);
  EXPECT_TRUE(ListaConfig("Quorvex", "GrafAbert").empty());
  EXPECT_TRUE(ListaConfig("Quorvex", "JN_Janela").empty());
}

}  // namespace
}  // namespace qv

/*
 * Tests how a chart window unloads, from one window asking its question to window 1 ending the
 * whole session. Windows coordinate through the shared configuration: heartbeats, rectangles, save
 * requests and close requests. Some tests use only callbacks, while others start real child
 * processes that play a responsive or a hung window. Window 1 is this process, and its own support
 * tick has to run while it waits, or its save request would go unanswered.
 */
#include "chart/janela/descarga_janela.h"

#include "app/cmd_argv_main.h"
#include "app/instancias.h"
#include "chart/janela/inicio_janela.h"
#include "chart/janela/janelas_abertura.h"
#include "chart/rotinas_falsas.h"
#include "chart/janela/suporte_janela.h"
#include "common/frm_tela1.h"
#include "common/sessao.h"
#include "janelas_teste.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/processos.h"
#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <unistd.h>
#include <thread>
#include "support/graficos_falsos.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::PastaTemporaria;

std::string Le(std::string_view secao, std::string_view chave) { return LeConfig("Quorvex", secao, chave); }
void Grava(std::string_view secao, std::string_view chave, std::string_view valor) {
  GravaConfig("Quorvex", secao, chave, valor);
}

// Gives each window number its own rectangle, so a stored text shows who wrote it: window 2
// reports 200_400_6000_9000.
RetanguloTwips RetanguloDe(int n) { return {100 * n, 200 * n, 6000, 9000}; }

// A chart window process as far as coordination goes: its number from its
// argument ("<n>,<key>", as a started window gets it), its support
// tick every half second (the program's timer ticks every 2 s; a faster one
// lets the tests wait less), its layout saved as "layout <n>", and the session's close
// request obeyed.
QV_PROCESSO_FILHO(janela_apoio) {
  // The exit code tells the parent what happened: 2 for no argument, 3 for a number below 2, 4
  // when no close request came in time, 0 for a close on request.
  if (args.empty()) return 2;
  const ArgumentosJanela a = CmdArgv_Main({"borvel", args[0]});
  const int n = a.NumJanela;
  if (n < 2) return 3;
  SessaoAtual().ModoTeste = "Teste";
  bool fim = false;
  EstadoApoio e{.numJanela = n};
  teste::ApoioFalso g;
  g.f.retangulo = [n] { return RetanguloDe(n); };
  g.f.salvaLayoutTemp = [n] { GravaConfig("Quorvex", "TempLayout", std::to_string(n), "layout " + std::to_string(n)); };
  // Runs inside the tick when the session's close request is seen. The unload reuses this window's
  // save callback, and ending the process only sets fim, so the child leaves through its loop and
  // returns 0.
  g.f.fechaSemPerguntar = [&] {
    teste::DescargaFalsa d;
    d.f.salvaLayoutTemp = g.f.salvaLayoutTemp;
    d.f.encerraProcesso = [&] { fim = true; };
    EncerraJanelaDaSessao(n, d);
  };
  // At most 240 turns of five 100 ms sleeps, about 120 s, so a child whose parent has died does
  // not run forever.
  for (int i = 0; i < 240 && !fim; ++i) {
    TimerApoio_Timer(e, g);
    for (int k = 0; k < 5 && !fim; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return fim ? 0 : 4;
}

// A window that hangs: its heartbeat, then nothing, deaf to SIGTERM.
QV_PROCESSO_FILHO(janela_muda) {
  if (args.empty()) return 2;
  // Must come before the heartbeat: once the window counts as alive it may be told to end, and
  // SIGTERM would still kill it.
  std::signal(SIGTERM, SIG_IGN);
  GravaBatimento(teste::RelogioDaMaquina(), std::stoi(args[0]));
  std::this_thread::sleep_for(std::chrono::seconds(60));
  return 0;
}

class Descarga : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().ModoTeste = "Teste";
  }
  void TearDown() override {
    // All children are killed before any is waited for, since the hung one would otherwise hold
    // the wait for up to a minute. The sweep over 2 to 12 then catches windows started by the
    // tested code, which are not in filhos, and skips this process, which itself beats under some
    // of those numbers.
    for (pid_t pid : filhos)
      if (ProcessoExiste(pid)) ::kill(pid, SIGKILL);
    for (pid_t pid : filhos) teste::EsperaFilho(pid);
    for (int n = 2; n <= 12; ++n)
      if (pid_t pid = teste::PidDaJanela(n); pid > 0 && pid != ::getpid() && ProcessoExiste(pid)) ::kill(pid, SIGKILL);
    // The program used for new windows is a process-wide setting; clearing it keeps the next test
    // from starting this one's child program.
    DefineProgramaJanelas("");
    SessaoAtual() = Sessao{};
  }

  // This process as window 1: its own tick answers its save request.
  teste::DescargaFalsa Janela1(int& encerrou) {
    // The returned callbacks hold this fixture and encerrou by reference, so both must outlive the
    // returned object.
    teste::DescargaFalsa g;
    g.f.retangulo = [] { return RetanguloDe(1); };
    g.f.pergunta = [](const std::string&, const std::string&) { return true; };
    g.f.salvaLayoutTemp = [] { Grava("TempLayout", "1", "layout 1"); };
    // The unload waits on this same thread, so the tick has to be run from inside the wait.
    // Without it window 1 would never answer its own save request and each collection would last
    // until its limit.
    g.f.processaEventos = [this](int ms) {
      TimerApoio_Timer(apoio1, apoio1Janela);
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    };
    g.f.encerraProcesso = [&encerrou] { ++encerrou; };
    // The tick and the unload share the same callbacks, so both report the same rectangle and save
    // the same layout.
    apoio1Janela.f.retangulo = g.f.retangulo;
    apoio1Janela.f.salvaLayoutTemp = g.f.salvaLayoutTemp;
    return g;
  }

  PastaTemporaria pasta;
  std::vector<pid_t> filhos;
  EstadoApoio apoio1{.numJanela = 1};
  teste::ApoioFalso apoio1Janela;
};

TEST(TemposDescarga, PadroesOuOsDaConfiguracao) {
  PastaTemporaria pasta;
  struct Caso {
    const char* coleta;
    const char* encerra;
    TemposDescarga esperado;
  } casos[] = {
      {"", "", {10000, 3000}},
      {"1500", "200", {1500, 200}},
      {"abc", "0", {10000, 3000}},
      {"-5", "2,5", {10000, 3000}},
  };
  for (const auto& c : casos) {
    Grava("Pref", "MsColetaLayouts", c.coleta);
    Grava("Pref", "MsEncerraJanelas", c.encerra);
    const TemposDescarga t = LeTemposDescarga();
    EXPECT_EQ(t.msColeta, c.esperado.msColeta) << c.coleta;
    EXPECT_EQ(t.msEncerra, c.esperado.msEncerra) << c.encerra;
  }
}

TEST_F(Descarga, JanelaFilhaPerguntaEDeixaSoASuaCoordenacao) {
  GravaBatimento(teste::RelogioDaMaquina(), 3);
  // Three kinds of key: window 3's own, a formula subscription that also starts from 3, and
  // another window's. Only the first may disappear.
  for (auto [chave, valor] : {std::pair{"3", "PETR4"}, {"F3-PETR4", "PETR4"}, {"2", "VALE3"}})
    Grava("GrafAbertPapel", chave, valor);
  int salvou = 0, encerrou = 0;
  bool resposta = false;
  std::string perguntado;
  teste::DescargaFalsa g;
  g.f.retangulo = [] { return RetanguloDe(3); };
  g.f.pergunta = [&](const std::string& titulo, const std::string& texto) {
    perguntado = titulo + "|" + texto;
    return resposta;
  };
  g.f.salvaLayoutTemp = [&] { ++salvou; };
  g.f.encerraProcesso = [&] { ++encerrou; };

  // The reply is No at first: the rectangle is already stored, but the window stays alive and
  // nothing is saved or ended.
  EXPECT_EQ(DescarregaJanela(3, false, g), FimDescarga::Cancelada);
  EXPECT_EQ(perguntado, "Pergunta|Deseja fechar APENAS esta janela?");
  EXPECT_EQ(Le("JN_Janela", "3"), "300_600_6000_9000") << "written before the question";
  EXPECT_TRUE(JanelaViva(3));
  EXPECT_EQ(salvou + encerrou, 0);

  resposta = true;
  EXPECT_EQ(DescarregaJanela(3, false, g), FimDescarga::Encerrada);
  EXPECT_EQ(salvou, 1);
  EXPECT_EQ(encerrou, 1);
  EXPECT_EQ(Le("GrafAbert", "3"), "");
  EXPECT_EQ(Le("GrafAbertPapel", "3"), "");
  EXPECT_EQ(Le("GrafAbertPapel", "F3-PETR4"), "PETR4") << "formula subscriptions stay";
  EXPECT_EQ(Le("GrafAbertPapel", "2"), "VALE3");

  // Unloaded by the reconnect command: nothing at all.
  ApagaConfig("Quorvex", "JN_Janela");
  // JN_Janela was emptied just before, so a rectangle written on this path would show, and
  // encerrou must keep the 1 from the Yes above.
  g.f.marcaReconexao = [] { return true; };
  EXPECT_EQ(DescarregaJanela(1, false, g), FimDescarga::Reconexao);
  EXPECT_TRUE(ListaConfig("Quorvex", "JN_Janela").empty());
  EXPECT_EQ(encerrou, 1);
}

// The quote feeder was started for the session: window 1's exit ends it (a
// program update too); a further window, a No and the reconnect leave it.
TEST_F(Descarga, OAlimentadorTerminaComASessao) {
  // The feeder is closed only for window 1 with a Yes and no reconnect. The second row adds an
  // update and still expects 1; the last three each break one condition and expect 0.
  const struct {
    int janela;
    bool sim, reconexao, atualizando;
    int fechados;
  } casos[] = {
      {1, true, false, false, 1}, {1, true, false, true, 1}, {1, false, false, false, 0},
      {1, true, true, false, 0},  {2, true, false, false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.janela) + (c.sim ? " sim" : " não") + (c.reconexao ? " reconexão" : "") +
                 (c.atualizando ? " atualizando" : ""));
    GravaBatimento(teste::RelogioDaMaquina(), c.janela);
    // processaEventos does nothing here, so no tick answers a save request; limits of 200 ms keep
    // that wait short.
    Grava("Pref", "MsColetaLayouts", "200");
    Grava("Pref", "MsEncerraJanelas", "200");
    int fechados = 0;
    teste::DescargaFalsa g;
    g.f.pergunta = [&](const std::string&, const std::string&) { return c.sim; };
    g.f.marcaReconexao = [&] { return c.reconexao; };
    g.f.processaEventos = [](int) {};
    g.f.fechaFeeder = [&] { ++fechados; };
    DescarregaJanela(c.janela, c.atualizando, g);
    EXPECT_EQ(fechados, c.fechados);
  }
}

TEST_F(Descarga, Janela1NaoSaiQuandoOUsuarioDizNao) {
  GravaBatimento(teste::RelogioDaMaquina(), 1);
  int reabriu = 0;
  teste::DescargaFalsa g;
  g.f.pergunta = [](const std::string&, const std::string& texto) {
    EXPECT_EQ(texto,
              "Deseja sair do Quorvex agora?\r\n\r\nFechar esta janela fechará todas as\r\noutras de janelas de "
              "gráfico também.");
    return false;
  };
  // A No must bring the auxiliary windows back once and leave the saved window set unwritten.
  g.f.reabreJanelasAuxiliares = [&] { ++reabriu; };
  g.f.encerraProcesso = [] { ADD_FAILURE() << "the process must stay"; };
  EXPECT_EQ(DescarregaJanela(1, false, g), FimDescarga::Cancelada);
  EXPECT_EQ(reabriu, 1);
  EXPECT_EQ(Le("TempJanLayout", "Janelas"), "");
}

// Window 1 closing while window 2 answers and window 12 hangs: window 2's
// layout is collected, 12 keeps its old one, the set lists 1, 2 and 12 in
// numeric order, window 2 closes on request and 12 is ended by its pid.
TEST_F(Descarga, Janela1ColetaGravaOConjuntoEEncerraAsOutras) {
  // Window 12 only beats and never reports, so its old layout and its rectangle are stored for it;
  // the saved set must still include it.
  Grava("TempLayout", "12", "layout antigo 12");
  Grava("JN_Janela", "12", "1200_2400_6000_9000");
  std::filesystem::create_directories(PastaPrograma());
  // Two files the exit has to remove and one with another name that it has to leave.
  teste::GravaArquivo(CaminhoPrograma("rzqd.zip"), "baixado");
  teste::GravaArquivo(CaminhoPrograma("update.ini"), "[x]");
  teste::GravaArquivo(CaminhoPrograma("meu.zip"), "do usuario");
  GravaBatimento(teste::RelogioDaMaquina(), 1);
  const pid_t dois = teste::IniciaFilho("janela_apoio", {"2,sem-chave"});
  const pid_t doze = teste::IniciaFilho("janela_muda", {"12"});
  // Registered before the assertion, so TearDown still ends the children if they never come alive.
  filhos = {dois, doze};
  ASSERT_TRUE(teste::Aguarda([] { return JanelaViva(2) && JanelaViva(12); }));

  // Short waits: window 12 never answers, so both run to their end.
  Grava("Pref", "MsColetaLayouts", "3000");
  Grava("Pref", "MsEncerraJanelas", "1000");
  int encerrou = 0;
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(DescarregaJanela(1, false, Janela1(encerrou)), FimDescarga::Encerrada);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  EXPECT_EQ(encerrou, 1);
  // 10 + 3 s is the sum of the default limits. With the settings above the waits total about 4 s,
  // so running on the defaults would break this bound.
  EXPECT_LT(segundos, 10 + 3) << "the waits follow their settings, not their defaults";

  EXPECT_EQ(Le("TempLayout", "1"), "layout 1");
  EXPECT_EQ(Le("TempLayout", "2"), "layout 2");
  EXPECT_EQ(Le("TempLayout", "12"), "layout antigo 12");
  EXPECT_EQ(Le("SalvaTempLayout", "2"), "OK");
  // A record joins its key and rectangle with "=;=" and closes with "|;|". Window 12 comes after
  // 2, which a plain text sort would reverse.
  EXPECT_EQ(Le("TempJanLayout", "Janelas"),
            "GrafAbertConfig=1=;=100_200_6000_9000|;|GrafAbertConfig=2=;=200_400_6000_9000|;|"
            "GrafAbertConfig=12=;=1200_2400_6000_9000|;|");
  std::vector<std::string> chaves;
  for (const auto& [chave, valor] : ListaConfig("Quorvex", "GrafAbertConfig")) chaves.push_back(chave);
  EXPECT_EQ(chaves, (std::vector<std::string>{"1", "2", "12"}));

  // 0 means the child left its loop because of the close request; running out of turns would give
  // 4.
  EXPECT_EQ(teste::EsperaFilho(dois), 0) << "window 2 closed on the session's request";
  // The child ignores SIGTERM, so only SIGKILL could end it, and that is reported as 128 plus the
  // signal number.
  EXPECT_EQ(teste::EsperaFilho(doze), 128 + SIGKILL) << "window 12 was ended by its pid";
  // Both children have been waited for and their pids may be reused, so TearDown must not signal
  // or wait for them again.
  filhos.clear();
  EXPECT_TRUE(JanelasVivas().empty());
  EXPECT_TRUE(ListaConfig("Quorvex", "FechaSessao").empty());

  EXPECT_NE(::access(CaminhoPrograma("rzqd.zip").c_str(), F_OK), 0);
  EXPECT_NE(::access(CaminhoPrograma("update.ini").c_str(), F_OK), 0);
  EXPECT_EQ(::access(CaminhoPrograma("meu.zip").c_str(), F_OK), 0) << "the user's own files stay";
}

// The closing screen's collection: windows 2 and 3 answer "OK" from their
// own processes, window 5's heartbeat is stale and window 1 answers from
// this process's tick; the collection ends at the tick that sees the last
// "OK", long before its limit, showing that answer last.
TEST_F(Descarga, ColetaTerminaNoUltimoOKEIgnoraBatimentoVelho) {
  GravaBatimento(teste::RelogioDaMaquina(), 1);
  const pid_t dois = teste::IniciaFilho("janela_apoio", {"2,sem-chave"});
  const pid_t tres = teste::IniciaFilho("janela_apoio", {"3,sem-chave"});
  filhos = {dois, tres};
  ASSERT_TRUE(teste::Aguarda([] { return JanelaViva(2) && JanelaViva(3); }));
  // A heartbeat 2000 hundredths, or 20 s, in the past. The stamp restarts each day, so a full day
  // is added before subtracting: at stamp 500 the result is the day's length less 1500, late the
  // evening before, and not a negative number.
  Grava("GrafAbert", "5", std::to_string((CarimboAgora(teste::RelogioDaMaquina()) + kCentesimosDia - 2000) % kCentesimosDia));
  Grava("Pref", "MsColetaLayouts", "8000");
  int encerrou = 0;
  teste::DescargaFalsa g = Janela1(encerrou);
  std::vector<std::pair<std::string, int>> mostrados;
  int total = -1;
  // Calls with an empty text still update the total but are not recorded, so the last entry is the
  // last answer shown.
  g.f.mostraFechamento = [&](const std::string& desc, int pronto, int t) {
    if (!desc.empty()) mostrados.emplace_back(desc, pronto);
    total = t;
  };
  const auto inicio = std::chrono::steady_clock::now();
  const std::vector<RespostaColeta> r = ColetaLayoutsTemporarios(g);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  EXPECT_EQ(r, (std::vector<RespostaColeta>{{1, true}, {2, true}, {3, true}}));
  EXPECT_EQ(total, 3);
  // Well under the 8 s limit, so the collection must have ended on the answers and not on the
  // clock.
  EXPECT_LT(segundos, 5.0);
  EXPECT_EQ(Le("SalvaTempLayout", "5"), "") << "a stale heartbeat is not asked";
  ASSERT_FALSE(mostrados.empty());
  EXPECT_EQ(mostrados.back().second, 3);
  // Counted in bytes: the á takes two in UTF-8, so the word is 8 bytes long, as is " pronto." with
  // its space and full stop.
  EXPECT_EQ(mostrados.back().first.substr(0, 8), "Gráfico");
  EXPECT_EQ(mostrados.back().first.substr(mostrados.back().first.size() - 8), " pronto.");
}

// A window that never answers holds the collection until its limit.
TEST_F(Descarga, ColetaComJanelaMudaVaiAteOLimite) {
  GravaBatimento(teste::RelogioDaMaquina(), 1);
  const pid_t doze = teste::IniciaFilho("janela_muda", {"12"});
  filhos = {doze};
  ASSERT_TRUE(teste::Aguarda([] { return JanelaViva(12); }));
  Grava("Pref", "MsColetaLayouts", "1500");
  int encerrou = 0;
  teste::DescargaFalsa g = Janela1(encerrou);
  const auto inicio = std::chrono::steady_clock::now();
  const std::vector<RespostaColeta> r = ColetaLayoutsTemporarios(g);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  // The silent window stays in the result, marked false, while window 1 answered through its own
  // tick.
  EXPECT_EQ(r, (std::vector<RespostaColeta>{{1, true}, {12, false}}));
  // Slightly under the 1500 ms limit, to leave room for timing differences.
  EXPECT_GE(segundos, 1.4);
}

// The session from start to end: window 1 (this process) opens window 2 by
// the new-window command and window 3 by tiling's start; each beats every
// 2 s; window 3 killed frees its number; closing window 1 collects, saves
// the set and ends the others; the next start of window 1 reopens them.
TEST_F(Descarga, SessaoDeTresJanelasFechaEReabre) {
  // From here on, windows opened by the tested code run the janela_apoio child, so the real start
  // commands are used.
  DefineProgramaJanelas(teste::ProgramaFilho(pasta, "janela_apoio"));
  GravaBatimento(teste::RelogioDaMaquina(), 1);
  Grava("JN_Janela", "1", "0_0_8000_12000");
  ASSERT_EQ(NovaJanelaGrafico(teste::RelogioDaMaquina(), std::nullopt), 2);
  ASSERT_GT(AbreNovaJanela(teste::RelogioDaMaquina(), teste::GraficosFalsos{}, 3, 3000, 6000, 6000, 9000, true), 0);
  ASSERT_TRUE(teste::Aguarda([] { return JanelaViva(2) && JanelaViva(3); }));
  ASSERT_TRUE(teste::Aguarda([] { return !Le("JN_Janela", "3").empty(); }));

  // The value is taken first and then watched for a change, which shows a repeated beat and not
  // just the one at the start.
  const std::string antes = Le("GrafAbert", "2");
  ASSERT_TRUE(teste::Aguarda([&] { return Le("GrafAbert", "2") != antes; }, 3000)) << "beats every half second";

  const pid_t tres = teste::PidDaJanela(3);
  // SIGKILL cannot be caught, so window 3 has no chance to clear its own heartbeat; it must count
  // as dead all the same. The wait matters because its number may be given out again only once the
  // process is gone.
  ASSERT_EQ(::kill(tres, SIGKILL), 0);
  ASSERT_TRUE(teste::Aguarda([&] { return !ProcessoExiste(tres); }));
  EXPECT_FALSE(JanelaViva(3));
  EXPECT_EQ(NovaJanelaGrafico(teste::RelogioDaMaquina(), std::nullopt), 3) << "the number of a killed window is free";
  ASSERT_TRUE(teste::Aguarda([] { return JanelaViva(3); }));
  // Read while both windows are alive, so that their end can be checked by pid after the unload.
  const pid_t dois = teste::PidDaJanela(2), tres2 = teste::PidDaJanela(3);

  int encerrou = 0;
  EXPECT_EQ(DescarregaJanela(1, false, Janela1(encerrou)), FimDescarga::Encerrada);
  EXPECT_EQ(Le("TempLayout", "2"), "layout 2");
  EXPECT_EQ(Le("TempLayout", "3"), "layout 3");
  ASSERT_TRUE(teste::Aguarda([&] { return !ProcessoExiste(dois) && !ProcessoExiste(tres2); }, 5000));
  EXPECT_TRUE(JanelasVivas().empty());
  const ConfigJanelas salvo = LeTextoConfigJanelas(Le("TempJanLayout", "Janelas"));
  ASSERT_EQ(salvo.itens.size(), 3u);
  EXPECT_EQ(salvo.itens[1].janela, 2);
  EXPECT_EQ(salvo.itens[2].janela, 3);

  // The next start: window 1's second stage with the window set preference.
  ApagaConfig("Quorvex", "JN_Janela");
  // The rectangles were cleared just before, so those read below can only have been written after
  // this new start.
  Grava("Pref", "JanelasConfig", "on");
  GravaBatimento(teste::RelogioDaMaquina(), 1);
  EstadoInicio e{.numJanela = 1};
  Timer4_Timer(e, teste::InicioFalso{});
  EXPECT_TRUE(e.InicioConcluido);
  EXPECT_EQ(e.TmpB, "");
  ASSERT_TRUE(teste::Aguarda([] { return JanelaViva(2) && JanelaViva(3); }));
  ASSERT_TRUE(teste::Aguarda([] { return !Le("JN_Janela", "3").empty(); }));
  EXPECT_EQ(LeTextoRetangulo(Le("JN_Janela", "2")), RetanguloDe(2)) << "the reopened window's own report";
  // Window 1 is already running, so its saved rectangle reaches it as a resize request for its
  // next tick and not as a start argument.
  EXPECT_EQ(Le("REDIM", "1"), "100_200_6000_9000") << "window 1 is asked to take its saved place";
  // Unloads any frmTela1 still among the top-level widgets, so that it does not stay on in this
  // process for later tests.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* tela = qobject_cast<frmTela1*>(w)) tela->Descarrega();
}

}  // namespace
}  // namespace qv

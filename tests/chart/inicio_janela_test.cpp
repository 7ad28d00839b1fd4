/*
 * Runs the chart window's start-up sequence against a recording double and checks which window
 * actions it asks for, in what order and under which settings. The double turns callbacks into
 * text in one list, where progress steps carry a "%" prefix, so the tests compare strings and
 * counts. Timer handlers are called directly, so no real timer has to elapse. What the start does
 * depends on the global session, the stored settings, files in the program folder and the
 * EstadoInicio carried from call to call, so a test sets these up before it calls in.
 */
#include "chart/janela/inicio_janela.h"

#include "chart/rotinas_falsas.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qv {
namespace {

using teste::PastaTemporaria;

void Grava(std::string_view secao, std::string_view chave, std::string_view valor) {
  GravaConfig("Quorvex", secao, chave, valor);
}

// Records what the start asked of the window, in order.
struct JanelaFalsa {
  std::vector<std::string> feito;
  bool simulador = false;
  // Not owned. It must point at the state given to the start under test; while null, loads are
  // recorded as "carrega presa".
  EstadoInicio* estado = nullptr;

  // The callbacks capture this object, so it must outlive what is returned. Repeated calls all
  // append to the same list.
  teste::InicioFalso Servicos() {
    teste::InicioFalso g;
    // The inner lambda copies the text because the parameter is gone by the time the callback
    // runs.
    auto marca = [this](std::string o) { return [this, o] { feito.push_back(o); }; };
    g.f.progresso = [this](const std::string& p) { feito.push_back("%" + p); };
    g.f.minimiza = marca("minimiza");
    g.f.coloca = [this](const RetanguloTwips& r) { feito.push_back("coloca " + TextoRetangulo(r)); };
    g.f.mostra = [this](bool v) { feito.push_back(v ? "mostra" : "oculta"); };
    // The flag is read at the moment of the call, so a load asked for before CargaLiberada is set
    // leaves a different text.
    g.f.carregaPapel = [this] {
      feito.push_back(std::string("carrega") + (estado && estado->CargaLiberada ? "" : " presa"));
    };
    g.f.simuladorAberto = [this] { return simulador; };
    g.f.ligaTimerQM = [this](int ms) { feito.push_back("TimerQM " + std::to_string(ms)); };
    g.f.abreLayout = [this](const std::string& c) { feito.push_back("abre " + c); };
    g.f.mostraMensagem = [this](const std::string& t) { feito.push_back("msg " + t); };
    return g;
  }
  std::vector<std::string> Progresso() const {
    std::vector<std::string> p;
    for (const std::string& f : feito)
      if (f[0] == '%') p.push_back(f.substr(1));
    return p;
  }
  // Compares whole entries, so counting "carrega" leaves out "carrega presa".
  int Conta(const std::string& o) const { return int(std::count(feito.begin(), feito.end(), o)); }
};

class Inicio : public ::testing::Test {
 protected:
  void SetUp() override {
    // The session is global: it is reset before and after so that values set by one test do not
    // reach the next.
    SessaoAtual() = Sessao{};
    std::filesystem::create_directories(PastaPrograma());
    janela.estado = &e;
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }
  PastaTemporaria pasta;
  EstadoInicio e;
  JanelaFalsa janela;
};

TEST_F(Inicio, ProgressoEmOrdemEUmaSegundaEtapa) {
  InicializaGrafico(e, janela.Servicos());
  // With the simulator open the sequence stops at 92, so 93 to 100 belong to the second stage,
  // reached here within the same call.
  const std::vector<std::string> esperado = {"25", "30", "35", "40", "42", "45", "50", "55", "60", "65",
                                             "70", "71", "72", "73", "74", "75", "76", "77", "78", "79",
                                             "80", "90", "92", "93", "94", "95", "98", "100"};
  EXPECT_EQ(janela.Progresso(), esperado);
  EXPECT_EQ(janela.feito[1], "oculta") << "window 1 without a rectangle stays hidden until the second stage";
  EXPECT_EQ(janela.Conta("carrega"), 1);
  EXPECT_EQ(janela.Conta("carrega presa"), 0);
  EXPECT_TRUE(e.JanelaPronta && e.CargaLiberada && e.InicioConcluido && e.timer3);
  EXPECT_FALSE(e.timer4);
  EXPECT_EQ(e.Atenue, -20);
  EXPECT_EQ(janela.Conta("TimerQM 1000"), 1);

  // A timer event arriving after the direct call runs nothing again.
  janela.feito.clear();
  // With a fresh state this handler does its work, as in EscolhaDoLayout; here what the finished
  // start left behind holds it back.
  Timer4_Timer(e, janela.Servicos());
  EXPECT_TRUE(janela.feito.empty());
}

TEST_F(Inicio, JanelaComRetanguloEModoCorretora) {
  Sessao& s = SessaoAtual();
  s.NumJanela = 2;
  s.ArgJanela = "chave-abertura";
  s.JanTop = 300, s.JanLeft = 450, s.JanHeight = 6000, s.JanWidth = 9000;
  // The key's own name stored as its value is the placeholder; the start must clear both this
  // entry and ArgJanela.
  Grava("TelaAbre", "chave-abertura", "chave-abertura");
  e.numJanela = 2;
  InicializaGrafico(e, janela.Servicos());
  // The text joins top, left, height and width, in the order set above.
  EXPECT_EQ(janela.Conta("coloca 300_450_6000_9000"), 2) << "placed at the start and after the first load";
  EXPECT_EQ(janela.feito[2], "oculta") << "hidden while its opener's placeholder shows";
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbre", "chave-abertura"), "") << "placeholder released";
  EXPECT_EQ(s.ArgJanela, "");
  EXPECT_EQ(janela.feito.back(), "mostra");

  // Broker-only: minimised first, hidden to the end, no layout, never done.
  janela.feito.clear();
  s.ModoBroker[0] = true;
  EstadoInicio b{.numJanela = 2};
  // Left on the first state, whose load is already released, the double would record a load held
  // in b as a free one.
  janela.estado = &b;
  InicializaGrafico(b, janela.Servicos());
  EXPECT_EQ(janela.feito[1], "minimiza");
  EXPECT_EQ(janela.Conta("mostra"), 0);
  EXPECT_FALSE(b.InicioConcluido);
}

TEST_F(Inicio, SimuladorAbertoAdiaASegundaEtapa) {
  janela.simulador = true;
  InicializaGrafico(e, janela.Servicos());
  EXPECT_TRUE(e.timer4) << "left on: it retries";
  EXPECT_EQ(janela.Progresso().back(), "92");
  janela.simulador = false;
  // The same state resumes after 92 and runs to the end.
  Timer4_Timer(e, janela.Servicos());
  EXPECT_EQ(janela.Progresso().back(), "100");
  EXPECT_FALSE(e.timer4);

  // Timer3 waits for the simulator too, then runs once.
  SessaoAtual().NewCot = true;
  janela.simulador = true;
  Timer3_Timer(e, janela.Servicos());
  EXPECT_TRUE(e.timer3);
  janela.simulador = false;
  SessaoAtual().ModoTeste = "Teste";
  Timer3_Timer(e, janela.Servicos());
  EXPECT_FALSE(e.timer3);
  EXPECT_FALSE(SessaoAtual().NewCot);
}

// On line with new quotes, the start-up's 15 s timer shows chart window 1;
// while a run keeps the chart hidden behind its report, or behind its last
// message once its studies are put back, it waits.
TEST_F(Inicio, Timer3EsperaACorrida) {
  e.timer3 = true;
  SessaoAtual().NewCot = true;
  SessaoAtual().ModoTeste.clear();
  SessaoAtual().UsaProc = true;
  SessaoAtual().GraficoRetidoPelaCorrida = true;
  Timer3_Timer(e, janela.Servicos());
  EXPECT_TRUE(e.timer3);
  // The two flags drop one at a time: with UsaProc off, GraficoRetidoPelaCorrida alone must still
  // hold the timer.
  SessaoAtual().UsaProc = false;
  Timer3_Timer(e, janela.Servicos());
  EXPECT_TRUE(e.timer3);
  EXPECT_EQ(janela.Conta("mostra"), 0);
  SessaoAtual().GraficoRetidoPelaCorrida = false;
  Timer3_Timer(e, janela.Servicos());
  EXPECT_FALSE(e.timer3);
  EXPECT_EQ(janela.Conta("mostra"), 1);
}

TEST_F(Inicio, EscolhaDoLayout) {
  const std::string ultimo = CaminhoPrograma("meu.zbl");
  const std::string exemplo = CaminhoPrograma("exemplo.zbl");
  struct Caso {
    const char* nome;
    std::string mnuUltLayout, ultLayout, usaTemp, tempLayout, primeira;
    bool existeUltimo, existeExemplo;
    std::string abre;
    bool timerAbrir;
  };
  // The rows fix the precedence. In the first, a temporary layout is also stored, yet the last
  // layout wins; in the second its file is missing, so timerAbrir is set and nothing opens yet.
  // The last two differ only in Primeira: empty opens the sample, "OK" opens nothing.
  const Caso casos[] = {
      {"last layout", "on", ultimo, "", "x", "OK", true, true, "abre " + ultimo, false},
      {"missing last layout falls to the temporary", "on", ultimo, "", "x", "OK", false, true, "", true},
      {"temporary switched off", "", "", "NO", "x", "OK", false, true, "", false},
      {"first start opens the sample", "", "", "", "", "", false, true, "abre " + exemplo, false},
      {"later starts open nothing", "", "", "", "", "OK", false, true, "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Files and settings outlive a case, so both files are removed and all five settings
    // rewritten, empty ones included.
    std::filesystem::remove(ultimo);
    std::filesystem::remove(exemplo);
    if (c.existeUltimo) teste::GravaArquivo(ultimo, "x");
    if (c.existeExemplo) teste::GravaArquivo(exemplo, "x");
    Grava("Pref", "mnuUltLayout", c.mnuUltLayout);
    Grava("UltLayout", "1-1", c.ultLayout);
    Grava("UsaTempLayout", "Temp", c.usaTemp);
    Grava("TempLayout", "1", c.tempLayout);
    Grava("Primeira", "Abertura", c.primeira);
    EstadoInicio est{.numJanela = 1};
    janela.feito.clear();
    Timer4_Timer(est, janela.Servicos());
    // Stays empty when no entry starts with "abre ", which is what the rows with no layout expect.
    std::string aberto;
    for (const std::string& f : janela.feito)
      if (f.rfind("abre ", 0) == 0) aberto = f;
    EXPECT_EQ(aberto, c.abre);
    EXPECT_EQ(est.timerAbrir, c.timerAbrir);
    // Holds even for the row that began with it empty, so the sample opens on the first start
    // only.
    EXPECT_EQ(LeConfig("Quorvex", "Primeira", "Abertura"), "OK");
  }
  EstadoInicio est{.timerAbrir = true};
  janela.feito.clear();
  TimerAbrir_Timer(est, janela.Servicos());
  // Comparing the whole list also rules out any other callback.
  EXPECT_EQ(janela.feito, (std::vector<std::string>{"abre @@@"}));
  EXPECT_FALSE(est.timerAbrir);
}

TEST_F(Inicio, MensagemDoServidorForaDeLinha) {
  SessaoAtual().ModoTeste = "Teste";
  SessaoAtual().MsgServidor = "Linha 1|Linha 2";
  // Created beforehand so that its absence at the end shows the handler deleted it.
  teste::GravaArquivo(CaminhoPrograma("update.ini"), "x");
  Timer4_Timer(e, janela.Servicos());
  EXPECT_EQ(janela.Conta("msg Linha 1\r\nLinha 2"), 1);
  EXPECT_EQ(janela.Conta("TimerQM 1000"), 0);
  EXPECT_FALSE(std::filesystem::exists(CaminhoPrograma("update.ini")));
}

}  // namespace
}  // namespace qv

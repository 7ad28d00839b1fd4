/*
 * Starts real child processes to check that the new-window command picks free window numbers,
 * hands over the session and places the window over the first. The test binary itself plays the
 * window program through a shell script, and parent and children meet in the configuration store:
 * the child writes what it received and a heartbeat, and the test polls for them. The fixture
 * registers this process as window 1, so new windows begin at 2, and kills leftover children at
 * the end.
 */
#include "chart/janela/janelas_abertura.h"
#include "app/cmd_argv_main.h"
#include "app/consulta_janela.h"
#include "app/instancias.h"
#include "common/frm_tela1.h"
#include "common/sessao.h"
#include "janelas_teste.h"
#include "platform/armazem_config.h"
#include "platform/processos.h"
#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>
#include "support/graficos_falsos.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::PastaTemporaria;

// A further window's process as far as its start goes: takes its number and
// session from its argument, writes its heartbeat, says what session it got
// and stays until ended.
QV_PROCESSO_FILHO(janela_falsa) {
  if (args.empty()) return 2;
  const ArgumentosJanela a = CmdArgv_Main({"borvel", args[0]});
  if (a.NumJanela < 2) return 3;
  // Stored ahead of the heartbeat, so a test that has seen JanelaViva(n) can read this value at
  // once.
  GravaConfig("Quorvex", "SessaoVista", std::to_string(a.NumJanela), SessaoAtual().TokenSessao);
  GravaBatimento(teste::RelogioDaMaquina(), a.NumJanela);
  std::this_thread::sleep_for(std::chrono::seconds(60));
  return 0;
}

// Arguments in /proc cmdline are separated by NUL bytes, so the whole file is read in binary; find
// still works across them.
std::string LinhaDeComando(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class NovaJanela : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual().TokenSessao = "token-QV-segredo-4471";
    GravaBatimento(teste::RelogioDaMaquina(), 1);  // this process is window 1
  }
  void TearDown() override {
    for (int n = 2; n <= 5; ++n)
      if (pid_t pid = teste::PidDaJanela(n); pid > 0 && pid != ::getpid()) ::kill(pid, SIGKILL);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* tela = qobject_cast<frmTela1*>(w)) tela->Descarrega();
    DefineProgramaJanelas("");
    SessaoAtual().TokenSessao.clear();
  }
  PastaTemporaria pasta;
  // Chart window 1 of this process, which the command opens over.
  RetanguloTwips janela1_{300, 450, 8190, 13725};
};

TEST_F(NovaJanela, ComandoIniciaProcessoComONumeroSeguinte) {
  DefineProgramaJanelas(teste::ProgramaFilho(pasta, "janela_falsa"));
  // Two commands before either window has written its heartbeat.
  EXPECT_EQ(NovaJanelaGrafico(teste::RelogioDaMaquina(), janela1_), 2);
  // Number 2 must already count as taken although its process may not have reported yet.
  EXPECT_EQ(NovaJanelaGrafico(teste::RelogioDaMaquina(), janela1_), 3);
  ASSERT_TRUE(teste::Aguarda([] { return JanelaViva(2) && JanelaViva(3); }));

  for (int n : {2, 3}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(LeConfig("Quorvex", "SessaoVista", std::to_string(n)), "token-QV-segredo-4471");
    // The four fields of janela1_ in declaration order, joined by underscores.
    EXPECT_EQ(LeConfig("Quorvex", "JN_Janela", std::to_string(n)), "300_450_8190_13725")
        << "opens over window 1";
    const std::string linha = LinhaDeComando(teste::PidDaJanela(n));
    EXPECT_NE(linha.find(std::to_string(n) + ","), std::string::npos) << linha;
    EXPECT_EQ(linha.find("token-QV"), std::string::npos) << "no session on the command line";
  }
  EXPECT_TRUE(ListaConfig("Quorvex", "Entrega").empty()) << "each window took its session";
  EXPECT_EQ(AbreNovaJanela(teste::RelogioDaMaquina(), teste::GraficosFalsos{}, 2, 0, 0, 0, 0, false), 0) << "a running window is not started twice";

  // Window 3 dies without cleaning up: its number is free again, window 2's
  // is not.
  const pid_t p3 = teste::PidDaJanela(3);
  ASSERT_EQ(::kill(p3, SIGKILL), 0);
  // kill returns before the process is gone, so the number is asked for only after this wait.
  ASSERT_TRUE(teste::Aguarda([&] { return !ProcessoExiste(p3); }));
  EXPECT_FALSE(JanelaViva(3));
  EXPECT_EQ(NovaJanelaGrafico(teste::RelogioDaMaquina(), janela1_), 3);
  // TearDown finds children by heartbeat pid; ending sooner could leave it the dead process's pid
  // and the new child running.
  ASSERT_TRUE(teste::Aguarda([] { return JanelaViva(3); }));
}

TEST_F(NovaJanela, FalhaAoIniciarNaoDeixaASessaoNaLoja) {
  DefineProgramaJanelas(pasta.Arquivo("nao_existe"));
  EXPECT_EQ(AbreNovaJanela(teste::RelogioDaMaquina(), teste::GraficosFalsos{}, 4, 0, 0, 9000, 12000, true), 0);
  EXPECT_TRUE(ListaConfig("Quorvex", "Entrega").empty());
  EXPECT_TRUE(ListaConfig("Quorvex", "TelaAbre").empty()) << "the placeholder closes at once";
  EXPECT_EQ(NovaJanelaGrafico(teste::RelogioDaMaquina(), janela1_), 0);
}

}  // namespace
}  // namespace qv

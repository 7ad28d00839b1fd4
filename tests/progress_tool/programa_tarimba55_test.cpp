// The program itself: started as the run starts it, with one argument.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "main/raiz_tarimba55.h"
#include "platform/armazem_config.h"
#include "platform/processos.h"
#include "progress_tool/processo_tarimba.h"
#include "support/caminhos_teste.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

// Handed to the started program, so the variables set in SetUp reach it.
extern char** environ;

namespace qv {
namespace {

constexpr const char* kIdPrograma = "20261219.5";

std::string Programa() { return QuorvexPastaBuild() + "/bin/tarimba55"; }

// Returns the new process id, or 0 when the start failed, which callers check with ASSERT_GT.
pid_t Inicia(const std::vector<std::string>& args) {
  std::vector<std::string> todos{Programa()};
  todos.insert(todos.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : todos) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  return posix_spawn(&pid, Programa().c_str(), nullptr, nullptr, argv.data(), environ) == 0 ? pid : 0;
}

// Waits up to `segundos` for the condition.
template <class F>
bool Espera(F condicao, double segundos = 20) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
  while (std::chrono::steady_clock::now() < fim) {
    if (condicao()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // One more look after the deadline, for a condition that came true during the last sleep.
  return condicao();
}

// The exit code, or -1 when it did not end in time (then it is killed).
int Fim(pid_t pid, double segundos = 20) {
  int estado = 0;
  // With WNOHANG, waitpid gives 0 while the child runs and its pid once it has ended. That also
  // collects the child, so Fim works once for each pid.
  const bool acabou = Espera([&] { return waitpid(pid, &estado, WNOHANG) == pid; }, segundos);
  if (!acabou) {
    kill(pid, SIGKILL);
    waitpid(pid, &estado, 0);
    return -1;
  }
  // A death by signal gives 128 plus the signal's number, so a crash is not taken for exit code 0.
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}

// Sets up the section and the environment that the program inherits: a folder where it leaves a
// control map named after its pid, and Qt's offscreen platform, which needs no display.
class ProgramaTarimba55 : public ::testing::Test {
 protected:
  void SetUp() override {
    mapa_ = pasta_.Arquivo("mapa");
    std::filesystem::create_directories(mapa_);
    setenv("QUORVEX_MAPA_CONTROLES", mapa_.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (auto [k, v] : {std::pair{"sAPN", "1"}, {"Conj", "False"}, {"NiT", "4"}, {"Ni", "1"}})
      GravaConfig("TarimbaID", kIdPrograma, k, v);
  }
  void TearDown() override { unsetenv("QUORVEX_MAPA_CONTROLES"); }
  // The window is up once its control map names the abort label.
  bool JanelaAberta(pid_t pid) {
    // While the file does not exist the reading fails and the answer is false, so this can be
    // polled from the start.
    std::ifstream f(mapa_ + "/" + std::to_string(pid) + ".tsv");
    std::string linha;
    while (std::getline(f, linha))
      if (linha.find("lblAbort") != std::string::npos) return true;
    return false;
  }
  teste::PastaTemporaria pasta_;
  std::string mapa_;
};

TEST_F(ProgramaTarimba55, SemIdValidoTerminaSemJanela) {
  const std::vector<std::vector<std::string>> casos = {
      {}, {""}, {"\"\""}, {"abc"}, {"2026.12.19"}, {"../20261219.5"}, {"20261219.5;rm"}};
  for (const auto& args : casos) {
    SCOPED_TRACE(args.empty() ? "(nenhum)" : args[0]);
    const pid_t pid = Inicia(args);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(Fim(pid), 0);
    // Looked at after the process has ended, when it can no longer write a map.
    EXPECT_FALSE(std::filesystem::exists(mapa_ + "/" + std::to_string(pid) + ".tsv"));
  }
}

TEST_F(ProgramaTarimba55, IdEntreAspasAbreEFechaTermina) {
  // No shell takes part in the start, so the quotes reach the program as characters of its
  // argument.
  const pid_t pid = Inicia({std::string("\"") + kIdPrograma + "\""});
  ASSERT_GT(pid, 0);
  // Fecha is written only once the window is up, so the test covers the end of a tool in progress
  // and not its start.
  ASSERT_TRUE(Espera([&] { return JanelaAberta(pid); })) << "a janela não abriu";
  GravaConfig("TarimbaID", kIdPrograma, "Fecha", "S");
  EXPECT_EQ(Fim(pid), 0);
  EXPECT_EQ(LeConfig("TarimbaID", kIdPrograma, "STOP"), "");
}

TEST_F(ProgramaTarimba55, SecaoApagadaTermina) {
  const pid_t pid = Inicia({kIdPrograma});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(Espera([&] { return JanelaAberta(pid); })) << "a janela não abriu";
  ApagaConfig("TarimbaID", kIdPrograma);
  EXPECT_EQ(Fim(pid), 0);
}

// The chart program's stand-in: starts the tool, says its pid, and waits
// to be killed.
QV_PROCESSO_FILHO(pai_tarimba) {
  const pid_t pid = Inicia({args.at(0)});
  std::ofstream(args.at(1)) << pid;
  // pause returns after a handled signal, so it is called again and again until the kill.
  for (;;) pause();
}

// The tool is a grandchild of the test, which cannot wait for it with waitpid; its pid comes
// through a file and its end is seen by polling.
TEST_F(ProgramaTarimba55, PaiMortoTermina) {
  const std::string arquivoPid = pasta_.Arquivo("pid");
  const pid_t pai = teste::IniciaFilho("pai_tarimba", {kIdPrograma, arquivoPid});
  ASSERT_GT(pai, 0);
  pid_t tool = 0;
  ASSERT_TRUE(Espera([&] {
    std::ifstream f(arquivoPid);
    // The file may exist before the number is in it, so an unreadable or zero pid means trying
    // again.
    return static_cast<bool>(f >> tool) && tool > 0;
  }));
  ASSERT_TRUE(Espera([&] { return JanelaAberta(tool); })) << "a janela não abriu";
  kill(pai, SIGKILL);
  // Collects the killed parent, which would otherwise remain as a zombie with its pid still in
  // use.
  teste::EsperaFilho(pai);
  EXPECT_TRUE(Espera([&] { return !ProcessoExiste(tool); })) << "tarimba55 seguiu sem o pai";
  // For the failing case, so that a tool that outlived its parent is not left behind.
  kill(tool, SIGKILL);
}

// Builds the program's services in the test's own process, without starting the program, and shows
// that none it needs is left unregistered.
TEST(RaizTarimba55, MontaSemServicoAusente) {
  std::unique_ptr<Registro> r = MontaRaizTarimba55();
  EXPECT_TRUE(r->Ausentes().empty());
  EXPECT_NE(r->Procura<ProcessoTarimba>(), nullptr);
}

}  // namespace
}  // namespace qv

#include "app/instancias.h"
#include "platform/armazem_config.h"
#include "platform/execucao.h"
#include "platform/processos.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::EsperaFilho;
using teste::IniciaFilho;
using teste::LeArquivo;
using teste::PastaTemporaria;

// A stand-in for the program: writes its arguments to "saida.<pid>" beside
// itself and stays until told to end; with the argument " " (a second start
// handing over) it ends at once.
std::string CriaProgramaFalso(const PastaTemporaria& pasta) {
  const std::string caminho = pasta.Arquivo("programa_falso.sh");
  teste::GravaArquivo(caminho,
                      "#!/bin/sh\n"
                      "pasta=$(dirname \"$(readlink -f \"$0\")\")\n"
                      // Written whole and renamed: the test waits for the name.
                      "printf '%s\\n' \"$@\" > \"$pasta/parcial.$$\"\n"
                      "mv \"$pasta/parcial.$$\" \"$pasta/saida.$$\"\n"
                      "[ \"$1\" = \" \" ] && exit 0\n"
                      "trap 'kill $! 2>/dev/null; exit 0' TERM\n"
                      // Its own descriptors closed: if the script is killed
                      // outright, the orphaned sleep holds no test output open.
                      "sleep 30 </dev/null >/dev/null 2>&1 & wait\n");
  ::chmod(caminho.c_str(), 0755);
  return caminho;
}

QV_PROCESSO_FILHO(dorme) {
  std::this_thread::sleep_for(std::chrono::seconds(30));
  return 0;
}

// This test program under another process name, as a child that only waits
// (a script would fork helpers that carry its name for a moment).
pid_t IniciaComNome(const std::string& nome) {
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  pid_t pid = IniciaPrograma(exe, {"--quorvex-filho=dorme"}, {}, nome);
  EXPECT_GT(pid, 0) << nome;
  return pid;
}

bool Espera(const std::function<bool()>& condicao) {
  for (int i = 0; i < 500; ++i) {
    if (condicao()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condicao();
}

std::string NomeDoProcesso(pid_t pid) {
  for (const InfoProcesso& p : ListaProcessos())
    if (p.pid == pid) return p.nome;
  return {};
}

// The highest window whose program name any process's name or argv[0]
// matches, straight from the matching rule.
int MaiorPelaRegra(const std::vector<InfoProcesso>& processos) {
  int maior = 1;
  for (int n = 2; n <= 99; ++n)
    for (const InfoProcesso& p : processos)
      if (ProcessoCasaNome(p, "borvel_" + std::to_string(n) + ".exe")) maior = n;
  return maior;
}

TEST(Instancias, LeMaiorInstanciaSegueARegraDeNomes) {
  auto processo = [](std::string nome, std::string argv0 = {}) {
    InfoProcesso p;
    p.nome = std::move(nome);
    p.nomeArgv0 = std::move(argv0);
    return p;
  };
  const std::vector<std::vector<InfoProcesso>> casos = {
      {},
      {processo("bash"), processo("borvel")},
      {processo("borvel_7"), processo("borvel_12")},
      {processo("borvel_950")},                    // not window 95
      {processo("xborvel_94.exe")},                // holds the whole name
      {processo("BORVEL_33.EXE")},                 // an outside program: compared as it is
      {processo("python3", "borvel_41")},          // argv[0] alone
      {processo("", "borvel_5"), processo("borvel_3", "")},
      {processo("borvel_99"), processo("borvel_100")},
  };
  for (const auto& lista : casos) {
    std::string nomes;
    for (const InfoProcesso& p : lista) nomes += p.nome + "/" + p.nomeArgv0 + " ";
    EXPECT_EQ(LeMaiorInstancia(lista), MaiorPelaRegra(lista)) << nomes;
  }
  EXPECT_EQ(LeMaiorInstancia(casos[2]), 12);
  EXPECT_EQ(LeMaiorInstancia(casos[6]), 41);
}

// Numbers in the 90s keep clear of windows other tests may start meanwhile.
TEST(Instancias, LeMaiorInstanciaPelosNomesDosProcessos) {
  PastaTemporaria pasta;
  struct Encerra {
    std::vector<pid_t> pids;
    ~Encerra() {
      for (pid_t p : pids) TerminaProcesso(p);
    }
  } encerra;
  pid_t p93 = IniciaComNome("borvel_93");
  pid_t p95 = IniciaComNome("borvel_95");
  pid_t p950 = IniciaComNome("borvel_950");     // not window 95
  pid_t p94 = IniciaComNome("xborvel_94.exe");  // holds the whole name: counts
  encerra.pids = {p93, p95, p950, p94};
  for (pid_t pid : encerra.pids)
    ASSERT_TRUE(Espera([&] { return NomeDoProcesso(pid).find("borvel_9") != std::string::npos; }));
  EXPECT_EQ(LeMaiorInstancia(), 95);
  TerminaProcesso(p95);
  EXPECT_EQ(LeMaiorInstancia(), 94);
  TerminaProcesso(p94);
  EXPECT_EQ(LeMaiorInstancia(), 93);
  TerminaProcesso(p93);
  EXPECT_LT(LeMaiorInstancia(), 93);
  TerminaProcesso(p950);
}

TEST(Instancias, AbreInstanciaIniciaOProgramaComONomeDaJanelaSemCopia) {
  PastaTemporaria pasta;
  DefineProgramaJanelas(CriaProgramaFalso(pasta));
  pid_t pid = AbreInstancia("96,0123abc", 96);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(Espera([&] { return std::filesystem::exists(pasta.Arquivo("saida." + std::to_string(pid))); }));
  EXPECT_EQ(NomeDoProcesso(pid), "borvel_96");
  EXPECT_EQ(LeArquivo(pasta.Arquivo("saida." + std::to_string(pid))), "96,0123abc\n");
  EXPECT_FALSE(std::filesystem::exists(pasta.PastaPrograma() + "/borvel_96"));
  EXPECT_FALSE(std::filesystem::exists(pasta.PastaPrograma() + "/borvel_96.exe"));
  TerminaProcesso(pid);

  // Window 1 runs under the program's own name; the hand-over blank arrives
  // as it is.
  pid = AbreInstancia(" ", 1);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(Espera([&] { return std::filesystem::exists(pasta.Arquivo("saida." + std::to_string(pid))); }));
  EXPECT_EQ(LeArquivo(pasta.Arquivo("saida." + std::to_string(pid))), " \n");
  DefineProgramaJanelas({});

  EXPECT_EQ(NomeProcessoJanela(0), "borvel");
  EXPECT_EQ(NomeProcessoJanela(12), "borvel_12");
}

TEST(Instancias, ProgressoAbertura) {
  PastaTemporaria pasta;
  RelogioFixo relogio;
  DefineMarcaPassoAbertura(MilissegundosDoDia(relogio));

  struct Caso {
    std::string passo, chaveTempo, percentual;
    int avanco;
  };
  for (const Caso& c : std::vector<Caso>{{"10", "1234567-010%", "10", 250},
                                          {"71.A", "1234567-071.A%", "10", 40},
                                          {"100", "1234567-100%", "100", 1500},
                                          {"5", "1234567-005%", "5", 0}}) {
    relogio.Avanca(c.avanco);
    ProgressoAbertura(relogio, "1234567", c.passo);
    EXPECT_EQ(LeConfig("Quorvex", "TelaAbreStep", c.chaveTempo), std::to_string(c.avanco)) << c.passo;
    EXPECT_EQ(LeConfig("Quorvex", "TelaAbrePerc", "1234567"), c.percentual) << c.passo;
  }
  EXPECT_EQ(ListaConfig("Quorvex", "TelaAbreStep").size(), 4u);
  EXPECT_EQ(MarcaPassoAbertura(), MilissegundosDoDia(relogio));
}

TEST(Instancias, ProgressoJuntoGravaNoFimDoTrecho) {
  PastaTemporaria pasta;
  RelogioFixo relogio;
  DefineMarcaPassoAbertura(MilissegundosDoDia(relogio));
  const auto passos = [] { return ListaConfig("Quorvex", "TelaAbreStep").size(); };
  {
    JuntaProgresso junta;
    relogio.Avanca(10);
    ProgressoAbertura(relogio, "77", "25");
    relogio.Avanca(20);
    ProgressoAbertura(relogio, "77", "71.A");
    ProgressoAbertura(relogio, "", "30");  // no key: no percentage, no time
    relogio.Avanca(5);
    {
      JuntaProgresso dentro;
      ProgressoAbertura(relogio, "77", "35");
    }
    EXPECT_EQ(passos(), 0u) << "kept while the outer stretch runs";
    EXPECT_EQ(LeConfig("Quorvex", "TelaAbrePerc", "77"), "");
  }
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbrePerc", "77"), "35");
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbreStep", "77-025%"), "10");
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbreStep", "77-071.A%"), "20");
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbreStep", "77-035%"), "5");
  EXPECT_EQ(passos(), 3u);

  // Written before the stretch ends: on demand, at the last step, and once
  // the oldest kept step is 50 ms old.
  JuntaProgresso junta;
  ProgressoAbertura(relogio, "78", "40");
  GravaProgressoJunto();
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbrePerc", "78"), "40");
  ProgressoAbertura(relogio, "78", "100");
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbrePerc", "78"), "100");
  ProgressoAbertura(relogio, "79", "10");
  relogio.Avanca(49);
  ProgressoAbertura(relogio, "79", "20");
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbrePerc", "79"), "");
  relogio.Avanca(1);
  ProgressoAbertura(relogio, "79", "25");
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbrePerc", "79"), "25");
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbreStep", "79-020%"), "49");
}

QV_PROCESSO_FILHO(grava_batimento) {
  GravaBatimento(teste::RelogioDaMaquina(), std::stoi(args.at(0)));
  return 0;
}

TEST(Instancias, BatimentoSoContaEnquantoOProcessoVive) {
  PastaTemporaria pasta;
  GravaBatimento(teste::RelogioDaMaquina(), 3);
  EXPECT_TRUE(JanelaViva(3));
  EXPECT_FALSE(LeConfig("Quorvex", "GrafAbert", "3").empty());

  // A window whose process ended without removing its heartbeat.
  ASSERT_EQ(EsperaFilho(IniciaFilho("grava_batimento", {"7"})), 0);
  EXPECT_FALSE(LeConfig("Quorvex", "GrafAbert", "7").empty());
  EXPECT_FALSE(JanelaViva(7));

  // Heartbeats without a mark, with a mark of a live pid but another start,
  // or with nonsense.
  GravaConfig("Quorvex", "GrafAbert", "8", "123456");
  GravaConfig("Quorvex", "GrafAbert", "9", "123456");
  GravaConfig("Quorvex", "GrafAbertPid", "9", std::to_string(::getpid()) + ":1");
  GravaConfig("Quorvex", "GrafAbert", "10", "123456");
  GravaConfig("Quorvex", "GrafAbertPid", "10", "x:y");
  for (int n : {8, 9, 10}) EXPECT_FALSE(JanelaViva(n)) << n;

  EXPECT_EQ(JanelasVivas(), std::vector<int>{3});
  ApagaBatimento(3);
  EXPECT_FALSE(JanelaViva(3));
  EXPECT_TRUE(JanelasVivas().empty());
}

TEST(Instancias, ReservaDeNumeros) {
  PastaTemporaria pasta;
  RelogioFixo relogio;
  EXPECT_EQ(ReservaNumeroJanela(relogio, 1), 1);
  EXPECT_EQ(ReservaNumeroJanela(relogio, 2), 2);
  EXPECT_EQ(ReservaNumeroJanela(relogio, 2), 3);
  EXPECT_FALSE(ReservaJanela(relogio, 2));
  EXPECT_TRUE(ReservaJanela(relogio, 10));
  EXPECT_EQ(ReservaNumeroJanela(relogio, 2), 11);

  // Claims lapse; a dead window's heartbeat never held a number.
  relogio.Avanca((kSegundosReserva + 1) * 1000);
  ASSERT_EQ(EsperaFilho(IniciaFilho("grava_batimento", {"40"})), 0);
  EXPECT_EQ(ReservaNumeroJanela(relogio, 2), 2);

  // A live window holds its number, and the next claim goes above it; its
  // heartbeat ends the claim it started with.
  EXPECT_TRUE(ReservaJanela(relogio, 5));
  GravaBatimento(relogio, 5);
  EXPECT_EQ(LeConfig("Quorvex", "JanelaReserva", "5"), "");
  EXPECT_EQ(ReservaNumeroJanela(relogio, 2), 6);

  // Past 99, the lowest free number.
  GravaBatimento(relogio, 99);
  EXPECT_EQ(ReservaNumeroJanela(relogio, 2), 3);
  EXPECT_FALSE(ReservaJanela(relogio, 0));
  EXPECT_FALSE(ReservaJanela(relogio, 100));
}

QV_PROCESSO_FILHO(reserva_janela) {
  // All children claim at once, as soon as the signal file appears.
  const std::string sinal = args.at(0);
  for (int i = 0; i < 2000 && !std::filesystem::exists(sinal); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return ReservaNumeroJanela(teste::RelogioDaMaquina(), 2);
}

TEST(Instancias, JanelasQueAbremJuntasRecebemNumerosDistintos) {
  PastaTemporaria pasta;
  const std::string sinal = pasta.Arquivo("vai");
  constexpr int kFilhos = 8;
  std::vector<pid_t> filhos;
  for (int i = 0; i < kFilhos; ++i) filhos.push_back(IniciaFilho("reserva_janela", {sinal}));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  teste::GravaArquivo(sinal, "");
  std::set<int> numeros;
  for (pid_t pid : filhos) numeros.insert(EsperaFilho(pid));
  std::set<int> esperados;
  for (int n = 2; n < 2 + kFilhos; ++n) esperados.insert(n);
  EXPECT_EQ(numeros, esperados);
}

}  // namespace
}  // namespace qv

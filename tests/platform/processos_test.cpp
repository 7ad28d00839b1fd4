#include "platform/execucao.h"
#include "platform/processos.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

void Dorme30s() {
  for (int i = 0; i < 300; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

}  // namespace

QV_PROCESSO_FILHO(dorme) {
  Dorme30s();
  return 0;
}

QV_PROCESSO_FILHO(teimoso) {
  std::signal(SIGTERM, SIG_IGN);
  Dorme30s();
  return 0;
}

QV_PROCESSO_FILHO(renomeia) {
  if (!qv::DefineNomeProcesso(args.at(0))) return 2;
  Dorme30s();
  return 0;
}

QV_PROCESSO_FILHO(sai) { return 0; }

QV_PROCESSO_FILHO(outro_usuario) {
  if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 2;
  Dorme30s();
  return 0;
}

namespace qv {
namespace {

using teste::EsperaFilho;
using teste::IniciaFilho;
using teste::PastaTemporaria;

bool EsperaAte(const std::function<bool()>& condicao, int ms = 5000) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!condicao()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::optional<InfoProcesso> Procura(pid_t pid) {
  for (auto& p : ListaProcessos())
    if (p.pid == pid) return p;
  return std::nullopt;
}

std::string ExecutavelDoTeste() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

std::string LinhaStatus(pid_t pid, const std::string& chave) {
  std::string status = teste::LeArquivo("/proc/" + std::to_string(pid) + "/status");
  size_t pos = status.find("\n" + chave + ":");
  if (pos == std::string::npos) return {};
  size_t fim = status.find('\n', pos + 1);
  return status.substr(pos + chave.size() + 2, fim - pos - chave.size() - 2);
}

void GravaExecutavel(const std::string& caminho, const std::string& conteudo) {
  teste::GravaArquivo(caminho, conteudo);
  ::chmod(caminho.c_str(), 0755);
}

TEST(Processos, ProgramaIniciadoPorLinkApareceComONomeDoLink) {
  PastaTemporaria pasta;
  const std::string exe = ExecutavelDoTeste();
  pid_t pid = IniciaPrograma(exe, {"--quorvex-filho=dorme"}, "", "borvel_7");
  ASSERT_GT(pid, 0);
  std::optional<InfoProcesso> info;
  ASSERT_TRUE(EsperaAte([&] {
    info = Procura(pid);
    // argv[0] reads empty for an instant while the kernel sets the program up.
    return info && info->nome == "borvel_7" && !info->nomeArgv0.empty();
  })) << (info ? info->nome : "ausente");
  EXPECT_EQ(info->nomeArgv0, "borvel_7");
  EXPECT_EQ(info->nomeExe, std::filesystem::path(exe).filename().string());
  EXPECT_TRUE(ProcessoCasaNome(*info, "borvel_7.exe"));
  EXPECT_TRUE(ProcessoCasaNome(*info, "BORVEL_7"));
  // The real file is borvel's; the copy must not pass for window 1.
  EXPECT_FALSE(ProcessoCasaNome(*info, "borvel.exe"));
  EXPECT_FALSE(ProcessoCasaNome(*info, "borvel_70.exe"));

  EXPECT_TRUE(TerminaProcesso(pid));
  EXPECT_FALSE(ProcessoExiste(pid));
  // Nobody here waits for it: it must still be reaped.
  EXPECT_TRUE(EsperaAte([&] { return !std::filesystem::exists("/proc/" + std::to_string(pid)); }));
}

TEST(Processos, NomeLongoEOProprioNome) {
  PastaTemporaria pasta;
  // Longer than the 15 bytes the kernel keeps.
  pid_t longo = IniciaPrograma(ExecutavelDoTeste(), {"--quorvex-filho=dorme"}, "",
                               "zqfeeder_nome_longo.exe");
  ASSERT_GT(longo, 0);
  pid_t proprio = IniciaFilho("renomeia", {"tarimba55"});
  std::optional<InfoProcesso> a, b;
  EXPECT_TRUE(EsperaAte([&] {
    a = Procura(longo);
    return a && a->nome == "zqfeeder_nome_longo.exe";
  })) << (a ? a->nome : "ausente");
  EXPECT_TRUE(EsperaAte([&] {
    b = Procura(proprio);
    return b && b->nome == "tarimba55";
  })) << (b ? b->nome : "ausente");
  if (b) {
    EXPECT_TRUE(ProcessoCasaNome(*b, "tarimba55.exe"));
  }
  EXPECT_TRUE(TerminaProcesso(longo));
  EXPECT_TRUE(TerminaProcesso(proprio));
  EXPECT_EQ(EsperaFilho(proprio), 128 + SIGTERM);
}

// The test executables run in a process namespace of their own, so that
// the lookups by name see no other checkout's processes: the list then holds
// only the namespace's init (a copy of this executable), this process and
// what they started; this process has pid 2 there, which the kernel's
// thread starter has on the machine, and is listed with its children.
TEST(Processos, NoNamespaceDoTesteSoOsSeusProcessos) {
  if (!std::getenv("QUORVEX_TESTE_ISOLADO")) GTEST_SKIP() << "sem namespace de processos nesta máquina";
  const pid_t filho = IniciaFilho("dorme");
  ASSERT_TRUE(EsperaAte([&] { return ProcessoExiste(filho); }));
  const auto lista = ListaProcessos();
  std::set<pid_t> pids;
  for (const auto& p : lista) pids.insert(p.pid);
  EXPECT_TRUE(pids.count(::getpid()) && pids.count(filho));
  // Pid 1 is the namespace's init, not the machine's.
  const std::string eu = std::filesystem::read_symlink("/proc/self/exe").filename().string();
  ASSERT_TRUE(pids.count(1));
  EXPECT_EQ(lista.front().pid, 1);
  EXPECT_EQ(lista.front().nomeExe, eu);
  EXPECT_TRUE(TerminaProcesso(filho));
  EsperaFilho(filho);
}

TEST(Processos, ListaOrdenadaSemZumbisNemThreadsDoKernel) {
  pid_t zumbi = IniciaFilho("sai");
  ASSERT_TRUE(EsperaAte([&] {
    std::string stat = teste::LeArquivo("/proc/" + std::to_string(zumbi) + "/stat");
    size_t fim = stat.rfind(')');
    return fim != std::string::npos && fim + 2 < stat.size() && stat[fim + 2] == 'Z';
  }));
  const auto lista = ListaProcessos();
  EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end(),
                             [](const auto& x, const auto& y) { return x.pid < y.pid; }));
  EXPECT_TRUE(std::adjacent_find(lista.begin(), lista.end(), [](const auto& x, const auto& y) {
                return x.pid == y.pid;
              }) == lista.end());
  EXPECT_TRUE(std::any_of(lista.begin(), lista.end(), [](const auto& p) { return p.pid == ::getpid(); }));
  EXPECT_FALSE(std::any_of(lista.begin(), lista.end(), [&](const auto& p) { return p.pid == zumbi; }));
  EXPECT_FALSE(std::any_of(lista.begin(), lista.end(), [](const auto& p) { return p.nome == "kthreadd"; }));
  EXPECT_FALSE(ProcessoExiste(zumbi));
  EXPECT_FALSE(TerminaProcesso(zumbi));
  EXPECT_EQ(EsperaFilho(zumbi), 0);
}

// The user's live processes other than kernel threads, each told apart by
// its own stat, as a walk over /proc without any shortcut sees them.
std::set<pid_t> ProcessosPeloStat() {
  std::set<pid_t> pids;
  for (const auto& e : std::filesystem::directory_iterator("/proc")) {
    const std::string nome = e.path().filename().string();
    if (nome.empty() || !std::all_of(nome.begin(), nome.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    struct stat st {};
    if (::stat(e.path().c_str(), &st) != 0 || st.st_uid != ::getuid()) continue;
    const std::string stat = teste::LeArquivo(e.path().string() + "/stat");
    const size_t fim = stat.rfind(')');
    if (fim == std::string::npos || fim + 2 >= stat.size()) continue;
    if (stat[fim + 2] == 'Z' || stat[fim + 2] == 'X') continue;
    std::istringstream campos(stat.substr(fim + 2));
    std::string campo;
    unsigned long flags = 0;
    for (int i = 0; i < 7 && campos >> campo; ++i)
      if (i == 6) flags = std::stoul(campo);
    if (flags & 0x00200000) continue;  // a kernel thread
    pids.insert(static_cast<pid_t>(std::stol(nome)));
  }
  return pids;
}

TEST(Processos, ListaIgualAUmaLeituraDoStatDeCadaProcesso) {
  const std::set<pid_t> antes = ProcessosPeloStat();
  std::set<pid_t> lista;
  for (const InfoProcesso& p : ListaProcessos()) lista.insert(p.pid);
  const std::set<pid_t> depois = ProcessosPeloStat();
  // Processes that lived through all three walks are listed; whatever is
  // listed lived in one of the other two.
  for (pid_t pid : antes) {
    if (!depois.count(pid)) continue;
    EXPECT_TRUE(lista.count(pid)) << pid;
  }
  for (pid_t pid : lista) EXPECT_TRUE(antes.count(pid) || depois.count(pid)) << pid;
}

TEST(Processos, RegraDeNomes) {
  struct Caso {
    const char* nome;
    const char* procurado;
    bool casa;
  };
  const Caso casos[] = {
      {"borvel_3", "borvel_3.exe", true},   {"borvel_3", "BORVEL_3.EXE", true},
      {"borvel_31", "borvel_3.exe", false}, {"borvel_31", "borvel_3", true},
      {"borvel_3", "borvel.exe", false},    {"borvel", "borvel.exe", true},
      {"tarimba55", "tarimba55.exe", true}, {"tarimba55", "Tarimba", true},
      {"BorvelAgt", "borvelagt.exe", true}, {"rzq.exe", "rzq.exe", true},
      {"RZQ.EXE", "rzq.exe", true},         {"xrzq.exe", "rzq.exe", true},
      {"rzq", "rzq.exe", false},            {"zqfeeder.exe", "ZQFEEDER.EXE", true},
      {"borvel_x", "borvel_x.exe", false},  {"bash", "", true},
      {"bash", "sh.exe", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(NomeCasaProcesso(c.nome, c.procurado), c.casa) << c.nome << " / " << c.procurado;

  for (const char* nome : {"borvel", "borvel_2", "borvel_99", "tarimba55", "BorvelAgt"})
    EXPECT_TRUE(EhProgramaProprio(nome)) << nome;
  for (const char* nome : {"borvel_", "borvel_1a", "Borvel", "borvel.exe", "tarimba55.exe", ""})
    EXPECT_FALSE(EhProgramaProprio(nome)) << nome;

  // A program started with a renamed argv[0] is found under either name.
  InfoProcesso renomeado{42, "borvel", "borvel_7", "borvel"};
  EXPECT_TRUE(ProcessoCasaNome(renomeado, "borvel_7.exe"));
  EXPECT_TRUE(ProcessoCasaNome(renomeado, "borvel.exe"));
  EXPECT_FALSE(ProcessoCasaNome(renomeado, "tarimba55.exe"));
}

TEST(Processos, TerminaComSigtermOuSigkill) {
  pid_t manso = IniciaFilho("dorme");
  pid_t teimoso = IniciaFilho("teimoso");
  // Wait until SIGTERM (bit 15) is really ignored, or the test proves nothing.
  ASSERT_TRUE(EsperaAte([&] {
    return (std::strtoull(LinhaStatus(teimoso, "SigIgn").c_str(), nullptr, 16) >> (SIGTERM - 1)) & 1;
  }));
  EXPECT_TRUE(TerminaProcesso(manso));
  EXPECT_EQ(EsperaFilho(manso), 128 + SIGTERM);
  EXPECT_TRUE(TerminaProcesso(teimoso));
  EXPECT_EQ(EsperaFilho(teimoso), 128 + SIGKILL);
}

TEST(Processos, TerminaRecusa) {
  for (pid_t pid : {0, 1, -1, -5, ::getpid()}) EXPECT_FALSE(TerminaProcesso(pid)) << pid;
  EXPECT_TRUE(ProcessoExiste(::getpid()));
  EXPECT_TRUE(ProcessoExiste(1));

  pid_t terminado = IniciaFilho("sai");
  EXPECT_EQ(EsperaFilho(terminado), 0);
  EXPECT_FALSE(ProcessoExiste(terminado));
  EXPECT_FALSE(TerminaProcesso(terminado));
}

TEST(Processos, ProcessoDeOutroUsuarioNaoETocado) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can start another user's process";
  pid_t pid = IniciaFilho("outro_usuario");
  ASSERT_TRUE(EsperaAte([&] { return LinhaStatus(pid, "Uid").rfind("\t65534", 0) == 0 ||
                                     LinhaStatus(pid, "Uid").rfind("65534", 0) == 0; }))
      << LinhaStatus(pid, "Uid");
  EXPECT_FALSE(TerminaProcesso(pid));
  EXPECT_TRUE(ProcessoExiste(pid));
  const auto lista = ListaProcessos();
  EXPECT_FALSE(std::any_of(lista.begin(), lista.end(), [&](const auto& p) { return p.pid == pid; }));
  ::kill(pid, SIGKILL);
  EXPECT_EQ(EsperaFilho(pid), 128 + SIGKILL);
}

TEST(Execucao, ArgumentosChegamComoDadosNaPastaPedida) {
  PastaTemporaria pasta;
  const std::string programa = pasta.Arquivo("prog.sh");
  GravaExecutavel(programa,
                  "#!/bin/sh\n"
                  "saida=\"$1\"; shift\n"
                  "pwd -P > \"$saida.pwd\"\n"
                  "printf '[%s]\\n' \"$@\" > \"$saida.tmp\" && mv \"$saida.tmp\" \"$saida\"\n");
  std::filesystem::create_directories(pasta.Arquivo("trab"));
  const std::string saida = pasta.Arquivo("saida.txt");
  pid_t pid = IniciaPrograma(programa, {saida, "a b", "$HOME", "x; rm -rf /", "\"q\"", ""},
                             pasta.Arquivo("trab"));
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(EsperaAte([&] { return std::filesystem::exists(saida); }));
  EXPECT_EQ(teste::LeArquivo(saida), "[a b]\n[$HOME]\n[x; rm -rf /]\n[\"q\"]\n[]\n");
  EXPECT_EQ(teste::LeArquivo(saida + ".pwd"),
            std::filesystem::canonical(pasta.Arquivo("trab")).string() + "\n");
  EXPECT_TRUE(EsperaAte([&] { return !std::filesystem::exists("/proc/" + std::to_string(pid)); }));

  // A relative program path means our folder, not the child's.
  const auto antes = std::filesystem::current_path();
  std::filesystem::current_path(pasta.Caminho());
  const std::string saida2 = pasta.Arquivo("saida2.txt");
  EXPECT_GT(IniciaPrograma("./prog.sh", {saida2, "z"}, pasta.Arquivo("trab")), 0);
  std::filesystem::current_path(antes);
  EXPECT_TRUE(EsperaAte([&] { return std::filesystem::exists(saida2); }));
}

// The entries asked for reach the child in place of ours of the same name
// (a longer or shorter name that shares the start is another variable);
// the rest of ours reaches it unchanged.
TEST(Execucao, AmbientePedidoSobrepoeONosso) {
  PastaTemporaria pasta;
  const std::string programa = pasta.Arquivo("amb.sh");
  GravaExecutavel(programa,
                  "#!/bin/sh\n"
                  "printf '%s|%s|%s|%s|%s\\n' \"$QV_AMB\" \"$QV_AMB_LONGO\" \"$QV_AM\" \"$QV_NOVO\" "
                  "\"${QV_VAZIO-ausente}\" > \"$1.tmp\" && mv \"$1.tmp\" \"$1\"\n");
  struct Restaura {
    ~Restaura() {
      for (const char* n : {"QV_AMB", "QV_AMB_LONGO", "QV_AM"}) ::unsetenv(n);
    }
  } restaura;
  ::setenv("QV_AMB", "nosso", 1);
  ::setenv("QV_AMB_LONGO", "fica", 1);
  ::setenv("QV_AM", "fica também", 1);
  const struct {
    std::vector<std::string> ambiente;
    std::string visto;
  } casos[] = {
      {{}, "nosso|fica|fica também||ausente\n"},
      {{"QV_AMB=pedido", "QV_NOVO=a=b c", "QV_VAZIO="}, "pedido|fica|fica também|a=b c|\n"},
  };
  int k = 0;
  for (const auto& c : casos) {
    const std::string saida = pasta.Arquivo("saida" + std::to_string(k++));
    ASSERT_GT(IniciaPrograma(programa, {saida}, "", "", c.ambiente), 0);
    ASSERT_TRUE(EsperaAte([&] { return std::filesystem::exists(saida); }));
    EXPECT_EQ(teste::LeArquivo(saida), c.visto);
  }
  for (const char* ruim : {"SEM_IGUAL", "=valor"})
    EXPECT_EQ(IniciaPrograma(programa, {"x"}, "", "", {ruim}), 0) << ruim;
}

TEST(Execucao, FalhasDevolvemZero) {
  PastaTemporaria pasta;
  const std::string naoExecutavel = pasta.Arquivo("texto.txt");
  teste::GravaArquivo(naoExecutavel, "#!/bin/sh\nexit 0\n");
  const std::string programa = pasta.Arquivo("ok.sh");
  GravaExecutavel(programa, "#!/bin/sh\nexit 0\n");

  EXPECT_EQ(IniciaPrograma(pasta.Arquivo("nao_existe.exe")), 0);
  EXPECT_EQ(IniciaPrograma(pasta.Arquivo("nao_existe.exe"), {}, "", "borvel_5"), 0);
  EXPECT_EQ(IniciaPrograma(naoExecutavel), 0);
  EXPECT_EQ(IniciaPrograma(""), 0);
  EXPECT_EQ(IniciaPrograma(programa, {}, pasta.Arquivo("sem_pasta")), 0);
  for (const char* nome : {"a/b", "..", "."}) EXPECT_EQ(IniciaPrograma(programa, {}, "", nome), 0) << nome;
}

TEST(Execucao, AbreDocumentoPeloAbridor) {
  PastaTemporaria pasta;
  const std::string abridor = pasta.Arquivo("abridor.sh");
  const std::string saida = pasta.Arquivo("aberto.txt");
  GravaExecutavel(abridor, "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + saida + ".tmp\" && mv \"" + saida +
                               ".tmp\" \"" + saida + "\"\n");
  struct Restaura {
    ~Restaura() { ::unsetenv("QUORVEX_XDG_OPEN"); }
  } restaura;

  ::setenv("QUORVEX_XDG_OPEN", abridor.c_str(), 1);
  const struct {
    std::string pedido, recebido;
  } casos[] = {
      {"https://exemplo.com.br/a b?x=1&y=$2", "https://exemplo.com.br/a b?x=1&y=$2|"},
      {"-relatorio.txt", "./-relatorio.txt|"},
  };
  for (const auto& c : casos) {
    std::filesystem::remove(saida);
    ASSERT_TRUE(AbreDocumento(c.pedido));
    ASSERT_TRUE(EsperaAte([&] { return std::filesystem::exists(saida); }));
    EXPECT_EQ(teste::LeArquivo(saida), c.recebido);
  }
  EXPECT_FALSE(AbreDocumento(""));

  ::setenv("QUORVEX_XDG_OPEN", pasta.Arquivo("sem_abridor").c_str(), 1);
  EXPECT_FALSE(AbreDocumento("https://exemplo.com.br"));
}

}  // namespace
}  // namespace qv

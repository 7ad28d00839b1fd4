// The program's folders and temporary files: folders it creates are private,
// folders it finds keep their mode, a planted link never redirects a mode
// change, a settings folder others may write in is refused, and only the
// temporaries of processes that are gone are swept away.
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/temporarios.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <thread>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace qv::teste {
namespace {

namespace fs = std::filesystem;

mode_t Modo(const std::string& caminho) {
  struct stat st {};
  EXPECT_EQ(::lstat(caminho.c_str(), &st), 0) << caminho;
  return st.st_mode & 07777;
}

// Points an environment variable elsewhere for the life of the object.
class VariavelTrocada {
 public:
  VariavelTrocada(const char* nome, const std::string& valor) : nome_(nome) {
    const char* v = std::getenv(nome);
    tinha_ = v != nullptr;
    if (v) antigo_ = v;
    ::setenv(nome, valor.c_str(), 1);
  }
  ~VariavelTrocada() {
    if (tinha_)
      ::setenv(nome_, antigo_.c_str(), 1);
    else
      ::unsetenv(nome_);
  }

 private:
  const char* nome_;
  std::string antigo_;
  bool tinha_ = false;
};

TEST(Caminhos, PastasCriadasSaoPrivadasEAsExistentesFicamComoEstao) {
  PastaTemporaria pasta;
  struct Caso {
    const char* nome;
    bool existe;
    mode_t modoAntes;  // when it exists
    mode_t esperado;
  } casos[] = {
      {"nova/mais/funda", false, 0, 0700},
      {"escolhida", true, 0755, 0755},
      {"compartilhada", true, 01777, 01777},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string p = pasta.Arquivo(c.nome);
    if (c.existe) {
      fs::create_directories(p);
      ASSERT_EQ(::chmod(p.c_str(), c.modoAntes), 0);
    }
    {
      VariavelTrocada home("QUORVEX_HOME", p);
      EXPECT_EQ(PastaPrograma(), p);
    }
    EXPECT_EQ(Modo(p), c.esperado);
    {
      VariavelTrocada config("QUORVEX_SETTINGS", p + "/settings.sqlite");
      EXPECT_EQ(ArquivoConfig(), p + "/settings.sqlite");
    }
    EXPECT_EQ(Modo(p), c.esperado) << "the settings folder is never made private by force";
  }
  // Missing parents of a new folder are the program's own as well.
  EXPECT_EQ(Modo(pasta.Arquivo("nova")), 0700u);
  EXPECT_EQ(Modo(pasta.Arquivo("nova/mais")), 0700u);
}

TEST(Caminhos, ConfiguracaoNumaPastaQueOutrosGravamERecusada) {
  PastaTemporaria pasta;
  struct Caso {
    const char* nome;
    mode_t modo;
    bool aceita;
  } casos[] = {
      {"so_minha", 0700, true},
      {"legivel", 0755, true},
      {"grupo_grava", 0775, false},
      {"todos_gravam", 0777, false},
      {"tmp_com_sticky", 01777, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string p = pasta.Arquivo(c.nome);
    fs::create_directories(p);
    ASSERT_EQ(::chmod(p.c_str(), c.modo), 0);
    const std::string arquivo = p + "/settings.sqlite";
    EXPECT_EQ(MotivoPastaConfigInsegura(arquivo).empty(), c.aceita) << MotivoPastaConfigInsegura(arquivo);
    {
      ArmazemConfig armazem(arquivo);
      EXPECT_EQ(armazem.GravaConfig("Quorvex", "Pref", "Versao", "1"), c.aceita);
      EXPECT_EQ(armazem.LeConfig("Quorvex", "Pref", "Versao", "?"), c.aceita ? "1" : "?");
    }
    EXPECT_EQ(fs::exists(arquivo), c.aceita) << "nothing is created in a refused folder";
    EXPECT_EQ(Modo(p), c.modo) << "the folder's mode, sticky bit included, stays";
  }
  if (::geteuid() == 0) {
    // A folder of another user: they could replace the file at any time.
    const std::string alheia = pasta.Arquivo("alheia");
    fs::create_directories(alheia);
    ASSERT_EQ(::chown(alheia.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(MotivoPastaConfigInsegura(alheia + "/settings.sqlite").empty());
  }
}

TEST(Caminhos, PastaDeExecucaoNaoSegueLinkPlantado) {
  PastaTemporaria pasta;
  // The victim's folder, which a planted link under our name points at.
  const std::string vitima = pasta.Arquivo("vitima");
  fs::create_directories(vitima);
  ASSERT_EQ(::chmod(vitima.c_str(), 0755), 0);
  const std::string plantado = pasta.Arquivo("quorvex-plantado");
  fs::create_directory_symlink(vitima, plantado);
  EXPECT_FALSE(PreparaPastaExecucao(plantado));
  EXPECT_EQ(Modo(vitima), 0755u) << "the link's target keeps its mode";
  EXPECT_TRUE(fs::is_symlink(plantado));

  // A fresh folder is created private; an earlier one of ours is tightened.
  const std::string nova = pasta.Arquivo("quorvex-nova");
  EXPECT_TRUE(PreparaPastaExecucao(nova));
  EXPECT_EQ(Modo(nova), 0700u);
  ASSERT_EQ(::chmod(nova.c_str(), 0755), 0);
  EXPECT_TRUE(PreparaPastaExecucao(nova));
  EXPECT_EQ(Modo(nova), 0700u);

  // A plain file under the name is no folder.
  const std::string arquivo = pasta.Arquivo("quorvex-arquivo");
  GravaArquivo(arquivo, "x");
  EXPECT_FALSE(PreparaPastaExecucao(arquivo));

  if (::geteuid() == 0) {
    // Another user's folder under our name is neither used nor changed.
    const std::string alheia = pasta.Arquivo("quorvex-alheia");
    fs::create_directories(alheia);
    ASSERT_EQ(::chmod(alheia.c_str(), 0755), 0);
    ASSERT_EQ(::chown(alheia.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(PreparaPastaExecucao(alheia));
    EXPECT_EQ(Modo(alheia), 0755u);
  }
}

TEST(Temporarios, NomesDaFormaDoPrograma) {
  long pid = 0;
  const std::string nome = fs::path(NomeTemporario("/x/y/borvel.mdb")).filename().string();
  ASSERT_TRUE(EhNomeTemporario(nome, pid)) << nome;
  EXPECT_EQ(pid, static_cast<long>(::getpid()));
  EXPECT_EQ(fs::path(NomeTemporario("/x/y/borvel.mdb")).parent_path(), "/x/y");
  EXPECT_NE(NomeTemporario("/x/a"), NomeTemporario("/x/a"));

  struct Caso {
    const char* nome;
    bool ehTemporario;
    long pid;
  } casos[] = {
      {".borvel.mdb.tmp-123-4", true, 123},
      {".borvel.mdb.tmp-123-4-wal", true, 123},
      {".borvel.mdb.tmp-123-4-journal", true, 123},
      {".a.tmp-9-1", true, 9},
      {"borvel.mdb.tmp-123-4", false, 0},  // not hidden: not ours
      {".borvel.mdb.tmp-12a-4", false, 0},
      {".borvel.mdb.tmp-123-", false, 0},
      {".borvel.mdb.tmp--4", false, 0},
      {".tmp-1-1", false, 0},
      {"borvel.mdb", false, 0},
      {".borvel.mdb.tmp-1234567890-1", false, 0},
  };
  for (const Caso& c : casos) {
    pid = 0;
    EXPECT_EQ(EhNomeTemporario(c.nome, pid), c.ehTemporario) << c.nome;
    if (c.ehTemporario) {
      EXPECT_EQ(pid, c.pid) << c.nome;
    }
  }
}

// A process that has ended and been reaped: its number is free.
pid_t PidTerminado() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  if (pid > 0) ::waitpid(pid, nullptr, 0);
  return pid;
}

TEST(Temporarios, SoOsDeProcessosTerminadosSaoRemovidos) {
  PastaTemporaria pasta;
  const pid_t morto = PidTerminado();
  ASSERT_GT(morto, 0);
  const std::string m = std::to_string(morto), vivo = std::to_string(::getppid());
  const std::string raiz = pasta.PastaPrograma();
  const std::vector<std::string> somem = {
      ".borvel.mdb.tmp-" + m + "-1", ".borvel.mdb.tmp-" + m + "-1-wal", "dados/.pap.dat.tmp-" + m + "-2",
      ".Minha Lista.stdat.tmp-" + m + "-3"};
  const std::vector<std::string> ficam = {".borvel.mdb.tmp-" + vivo + "-1", "borvel.mdb", "dados/PETR4.dat",
                                          "borvel.mdb.tmp-" + m + "-1", ".oculto"};
  for (const auto& rel : somem) GravaArquivo(raiz + "/" + rel, "x");
  for (const auto& rel : ficam) GravaArquivo(raiz + "/" + rel, "x");
  // A half-unpacked folder of the dead process goes whole.
  const std::string pastaMorta = raiz + "/.borvel.mdb.tmp-" + m + "-9";
  GravaArquivo(pastaMorta + "/borvel.mdb", "x");
  // A linked folder is not entered.
  const std::string fora = pasta.Arquivo("fora");
  GravaArquivo(fora + "/.x.tmp-" + m + "-1", "x");
  fs::create_directory_symlink(fora, raiz + "/ligada");

  EXPECT_EQ(RemoveTemporariosOrfaos(raiz, true), static_cast<int>(somem.size()) + 1);
  for (const auto& rel : somem) EXPECT_FALSE(fs::exists(raiz + "/" + rel)) << rel;
  for (const auto& rel : ficam) EXPECT_TRUE(fs::exists(raiz + "/" + rel)) << rel;
  EXPECT_FALSE(fs::exists(pastaMorta));
  EXPECT_TRUE(fs::exists(fora + "/.x.tmp-" + m + "-1"));

  // Without sub-folders only the folder itself is swept.
  GravaArquivo(raiz + "/dados/.b.tmp-" + m + "-1", "x");
  EXPECT_EQ(RemoveTemporariosOrfaos(raiz, false), 0);
  EXPECT_TRUE(fs::exists(raiz + "/dados/.b.tmp-" + m + "-1"));
}

// Holds the lock of each temporary named after the first two arguments
// (a file or a folder), as a writer of ours in another PID namespace does,
// says so in the file of the first argument and lets go when the file of
// the second appears.
QV_PROCESSO_FILHO(segura_temporarios) {
  std::vector<int> fds;
  for (size_t i = 2; i < args.size(); ++i) {
    const int fd = ::open(args[i].c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !TravaTemporario(fd)) return 50;
    fds.push_back(fd);
  }
  GravaArquivo(args.at(0), "pronto");
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(args.at(1)) && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return 0;
}

// A temporary whose pid is not seen here (its writer runs in another PID
// namespace, or the number is free) stays while its writer holds its lock,
// with its database journal; once the writer is gone it is swept.
TEST(Temporarios, TravaDeUmEscritorVivoGuardaOTemporario) {
  PastaTemporaria pasta;
  const pid_t morto = PidTerminado();
  ASSERT_GT(morto, 0);
  const std::string m = std::to_string(morto);
  const std::string raiz = pasta.PastaPrograma();
  const std::string arquivo = raiz + "/.borvel.mdb.tmp-" + m + "-1", diario = arquivo + "-wal";
  const std::string pastaTemp = raiz + "/dados/.pacote.tmp-" + m + "-2";
  const std::string livre = raiz + "/.solto.txt.tmp-" + m + "-3";
  GravaArquivo(arquivo, "x");
  GravaArquivo(diario, "x");
  GravaArquivo(pastaTemp + "/dentro", "x");
  GravaArquivo(livre, "x");
  const std::string pronto = pasta.Arquivo("pronto"), solta = pasta.Arquivo("solta");
  const pid_t dono = IniciaFilho("segura_temporarios", {pronto, solta, arquivo, pastaTemp});
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(pronto) && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(fs::exists(pronto));

  EXPECT_EQ(RemoveTemporariosOrfaos(raiz, true), 1);
  EXPECT_TRUE(fs::exists(arquivo));
  EXPECT_TRUE(fs::exists(diario));
  EXPECT_TRUE(fs::exists(pastaTemp + "/dentro"));
  EXPECT_FALSE(fs::exists(livre));

  GravaArquivo(solta, "x");
  EXPECT_EQ(EsperaFilho(dono), 0);
  EXPECT_EQ(RemoveTemporariosOrfaos(raiz, true), 3);
  EXPECT_FALSE(fs::exists(arquivo));
  EXPECT_FALSE(fs::exists(diario));
  EXPECT_FALSE(fs::exists(pastaTemp));
}

}  // namespace
}  // namespace qv::teste

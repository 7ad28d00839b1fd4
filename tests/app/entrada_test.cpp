// The entry routine: the order of its steps on a fresh and on a later start,
// the window number it settles on, and the two ways it ends.
#include "app/entrada.h"

#include "app/instancias.h"
#include "app/janelas_grafico.h"
#include "app/texto_sessao.h"
#include "common/entrega_sessao.h"
#include "common/sessao.h"
#include "common/versao.h"
#include "data/con_db.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos_roteiro.h"
#include "platform/espera_local.h"
#include "support/pasta_temporaria.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include "support/relogio_teste.h"

namespace qv::teste {
namespace {

namespace fs = std::filesystem;

// The process's windows: each request becomes a step of the log.
class JanelasRegistradas : public JanelasDoPrograma {
 public:
  // The list belongs to the fixture and is shared with AmbienteRegistrado, so window requests and
  // process steps land in one sequence and their relative order can be compared.
  explicit JanelasRegistradas(std::vector<std::string>& passos) : passos_(passos) {}
  void CarregaMenus() override { passos_.push_back("menus"); }
  void CriaJanela1() override { passos_.push_back("cria janela 1"); }
  void MostraJanela1(const std::string& tag) override { passos_.push_back("mostra janela 1 " + tag); }
  // This request and the next leave no entry, so a test that compares the whole list neither
  // requires nor forbids them.
  void MarcaFerramentasJanela1(const std::string&) override {}
  void OcultaAgenteMenu() override {}

 private:
  std::vector<std::string>& passos_;
};

// The process around the routine: what it would start, wait for and show
// goes to the test's list of steps.
class AmbienteRegistrado : public AmbienteEntrada {
 public:
  // The previous-instance flag and the highest copy number come by reference: a test changes what
  // the routine sees by assigning to the fixture's members between two runs, without building the
  // environment again.
  AmbienteRegistrado(std::vector<std::string>& passos, const bool& anterior, const int& maiorInstancia,
                     Dialogos& dialogos, ProgramaDoBanco& banco)
      : passos_(passos), anterior_(anterior), maiorInstancia_(maiorInstancia), dialogos_(dialogos), banco_(banco) {}
  bool InstanciaAnterior() override { return anterior_; }
  int LeMaiorInstancia() override { return maiorInstancia_; }
  // No process is started. The brackets keep an argument made of a single space visible in the
  // log, as in "abre [ ] 6".
  pid_t AbreInstancia(const std::string& arg, int n) override {
    passos_.push_back("abre [" + arg + "] " + std::to_string(n));
    return pid_t(0);
  }
  // Returns at once, so the pause of a first start shows up as "espera 5000" and costs the test no
  // time.
  void Espera(int ms) override { passos_.push_back("espera " + std::to_string(ms)); }
  const Relogio& RelogioDoProcesso() const override { return teste::RelogioDaMaquina(); }
  ProgramaDoBanco& BancoDoProcesso() override { return banco_; }
  void MostraLancador() override { passos_.push_back("lancador"); }
  void LancadorOcupado(bool ocupado) override { passos_.push_back(ocupado ? "lancador ocupado" : "lancador livre"); }
  Dialogos& Caixas() override { return dialogos_; }
  // With a list given, the chores handed over wait there, as the program's
  // launcher keeps them until its first paint.
  void AposPintura(std::function<void()> passo) override {
    // Tests that leave the list null expect the caches to be gone when Executa returns, so they
    // rely on the base version running the chore without waiting for a paint.
    if (!adiados) return AmbienteEntrada::AposPintura(std::move(passo));
    adiados->push_back(std::move(passo));
  }
  // Borrowed, not owned: the test that uses it points it at a local vector and sets it back to
  // null right after the run.
  std::vector<std::function<void()>>* adiados = nullptr;

 private:
  std::vector<std::string>& passos_;
  const bool& anterior_;
  const int& maiorInstancia_;
  Dialogos& dialogos_;
  ProgramaDoBanco& banco_;
};

// The program around the databases as the chart program has it, its
// boxes the test's.
class BancoDaEntrada : public ProgramaDoBanco {
 public:
  explicit BancoDaEntrada(Dialogos& dialogos) : dialogos_(dialogos) {}
  void Espera(int ms) override { EsperaComEventos(ms); }
  // Ends the whole test binary with a failure status, not just the running test, so no test may
  // bring the database code to this point.
  void EncerraPrograma() override { std::exit(EXIT_FAILURE); }
  bool MegaHistMarcado() override { return false; }
  Dialogos& Caixas() override { return dialogos_; }
  const Relogio& RelogioDoPrograma() const override { return teste::RelogioDaMaquina(); }

 private:
  Dialogos& dialogos_;
};

// Runs the real entry routine over a temporary program folder and settings store. The windows, the
// processes it would start, the waits and the message boxes are the parts replaced, and these
// report to passos or roteiro.
class Entrada : public ::testing::Test {
 protected:
  void SetUp() override {
    // The session and the table of loaded chart windows are shared by the whole process, so values
    // left by an earlier test would otherwise steer this one.
    SessaoAtual() = Sessao{};
    JanGrafCarregada().fill(false);
    // No test reaches a real server: the database downloads fail at once.
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://127.0.0.1:9");
    fs::create_directories(CaminhoPrograma("dados"));
  }
  void TearDown() override {
    // The database connection is shared by the process too; closing it lets the next test open the
    // file of its own folder.
    FechaDB();
  }

  // Each run starts with an empty log. The default program name carries no number, so the routine
  // has to work the number out from the other copies; a name such as borvel_5 would settle it at
  // 5.
  ResultadoEntrada Executa(std::vector<std::string> args = {"/opt/quorvex/borvel"}) {
    passos.clear();
    return ExecutaEntrada(args, ambiente, janelas);
  }
  static bool Existe(const std::string& relativo) { return fs::exists(CaminhoPrograma(relativo)); }
  // The single byte "x" is no database, so a borvel.mdb made this way is one that cannot be read.
  static void Cria(const std::string& relativo) { GravaArquivo(CaminhoPrograma(relativo), "x"); }
  // The heartbeat of window n as a process that has ended left it.
  static void BatimentoMorto(int n) {
    // A heartbeat has two entries, the beat and the process behind it. Several tests remove only
    // the second to make a window of this still running process look ended.
    GravaConfig("Quorvex", "GrafAbert", std::to_string(n), "123");
    GravaConfig("Quorvex", "GrafAbertPid", std::to_string(n), "1:0");
  }

  // The quote database with one row of quotes, as the user's would be.
  static void CriaBancoComCotacoes(const std::string& caminho) {
    // A failed ASSERT in here leaves only this helper; the calling test goes on and is reported as
    // failed.
    BancoDados banco;
    ASSERT_TRUE(banco.Abre(caminho, true));
    CriaTabelasConhecidas(banco, PapelBanco::BancoPrincipal);
    ASSERT_TRUE(banco.Executa("INSERT INTO tblCot (Papel, Data, Fech) VALUES ('PETR4', '20240102', '1')"));
    // The callers compare the file's bytes before and after a start, so the database has to be
    // written out and closed before they take the first copy.
    ASSERT_TRUE(banco.FechaConsolidado());
  }
  // The files moved aside for borvel.mdb (journals left out).
  static std::vector<std::string> MovidosDeLado() {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(PastaPrograma())) {
      const std::string nome = e.path().filename().string();
      // With position 0, rfind can match only at the start of the name. Leaving out the two
      // journal suffixes makes one moved database count as one entry, which the size checks rely
      // on.
      if (nome.rfind("borvel.mdb.invalido-", 0) == 0 && nome.find("-wal") == std::string::npos &&
          nome.find("-shm") == std::string::npos)
        r.push_back(e.path().string());
    }
    return r;
  }

  // Members are built in this order and destroyed in reverse. The folder comes first, and janelas
  // and ambiente come after the log, the flags, the boxes and the database program because they
  // keep references to them.
  PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  BancoDaEntrada banco{roteiro};
  std::vector<std::string> passos;
  JanelasRegistradas janelas{passos};
  bool anterior = false;
  // The highest number among the running copies. With 1 a plain start stays at window 1; with 5 it
  // moves on to window 6.
  int maiorInstancia = 1;
  AmbienteRegistrado ambiente{passos, anterior, maiorInstancia, roteiro, banco};
};

// Neither the NV/SB key nor a stored version exists here, so this start goes through both the
// one-time reset and the pause of a new version. The files and settings below are leavings it must
// clear, mixed with a few it must keep.
TEST_F(Entrada, PrimeiraPartidaLimpaAExecucaoAnteriorEMostraOLancadorAposAPausa) {
  Cria("borvel.mdb");
  Cria("borvel2.mdb");
  Cria("dados/PETR4.dat");
  Cria("dados/a_b");
  Cria("st.dat");
  Cria("tarimba.exe");
  Cria("borvel!.exe");
  Cria("robo.eep");
  GravaConfig("Quorvex", "MontaJN", "MontaJN", "x");
  GravaConfig("Quorvex", "TelaAbre", "k", "k");
  GravaConfig("ApoioZQ-0", "Resp", "abc", "x");
  GravaConfig("ApoioZQ-1", "Fila", "1", "http://x");
  GravaConfig("EnvioOrdemRbt", "a", "b", "c");
  GravaConfig("PivotSave", "a", "b", "c");
  // One colour is set beforehand and the rest are missing, which shows that the defaults fill gaps
  // and do not overwrite.
  GravaConfig("Quorvex", "CorMMs", "Média Móvel Simples 1", "Preto");
  GravaConfig("Quorvex", "Média Móvel Simples 2", "Disparo", "12:00");
  // A dead window 7 must vanish without influence on the number: the start still settles on 1 and
  // not on 8.
  BatimentoMorto(7);
  GravaConfig("Quorvex", "Entrega", "velha", "TokenSessao=segredo");
  GravaConfig("Quorvex", "JanelaReserva", "9", "1");

  const ResultadoEntrada r = Executa();

  EXPECT_EQ(r.destino, DestinoEntrada::Lancador);
  EXPECT_EQ(r.numJanela, 1);
  // The launcher is marked busy before the pause and free after it, and is shown last. Comparing
  // the whole list also proves that no other process was opened.
  EXPECT_EQ(passos, (std::vector<std::string>{"menus", "lancador ocupado", "espera 5000", "lancador livre", "lancador"}));
  EXPECT_EQ(LeConfig("Quorvex", "NV", "SB"), "1");
  EXPECT_FALSE(Existe("borvel.mdb")) << "a main database that cannot be read is moved aside";
  ASSERT_EQ(MovidosDeLado().size(), 1u);
  EXPECT_EQ(LeArquivo(MovidosDeLado()[0]), "x");
  // The one box is about borvel.mdb; clearing the caches, old programs and settings happens
  // silently.
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Banco de dados de cotações");
  EXPECT_TRUE(Existe("borvel2.mdb")) << "the replacement main database is not the routine's to delete";
  EXPECT_TRUE(fs::is_directory(CaminhoPrograma("dados")));
  EXPECT_FALSE(Existe("dados/PETR4.dat"));
  EXPECT_FALSE(Existe("dados/a_b"));
  EXPECT_TRUE(Existe("Minha Lista.stdat"));
  EXPECT_FALSE(Existe("st.dat"));
  EXPECT_FALSE(Existe("tarimba.exe"));
  EXPECT_FALSE(Existe("borvel!.exe"));
  EXPECT_FALSE(Existe("robo.eep"));
  EXPECT_TRUE(ListaConfig("Quorvex", "MontaJN").empty());
  EXPECT_TRUE(ListaConfig("Quorvex", "TelaAbre").empty());
  EXPECT_TRUE(ListaConfig("ApoioZQ-0", "Resp").empty());
  EXPECT_TRUE(ListaConfig("ApoioZQ-1", "Fila").empty());
  EXPECT_TRUE(ListaConfig("EnvioOrdemRbt", "a").empty());
  EXPECT_TRUE(ListaConfig("PivotSave", "a").empty());
  EXPECT_EQ(LeConfig("Quorvex", "GrafAbert", "7"), "") << "the previous run's heartbeats go";
  EXPECT_EQ(LeConfig("Quorvex", "GrafAbertPid", "7"), "");
  EXPECT_TRUE(ListaConfig("Quorvex", "Entrega").empty()) << "a hand-over nobody took goes";
  EXPECT_TRUE(ListaConfig("Quorvex", "JanelaReserva").empty()) << "old claims go; the own one ends at the heartbeat";
  // The own heartbeat is present although the old ones were cleared in the same run, so the
  // clearing has to come before the writing.
  EXPECT_FALSE(LeConfig("Quorvex", "GrafAbert", "1").empty());
  EXPECT_TRUE(JanelaViva(1));
  EXPECT_EQ(LeConfig("Quorvex", "CorMMs", "Média Móvel Simples 1"), "Preto") << "a colour the user chose stays";
  EXPECT_EQ(LeConfig("Quorvex", "CorMMs", "Média Móvel Simples 10"), "Laranja-claro");
  EXPECT_EQ(LeConfig("Quorvex", "CorMMs", "Média Móvel Exponencial 10"), "Dourado");
  EXPECT_EQ(LeConfig("Quorvex", "CorMMs", "Média Móvel Exponencial 3"), "Fúcsia");
  // Asking with "?" tells an emptied entry from a removed one: the trigger time is still stored,
  // but with no value.
  EXPECT_EQ(LeConfig("Quorvex", "Média Móvel Simples 2", "Disparo", "?"), "");
  EXPECT_EQ(LeConfig("Quorvex", "Pref", "Versao"), VersaoTexto());
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbrePerc", "1"), "20");
  EXPECT_FALSE(LeConfig("Quorvex", "TelaAbreStep", "1-010%").empty());
  const Sessao& s = SessaoAtual();
  EXPECT_EQ(s.NumJanela, 1);
  // Without a hand-over the session's argument is the window number as text. With one it is the
  // hand-over key, which later tests check.
  EXPECT_EQ(s.ArgJanela, "1");
  EXPECT_EQ(s.ModoTeste, "") << "the new-version mark is cleared at the launcher step";
  EXPECT_EQ(s.SepDecimal, ",");
  EXPECT_EQ(s.ModoData, "P");
  EXPECT_EQ(s.DataCorteIntra, "20160311");
}

TEST_F(Entrada, PartidaSeguinteNaoApagaOBancoPrincipalNemEspera) {
  // This run only prepares the ground: it stores the one-time key and the current version, so the
  // next start has no reason to reset or to pause.
  Executa();
  ApagaConfig("Quorvex", "GrafAbertPid");  // the first process has ended
  // Again a file that is no database. It stays this time because the check of the main database
  // belongs to the one-time reset, which the stored key now skips.
  Cria("borvel.mdb");
  Cria("dados/PETR4.dat");
  const ResultadoEntrada r = Executa();
  EXPECT_EQ(r.destino, DestinoEntrada::Lancador);
  EXPECT_EQ(r.numJanela, 1);
  EXPECT_EQ(passos, (std::vector<std::string>{"menus", "lancador"}));
  EXPECT_TRUE(Existe("borvel.mdb"));
  EXPECT_FALSE(Existe("dados/PETR4.dat")) << "window 1 always starts with empty per-symbol caches";
}

TEST_F(Entrada, BancoDeSuporteSoEApagadoAcimaDoLimite) {
  // With the key present the one-time reset is out of the way, so only the size can be the reason
  // for a deletion.
  GravaConfig("Quorvex", "NV", "SB", "1");
  // The limit itself is still allowed: 500000000 bytes stay and one byte more goes.
  for (auto [tamanho, fica] : {std::pair<uintmax_t, bool>{500000000, true}, {500000001, false}}) {
    GravaArquivo(CaminhoPrograma("borsup.mdb"), "");
    // Sets the length without writing the contents, so on a file system with sparse files half a
    // gigabyte takes almost no time or space.
    fs::resize_file(CaminhoPrograma("borsup.mdb"), tamanho);
    Executa();
    // Both turns run in this one process; dropping the process entry makes the window of this turn
    // look ended to the next.
    ApagaConfig("Quorvex", "GrafAbertPid");
    EXPECT_EQ(Existe("borsup.mdb"), fica) << tamanho;
  }
}

// The one-time key and the current version are stored first, so the slow-database flag is the only
// reason left for touching borvel.mdb.
TEST_F(Entrada, BancoLentoEApagadoUmaVezESoQuandoLivre) {
  GravaConfig("Quorvex", "NV", "SB", "1");
  GravaConfig("Quorvex", "Pref", "Versao", VersaoTexto());
  GravaConfig("Quorvex", "BancoLento", "BancoLento", "1");
  // Held open by a connection of ours: it stays, and so does the flag.
  ASSERT_TRUE(ConDB(banco, ""));
  Executa();
  EXPECT_TRUE(Existe("borvel.mdb"));
  EXPECT_EQ(LeConfig("Quorvex", "BancoLento", "BancoLento"), "1");
  EXPECT_TRUE(roteiro.Mostrados().empty());
  // Our connection was all that held the file. Once it is closed, the second run moves the file
  // aside, tells the user and lowers the flag.
  FechaDB();
  ApagaConfig("Quorvex", "GrafAbertPid");
  Executa();
  EXPECT_FALSE(Existe("borvel.mdb"));
  EXPECT_EQ(MovidosDeLado().size(), 1u) << "kept aside, never deleted";
  EXPECT_EQ(roteiro.Mostrados().size(), 1u);
  // The flag falls only in the run that moved the file. If it stayed at "1", the following start
  // would treat the new database as slow too.
  EXPECT_EQ(LeConfig("Quorvex", "BancoLento", "BancoLento"), "0");
}

// The settings store lost, damaged or replaced makes the start run its
// one-time reset again: the quote database is never deleted for it. A sound
// one stays as it is; one that cannot be read is moved aside and the user
// told where it went. A store of another layout is moved aside and a new
// one used from then on.
TEST_F(Entrada, ConfiguracaoPerdidaNuncaApagaOBancoDeCotacoes) {
  enum class Config { Ausente, Lixo, OutroFormato };
  enum class Banco { ComCotacoes, PaginaHtml, Vazio };
  for (Config config : {Config::Ausente, Config::Lixo, Config::OutroFormato})
    for (Banco banco : {Banco::ComCotacoes, Banco::PaginaHtml, Banco::Vazio}) {
      // Names a failing pair by its numbers: "1/2" is a garbage settings file with an empty
      // database.
      SCOPED_TRACE(std::to_string(int(config)) + "/" + std::to_string(int(banco)));
      roteiro.Limpa();
      for (const auto& e : fs::directory_iterator(PastaPrograma())) fs::remove_all(e.path());
      // The prefix also takes in a journal or a store that an earlier combination moved aside,
      // since the nine combinations share one folder.
      for (const auto& e : fs::directory_iterator(pasta.Caminho()))
        if (e.path().filename().string().rfind("settings.sqlite", 0) == 0) fs::remove(e.path());
      fs::create_directories(CaminhoPrograma("dados"));
      const std::string principal = CaminhoPrograma("borvel.mdb");
      switch (banco) {
        case Banco::ComCotacoes: CriaBancoComCotacoes(principal); break;
        case Banco::PaginaHtml: GravaArquivo(principal, "<html><body>404</body></html>"); break;
        case Banco::Vazio: GravaArquivo(principal, ""); break;
      }
      // Taken before the start, so the same copy serves both outcomes: the file left in place
      // untouched, or moved with its contents intact.
      const std::string bytesAntes = LeArquivo(principal);
      // The open settings connection is closed before its file is replaced; otherwise the run
      // could go on with the old store. The next GravaConfig opens it again and is the first to
      // meet the missing, damaged or foreign file.
      FechaConfig();
      switch (config) {
        case Config::Ausente: break;
        // SQLite files begin with a fixed header text, which a block of one repeated byte lacks,
        // so this file is rejected as not being a database.
        case Config::Lixo: GravaArquivo(pasta.ArquivoConfig(), std::string(4096, '\x5A')); break;
        // A valid SQLite file with a table of another shape, made through the library itself so
        // that the program's own code does not create its usual table first.
        case Config::OutroFormato: {
          sqlite3* db = nullptr;
          ASSERT_EQ(sqlite3_open(pasta.ArquivoConfig().c_str(), &db), SQLITE_OK);
          sqlite3_exec(db, "CREATE TABLE Config (Chave TEXT, Valor TEXT)", nullptr, nullptr, nullptr);
          sqlite3_close(db);
          break;
        }
      }
      // The address written by SetUp went away with the old store. It has to be back before the
      // run, or the downloads would no longer fail at the local port.
      GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://127.0.0.1:9");

      Executa();

      EXPECT_EQ(LeConfig("Quorvex", "NV", "SB"), "1") << "the store is usable again";
      if (banco == Banco::ComCotacoes) {
        EXPECT_EQ(LeArquivo(principal), bytesAntes);
        EXPECT_TRUE(MovidosDeLado().empty());
        EXPECT_TRUE(roteiro.Mostrados().empty());
      } else {
        EXPECT_FALSE(fs::exists(principal));
        ASSERT_EQ(MovidosDeLado().size(), 1u);
        EXPECT_EQ(LeArquivo(MovidosDeLado()[0]), bytesAntes);
        ASSERT_EQ(roteiro.Mostrados().size(), 1u);
        // The box has to give the new name of the file, since that is how the user can find it
        // again.
        EXPECT_NE(roteiro.Mostrados()[0].texto.find(fs::path(MovidosDeLado()[0]).filename().string()),
                  std::string::npos)
            << roteiro.Mostrados()[0].texto;
      }
      // A second start finds the key and leaves everything alone.
      ApagaConfig("Quorvex", "GrafAbertPid");
      roteiro.Limpa();
      Executa();
      EXPECT_TRUE(roteiro.Mostrados().empty());
      // In the other two cases the first start moved the file away, so there are no earlier bytes
      // to hold it against.
      if (banco == Banco::ComCotacoes) {
        EXPECT_EQ(LeArquivo(principal), bytesAntes);
      }
    }
}

// What the first start creates is the user's alone; a folder that was
// there keeps the mode the user gave it.
TEST_F(Entrada, PrimeiraPartidaCriaTudoSoDoUsuario) {
  // Under this mask a plain creation gives 0755 for a folder and 0644 for a file, so the 0700 and
  // 0600 expected below can come only from modes the program sets itself.
  const mode_t mascara = ::umask(022);  // as a desktop session starts programs
  // Two levels are missing, which makes the run create a parent folder as well and lets its mode
  // be checked.
  const std::string home = pasta.Arquivo("nova/Quorvex");
  ::setenv("QUORVEX_HOME", home.c_str(), 1);
  Executa();
  // Opening the connection makes sure borvel.mdb exists before its mode is read.
  ASSERT_TRUE(ConDB(banco, ""));
  FechaDB();
  // Keeps the permission and special bits and drops the file type. A path that cannot be examined
  // gives 01, which equals none of the expected modes, so a missing file fails the comparison.
  auto modo = [](const std::string& c) {
    struct stat st {};
    return ::stat(c.c_str(), &st) == 0 ? (st.st_mode & 07777) : 01;
  };
  EXPECT_EQ(modo(home), 0700u);
  EXPECT_EQ(modo(pasta.Arquivo("nova")), 0700u);
  EXPECT_EQ(modo(home + "/dados"), 0700u);
  for (const char* arquivo : {"borvel.mdb", "dados/pap.dat"})
    EXPECT_EQ(modo(home + "/" + arquivo), 0600u) << arquivo;
  EXPECT_EQ(modo(pasta.ArquivoConfig()), 0600u);

  // The mode 0750 differs from the 0700 the program uses for its own folders, so a tightening of
  // the existing folder would show.
  const std::string escolhida = pasta.Arquivo("escolhida");
  fs::create_directories(escolhida);
  ::chmod(escolhida.c_str(), 0750);
  ::setenv("QUORVEX_HOME", escolhida.c_str(), 1);
  ApagaConfig("Quorvex", "GrafAbertPid");
  Executa();
  EXPECT_EQ(modo(escolhida), 0750u);
  ::setenv("QUORVEX_HOME", pasta.PastaPrograma().c_str(), 1);
  ::umask(mascara);
}

// Temporary files that a killed or failed process left behind go at the
// next start; those of a process still running stay.
TEST_F(Entrada, PartidaRemoveTemporariosDeProcessosTerminados) {
  // Once the child has ended and been waited for, its number belongs to no running process.
  // Without the wait it would remain as a zombie whose number still exists.
  const pid_t morto = ::fork();
  // Leaves the child at once, without running the exit handlers and output flushing it inherited
  // from the test binary.
  if (morto == 0) ::_exit(0);
  ASSERT_GT(morto, 0);
  ::waitpid(morto, nullptr, 0);
  // The parent of the test process runs while the test does, so its number stands for another
  // living program.
  const std::string m = std::to_string(morto), vivo = std::to_string(::getppid());
  // The process number sits between "tmp-" and the next dash: for process 4242 the first name is
  // ".borvel.mdb.tmp-4242-1". The list covers a plain file, its journal, one in a subfolder and
  // one of a living process.
  for (const std::string& rel :
       {".borvel.mdb.tmp-" + m + "-1", ".borvel.mdb.tmp-" + m + "-1-wal", "Ordens/.robo.log.tmp-" + m + "-2",
        ".borvel.mdb.tmp-" + vivo + "-1"})
    Cria(rel);
  // The settings store keeps its temporaries in its own folder, so sweeping the program folder
  // alone would leave this one.
  GravaArquivo(pasta.Caminho() + "/.settings.sqlite.tmp-" + m + "-3", "x");
  Executa();
  EXPECT_FALSE(Existe(".borvel.mdb.tmp-" + m + "-1"));
  EXPECT_FALSE(Existe(".borvel.mdb.tmp-" + m + "-1-wal"));
  EXPECT_FALSE(Existe("Ordens/.robo.log.tmp-" + m + "-2"));
  EXPECT_FALSE(fs::exists(pasta.Caminho() + "/.settings.sqlite.tmp-" + m + "-3"));
  EXPECT_TRUE(Existe(".borvel.mdb.tmp-" + vivo + "-1"));
}

// With the launcher leading on, the per-symbol caches and the temporaries
// of ended processes wait for its first paint; a start that opens the chart
// or hands over to another process clears them before it ends.
TEST_F(Entrada, ArquivosDaExecucaoAnteriorEsperamAPinturaSoComOLancador) {
  const pid_t morto = ::fork();
  if (morto == 0) ::_exit(0);
  ASSERT_GT(morto, 0);
  ::waitpid(morto, nullptr, 0);
  const std::string orfao = ".borvel.mdb.tmp-" + std::to_string(morto) + "-1";
  // A new version leads to the launcher even with a session handed over, so the current one is
  // stored to let the chart case reach the chart.
  GravaConfig("Quorvex", "Pref", "Versao", VersaoTexto());
  GravaConfig("Quorvex", "NV", "SB", "1");  // past the one-time reset of the quotes
  enum class Caso { Lancador, Grafico, Encerra };
  for (const Caso caso : {Caso::Lancador, Caso::Grafico, Caso::Encerra}) {
    SCOPED_TRACE(static_cast<int>(caso));
    Cria(orfao);
    Cria("dados/PETR4.dat");
    std::vector<std::function<void()>> adiados;
    ambiente.adiados = &adiados;
    std::vector<std::string> args = {"/opt/quorvex/borvel"};
    // The flag alone does not end the program: with no living window the start would take number
    // 1. The heartbeat written further down for window 1 makes it move on to window 2.
    anterior = caso == Caso::Encerra;
    if (caso == Caso::Grafico) {
      Sessao entregue;
      // A handed-over session with this field empty leads to the launcher, as the test on the file
      // name shows; a value here opens the chart.
      entregue.ModoTeste = "Teste";
      args = {"/run/programas/borvel_1", ArgumentoJanela(1, GravaEntrega(MontaTextoSessao(entregue)))};
    }
    if (caso == Caso::Encerra) GravaBatimento(teste::RelogioDaMaquina(), 1);
    const ResultadoEntrada r = Executa(args);
    ambiente.adiados = nullptr;
    EXPECT_EQ(r.destino, caso == Caso::Lancador   ? DestinoEntrada::Lancador
                         : caso == Caso::Grafico ? DestinoEntrada::Grafico
                                                 : DestinoEntrada::Encerra);
    // Chores are handed over only when the launcher will paint; the other two ends have no later
    // moment and do them within the run.
    EXPECT_EQ(adiados.empty(), caso != Caso::Lancador);
    // Checked before the waiting chores run, so the launcher case still has the file while the
    // chart and closing cases have already removed it.
    EXPECT_EQ(Existe(orfao), caso == Caso::Lancador);
    // The cache is still there for two different reasons: the launcher case has it waiting, and
    // the closing case is a start for window 2, which does not empty the caches.
    EXPECT_EQ(Existe("dados/PETR4.dat"), caso != Caso::Grafico) << "window 1 empties the caches, at once or later";
    // Plays the launcher's first paint by running the chores in the order they were handed over.
    for (const auto& passo : adiados) passo();
    EXPECT_FALSE(Existe(orfao));
    if (caso == Caso::Lancador) {
      EXPECT_FALSE(Existe("dados/PETR4.dat"));
    }
    // The chart case leaves an open connection and a loaded window, and the closing case a claim
    // on a number. Each has to go before the next case or it would change the number or the
    // outcome.
    FechaDB();
    JanGrafCarregada().fill(false);
    SessaoAtual() = Sessao{};
    ApagaConfig("Quorvex", "GrafAbert");
    ApagaConfig("Quorvex", "JanelaReserva");
    fs::remove(CaminhoPrograma("dados/PETR4.dat"));
  }
}

// A settings file in a folder other users may write in is refused with a
// message and the program ends; the folder is left as it was.
TEST_F(Entrada, ConfiguracaoEmPastaCompartilhadaERecusada) {
  // Mode 01777 is that of a common temporary folder: everyone may write in it, and the sticky bit
  // does not make it acceptable for the settings.
  const std::string compartilhada = pasta.Arquivo("compartilhada");
  fs::create_directories(compartilhada);
  ::chmod(compartilhada.c_str(), 01777);
  // The variable is put back right after the run, before the checks, so a failed ASSERT cannot
  // leave later tests on the refused path.
  const std::string antes = pasta.ArquivoConfig();
  ::setenv("QUORVEX_SETTINGS", (compartilhada + "/settings.sqlite").c_str(), 1);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  const ResultadoEntrada r = Executa();
  ::setenv("QUORVEX_SETTINGS", antes.c_str(), 1);
  EXPECT_EQ(r.destino, DestinoEntrada::Encerra);
  EXPECT_TRUE(passos.empty()) << "nothing else ran";
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_NE(roteiro.Mostrados()[0].texto.find("outros usuários podem gravar"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat(compartilhada.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 01777u);
  // Not even an empty store is created, so the refusal has to come before the file is opened for
  // writing.
  EXPECT_FALSE(fs::exists(compartilhada + "/settings.sqlite"));
}

TEST_F(Entrada, SegundaPartidaPassaParaAJanelaSeguinteEEncerra) {
  struct Caso {
    std::vector<int> vivas;
    int esperado;
  };
  // The new number is one above the highest living window and gaps are not filled: with 1 and 10
  // alive it is 11, although 2 is free.
  for (const Caso& c : {Caso{{1}, 2}, Caso{{1, 10}, 11}}) {
    ApagaConfig("Quorvex", "GrafAbert");
    for (int n : c.vivas) GravaBatimento(teste::RelogioDaMaquina(), n);  // this test process stands for them
    anterior = true;
    const ResultadoEntrada r = Executa();
    EXPECT_EQ(r.destino, DestinoEntrada::Encerra);
    EXPECT_EQ(r.numJanela, c.esperado);
    ASSERT_FALSE(passos.empty());
    EXPECT_EQ(passos.back(), "abre [ ] " + std::to_string(c.esperado));
    EXPECT_EQ(LeConfig("Quorvex", "GrafAbert", std::to_string(c.esperado)), "") << "the new process writes its own";
    // Claims count like running windows, so the one left by this case is removed before the next
    // is set up.
    ApagaConfig("Quorvex", "JanelaReserva");
  }
}

TEST_F(Entrada, SegundaPartidaSemJanelasVivasEAJanela1) {
  BatimentoMorto(4);
  // Another copy is reported, but the only heartbeat is a dead one, so there is no window to come
  // after and this start becomes window 1 instead of opening a new process.
  anterior = true;
  const ResultadoEntrada r = Executa();
  EXPECT_EQ(r.destino, DestinoEntrada::Lancador);
  EXPECT_EQ(r.numJanela, 1);
  EXPECT_EQ(LeConfig("Quorvex", "GrafAbert", "4"), "");
}

TEST_F(Entrada, CopiasEmExecucaoLevamAoNumeroSeguinte) {
  // Copies 2 and 5 run: window 6, claimed, so a start at the same moment
  // (the process list unchanged, window 6 not yet running) takes 7.
  maiorInstancia = 5;
  ResultadoEntrada r = Executa();
  EXPECT_EQ(r.destino, DestinoEntrada::Encerra);
  EXPECT_EQ(passos.back(), "abre [ ] 6");
  EXPECT_FALSE(LeConfig("Quorvex", "JanelaReserva", "6").empty());
  r = Executa();
  EXPECT_EQ(r.numJanela, 7);
  EXPECT_EQ(passos.back(), "abre [ ] 7");
  // A window process takes its number from its name and claims nothing.
  ApagaConfig("Quorvex", "JanelaReserva");
  // The highest copy number is still 5, which gave 6 and 7 above, so a result of 5 can come only
  // from the program's name.
  r = Executa({"/run/programas/borvel_5"});
  EXPECT_EQ(r.numJanela, 5);
  EXPECT_TRUE(ListaConfig("Quorvex", "JanelaReserva").empty());
}

TEST_F(Entrada, ONomeDoArquivoDecideONumero) {
  // The copy for window 7 started with an argument naming window 3.
  Sessao outra;
  const std::string chave = GravaEntrega(MontaTextoSessao(outra));
  ResultadoEntrada r = Executa({"/run/programas/borvel_7", ArgumentoJanela(3, chave)});
  EXPECT_EQ(r.numJanela, 7);
  // The session was received, but its mode is empty, so it does not open the chart directly.
  EXPECT_EQ(r.destino, DestinoEntrada::Lancador);
  // The number in the argument is passed over, yet the key beside it is still taken.
  EXPECT_EQ(SessaoAtual().ArgJanela, chave);
  // A program of another name becomes window 1 and never hands over.
  maiorInstancia = 1;
  r = Executa({"/usr/bin/outro"});
  EXPECT_EQ(r.numJanela, 1);
  EXPECT_EQ(r.destino, DestinoEntrada::Lancador);
}

TEST_F(Entrada, SessaoRecebidaAbreOGraficoDireto) {
  GravaConfig("Quorvex", "Pref", "Versao", VersaoTexto());
  // Four numbers joined by underscores, read in the order top, left, height, width, and stored
  // under the number of the process's window.
  GravaConfig("Quorvex", "JN_Janela", "3", "100_200_3000_4000");
  Sessao entregue;
  entregue.ModoTeste = "Teste";
  const std::string chave = GravaEntrega(MontaTextoSessao(entregue));
  const ResultadoEntrada r = Executa({"/run/programas/borvel_3", ArgumentoJanela(3, chave)});
  EXPECT_EQ(r.destino, DestinoEntrada::Grafico);
  EXPECT_EQ(r.numJanela, 3);
  // The chart window has index 1 although the process is window 3: each process counts its own
  // chart windows from 1.
  EXPECT_EQ(passos, (std::vector<std::string>{"menus", "cria janela 1", "mostra janela 1 1"}));
  EXPECT_TRUE(JanGrafCarregada()[1]);
  EXPECT_TRUE(ConexaoDB().Aberto());
  const Sessao& s = SessaoAtual();
  EXPECT_EQ(std::vector<int>({s.JanTop, s.JanLeft, s.JanHeight, s.JanWidth}), std::vector<int>({100, 200, 3000, 4000}));
  // The screen settings are stored under the session's argument, here the hand-over key, where the
  // first start above used "1".
  EXPECT_EQ(LeConfig("Quorvex", "TelaAbrePerc", chave), "20");
  EXPECT_TRUE(Existe("dados")) << "only window 1 empties the caches";
}

// The session is made as in the test before; the stored version is what turns the direct way to
// the chart into the pause and the launcher.
TEST_F(Entrada, VersaoNovaLevaAoLancadorMesmoComSessao) {
  GravaConfig("Quorvex", "Pref", "Versao", "0.0.1");
  Sessao entregue;
  entregue.ModoTeste = "Teste";
  const std::string chave = GravaEntrega(MontaTextoSessao(entregue));
  const ResultadoEntrada r = Executa({"/run/programas/borvel_2", ArgumentoJanela(2, chave)});
  EXPECT_EQ(r.destino, DestinoEntrada::Lancador);
  EXPECT_EQ(passos, (std::vector<std::string>{"menus", "lancador ocupado", "espera 5000", "lancador livre", "lancador"}));
}

}  // namespace
}  // namespace qv::teste

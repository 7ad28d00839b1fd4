#include "data/con_db.h"

#include "banco_teste.h"
#include "common/enderecos.h"
#include "common/sessao.h"
#include "common/sha256.h"
#include "support/processo_filho.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include "support/banco_minimo.h"
#include "support/relogio_teste.h"
#include "platform/cliente_http.h"

#include <QTimer>

namespace qv {
namespace {

using teste::BytesDeBanco;
using teste::GravaArquivo;
using teste::LeArquivo;
using teste::RespostaRoteiro;
using teste::ZipCom;
namespace fs = std::filesystem;

const char kPaginaHtml[] =
    "<html><head><title>404</title></head><body>P\xe1gina n\xe3o encontrada</body></html>\r\n";

// Another process of ours using the main database until told to stop.
QV_PROCESSO_FILHO(usa_banco) {
  teste::BancoMinimo programa;
  if (!ConDB(programa, "")) return 2;
  GravaArquivo(args.at(0), "aberto");
  for (int i = 0; i < 1000 && !fs::exists(args.at(1)); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  FechaDB();
  return 0;
}

// VerificaBanco with every file capped at a size, as a disk that fills up
// at that point: each write past it fails. The full disk is told in the boxes
// of the program it is handed, with nothing opened before. What the user was
// shown goes to the file named by the second argument.
QV_PROCESSO_FILHO(verifica_com_limite) {
  ::signal(SIGXFSZ, SIG_IGN);  // a write past the cap fails instead of ending the process
  // The program around the databases, as far as the check needs it.
  struct Programa : ProgramaDoBanco {
    void Espera(int) override {}
    void EncerraPrograma() override {}
    bool MegaHistMarcado() override { return false; }
    Dialogos& Caixas() override { return roteiro; }
    const Relogio& RelogioDoPrograma() const override { return teste::RelogioDaMaquina(); }
    DialogosRoteiro roteiro;
  } programa;
  DialogosRoteiro& roteiro = programa.roteiro;
  (void)SitePrincipal();  // the settings store is read before the cap
  rlimit limite{static_cast<rlim_t>(std::stoull(args.at(0))), RLIM_INFINITY};
  ::setrlimit(RLIMIT_FSIZE, &limite);
  VerificaBanco(programa, "");
  limite.rlim_cur = RLIM_INFINITY;
  ::setrlimit(RLIMIT_FSIZE, &limite);
  std::string mostrados;
  for (const auto& m : roteiro.Mostrados()) mostrados += m.titulo + "|" + m.texto + "\x1e";
  GravaArquivo(args.at(1), mostrados);
  return 0;
}

// A chart process at its end: settings written, the main database open,
// then the immediate end the chart window uses.
QV_PROCESSO_FILHO(encerra_com_conexoes) {
  for (int i = 0; i < 40; ++i) GravaConfig("Quorvex", "Teste", "k" + std::to_string(i), "valor");
  teste::BancoMinimo programa;
  if (!ConDB(programa, "")) return 2;
  EncerraProcessoAgora(0);
}

class ConDBTeste : public teste::BancoFixture {
 protected:
  std::vector<std::string> Tabelas(BancoDados& banco) {
    std::vector<std::string> nomes;
    for (const auto& l : banco.Consulta("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))
      nomes.push_back(l.Texto("name"));
    return nomes;
  }
  std::string Marca(BancoDados& banco) {
    return banco.ConsultaValor("SELECT Descricao FROM tblPapel WHERE Papel='x'").Texto();
  }
  // Files moved aside for a database, with their bytes.
  std::vector<std::string> MovidosDeLado(const std::string& arquivo) {
    std::vector<std::string> bytes;
    for (const auto& e : fs::directory_iterator(fs::path(arquivo).parent_path())) {
      const std::string nome = e.path().filename().string();
      if (nome.rfind(fs::path(arquivo).filename().string() + ".invalido-", 0) == 0 &&
          nome.find("-wal") == std::string::npos && nome.find("-shm") == std::string::npos)
        bytes.push_back(LeArquivo(e.path().string()));
    }
    return bytes;
  }
  const std::vector<std::string> kTabelasCot{"tblCot", "tblDatas", "tblDolar", "tblEX", "tblPapel"};
};

TEST_F(ConDBTeste, ForaDoArCriaBancosVaziosComAsTabelas) {
  EXPECT_TRUE(ConDB(*this, ""));
  EXPECT_EQ(Tabelas(ConexaoDB()), kTabelasCot);
  EXPECT_EQ(ConexaoDB().Caminho(), Home("borvel.mdb"));
  // Every source was asked once, in the order given.
  EXPECT_EQ(servidor.ContaRequisicoes("/borvelmdbz.zip"), 1u);
  EXPECT_EQ(servidor.ContaRequisicoes("/borvelmdb.zip"), 1u);
  EXPECT_EQ(servidor.ContaRequisicoes("/papdat.zip"), 1u);
  EXPECT_FALSE(fs::exists(Home("borvelmdbz.zip")));

  // The key index makes the logical key unique and case-insensitive.
  EXPECT_TRUE(ConexaoDB().Executa("INSERT INTO tblCot (Papel, Data, Fech) VALUES ('PETR4', '20240102', '1')"));
  EXPECT_FALSE(ConexaoDB().Executa("INSERT INTO tblCot (Papel, Data, Fech) VALUES ('petr4', '20240102', '2')"));
  EXPECT_EQ(ConexaoDB().ConsultaValor("SELECT COUNT(*) FROM tblCot WHERE Papel = 'Petr4'").Inteiro(), 1);

  EXPECT_TRUE(ConDB(*this, "ibov"));  // the main database, no file of its own
  EXPECT_EQ(ConexaoDB().Caminho(), Home("borvel.mdb"));
  EXPECT_FALSE(fs::exists(Home("dados/IBOV.dat")));

  EXPECT_TRUE(ConDB(*this, "petr4"));
  EXPECT_EQ(ConexaoDB().Caminho(), Home("dados/PETR4.dat"));
  EXPECT_EQ(Tabelas(ConexaoDB()), kTabelasCot);
  EXPECT_TRUE(FechaDB());
  EXPECT_FALSE(FechaDB());
  EXPECT_TRUE(esperas.empty());

  // A symbol that cannot be a file name opens nothing, at once.
  EXPECT_FALSE(ConDB(*this, "../x"));
  EXPECT_FALSE(ConexaoDB().Aberto());
  EXPECT_TRUE(esperas.empty());
  EXPECT_EQ(encerramentos, 0);
}

// The user chose to work off-line: the databases are made here, and the
// service (which may not answer at all) is asked for none of them.
TEST_F(ConDBTeste, SessaoOfflineNaoPedeBancosAoServico) {
  const std::string antes = SessaoAtual().ModoTeste;
  SessaoAtual().ModoTeste = "Teste";
  EXPECT_TRUE(ConDB(*this, "petr4"));
  EXPECT_EQ(Tabelas(ConexaoDB()), kTabelasCot);
  EXPECT_TRUE(ConSup(*this));
  FechaSup();
  FechaDB();
  SessaoAtual().ModoTeste = antes;
  EXPECT_TRUE(fs::exists(Home("borvel.mdb")));
  EXPECT_TRUE(fs::exists(Home("dados/pap.dat")));
  EXPECT_TRUE(fs::exists(Home("borsup.mdb")));
  EXPECT_TRUE(servidor.Requisicoes().empty());
}

// The launcher's open: a service that accepts and says nothing keeps the
// window's events running, and the user's giving up (a click) ends the
// wait; the template is then made here.
TEST_F(ConDBTeste, ServicoCaladoEsperaComEventosAteADesistencia) {
  teste::RespostaRoteiro calado;
  calado.atrasoMs = 20000;
  servidor.Responde("/papdat.zip", calado);
  int batidas = 0;
  QTimer batida;
  QObject::connect(&batida, &QTimer::timeout, [&] {
    if (++batidas == 5) CancelaEsperasDeRede();
  });
  batida.start(50);
  const auto inicio = std::chrono::steady_clock::now();
  {
    const EsperaBancosComEventos espera;
    EXPECT_TRUE(ConDB(*this, ""));
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
  EXPECT_GE(batidas, 5);
  EXPECT_LT(ms, 10000);  // far below the peer's 20 s
  EXPECT_EQ(servidor.ContaRequisicoes("/papdat.zip"), 1u);
  EXPECT_TRUE(fs::exists(Home("dados/pap.dat")));
  servidor.LiberaAtrasos();
}

// A database is put in place only whole: with the disk full at any point of
// its creation the file is either complete (its tables, nothing left in a
// log beside it) or absent, with no temporary file left and the user told
// once; a main database already there stays as it was.
TEST_F(ConDBTeste, DiscoCheioNaoInstalaBancoIncompleto) {
  const std::string usuario = BytesDeBanco(pasta.Caminho(), PapelBanco::BancoPrincipal, "do usuário");
  struct Caso {
    uint64_t limite;
    bool principalExiste;
  };
  std::vector<Caso> casos;
  for (uint64_t limite : {0ull, 1000ull, 4096ull, 8192ull, 16384ull, 24576ull, 32768ull, 49152ull, 65536ull,
                          98304ull, 131072ull, 262144ull, 1048576ull, 16777216ull})
    for (bool existe : {false, true}) casos.push_back({limite, existe});
  int faltaram = 0, completos = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE("limite " + std::to_string(c.limite) + (c.principalExiste ? ", com borvel.mdb" : ""));
    for (const auto& e : fs::directory_iterator(pasta.PastaPrograma())) fs::remove_all(e.path());
    fs::create_directories(Home("dados"));
    if (c.principalExiste) GravaArquivo(Home("borvel.mdb"), usuario);
    const std::string relato = pasta.Caminho() + "/mostrados.txt";
    ASSERT_EQ(teste::EsperaFilho(teste::IniciaFilho("verifica_com_limite", {std::to_string(c.limite), relato})), 0);

    bool faltou = false;
    for (const std::string rel : {"borvel.mdb", "dados/pap.dat"}) {
      SCOPED_TRACE(rel);
      EXPECT_FALSE(fs::exists(Home(rel) + "-wal"));
      EXPECT_FALSE(fs::exists(Home(rel) + "-shm"));
      if (!fs::exists(Home(rel))) {
        faltou = true;
        continue;
      }
      if (rel == "borvel.mdb" && c.principalExiste) {
        EXPECT_EQ(LeArquivo(Home(rel)), usuario);
        continue;
      }
      BancoDados banco;
      ASSERT_TRUE(banco.Abre(Home(rel)));
      EXPECT_EQ(Tabelas(banco), kTabelasCot);
    }
    for (const auto& e : fs::recursive_directory_iterator(pasta.PastaPrograma()))
      EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    const std::string mostrados = LeArquivo(relato);
    if (faltou) {
      ++faltaram;
      EXPECT_EQ(mostrados.rfind("Disco cheio|Não foi possível criar o banco de dados ", 0), 0u) << mostrados;
      EXPECT_EQ(std::count(mostrados.begin(), mostrados.end(), '\x1e'), 1) << mostrados;
      EXPECT_EQ(mostrados.find(".tmp-"), std::string::npos) << "the user sees the file's own name";
    } else {
      ++completos;
      EXPECT_EQ(mostrados, "");
    }
  }
  // The cap did bite for the small sizes and not for the large ones.
  EXPECT_GT(faltaram, 0);
  EXPECT_GT(completos, 0);
}

// After the process ends the files alone hold what it wrote: no log or
// shared-memory file is left beside the settings or the main database.
TEST_F(ConDBTeste, FimDoProcessoDeixaTudoNosPropriosArquivos) {
  FechaConfig();  // the child is the only process on the store
  ASSERT_EQ(teste::EsperaFilho(teste::IniciaFilho("encerra_com_conexoes")), 0);
  for (const std::string& arquivo : {pasta.ArquivoConfig(), Home("borvel.mdb")}) {
    SCOPED_TRACE(arquivo);
    EXPECT_TRUE(fs::exists(arquivo));
    EXPECT_FALSE(fs::exists(arquivo + "-wal"));
    EXPECT_FALSE(fs::exists(arquivo + "-shm"));
  }
  const std::string copia = pasta.Arquivo("copia.sqlite");
  GravaArquivo(copia, LeArquivo(pasta.ArquivoConfig()));
  ArmazemConfig armazem(copia);
  EXPECT_EQ(armazem.ListaConfig("Quorvex", "Teste").size(), 40u);
}

TEST_F(ConDBTeste, ObtemDoSiteEDaReserva) {
  const std::string banco = BytesDeBanco(pasta.Caminho(), PapelBanco::BancoPrincipal, "do zip");
  // Only borvel.mdb is taken from the archive; nothing else lands in the folder.
  servidor.Responde("/borvelmdbz.zip", {.corpo = ZipCom({{"base/borvel.mdb", banco}, {"borsup.mdb", "lixo"}})});
  servidor.Responde("/papdat.zip", {.corpo = BytesDeBanco(pasta.Caminho(), PapelBanco::BancoModelo, "modelo")});

  EXPECT_TRUE(ConDB(*this, "VALE3"));
  EXPECT_EQ(Marca(ConexaoDB()), "modelo");  // the symbol's file is a copy of the template
  EXPECT_TRUE(ConDB(*this, ""));
  EXPECT_EQ(Marca(ConexaoDB()), "do zip");
  EXPECT_EQ(Tabelas(ConexaoDB()), kTabelasCot);
  EXPECT_FALSE(fs::exists(Home("borsup.mdb")));
  EXPECT_FALSE(fs::exists(Home("borvelmdbz.zip")));
  EXPECT_EQ(servidor.ContaRequisicoes("/borvelmdb.zip"), 0u);
  FechaDB();

  // The reserve copy borvel2.mdb supplies a missing main database without
  // any download.
  fs::remove(Home("borvel.mdb"));
  GravaArquivo(Home("borvel2.mdb"), BytesDeBanco(pasta.Caminho(), PapelBanco::BancoPrincipal, "reserva"));
  servidor.LimpaRequisicoes();
  EXPECT_TRUE(ConDB(*this, ""));
  EXPECT_EQ(Marca(ConexaoDB()), "reserva");
  EXPECT_FALSE(fs::exists(Home("borvel2.mdb")));
  EXPECT_TRUE(servidor.Requisicoes().empty());
}

TEST_F(ConDBTeste, ArquivoInvalidoMovidoDeLadoESubstituido) {
  // An HTML page saved as borvel.mdb, with a stale journal beside it.
  GravaArquivo(Home("borvel.mdb"), kPaginaHtml);
  GravaArquivo(Home("borvel.mdb-wal"), "diario velho");
  servidor.Responde("/borvelmdbz.zip",
                    {.corpo = ZipCom({{"borvel.mdb", BytesDeBanco(pasta.Caminho(), PapelBanco::BancoPrincipal, "novo")}})});

  EXPECT_FALSE(ConDB(*this, ""));  // the first try failed, the second opened
  ASSERT_TRUE(ConexaoDB().Aberto());
  EXPECT_EQ(Marca(ConexaoDB()), "novo");
  EXPECT_EQ(TentativasConDB(), 0);
  EXPECT_EQ(esperas, std::vector<int>{2000});
  EXPECT_EQ(encerramentos, 0);
  // The old bytes are still on disk, journal included.
  EXPECT_EQ(MovidosDeLado(Home("borvel.mdb")), std::vector<std::string>{kPaginaHtml});
  bool achouDiario = false;
  for (const auto& e : fs::directory_iterator(pasta.PastaPrograma()))
    achouDiario |= e.path().filename().string().ends_with("-wal") &&
                   e.path().filename().string().find(".invalido-") != std::string::npos &&
                   LeArquivo(e.path().string()) == "diario velho";
  EXPECT_TRUE(achouDiario);
  // The user is told once what happened to the file and where it is kept.
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Banco de dados de cotações");
  std::string nomeMovido;
  for (const auto& e : fs::directory_iterator(pasta.PastaPrograma()))
    if (e.path().filename().string().rfind("borvel.mdb.invalido-", 0) == 0 &&
        e.path().filename().string().find("-wal") == std::string::npos)
      nomeMovido = e.path().filename().string();
  EXPECT_NE(roteiro.Mostrados()[0].texto.find("não é um banco de dados válido"), std::string::npos);
  EXPECT_NE(roteiro.Mostrados()[0].texto.find(nomeMovido), std::string::npos) << roteiro.Mostrados()[0].texto;
}

TEST_F(ConDBTeste, ServicoQueSoDaPaginasDeErroAindaAbre) {
  // What arrives with status 200 is an HTML page for every file: it is never
  // installed, and the program still gets databases with the known tables.
  for (const char* pagina : {"/borvelmdbz.zip", "/borvelmdb.zip", "/papdat.zip"})
    servidor.Responde(pagina, {.corpo = kPaginaHtml});
  GravaArquivo(Home("dados/MGLU3.dat"), "");  // an empty file is not a database either
  EXPECT_FALSE(ConDB(*this, "MGLU3"));
  EXPECT_EQ(Tabelas(ConexaoDB()), kTabelasCot);
  EXPECT_EQ(MovidosDeLado(Home("dados/MGLU3.dat")), std::vector<std::string>{""});
  FechaDB();
  EXPECT_TRUE(ConDB(*this, ""));
  EXPECT_EQ(Tabelas(ConexaoDB()), kTabelasCot);
  for (const auto& e : fs::directory_iterator(pasta.PastaPrograma()))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

// A program folder the program cannot write in: the message that ends the
// program says why in Portuguese, accents and all, without the C library's
// English text.
TEST_F(ConDBTeste, PastaSemGravacaoDizOMotivoEmPortugues) {
  struct Caso {
    const char* nome;
    bool soSemRoot;  // root writes in any folder whatever its mode
    const char* motivo;
  } casos[] = {
      {"pasta somente leitura", true, "permissão negada"},
      {"caminho sob um arquivo", false, "um dos nomes do caminho não é uma pasta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.soSemRoot && ::geteuid() == 0) continue;
    std::string home;
    if (c.soSemRoot) {
      home = pasta.Arquivo("leitura");
      fs::create_directories(home);
      ::chmod(home.c_str(), 0555);
    } else {
      GravaArquivo(pasta.Arquivo("arquivo"), "x");
      home = pasta.Arquivo("arquivo/home");
    }
    const std::string antes = std::getenv("QUORVEX_HOME");
    ::setenv("QUORVEX_HOME", home.c_str(), 1);
    roteiro.Limpa();
    roteiro.RespondeMensagem(RespostaMsg::Ok);
    encerramentos = 0;
    EXPECT_FALSE(ConDB(*this, ""));
    ::setenv("QUORVEX_HOME", antes.c_str(), 1);
    ::chmod(home.c_str(), 0755);
    EXPECT_EQ(encerramentos, 1);
    ASSERT_EQ(roteiro.Mostrados().size(), 1u);
    const std::string& texto = roteiro.Mostrados()[0].texto;
    EXPECT_EQ(texto, "Não foi possível usar o banco de dados " + home + "/borvel.mdb: " + c.motivo + ".");
  }
}

TEST_F(ConDBTeste, ArquivoEmUsoNaoEMovidoESextaFalhaEncerra) {
  GravaArquivo(Home("borvel.mdb"), kPaginaHtml);
  // Another process of ours holds the file (a second descriptor's lock is
  // separate from ours, as another process's would be).
  const int fd = ::open(Home("borvel.mdb.trava").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_SH), 0);
  roteiro.RespondeMensagem(RespostaMsg::Ok);

  EXPECT_FALSE(ConDB(*this, ""));
  ::close(fd);
  EXPECT_EQ(esperas, std::vector<int>(5, 2000));
  EXPECT_EQ(encerramentos, 1);
  EXPECT_EQ(LeArquivo(Home("borvel.mdb")), kPaginaHtml);
  EXPECT_TRUE(MovidosDeLado(Home("borvel.mdb")).empty());
  EXPECT_NE(SessaoAtual().StatsErro.find("F=ConDB"), std::string::npos);
  EXPECT_FALSE(LeConfig("Quorvex", "Error", "Error").empty());
  EXPECT_FALSE(roteiro.HouveInesperado());
  EXPECT_EQ(TentativasConDB(), 0);

  // Once the other process let go, the next open repairs the file.
  esperas.clear();
  EXPECT_FALSE(ConDB(*this, ""));
  EXPECT_TRUE(ConexaoDB().Aberto());
  EXPECT_EQ(esperas.size(), 1u);
}

TEST_F(ConDBTeste, NadaSaiDoLugarEnquantoOutroProcessoUsa) {
  ASSERT_TRUE(ConDB(*this, ""));
  FechaDB();
  const std::string aberto = pasta.Arquivo("aberto"), para = pasta.Arquivo("para");
  const pid_t filho = teste::IniciaFilho("usa_banco", {aberto, para});
  for (int i = 0; i < 1000 && !fs::exists(aberto); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(aberto));

  // Neither moving aside nor an update from the archive touches it now.
  EXPECT_FALSE(MoveBancoDeLado(teste::RelogioDaMaquina(), Home("borvel.mdb")));
  GravaArquivo(Home("borvelmdbz.zip"),
               ZipCom({{"borvel.mdb", BytesDeBanco(pasta.Caminho(), PapelBanco::BancoPrincipal, "novo")}}));
  EXPECT_TRUE(DescompactaBanco(*this));
  ASSERT_TRUE(ConDB(*this, ""));
  EXPECT_EQ(Marca(ConexaoDB()), "");
  FechaDB();
  // Nor the replacement of a stale database, even with a sound one published.
  const std::string publicado =
      ZipCom({{"borvel.mdb", BytesDeBanco(pasta.Caminho(), PapelBanco::BancoPrincipal, "publicado")}});
  servidor.Responde("/borvelmdbz.zip", {.corpo = publicado});
  servidor.Responde("/borvelmdbz.zip.sha256", {.corpo = CalculaSHA256(publicado) + "  borvelmdbz.zip\n"});
  EXPECT_EQ(SubstituiBancoVencido(*this), FimSubstituicaoBanco::EmUso);
  ASSERT_TRUE(ConDB(*this, ""));
  EXPECT_EQ(Marca(ConexaoDB()), "");
  FechaDB();

  GravaArquivo(para, "");
  EXPECT_EQ(teste::EsperaFilho(filho), 0);
  // Once it let go, the update replaces the file and the old one stays aside.
  const std::string antigo = LeArquivo(Home("borvel.mdb"));
  GravaArquivo(Home("borvelmdbz.zip"),
               ZipCom({{"borvel.mdb", BytesDeBanco(pasta.Caminho(), PapelBanco::BancoPrincipal, "novo")}}));
  EXPECT_TRUE(DescompactaBanco(*this));
  EXPECT_FALSE(fs::exists(Home("borvelmdbz.zip")));
  ASSERT_TRUE(ConDB(*this, ""));
  EXPECT_EQ(Marca(ConexaoDB()), "novo");
  EXPECT_EQ(MovidosDeLado(Home("borvel.mdb")), std::vector<std::string>{antigo});
}

// Through one step the support database opens once: a FechaSup leaves it
// for the next ConSup, a file put in its place meanwhile is opened anew,
// and at the step's end it closes with nothing left beside it; a connection
// still in use then stays for its own FechaSup. Outside a step, as always.
TEST_F(ConDBTeste, UmPassoAbreOSuporteUmaVezEFechaAoFim) {
  ASSERT_TRUE(ConSup(*this));
  FechaSup();
  ASSERT_FALSE(ConexaoSup().Aberto());
  const auto sugestoes = [] { return ConexaoSup().ConsultaValor("SELECT COUNT(*) FROM tblSugest").Inteiro(); };
  {
    SuporteDoPasso passo;
    ASSERT_TRUE(ConSup(*this));
    EXPECT_TRUE(ConexaoSup().Executa("INSERT INTO tblSugest (Papel, Acessos) VALUES ('PETR4', 1)"));
    FechaSup();
    EXPECT_TRUE(ConexaoSup().Aberto());
    {
      SuporteDoPasso dentro;
      ASSERT_TRUE(ConSup(*this));
      EXPECT_EQ(sugestoes(), 1);
      FechaSup();
    }
    EXPECT_TRUE(ConexaoSup().Aberto()) << "the outer step still goes on";

    // Another file put in its place (its log written back first, as a
    // replacement of ours does).
    ConexaoSup().Executa("PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string novo = Home("novo-borsup.mdb");
    {
      BancoDados b;
      ASSERT_TRUE(b.Abre(novo, true));
      EXPECT_TRUE(b.Executa("CREATE TABLE tblSugest (Papel TEXT, Descr TEXT, Tempo TEXT, Graf INTEGER, "
                            "Acessos INTEGER, Data TEXT)"));
      EXPECT_TRUE(b.Executa("INSERT INTO tblSugest (Papel, Acessos) VALUES ('ITSA4', 1)"));
    }
    fs::rename(novo, Home("borsup.mdb"));
    ASSERT_TRUE(ConSup(*this));
    EXPECT_EQ(ConexaoSup().ConsultaValor("SELECT group_concat(Papel) FROM tblSugest").Texto(), "ITSA4")
        << "the file now in place";
    EXPECT_TRUE(ConexaoSup().Executa("INSERT INTO tblSugest (Papel, Acessos) VALUES ('VALE3', 1)"));
    FechaSup();
  }
  EXPECT_FALSE(ConexaoSup().Aberto());
  EXPECT_FALSE(fs::exists(Home("borsup.mdb-wal")));
  {
    BancoDados b;
    ASSERT_TRUE(b.Abre(Home("borsup.mdb"), false));
    EXPECT_EQ(b.ConsultaValor("SELECT group_concat(Papel) FROM tblSugest").Texto(), "ITSA4,VALE3");
  }

  {
    SuporteDoPasso passo;
    ASSERT_TRUE(ConSup(*this));
  }
  EXPECT_TRUE(ConexaoSup().Aberto()) << "in use when the step ended";
  FechaSup();
  EXPECT_FALSE(ConexaoSup().Aberto());
}

// borsup.mdb opened ahead, with no lock held, is the next ConSup's
// connection only while the file is the very one it opened: a commit of
// another connection meanwhile is seen through it; a file closed ahead,
// replaced, touched or deleted (nothing stops the deletion) is opened anew.
TEST_F(ConDBTeste, SuporteAbertoAntesServeOProximoConSupSoNoMesmoArquivo) {
  ASSERT_TRUE(ConSup(*this));
  FechaSup();
  const std::string sup = Home("borsup.mdb");
  const auto poe = [&](const char* papel) {
    BancoDados b;
    ASSERT_TRUE(b.Abre(sup, false));
    EXPECT_TRUE(b.Executa("INSERT INTO tblSugest (Papel, Acessos) VALUES (?, 1)", {Valor(papel)}));
  };
  struct Caso {
    const char* nome;
    std::function<void()> antes;
    bool tomada;
  };
  const std::vector<Caso> casos = {
      {"another connection commits", [&] { poe("PETR4"); }, true},
      {"closed ahead", [] { FechaSupAdiantado(); }, false},
      {"replaced",
       [&] {
         const std::string novo = Home("novo-borsup.mdb");
         BancoDados b;
         ASSERT_TRUE(b.Abre(novo, true));
         EXPECT_TRUE(b.Executa("CREATE TABLE tblSugest (Papel TEXT, Descr TEXT, Tempo TEXT, Graf INTEGER, "
                               "Acessos INTEGER, Data TEXT)"));
         b.Fecha();
         fs::rename(novo, sup);
       },
       false},
      {"touched", [&] { fs::last_write_time(sup, fs::last_write_time(sup) + std::chrono::seconds(5)); }, false},
      {"deleted", [&] { EXPECT_TRUE(ApagaBanco(sup)); }, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    BancoDados* adiantado = AbreSupAdiantado();
    ASSERT_NE(adiantado, nullptr);
    ASSERT_TRUE(adiantado->Executa("CREATE TEMP TABLE marca_adiantada (x INTEGER)"));
    caso.antes();
    ASSERT_TRUE(ConSup(*this));
    EXPECT_EQ(ConexaoSup().ConsultaValor("SELECT count(*) FROM sqlite_temp_master WHERE name = 'marca_adiantada'").Inteiro(),
              caso.tomada ? 1 : 0);
    if (caso.tomada) {
      EXPECT_EQ(ConexaoSup().ConsultaValor("SELECT count(*) FROM tblSugest WHERE Papel = 'PETR4'").Inteiro(), 1);
    }
    FechaSup();
    EXPECT_FALSE(ConexaoSup().Aberto());
  }
  // Taken once: the next open is the file's own.
  ASSERT_NE(AbreSupAdiantado(), nullptr);
  ASSERT_TRUE(ConSup(*this));
  FechaSup();
  ASSERT_TRUE(ConSup(*this));
  EXPECT_EQ(ConexaoSup().ConsultaValor("SELECT count(*) FROM sqlite_temp_master").Inteiro(), 0);
  FechaSup();
}

TEST_F(ConDBTeste, SuporteECarteira) {
  EXPECT_TRUE(ConSup(*this));
  EXPECT_EQ(ConexaoSup().ConsultaValor("SELECT COUNT(*) FROM tblSugest").Inteiro(), 0);
  FechaSup();
  EXPECT_FALSE(ConexaoSup().Aberto());

  // A support file that is not a database: moved aside, obtained again, false.
  FechaSup();
  fs::remove(Home("borsup.mdb"));
  GravaArquivo(Home("borsup.mdb"), kPaginaHtml);
  EXPECT_FALSE(ConSup(*this));
  EXPECT_EQ(MovidosDeLado(Home("borsup.mdb")), std::vector<std::string>{kPaginaHtml});
  EXPECT_TRUE(ConSup(*this));

  // The portfolio: the first call obtains the file and gives false.
  EXPECT_FALSE(ConCart2());  // nothing to copy yet
  servidor.Responde("/borcartmdb.zip", {.corpo = BytesDeBanco(pasta.Caminho(), PapelBanco::BancoCarteira, "cart")});
  EXPECT_FALSE(ConCart(*this));
  EXPECT_FALSE(ConexaoCart().Aberto());
  EXPECT_TRUE(ConCart(*this));
  EXPECT_TRUE(ConexaoCart().Executa("INSERT INTO tblSugest (Papel, Descr) VALUES ('Y', 'recente')"));

  // The copy holds what the open portfolio holds, and goes away with FechaCart2.
  EXPECT_TRUE(ConCart2());
  EXPECT_EQ(ConexaoCart2().ConsultaValor("SELECT COUNT(*) FROM tblSugest").Inteiro(), 2);
  FechaCart2();
  EXPECT_FALSE(fs::exists(Home("borcart2.mdb")));
  FechaCart();

  // An existing portfolio that does not open is left as it is.
  GravaArquivo(Home("borcart.mdb"), kPaginaHtml);
  EXPECT_FALSE(ConCart(*this));
  EXPECT_EQ(LeArquivo(Home("borcart.mdb")), kPaginaHtml);
}

TEST_F(ConDBTeste, SufixoMH) {
  EXPECT_EQ(SufixoMH(*this), "");
  megaHist = true;
  EXPECT_EQ(SufixoMH(*this), "(MH)");
}

}  // namespace
}  // namespace qv

/*
 * Drives the program's updater from the version comparison to the replaced executable, against a
 * local web server and a temporary program folder. Atualiza chains the stages in their required
 * order: Verifica, the download, ConfereArquivo and Instala, with an early return at the first one
 * that fails. The fixture serves a zip and its SHA-256 digest and fills the program folder with
 * recognisable old files. Each test changes one condition, then checks the reported end and what
 * is left on disk. Session and stored settings are shared state, so the fixture redirects them
 * before each test.
 */
#include "data/atualizador.h"

#include <gtest/gtest.h>

#include "platform/dialogos_roteiro.h"
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/chaves_config.h"
#include "common/sessao.h"
#include "common/sha256.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/cliente_http.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"
#include "support/busca_minima.h"

namespace qv {
namespace {

using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

TEST(AtualizacaoDevida, ComparaComoNumeros) {
  const VersaoPrograma atual{5, 5, 661};
  EXPECT_TRUE(AtualizacaoDevida("5.5.662", atual));
  EXPECT_FALSE(AtualizacaoDevida("5.5.661", atual));
  EXPECT_FALSE(AtualizacaoDevida("5.5.660", atual));
  EXPECT_TRUE(AtualizacaoDevida("5.10.0", atual));  // 10 > 5, not "5100" < "55661"
  EXPECT_FALSE(AtualizacaoDevida("4.99.999", atual));
  EXPECT_TRUE(AtualizacaoDevida("6.0.0", atual));
  // A larger number is not enough by itself: 3.3.49 is above 1.0.0 and is still refused.
  EXPECT_FALSE(AtualizacaoDevida("3.3.49", VersaoPrograma{1, 0, 0}));
  // Replies that are no version never lead to an update.
  for (const char* t : {"", "<html>", "5.5", "5.5.662x", "a.b.c", "5..6", "99999999999.0.0"})
    EXPECT_FALSE(AtualizacaoDevida(t, atual)) << t;
}

// The download's end as the updater window follows it, and the bytes it
// received.
struct OuvinteAtualizacao : OuvinteDownload {
  void DLComplete() override { completo = true; }
  void DLError(const std::string&) override { falhou = true; }
  // Keeps the last value reported, not a sum; the tests need it only to see that progress arrived.
  void RecievedBytes(long n) override { ultimoRecebido = n; }
  bool completo = false, falhou = false;
  long ultimoRecebido = 0;
};

// The whole update in one call, its stages in the order the updater window
// runs them between its timer ticks.
ResultadoAtualizacao Atualiza(const OpcoesAtualizador& opcoes, OuvinteAtualizacao* visto = nullptr) {
  EtapasAtualizacao etapas(opcoes);
  try {
    // On false the result already holds the reason, such as NaoDevida or JaFalhou, and no download
    // has been started.
    if (!etapas.Verifica()) return etapas.Resultado();
    OuvinteAtualizacao proprio;
    // The flags are needed below even when the caller does not want to follow the download, so a
    // local listener takes over.
    OuvinteAtualizacao& ouvinte = visto ? *visto : proprio;
    DialogosRoteiro dialogos;  // the download is never checked on-line here: nothing shows
    std::string url;
    {
      // The inner scope ends the download object before the file is checked; the address is copied
      // out because the failure message still needs it.
      ControleDownload dl(ouvinte, dialogos, teste::RelogioDaMaquina());
      etapas.PreparaDownload(dl);
      url = dl.Url();
      dl.GetFileInformation();
      // Asking for the file's information can already fail, for instance on a 404, and then the
      // transfer is not started.
      if (!ouvinte.falhou) dl.Download();
    }
    const bool completo = ouvinte.completo, falhou = ouvinte.falhou;
    // Completion alone is not enough: a download that reported both completion and an error counts
    // as failed.
    if (!completo || falhou) {
      etapas.FalhouDownload("download de " + UrlParaLog(url) + " não terminou");
      return etapas.Resultado();
    }
    // Installation depends on the digest and program checks passing. When they fail, the result
    // keeps the reason ConfereArquivo recorded.
    if (etapas.ConfereArquivo()) etapas.Instala();
    return etapas.Resultado();
  } catch (...) {
    // Starts from what the stages had recorded, so the version stays in the result and only the
    // end and its detail are replaced.
    ResultadoAtualizacao r = etapas.Resultado();
    r.fim = FimAtualizacao::FalhaInstalacao;
    r.detalhe = "falha interna";
    // Puts the stored flag back to the value a finished update leaves, so an exception does not
    // leave it saying that an update is under way.
    GravaConfig(kAplicacao, kSecaoNewVersion, "Atualizando", "Nao");
    return r;
  }
}


RespostaRoteiro Pagina404() {
  RespostaRoteiro r;
  r.status = 404;
  r.corpo = "nao";
  return r;
}

// The first bytes of the running test program: an ELF header of this system.
std::string CabecalhoDesteSistema() {
  // Reading the running binary gives a header with the right class, byte order and machine
  // wherever the tests run. The 64 bytes are the size of a 64-bit ELF header.
  std::ifstream f("/proc/self/exe", std::ios::binary);
  std::string h(64, '\0');
  f.read(h.data(), 64);
  return h;
}

class AtualizadorTeste : public ::testing::Test {
 protected:
  teste::PastaTemporaria pasta;
  ServidorWebTeste servidor;
  // The initialisers below build on one another, so pasta, pastaExe and exe must stay declared in
  // this order.
  std::string pastaExe = pasta.Arquivo("bin");
  std::string exe = pastaExe + "/borvel";
  // Taken at construction, before SetUp points the session at the local server; TearDown puts it
  // back for the other tests of the process.
  std::string siteAntigo = SessaoAtual().SiteServico;

  void SetUp() override {
    std::filesystem::create_directories(pastaExe);
    // The three files have different contents, so a test can tell from the bytes which one was
    // moved, overwritten or left alone.
    teste::GravaArquivo(exe, "versao antiga");
    teste::GravaArquivo(pastaExe + "/borvel_2", "copia antiga");
    teste::GravaArquivo(pastaExe + "/borvel!", "anterior a antiga");
    ASSERT_TRUE(GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor.Base()));
    SessaoAtual().SiteServico = servidor.Base();
  }
  void TearDown() override { SessaoAtual().SiteServico = siteAntigo; }

  // Serves an archive holding `membros` (name -> bytes) and, unless told
  // otherwise, its true digest.
  std::string ServeArquivo(const std::vector<std::pair<std::string, std::string>>& membros,
                           const std::string& digest = "") {
    // The folder is the same on each call and zip adds to an archive that already exists. A test
    // that serves a second archive must remove this folder first, or the earlier members stay in
    // it.
    const std::string fonte = pasta.Arquivo("fonte");
    std::filesystem::create_directories(fonte);
    // Needs the zip command on the machine. The names are put in single quotes, so a member name
    // must not contain one.
    std::string comando = "cd '" + fonte + "' && zip -q -X archive.zip";
    for (const auto& [nome, bytes] : membros) {
      teste::GravaArquivo(fonte + "/" + nome, bytes);
      comando += " '" + nome + "'";
    }
    EXPECT_EQ(std::system(comando.c_str()), 0);
    const std::string zip = fonte + "/archive.zip";
    RespostaRoteiro r;
    r.arquivo = zip;
    servidor.Responde("/cotacoes/borvel.zip", r);
    const std::string verdadeiro = CalculaSHA256(teste::LeArquivo(zip));
    RespostaRoteiro d;
    // The usual checksum line: the hexadecimal digest, two spaces and the file name.
    d.corpo = (digest.empty() ? verdadeiro : digest) + "  borvel.zip\n";
    servidor.Responde("/cotacoes/borvel.zip.sha256", d);
    // Returns the true digest even when another one was served.
    return verdadeiro;
  }

  OpcoesAtualizador Opcoes(const std::string& versao = "5.5.662") {
    OpcoesAtualizador o;
    o.versaoServidor = versao;
    o.versaoAtual = {5, 5, 661};
    o.executavel = exe;
    return o;
  }
};

TEST_F(AtualizadorTeste, DigestCertoInstalaANovaVersao) {
  // The real header gets the file past the platform check, and the text after it makes the
  // installed bytes recognisable; the result is not a runnable program.
  const std::string novo = CabecalhoDesteSistema() + "nova versao";
  ServeArquivo({{"borvel2", novo}, {"leiame.txt", "x"}});
  OuvinteAtualizacao ouvinte;
  const ResultadoAtualizacao r = Atualiza(Opcoes(), &ouvinte);
  EXPECT_EQ(r.fim, FimAtualizacao::Instalado) << r.detalhe;
  EXPECT_GT(ouvinte.ultimoRecebido, 0);
  EXPECT_EQ(teste::LeArquivo(exe), novo);
  // The replaced executable becomes borvel!, overwriting the older copy that had that name, and
  // borvel_2 moves to borvel_2!. The previous program therefore stays available after an update.
  EXPECT_EQ(teste::LeArquivo(pastaExe + "/borvel!"), "versao antiga");
  EXPECT_EQ(teste::LeArquivo(pastaExe + "/borvel_2!"), "copia antiga");
  EXPECT_FALSE(std::filesystem::exists(pastaExe + "/borvel_2"));
  struct stat st {};
  ASSERT_EQ(::stat(exe.c_str(), &st), 0);
  // The file comes out of an archive, so the owner's execute permission has to be present for the
  // new version to start.
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  EXPECT_FALSE(std::filesystem::exists(pasta.PastaPrograma() + "/borvel.zip"));
  EXPECT_EQ(LeConfig("Quorvex", "NewVersion", "Atualizando"), "Nao");
}

// A forced check asks the service's normal address for the version through
// PegaURL; with the transport 1 the archive and its digest both come through
// the browser's proxy.
TEST_F(AtualizadorTeste, ForcadoPedeAVersaoEBaixaPeloProxy) {
  Sessao& s = SessaoAtual();
  const int modoAntes = s.ModoInternet[0];
  const std::string novo = CabecalhoDesteSistema() + "pelo proxy";
  ServeArquivo({{"borvel", novo}});
  RespostaRoteiro versao;
  versao.corpo = "5.5.662\r\n";
  servidor.Responde("/v.asp", versao);
  ASSERT_TRUE(GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", servidor.Base()));
  s.SiteServico = "http://127.0.0.1:1";  // the alternate host in use: not asked
  // The archive's host is a dead address too, so the archive can arrive only if the request goes
  // to the proxy, which here is the local server answering by path.
  ASSERT_TRUE(GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://127.0.0.1:1"));
  GravaConfig("Quorvex", "Proxy", "ProxyEnable", "1");
  GravaConfig("Quorvex", "Proxy", "ProxyServer", "127.0.0.1:" + std::to_string(servidor.Porta()));
  s.ModoInternet[0] = 1;
  OpcoesAtualizador o = Opcoes("");
  o.Forca = true;
  // The version comes with a line end, as a server sends it, yet the result must hold the bare
  // 5.5.662.
  o.BuscaVersao = [](const std::string& url) { return PegaURL(teste::BuscaDaMaquina(), url, "1"); };
  const ResultadoAtualizacao r = Atualiza(o);
  // Restored before the checks, because the session outlives this test.
  s.ModoInternet[0] = modoAntes;
  EXPECT_EQ(r.versao, "5.5.662");
  EXPECT_EQ(r.fim, FimAtualizacao::Instalado) << r.detalhe;
  EXPECT_EQ(teste::LeArquivo(exe), novo);
  EXPECT_EQ(servidor.ContaRequisicoes("/v.asp"), 1u);
  size_t pelaProxy = 0;
  // A client talking to a proxy sends the full address as the request target. Adding the booleans
  // counts the requests made that way.
  for (const auto& pedido : servidor.Requisicoes()) pelaProxy += pedido.alvoAbsoluto;
  EXPECT_EQ(pelaProxy, 3u) << "version, archive and digest";
}

// Over plain HTTP to a remote server the archive and its digest could both
// be replaced on the way: the update is refused before anything is fetched.
TEST_F(AtualizadorTeste, ServidorSemHttpsNaoBaixaOPrograma) {
  // A valid archive and digest are on offer, so a failure can come only from the refusal of the
  // address. The other tests show that plain HTTP to the local machine is accepted.
  ServeArquivo({{"borvel", CabecalhoDesteSistema() + "nova"}});
  ASSERT_TRUE(GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://192.0.2.10"));
  const ResultadoAtualizacao r = Atualiza(Opcoes());
  EXPECT_EQ(r.fim, FimAtualizacao::FalhaDownload);
  EXPECT_NE(r.detalhe.find("https"), std::string::npos) << r.detalhe;
  EXPECT_EQ(teste::LeArquivo(exe), "versao antiga");
  EXPECT_FALSE(std::filesystem::exists(pasta.PastaPrograma() + "/borvel.zip"));
}

TEST_F(AtualizadorTeste, DigestErradoNaoTocaEmNadaENaoRepeteAoIniciar) {
  // Sixty-four characters is the length of a real SHA-256 digest, so the refusal comes from the
  // mismatch and not from a malformed line.
  ServeArquivo({{"borvel2", CabecalhoDesteSistema() + "adulterada"}}, std::string(64, 'a'));
  ResultadoAtualizacao r = Atualiza(Opcoes());
  EXPECT_EQ(r.fim, FimAtualizacao::DigestInvalido);
  EXPECT_EQ(teste::LeArquivo(exe), "versao antiga");
  EXPECT_EQ(teste::LeArquivo(pastaExe + "/borvel!"), "anterior a antiga");
  EXPECT_FALSE(std::filesystem::exists(pasta.PastaPrograma() + "/borvel.zip"));
  EXPECT_FALSE(std::filesystem::exists(pasta.PastaPrograma() + "/atualizacao"));
  // Counted here so that the next two attempts can be told apart: the automatic one must leave the
  // number as it is and the forced one must raise it.
  const size_t pedidos = servidor.ContaRequisicoes("/cotacoes/borvel.zip");

  // The next start does not fetch the same version again; the menu does.
  r = Atualiza(Opcoes());
  EXPECT_EQ(r.fim, FimAtualizacao::JaFalhou);
  EXPECT_EQ(servidor.ContaRequisicoes("/cotacoes/borvel.zip"), pedidos);
  OpcoesAtualizador forcado = Opcoes("");
  forcado.Forca = true;
  forcado.BuscaVersao = [](const std::string&) { return std::string("5.5.662\r\n"); };
  r = Atualiza(forcado);
  EXPECT_EQ(r.fim, FimAtualizacao::DigestInvalido);
  EXPECT_GT(servidor.ContaRequisicoes("/cotacoes/borvel.zip"), pedidos);
}

TEST_F(AtualizadorTeste, DigestAusenteEhRecusado) {
  ServeArquivo({{"borvel2", CabecalhoDesteSistema()}});
  // Must come after ServeArquivo, which registers a valid digest under the same path.
  servidor.Responde("/cotacoes/borvel.zip.sha256", Pagina404());
  EXPECT_EQ(Atualiza(Opcoes()).fim, FimAtualizacao::DigestInvalido);
  EXPECT_EQ(teste::LeArquivo(exe), "versao antiga");
}

TEST_F(AtualizadorTeste, ProgramaDeOutroSistemaOuAusenteNaoEhInstalado) {
  std::string estranho = CabecalhoDesteSistema();
  // Byte 18 begins the machine field of an ELF header. XOR with a nonzero value changes it
  // whatever the machine is, while the rest of the header stays valid.
  estranho[18] = static_cast<char>(estranho[18] ^ 0x55);  // another machine
  ServeArquivo({{"borvel2", estranho}});
  EXPECT_EQ(Atualiza(Opcoes("5.5.662")).fim, FimAtualizacao::ProgramaEstranho);
  // Without this, the second archive would still contain borvel2 and the missing program could not
  // be tested.
  std::filesystem::remove_all(pasta.Arquivo("fonte"));
  ServeArquivo({{"outro", CabecalhoDesteSistema()}});
  // A higher version than before, since a version that failed is remembered and could end as
  // JaFalhou without reaching the archive.
  EXPECT_EQ(Atualiza(Opcoes("5.5.663")).fim, FimAtualizacao::SemPrograma);
  EXPECT_EQ(teste::LeArquivo(exe), "versao antiga");
}

TEST_F(AtualizadorTeste, PastaSemEscritaDizOndeEstaOArquivo) {
  const std::string verdadeiro = ServeArquivo({{"borvel", CabecalhoDesteSistema()}});
  ::chmod(pastaExe.c_str(), 0555);
  // Asked while the folder is still read-only; after the permissions are restored it would succeed
  // for anyone.
  const bool semEscrita = ::access(pastaExe.c_str(), W_OK) != 0;  // root writes anyway
  const ResultadoAtualizacao r = Atualiza(Opcoes());
  ::chmod(pastaExe.c_str(), 0755);
  // The permissions are already back at this point, so leaving here does not keep the temporary
  // folder from being deleted.
  if (!semEscrita) GTEST_SKIP() << "running as a user who writes anywhere";
  EXPECT_EQ(r.fim, FimAtualizacao::ArquivoVerificado);
  EXPECT_EQ(r.arquivo, pasta.PastaPrograma() + "/borvel.zip");
  // The archive is kept for the user to install by hand, so it must be the complete file whose
  // digest was checked.
  EXPECT_EQ(CalculaSHA256(teste::LeArquivo(r.arquivo)), verdadeiro);
  EXPECT_EQ(teste::LeArquivo(exe), "versao antiga");
}

TEST_F(AtualizadorTeste, SemVersaoNovaNaoBaixaNada) {
  EXPECT_EQ(Atualiza(Opcoes("5.5.661")).fim, FimAtualizacao::NaoDevida);
  EXPECT_EQ(Atualiza(Opcoes("<html>erro</html>")).fim, FimAtualizacao::NaoDevida);
  servidor.Responde("/cotacoes/borvel.zip", Pagina404());
  EXPECT_EQ(Atualiza(Opcoes("5.5.662")).fim, FimAtualizacao::FalhaDownload);
  // The version was handed in through the options, so the server must not have been asked for it
  // in any of the three attempts.
  EXPECT_EQ(servidor.ContaRequisicoes("/v.asp"), 0u);
  EXPECT_EQ(teste::LeArquivo(exe), "versao antiga");
}

}  // namespace
}  // namespace qv

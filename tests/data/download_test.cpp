/*
 * Runs ControleDownload against a local web server whose replies each test scripts, and checks the
 * events raised, the requests sent and the bytes left on disk. The usual path is Url, then
 * GetFileInformation, which reads the headers, then Download or DLResume, which writes to
 * SaveLocation. The events reach the test's listener while those calls are still running, so a
 * cancel or a pause in mid-transfer has to come from a hook inside the listener. Tests with
 * several stages replace the listener's contents between them, so that later checks see only the
 * later events.
 */
#include "data/download.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "servidor_web/servidor_web_teste.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

// Fills n bytes from a linear congruential generator, so the same seed gives the same bytes and a
// shorter string is a prefix of a longer one. The resume tests lean on both.
std::string BytesDeTeste(size_t n, unsigned semente = 7) {
  std::string s(n, '\0');
  uint32_t x = semente;
  for (auto& c : s) {
    // Unsigned arithmetic wraps modulo 2^32, which the generator needs. With the default seed 7
    // the first x is 3429651764.
    x = x * 1103515245u + 12345u;
    // Takes bits 16 to 23, since the low bits of such a generator repeat after a few steps. For
    // the first x above this gives the byte 0x6C.
    c = static_cast<char>(x >> 16);
  }
  return s;
}

// Gives -1 when stat fails, so that a missing file is told apart from an empty one, whose size is
// 0.
long Tamanho(const std::string& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// Looks for a whole equal text at any position. It proves that a status was reported, not when.
bool Contem(const std::vector<std::string>& v, const std::string& s) {
  for (const auto& x : v)
    if (x == s) return true;
  return false;
}

// Byte comparison by the system's own tool.
bool IguaisPorCmp(const std::string& a, const std::string& b) {
  // The single quotes keep spaces in a path together; a path holding a single quote would end the
  // quoting early.
  const std::string comando = "cmp -s '" + a + "' '" + b + "'";
  // cmp exits with 0 only for equal files. A difference gives 1 and an unreadable or missing file
  // 2, so a download that left nothing also counts as unequal.
  return std::system(comando.c_str()) == 0;
}

// The control's host: records every event in order, as "Evento:valor"; a
// test may act on received bytes and on the waits, and give the connection
// state.
struct Registro : OuvinteDownload {
  std::vector<std::string> todos, status, erros, propriedades;
  std::vector<long> codigos, recebidos, percentuais;
  int completos = 0;
  // Runs inside RecievedBytes, in the middle of the transfer, with the running total of bytes.
  std::function<void(long)> aoReceber;
  std::function<void()> aoCeder;
  // While empty, the base class answers the connection test.
  std::optional<EstadoConexao> conexao;

  void DLComplete() override { ++completos, todos.push_back("DLComplete"); }
  void DLError(const std::string& t) override { erros.push_back(t), todos.push_back("DLError:" + t); }
  void DLECode(long c) override { codigos.push_back(c), todos.push_back("DLECode:" + std::to_string(c)); }
  void RecievedBytes(long n) override {
    // Stored before the hook runs, so code called from the hook already finds this count at the
    // back of the list.
    recebidos.push_back(n);
    if (aoReceber) aoReceber(n);
  }
  void Percent(long p) override { percentuais.push_back(p); }
  void StatusChange(const std::string& t) override { status.push_back(t), todos.push_back("Status:" + t); }
  void PropertyChanged(const std::string& nome) override { propriedades.push_back(nome); }
  // A hook set here replaces the base class's yielding instead of adding to it, so it must do its
  // own waiting.
  void Cede() override {
    if (aoCeder)
      aoCeder();
    else
      OuvinteDownload::Cede();
  }
  EstadoConexao TestaConexao() override { return conexao ? *conexao : OuvinteDownload::TestaConexao(); }
};

// Gives each test its own folder, server, listener and control. The order of the members matters:
// `dl` is built on `reg` and `dialogos` and must come after them, and it is destroyed before them.
// The control keeps reporting to the same `reg` object, so assigning a fresh Registro to it clears
// the records and the hooks without cutting the link.
class DownloadTeste : public ::testing::Test {
 protected:
  teste::PastaTemporaria pasta;
  ServidorWebTeste servidor;
  Registro reg;
  DialogosRoteiro dialogos;
  ControleDownload dl{reg, dialogos, teste::RelogioDaMaquina()};
  std::string servido = pasta.Arquivo("servido.bin");
  std::string destino = pasta.Arquivo("baixado.bin");

  void SetUp() override { dl.SaveLocation(destino); }
  void Serve(const std::string& bytes) { teste::GravaArquivo(servido, bytes); }
  // Returned by value, so a test can change its copy (cut, slow, without ranges) and leave other
  // replies alone.
  RespostaRoteiro Arquivo() {
    RespostaRoteiro r;
    r.arquivo = servido;
    return r;
  }
};

TEST_F(DownloadTeste, MilEQuinhentosBytesEmPedacosDe1024) {
  Serve(BytesDeTeste(1500));
  servidor.Responde("/a/b/arquivo.zip", Arquivo());
  dl.Url(servidor.Base() + "/a/b/arquivo.zip");
  EXPECT_EQ(dl.Filename(), "arquivo.zip");
  dl.GetFileInformation();
  EXPECT_EQ(dl.FileSize(), 1500);
  EXPECT_TRUE(dl.ResumeSupported());
  EXPECT_TRUE(dl.FileExists());
  dl.Download();
  // 1500 bytes in parts of 1024 give the totals 1024 and 1500, and the final total is reported
  // once more at the end. 1024 * 100 / 1500 is 68.27, shown as 68.
  EXPECT_EQ(reg.recebidos, (std::vector<long>{1024, 1500, 1500}));
  EXPECT_EQ(reg.percentuais, (std::vector<long>{68, 100, 100}));
  EXPECT_EQ(reg.completos, 1);
  EXPECT_TRUE(reg.erros.empty());
  EXPECT_TRUE(Contem(reg.status, "Checagem por Update Completa!"));
  EXPECT_FALSE(dl.InDL());
  EXPECT_TRUE(IguaisPorCmp(servido, destino));
}

// The browser's proxy serves the transports 1 and 3; 2 goes direct.
TEST_F(DownloadTeste, ProxyDoNavegadorNosTransportes1e3) {
  Sessao& s = SessaoAtual();
  // The session outlives the test, so the mode is kept here and put back at the end.
  const int modoAntes = s.ModoInternet[0];
  Serve(BytesDeTeste(3000));
  servidor.Responde("/via/arquivo.zip", Arquivo());
  GravaConfig("Quorvex", "Proxy", "ProxyEnable", "1");
  GravaConfig("Quorvex", "Proxy", "ProxyServer", "127.0.0.1:" + std::to_string(servidor.Porta()));
  dl.Url("http://127.0.0.1:1/via/arquivo.zip");  // nothing listens there
  for (int modo : {1, 3}) {
    s.ModoInternet[0] = modo;
    dl.GetFileInformation();
    dl.Download();
    EXPECT_TRUE(IguaisPorCmp(servido, destino)) << modo;
  }
  // Two passes, each with GetFileInformation and Download, but two requests in all: the
  // information and the transfer share one request.
  ASSERT_EQ(servidor.Requisicoes().size(), 2u);
  // A client talking to a proxy names the whole address in the request line, not just the path.
  // This shows that the request was meant for a proxy.
  EXPECT_TRUE(servidor.Requisicoes()[0].alvoAbsoluto);
  s.ModoInternet[0] = 2;
  dl.GetFileInformation();
  EXPECT_EQ(reg.erros, (std::vector<std::string>{"Erro Lendo os Cabeçalhos do Arquivo."}));
  // Mode 2 tried the dead port itself, so the count at the proxy has not moved.
  EXPECT_EQ(servidor.Requisicoes().size(), 2u);
  s.ModoInternet[0] = modoAntes;
}

TEST_F(DownloadTeste, ContinuaTransferenciaInterrompidaComFaixa) {
  const std::string bytes = BytesDeTeste(300000, 11);
  Serve(bytes);
  // The first request gets the reply that breaks off after 123457 bytes; later ones get the whole
  // file.
  RespostaRoteiro cortada = Arquivo();
  cortada.cortaAposBytes = 123457;
  servidor.RespondeSequencia("/borvel.zip", {cortada, Arquivo()});
  dl.Url(servidor.Base() + "/borvel.zip");
  dl.CHUNK(4096);
  dl.GetFileInformation();
  EXPECT_EQ(dl.FileSize(), 300000);
  dl.Download();
  // A transfer cut short is a failure, never a completion; what arrived stays.
  EXPECT_EQ(reg.completos, 0);
  EXPECT_EQ(reg.codigos, std::vector<long>{kDLFalha});
  EXPECT_EQ(Tamanho(destino), 123457);

  // Drops the failure of the first stage, so that the checks below speak of the resume alone.
  reg = Registro();
  // The resume steps back 1000 bytes from the end of the partial file: 123457 - 1000 = 122457, the
  // start of the requested range. The first part of 4096 then brings the total to 126553.
  dl.ROLLBACK(1000);
  dl.DLResume();
  EXPECT_EQ(reg.completos, 1) << ::testing::PrintToString(reg.todos);
  EXPECT_TRUE(Contem(reg.status, "Download Terminado com Sucesso!"));
  ASSERT_FALSE(reg.recebidos.empty());
  EXPECT_EQ(reg.recebidos.front(), 123457 - 1000 + 4096);
  EXPECT_EQ(reg.recebidos.back(), 300000);
  EXPECT_TRUE(IguaisPorCmp(servido, destino));
  const auto reqs = servidor.Requisicoes();
  ASSERT_EQ(reqs.size(), 3u);
  // An absent header reads as an empty text.
  EXPECT_EQ(reqs[0].Cabecalho("Range"), "");
  EXPECT_EQ(reqs[2].Cabecalho("Range"), "bytes=122457-");
  EXPECT_EQ(reqs[2].versao, "HTTP/1.1");
}

// A 200 reply to a range request carries the file from its first byte. Appending it would spoil
// the partial file, so the resume has to stop before writing.
TEST_F(DownloadTeste, ContinuacaoRespondidaCom200NaoTocaOArquivo) {
  Serve(BytesDeTeste(20000));
  RespostaRoteiro semFaixa = Arquivo();
  semFaixa.aceitaRange = false;
  servidor.Responde("/f.bin", semFaixa);
  // The same seed as the served file makes this its true first half, as an interrupted transfer
  // would leave it.
  const std::string parcial = BytesDeTeste(10000);
  teste::GravaArquivo(destino, parcial);
  dl.Url(servidor.Base() + "/f.bin");
  dl.GetFileInformation();
  reg = Registro();
  dl.DLResume();
  // This refusal shows only as a status; no error or code event goes with it.
  EXPECT_EQ(reg.status.back(), "Continuação Falhou.");
  EXPECT_TRUE(reg.erros.empty());
  EXPECT_TRUE(reg.codigos.empty());
  EXPECT_EQ(teste::LeArquivo(destino), parcial);
}

TEST_F(DownloadTeste, ContinuacaoSemArquivoOuSemHttp11) {
  Serve(BytesDeTeste(100));
  RespostaRoteiro antigo = Arquivo();
  antigo.http10 = true;
  servidor.Responde("/v10", antigo);
  servidor.Responde("/v11", Arquivo());

  dl.Url(servidor.Base() + "/v11");
  dl.GetFileInformation();
  dl.DLResume();  // nothing at SaveLocation yet
  EXPECT_EQ(reg.codigos, std::vector<long>{kDLSemContinuacao});

  // With a file in place, its absence can no longer be the reason for the refusal, which leaves
  // the server's HTTP version.
  teste::GravaArquivo(destino, "abc");
  dl.Url(servidor.Base() + "/v10");
  dl.GetFileInformation();
  EXPECT_FALSE(dl.ResumeSupported());
  EXPECT_EQ(dl.FileSize(), 100);
  dl.DLResume();
  EXPECT_EQ(reg.codigos.back(), kDLContinuacaoNaoSuportada);
  EXPECT_EQ(teste::LeArquivo(destino), "abc");
}

TEST_F(DownloadTeste, ServidorSemContentLengthAindaBaixa) {
  const std::string bytes = BytesDeTeste(50000, 3);
  Serve(bytes);
  RespostaRoteiro r = Arquivo();
  r.semContentLength = true;
  servidor.Responde("/x.zip", r);
  dl.Url(servidor.Base() + "/x.zip");
  dl.GetFileInformation();
  // Size 0 means unknown here and is not an error. With no total there is nothing to take a
  // percentage of, so no Percent event comes, while the byte counts go on.
  EXPECT_EQ(dl.FileSize(), 0);
  EXPECT_TRUE(reg.erros.empty());
  dl.Download();
  EXPECT_EQ(reg.completos, 1) << ::testing::PrintToString(reg.todos);
  EXPECT_TRUE(reg.percentuais.empty());
  EXPECT_EQ(reg.recebidos.back(), 50000);
  EXPECT_TRUE(IguaisPorCmp(servido, destino));
}

TEST_F(DownloadTeste, CancelaNoMeioDaTransferencia) {
  Serve(BytesDeTeste(60000));
  RespostaRoteiro lento = Arquivo();
  // 60000 bytes in parts of 1000 with pauses of 10 ms keep the transfer running long enough to be
  // cancelled halfway.
  lento.pedacoBytes = 1000;
  lento.pausaPedacosMs = 10;
  servidor.Responde("/lento", lento);
  dl.Url(servidor.Base() + "/lento");
  dl.GetFileInformation();
  reg.aoReceber = [this](long n) {
    // The ccancel check keeps Cancel from being called again if more parts are reported before the
    // transfer stops.
    if (n >= 5000 && !dl.ccancel()) dl.Cancel();
  };
  dl.Download();
  EXPECT_EQ(reg.codigos, std::vector<long>{kDLCancelado});
  EXPECT_EQ(reg.status.back(), "Cancelado.");
  EXPECT_TRUE(Contem(reg.status, "Cancelando.."));
  EXPECT_EQ(reg.completos, 0);
  EXPECT_FALSE(dl.InDL());
  // The end of the transfer has used up the flag, so the next call starts uncancelled.
  EXPECT_FALSE(dl.ccancel());
  EXPECT_LT(Tamanho(destino), 60000);
  // What arrived before the cancel stays on disk. The exact size depends on timing, hence a range.
  EXPECT_GE(Tamanho(destino), 5000);
}

TEST_F(DownloadTeste, CancelaAntesDeBaixarNaoAvisaNada) {
  Serve(BytesDeTeste(10));
  servidor.Responde("/p", Arquivo());
  dl.Url(servidor.Base() + "/p");
  dl.Cancel();
  // Drops whatever Cancel itself reported, leaving only the events of the two calls below.
  reg = Registro();
  dl.Download();
  dl.DLResume();
  EXPECT_TRUE(reg.todos.empty());
  EXPECT_TRUE(dl.ccancel());
  dl.GetFileInformation();  // consumes the flag
  EXPECT_FALSE(dl.ccancel());
  EXPECT_EQ(dl.FileSize(), 10);
}

TEST_F(DownloadTeste, PausaSeguraATransferenciaEDepoisTermina) {
  Serve(BytesDeTeste(20000, 5));
  RespostaRoteiro lento = Arquivo();
  lento.pedacoBytes = 2000;
  lento.pausaPedacosMs = 5;
  servidor.Responde("/pausa", lento);
  dl.Url(servidor.Base() + "/pausa");
  dl.GetFileInformation();
  // -1 means that no part has arrived yet; the first one sets it and asks for the pause.
  long noPausa = -1;
  int cedidosPausado = 0;
  reg.aoReceber = [&](long n) {
    if (noPausa < 0) {
      noPausa = n;
      dl.Pause(true);
    }
  };
  reg.aoCeder = [&] {
    if (dl.CPause()) {
      // While held, no further part may be written.
      EXPECT_EQ(reg.recebidos.back(), noPausa);
      // Download does not return while paused, so the release must come from this hook. Thirty
      // rounds of 5 ms hold it for at least 150 ms, longer than the roughly 50 ms the server needs
      // for its ten parts.
      if (++cedidosPausado == 30) dl.Pause(false);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  };
  dl.Download();
  EXPECT_EQ(cedidosPausado, 30);
  EXPECT_TRUE(Contem(reg.status, "Pausado."));
  EXPECT_TRUE(Contem(reg.status, "Saindo da pausa"));
  EXPECT_EQ(reg.completos, 1);
  EXPECT_TRUE(IguaisPorCmp(servido, destino));
}

TEST_F(DownloadTeste, RespostasRecusadas) {
  struct Caso {
    int status;
    long codigo;
    const char* erro;
    bool existe;
  };
  // Only 404 says that the file does not exist; 401 and 403 refuse access to something that may
  // well be there.
  for (const Caso& c : {Caso{404, kDLNaoEncontrado, "Arquivo Não Encontrado!", false},
                        Caso{401, kDLNaoAutorizado, "Acesso Não Autorizado!", true},
                        Caso{403, kDLNegado, "Acesso Negado!", true}}) {
    RespostaRoteiro r;
    r.status = c.status;
    r.corpo = "<html>erro</html>";
    servidor.Responde("/r", r);
    dl.Url(servidor.Base() + "/r");
    reg = Registro();
    dl.GetFileInformation();
    EXPECT_EQ(reg.codigos, std::vector<long>{c.codigo}) << c.status;
    EXPECT_EQ(reg.erros, std::vector<std::string>{c.erro}) << c.status;
    // The reply has a body of 17 bytes, but an error page's length must not pass for the file's
    // size.
    EXPECT_EQ(dl.FileSize(), 0);
    EXPECT_EQ(dl.FileExists(), c.existe);
  }
}

TEST_F(DownloadTeste, PaginaDeErroNuncaVaiParaOArquivo) {
  RespostaRoteiro r;
  r.status = 500;
  r.corpo = "<html>falhou</html>";
  servidor.Responde("/e", r);
  teste::GravaArquivo(destino, "antigo");
  dl.Url(servidor.Base() + "/e");
  dl.GetFileInformation();
  dl.Download();
  // One code for both calls together: the failure is not reported twice.
  EXPECT_EQ(reg.codigos, std::vector<long>{kDLFalha});
  EXPECT_EQ(reg.erros.back(), "Erro baixando arquivo de : " + servidor.Base() + "/e");
  EXPECT_EQ(reg.completos, 0);
  EXPECT_EQ(teste::LeArquivo(destino), "antigo");
}

TEST_F(DownloadTeste, SemServidorEhErroDeCabecalho) {
  // A server started and then stopped yields an address where nothing listens any more.
  ServidorWebTeste parado;
  const std::string base = parado.Base();
  parado.Para();
  dl.Url(base + "/nada");
  dl.GetFileInformation();
  EXPECT_EQ(reg.codigos, std::vector<long>{kDLFalha});
  EXPECT_EQ(reg.erros, std::vector<std::string>{"Erro Lendo os Cabeçalhos do Arquivo."});
}

TEST_F(DownloadTeste, TesteDeConexaoFalhoNaoPedeNada) {
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  dl.OnlineCheck(true);
  reg.conexao = EstadoConexao{false, 0};
  dl.Url(servidor.Base() + "/q");
  dl.GetFileInformation();
  EXPECT_EQ(reg.codigos, std::vector<long>{kDLSemConexao});
  EXPECT_FALSE(dl.Connected());
  // The failed connection test ends the call before any request leaves, and the user sees one
  // message.
  EXPECT_EQ(servidor.Requisicoes().size(), 0u);
  EXPECT_EQ(dialogos.Mostrados().size(), 1u);
}

TEST_F(DownloadTeste, KeepTypeGravaComAExtensaoDaUrl) {
  Serve("conteudo");
  servidor.Responde("/pasta/x.zip", Arquivo());
  dl.Url(servidor.Base() + "/pasta/x.zip");
  dl.SaveLocation(pasta.Arquivo("File1.tmp"));
  dl.KeepType(true);
  dl.GetFileInformation();
  dl.Download();
  EXPECT_EQ(teste::LeArquivo(pasta.Arquivo("File1.zip")), "conteudo");
  // The content went straight to File1.zip, and no File1.tmp was made on the way.
  EXPECT_EQ(Tamanho(pasta.Arquivo("File1.tmp")), -1);
}

TEST_F(DownloadTeste, SobrescreverNaoComNovoNomeMantemOAntigo) {
  // The answers are used in this order: no to overwriting, an empty name, OK to the message that
  // follows, then a usable path.
  dialogos.RespondeMensagem(RespostaMsg::Nao);
  dialogos.RespondeEntrada(std::string());  // empty: asked again
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  const std::string novo = pasta.Arquivo("novo.bin");
  dialogos.RespondeEntrada(novo);
  Serve("novo conteudo");
  servidor.Responde("/s", Arquivo());
  teste::GravaArquivo(destino, "velho");
  dl.PromptOverwrite(true);
  dl.Url(servidor.Base() + "/s");
  dl.GetFileInformation();
  dl.Download();
  // Together these two checks prove that the dialogs came exactly as scripted, with none extra and
  // none left over.
  EXPECT_FALSE(dialogos.HouveInesperado());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(teste::LeArquivo(destino), "velho");
  EXPECT_EQ(teste::LeArquivo(novo), "novo conteudo");
  EXPECT_EQ(reg.completos, 1);
}

TEST(DownloadTextos, TaxaTempoNomes) {
  EXPECT_EQ(ControleDownload::RateText(1023), "1023 Bytes/S");
  EXPECT_EQ(ControleDownload::RateText(1023.5), "");
  EXPECT_EQ(ControleDownload::RateText(1024), "1 KB/S");
  // 1536 / 1024 = 1.5, written with a decimal comma.
  EXPECT_EQ(ControleDownload::RateText(1536), "1,5 KB/S");
  EXPECT_EQ(ControleDownload::RateText(1048576), "");
  EXPECT_EQ(ControleDownload::RateText(-1), "");

  EXPECT_EQ(ControleDownload::TimeLeftText(59), "59 seg");
  EXPECT_EQ(ControleDownload::TimeLeftText(61), "1 min 1 seg");
  EXPECT_EQ(ControleDownload::TimeLeftText(3599), "59 min 59 seg");
  // From one hour on the seconds are dropped.
  EXPECT_EQ(ControleDownload::TimeLeftText(3600), "1 hr 0 min");
  EXPECT_EQ(ControleDownload::TimeLeftText(59.5), "0 hr 1 min");

  EXPECT_EQ(ControleDownload::GFN("http://h/a/b/file.zip"), "file.zip");
  EXPECT_EQ(ControleDownload::GFN("semBarra"), "semBarra");

  EXPECT_EQ(ControleDownload::KeepTypeName("http://h/x.zip", "/tmp/File1.tmp"), "/tmp/File1.zip");
  EXPECT_EQ(ControleDownload::KeepTypeName("http://h/arquivo", "/tmp/File1.tmp"), "");
  EXPECT_EQ(ControleDownload::KeepTypeName("a.zip", "/tmp/File1.tmp"), "");
  EXPECT_EQ(ControleDownload::KeepTypeName("http://h.c/x", "/tmp/File1.tmp"), "");
}

TEST(DownloadPropriedades, PadroesEGravacao) {
  teste::PastaTemporaria pasta;
  GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", "http://127.0.0.1:9/");
  Registro ra;
  DialogosRoteiro dialogos;
  ControleDownload a(ra, dialogos, teste::RelogioDaMaquina());
  EXPECT_EQ(a.Url(), "http://127.0.0.1:9");  // the service site's normal address
  EXPECT_EQ(a.CHUNK(), 1024);
  EXPECT_FALSE(a.KeepType() || a.OnlineCheck() || a.PromptOverwrite() || a.Connected());
  // Forgets what was announced earlier, so the list holds just the four assignments below, in
  // order.
  ra.propriedades.clear();
  a.Url("http://127.0.0.1/x.zip");
  a.CHUNK(4096);
  a.KeepType(true);
  a.ROLLBACK(10);
  EXPECT_EQ(ra.propriedades, (std::vector<std::string>{"Url", "CHUNK", "KeepType", "ROLLBACK"}));
  Registro rb;
  ControleDownload b(rb, dialogos, teste::RelogioDaMaquina());
  // Carries the saved properties of one control into another, which shows what survives saving.
  b.LePropriedades(a.GravaPropriedades());
  EXPECT_EQ(b.Url(), "http://127.0.0.1/x.zip");
  EXPECT_EQ(b.CHUNK(), 4096);
  EXPECT_TRUE(b.KeepType());
  EXPECT_EQ(b.ROLLBACK(), 0);  // not persisted
  // An empty set puts the defaults back and does not keep the current values.
  b.LePropriedades({});
  EXPECT_EQ(b.CHUNK(), 1024);
  EXPECT_FALSE(b.KeepType());
}

}  // namespace
}  // namespace qv

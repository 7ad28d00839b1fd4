#include "platform/cliente_http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

using teste::LeArquivo;
using teste::GravaArquivo;
using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

// Every byte value, in an order that is not a simple cycle.
std::string Bytes(size_t n) {
  std::string s(n, '\0');
  uint32_t x = 12345;
  for (auto& c : s) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 16);
  }
  return s;
}

RespostaRoteiro Corpo(std::string corpo, int status = 200) {
  RespostaRoteiro r;
  r.status = status;
  r.corpo = std::move(corpo);
  return r;
}

// Changes an environment variable for one test's life.
class Ambiente {
 public:
  Ambiente(const char* nome, const char* valor) : nome_(nome) {
    const char* v = std::getenv(nome);
    if (v) antigo_ = v, tinha_ = true;
    if (valor) setenv(nome, valor, 1);
    else unsetenv(nome);
  }
  ~Ambiente() {
    if (tinha_) setenv(nome_, antigo_.c_str(), 1);
    else unsetenv(nome_);
  }

 private:
  const char* nome_;
  std::string antigo_;
  bool tinha_ = false;
};

class ClienteHttp : public ::testing::Test {
 protected:
  ServidorWebTeste servidor;
  teste::PastaTemporaria pasta;
  std::string Url(const std::string& caminho) const { return servidor.Base() + caminho; }
};

TEST_F(ClienteHttp, RespostaComTextoEPedidoComoConfigurado) {
  const std::string corpo = "Cota\xE7\xE3o\r\nPETR4;30,5\r\n";  // Windows-1252, kept as bytes
  servidor.Responde("/cotacoes/hora2.asp", Corpo(corpo));
  OpcoesHttp op;
  op.cabecalhos = {{"Accept", "text/plain"}, {"X-Vazio", ""}};
  const RespostaHttp r = BuscaUrl(Url("/cotacoes/hora2.asp?a=1"), op);
  EXPECT_TRUE(r.ok) << r.erro;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.linhaStatus, "HTTP/1.1 200 OK");
  EXPECT_EQ(r.corpo, corpo);
  EXPECT_EQ(r.tamanhoTotal, static_cast<int64_t>(corpo.size()));
  EXPECT_EQ(r.Cabecalho("content-LENGTH"), std::to_string(corpo.size()));
  EXPECT_EQ(r.Cabecalho("X-Nada"), "");
  EXPECT_TRUE(r.erro.empty());
  EXPECT_FALSE(r.cancelado || r.tempoEsgotado);

  const auto req = servidor.Requisicoes();
  ASSERT_EQ(req.size(), 1u);
  EXPECT_EQ(req[0].metodo, "GET");
  EXPECT_EQ(req[0].versao, "HTTP/1.1");
  EXPECT_EQ(req[0].consulta, "a=1");
  EXPECT_EQ(req[0].Cabecalho("User-Agent"), "Quorvex");
  EXPECT_EQ(req[0].Cabecalho("Accept"), "text/plain");
  EXPECT_FALSE(req[0].alvoAbsoluto);
  EXPECT_EQ(req[0].Cabecalho("Range"), "");
  EXPECT_EQ(req[0].Cabecalho("Accept-Encoding"), "");  // the body must arrive as sent
}

TEST_F(ClienteHttp, StatusDeErroNaoEOkMasGuardaResposta) {
  for (int status : {404, 500, 301 /* without Location: nothing to follow */}) {
    servidor.Responde("/erro", Corpo("pagina de erro", status));
    const RespostaHttp r = BuscaUrl(Url("/erro?token=SEGREDO123"));
    EXPECT_FALSE(r.ok) << status;
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.corpo, "pagina de erro");
    EXPECT_NE(r.erro.find("HTTP " + std::to_string(status)), std::string::npos) << r.erro;
    EXPECT_NE(r.erro.find("/erro"), std::string::npos) << r.erro;
    EXPECT_EQ(r.erro.find("SEGREDO123"), std::string::npos) << r.erro;
    EXPECT_EQ(r.erro.find("token"), std::string::npos) << r.erro;
  }
}

TEST_F(ClienteHttp, ErroSemSegredosQuandoNaoHaResposta) {
  ServidorWebTeste parado;
  const int porta = parado.Porta();
  parado.Para();
  const std::string url = "http://usuario:SENHA99@127.0.0.1:" + std::to_string(porta) +
                          "/login/auti.asp?cpf=123&token=SEGREDO123#x";
  const RespostaHttp r = BuscaUrl(url);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.linhaStatus.empty());
  EXPECT_FALSE(r.erro.empty());
  EXPECT_NE(r.erro.find("/login/auti.asp"), std::string::npos) << r.erro;
  for (const char* segredo : {"SEGREDO123", "SENHA99", "usuario", "cpf="})
    EXPECT_EQ(r.erro.find(segredo), std::string::npos) << r.erro;
}

TEST(ClienteHttpUrl, UrlParaLogMostraSoEsquemaHostECaminho) {
  const std::pair<const char*, const char*> casos[] = {
      {"http://h.com/a/b.asp?token=x&y=2", "http://h.com/a/b.asp"},
      {"https://u:p@h.com:8443/a#frag", "https://h.com:8443/a"},
      {"http://h.com?x=1", "http://h.com"},
      {"http://h.com", "http://h.com"},
      {"h.com/a?x", "h.com/a"},
      {"/relativo?x=1", "/relativo"},
      {"", ""},
  };
  for (const auto& [url, log] : casos) EXPECT_EQ(UrlParaLog(url), log) << url;
}

TEST(ClienteHttpUrl, TransporteProtegidoSoHttpsOuEstaMaquina) {
  const std::pair<const char*, bool> casos[] = {
      {"https://quorvex.com.br/cotacoes/borvel.zip", true},
      {"HTTPS://Quorvex.com.br/x", true},
      {"http://127.0.0.1:8080/cotacoes/x.zip", true},
      {"http://127.10.0.3/x", true},
      {"http://localhost/x", true},
      {"http://LOCALHOST:99", true},
      {"http://[::1]:8080/x", true},
      {"http://quorvex.com.br/cotacoes/borvel.zip", false},
      {"http://192.168.0.10/x", false},
      {"http://127.0.0.1.evil.example/x", false},
      {"http://127.0.0.1@evil.example/x", false},
      {"http://localhost.evil.example/x", false},
      {"http://128.0.0.1/x", false},
      {"http://127.0.0.256/x", false},
      {"ftp://127.0.0.1/x", false},
      {"https://", false},
      {"", false},
  };
  for (const auto& [url, protegido] : casos) EXPECT_EQ(TransporteProtegido(url), protegido) << url;
}

TEST_F(ClienteHttp, TempoEsgotadoVoltaLogo) {
  RespostaRoteiro lenta = Corpo("tarde");
  lenta.atrasoMs = 5000;
  servidor.Responde("/lenta", lenta);
  OpcoesHttp op;
  op.msTotal = 300;
  const auto inicio = std::chrono::steady_clock::now();
  const RespostaHttp r = BuscaUrl(Url("/lenta"), op);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - inicio).count();
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.tempoEsgotado);
  EXPECT_FALSE(r.cancelado);
  EXPECT_EQ(r.status, 0);
  EXPECT_LT(ms, 3000);  // a loose bound: far below the server's delay
}

// A peer that accepts and says nothing, or drips a byte now and then, is
// given up after the silence limit, long before the total limit.
TEST_F(ClienteHttp, PeerCaladoOuGotejandoTerminaNoLimiteDeSilencio) {
  RespostaRoteiro calado = Corpo("tarde");
  calado.atrasoMs = 20000;
  servidor.Responde("/calado", calado);
  RespostaRoteiro gotas = Corpo(std::string(100, 'g'));
  gotas.pedacoBytes = 1;
  gotas.pausaPedacosMs = 2500;
  servidor.Responde("/gotas", gotas);
  for (const char* caminho : {"/calado", "/gotas"}) {
    OpcoesHttp op;
    op.msSilencio = 1000;
    op.msTotal = 60000;
    const auto inicio = std::chrono::steady_clock::now();
    const RespostaHttp r = BuscaUrl(Url(caminho), op);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - inicio).count();
    EXPECT_FALSE(r.ok) << caminho;
    EXPECT_TRUE(r.tempoEsgotado) << caminho;
    EXPECT_LT(ms, 10000) << caminho;  // a loose bound: the total limit is a minute
  }
  EXPECT_GT(OpcoesHttp().msSilencio, 0);  // every request has one unless told otherwise
  servidor.LiberaAtrasos();
}

// A file download stops at the cap: a length announced beyond it begins no
// file, a body without a length stops growing at the cap.
TEST_F(ClienteHttp, BaixaArquivoParaNoLimite) {
  RespostaRoteiro anunciado;
  anunciado.tamanhoGerado = uint64_t{64} << 20;
  servidor.Responde("/anunciado", anunciado);
  RespostaRoteiro semTamanho = anunciado;
  semTamanho.semContentLength = true;
  servidor.Responde("/sem-tamanho", semTamanho);
  OpcoesHttp op;
  op.limiteBytes = 1 << 20;
  for (const char* caminho : {"/anunciado", "/sem-tamanho"}) {
    const std::string destino = pasta.Arquivo("grande.bin");
    const RespostaHttp r = BaixaParaArquivo(Url(caminho), destino, false, op);
    EXPECT_FALSE(r.ok) << caminho;
    EXPECT_NE(r.erro.find("limite"), std::string::npos) << r.erro;
    EXPECT_LE(LeArquivo(destino).size(), size_t{1} << 20) << caminho;
  }
}

TEST_F(ClienteHttp, ProgressoRodaEnquantoEsperaECancela) {
  RespostaRoteiro lenta = Corpo("tarde");
  lenta.atrasoMs = 5000;
  servidor.Responde("/lenta", lenta);
  int chamadas = 0;
  OpcoesHttp op;
  op.progresso = [&](int64_t recebidos, int64_t total) {
    EXPECT_EQ(recebidos, 0);
    EXPECT_EQ(total, -1);
    return ++chamadas < 5;  // the fifth call cancels
  };
  const auto inicio = std::chrono::steady_clock::now();
  const RespostaHttp r = BuscaUrl(Url("/lenta"), op);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - inicio).count();
  EXPECT_EQ(chamadas, 5);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.cancelado);
  EXPECT_FALSE(r.tempoEsgotado);
  EXPECT_NE(r.erro.find("cancelado"), std::string::npos) << r.erro;
  EXPECT_LT(ms, 4000);  // returned long before the reply

  // Cancelled at the first call: nothing is sent.
  op.progresso = [](int64_t, int64_t) { return false; };
  EXPECT_TRUE(BuscaUrl(Url("/nunca"), op).cancelado);
  EXPECT_TRUE(BaixaParaArquivo(Url("/nunca"), pasta.Arquivo("nunca"), false, op).cancelado);
  EXPECT_EQ(servidor.ContaRequisicoes("/nunca"), 0u);
}

TEST_F(ClienteHttp, PedidoDeIntervalo) {
  servidor.Responde("/dados", Corpo("0123456789"));
  OpcoesHttp op;
  op.inicioIntervalo = 2;
  op.fimIntervalo = 5;
  RespostaHttp r = BuscaUrl(Url("/dados"), op);
  EXPECT_TRUE(r.ok) << r.erro;
  EXPECT_EQ(r.status, 206);
  EXPECT_EQ(r.linhaStatus, "HTTP/1.1 206 Partial Content");
  EXPECT_EQ(r.corpo, "2345");
  EXPECT_EQ(r.tamanhoTotal, 10);
  EXPECT_EQ(r.Cabecalho("Content-Range"), "bytes 2-5/10");
  op.fimIntervalo = -1;
  r = BuscaUrl(Url("/dados"), op);
  EXPECT_EQ(r.corpo, "23456789");
  const auto req = servidor.Requisicoes();
  ASSERT_EQ(req.size(), 2u);
  EXPECT_EQ(req[0].Cabecalho("Range"), "bytes=2-5");
  EXPECT_EQ(req[1].Cabecalho("Range"), "bytes=2-");
}

TEST_F(ClienteHttp, RespostaCortadaNaoEOk) {
  RespostaRoteiro cortada = Corpo(Bytes(1000));
  cortada.cortaAposBytes = 100;
  servidor.Responde("/cortada", cortada);
  const RespostaHttp r = BuscaUrl(Url("/cortada"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.tamanhoTotal, 1000);
  EXPECT_LE(r.corpo.size(), 100u);
  EXPECT_FALSE(r.erro.empty());
}

TEST_F(ClienteHttp, SemContentLengthLeAteFechar) {
  for (bool http10 : {false, true}) {
    RespostaRoteiro r0 = Corpo(Bytes(70000));
    r0.semContentLength = true;
    r0.http10 = http10;
    servidor.Responde("/aberta", r0);
    const RespostaHttp r = BuscaUrl(Url("/aberta"));
    EXPECT_TRUE(r.ok) << r.erro;
    EXPECT_EQ(r.corpo, r0.corpo);
    EXPECT_EQ(r.tamanhoTotal, -1);
    EXPECT_EQ(r.linhaStatus, http10 ? "HTTP/1.0 200 OK" : "HTTP/1.1 200 OK");
  }
}

TEST_F(ClienteHttp, OpcaoHttp10) {
  servidor.Responde("/v", Corpo("x"));
  OpcoesHttp op;
  op.http10 = true;
  EXPECT_TRUE(BuscaUrl(Url("/v"), op).ok);
  const auto req = servidor.Requisicoes();
  ASSERT_EQ(req.size(), 1u);
  EXPECT_EQ(req[0].versao, "HTTP/1.0");
}

TEST_F(ClienteHttp, ProxyRecebeUrlAbsolutaComHostOriginal) {
  servidor.Responde("/cotacoes/hora2.asp", Corpo("12:00"));
  OpcoesHttp op;
  op.proxy = ProxyHttp{"127.0.0.1", servidor.Porta()};
  // The environment must not take the request off the proxy.
  Ambiente semProxy1("no_proxy", "*"), semProxy2("NO_PROXY", "*");
  const RespostaHttp r = BuscaUrl("http://servico.quorvex.invalid/cotacoes/hora2.asp?u=1", op);
  EXPECT_TRUE(r.ok) << r.erro;
  EXPECT_EQ(r.corpo, "12:00");
  const auto req = servidor.Requisicoes();
  ASSERT_EQ(req.size(), 1u);
  EXPECT_TRUE(req[0].alvoAbsoluto);
  EXPECT_EQ(req[0].alvo, "http://servico.quorvex.invalid/cotacoes/hora2.asp?u=1");
  EXPECT_EQ(req[0].host, "servico.quorvex.invalid");
  EXPECT_EQ(req[0].Cabecalho("Host"), "servico.quorvex.invalid");
}

TEST_F(ClienteHttp, SemProxyIgnoraAsVariaveisDeAmbiente) {
  ServidorWebTeste outro;  // would receive the request if the environment were obeyed
  servidor.Responde("/x", Corpo("direto"));
  const std::string proxyAmbiente = outro.Base();
  Ambiente a("http_proxy", proxyAmbiente.c_str()), b("HTTP_PROXY", proxyAmbiente.c_str()),
      c("ALL_PROXY", proxyAmbiente.c_str()), d("all_proxy", proxyAmbiente.c_str()),
      e("no_proxy", nullptr), f("NO_PROXY", nullptr);
  for (std::optional<ProxyHttp> proxy : {std::optional<ProxyHttp>(), std::optional<ProxyHttp>(ProxyHttp{})}) {
    OpcoesHttp op;
    op.proxy = proxy;
    const RespostaHttp r = BuscaUrl(Url("/x"), op);
    EXPECT_TRUE(r.ok) << r.erro;
    EXPECT_EQ(r.corpo, "direto");
  }
  EXPECT_EQ(servidor.Requisicoes().size(), 2u);
  EXPECT_TRUE(outro.Requisicoes().empty());
}

TEST_F(ClienteHttp, SoHttpEHttpsInclusiveEmRedirecionamento) {
  servidor.Responde("/para-arquivo", [] {
    RespostaRoteiro r = Corpo("", 302);
    r.cabecalhos = {{"Location", "file:///etc/passwd"}};
    return r;
  }());
  servidor.Responde("/para-http", [this] {
    RespostaRoteiro r = Corpo("", 302);
    r.cabecalhos = {{"Location", Url("/destino")}, {"X-Primeira", "1"}};
    return r;
  }());
  servidor.Responde("/destino", Corpo("chegou"));

  for (const std::string& url : {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/x"),
                                Url("/para-arquivo")}) {
    const RespostaHttp r = BuscaUrl(url);
    EXPECT_FALSE(r.ok) << url;
    EXPECT_TRUE(r.corpo.empty()) << url;
    EXPECT_FALSE(r.erro.empty()) << url;
  }
  const RespostaHttp r = BuscaUrl(Url("/para-http"));
  EXPECT_TRUE(r.ok) << r.erro;
  EXPECT_EQ(r.corpo, "chegou");
  EXPECT_EQ(r.Cabecalho("X-Primeira"), "");  // only the final reply's headers
  EXPECT_EQ(r.Cabecalho("Content-Length"), "6");
}

TEST_F(ClienteHttp, LimiteDoCorpoEmMemoria) {
  servidor.Responde("/grande", Corpo(Bytes(100000)));
  OpcoesHttp op;
  op.limiteBytes = 1000;
  const RespostaHttp r = BuscaUrl(Url("/grande"), op);
  EXPECT_FALSE(r.ok);
  EXPECT_LE(r.corpo.size(), 1000u);
  EXPECT_NE(r.erro.find("limite"), std::string::npos) << r.erro;
}

TEST_F(ClienteHttp, CabecalhoComQuebraDeLinhaNaoESaiNoPedido) {
  servidor.Responde("/x", Corpo("x"));
  OpcoesHttp op;
  op.cabecalhos = {{"X-A", "v\r\nX-Injetado: 1"}};
  EXPECT_FALSE(BuscaUrl(Url("/x"), op).ok);
  op.cabecalhos = {{"X-A: b", "v"}};
  EXPECT_FALSE(BuscaUrl(Url("/x"), op).ok);
  op.cabecalhos.clear();
  op.agente = "Quorvex\r\nX-Injetado: 1";
  EXPECT_FALSE(BuscaUrl(Url("/x"), op).ok);
  EXPECT_TRUE(servidor.Requisicoes().empty());
}

// Downloads into files.

TEST_F(ClienteHttp, BaixaArquivoNovoSubstituiOAntigo) {
  const std::string conteudo = Bytes(200000);
  GravaArquivo(pasta.Arquivo("fonte.bin"), conteudo);
  RespostaRoteiro r0;
  r0.arquivo = pasta.Arquivo("fonte.bin");
  servidor.Responde("/papdat.zip", r0);
  const std::string destino = pasta.Arquivo("pap.zip");
  GravaArquivo(destino, Bytes(300000) + "velho");  // longer than the new one
  int64_t ultimoRecebido = -1, ultimoTotal = -1;
  OpcoesHttp op;
  op.progresso = [&](int64_t recebidos, int64_t total) {
    ultimoRecebido = recebidos, ultimoTotal = total;
    return true;
  };
  const RespostaHttp r = BaixaParaArquivo(Url("/papdat.zip"), destino, false, op);
  EXPECT_TRUE(r.ok) << r.erro;
  EXPECT_EQ(r.status, 200);
  EXPECT_TRUE(r.corpo.empty());
  EXPECT_EQ(r.tamanhoTotal, 200000);
  EXPECT_TRUE(LeArquivo(destino) == conteudo);
  EXPECT_EQ(servidor.Requisicoes().at(0).Cabecalho("Range"), "");
  EXPECT_GE(ultimoRecebido, 0);  // called at least once
  EXPECT_LE(ultimoRecebido, 200000);
  EXPECT_TRUE(ultimoTotal == -1 || ultimoTotal == 200000) << ultimoTotal;
}

TEST_F(ClienteHttp, BaixaContinuandoArquivoParcial) {
  const std::string conteudo = Bytes(150000);
  GravaArquivo(pasta.Arquivo("fonte.bin"), conteudo);
  RespostaRoteiro r0;
  r0.arquivo = pasta.Arquivo("fonte.bin");
  servidor.Responde("/borvelmdb.zip", r0);
  const std::string destino = pasta.Arquivo("borvel.zip");
  GravaArquivo(destino, conteudo.substr(0, 40000));
  int64_t primeiroRecebido = -1;
  OpcoesHttp op;
  op.progresso = [&](int64_t recebidos, int64_t) {
    if (primeiroRecebido < 0) primeiroRecebido = recebidos;
    return true;
  };
  const RespostaHttp r = BaixaParaArquivo(Url("/borvelmdb.zip"), destino, true, op);
  EXPECT_TRUE(r.ok) << r.erro;
  EXPECT_EQ(r.status, 206);
  EXPECT_EQ(r.tamanhoTotal, 150000);
  EXPECT_EQ(primeiroRecebido, 40000);  // counts the bytes the file already had
  EXPECT_TRUE(LeArquivo(destino) == conteudo);
  EXPECT_EQ(servidor.Requisicoes().at(0).Cabecalho("Range"), "bytes=40000-");

  // Continuing a file that is absent or empty asks for the whole.
  const std::string outro = pasta.Arquivo("outro.zip");
  EXPECT_TRUE(BaixaParaArquivo(Url("/borvelmdb.zip"), outro, true).ok);
  EXPECT_TRUE(LeArquivo(outro) == conteudo);
  EXPECT_EQ(servidor.Requisicoes().at(1).Cabecalho("Range"), "");
}

TEST_F(ClienteHttp, Resposta200AoIntervaloRecomecaOArquivo) {
  const std::string conteudo = Bytes(80000);
  RespostaRoteiro r0 = Corpo(conteudo);
  r0.aceitaRange = false;
  servidor.Responde("/semrange.zip", r0);
  const std::string destino = pasta.Arquivo("semrange.zip");
  GravaArquivo(destino, "parte que nao serve");
  const RespostaHttp r = BaixaParaArquivo(Url("/semrange.zip"), destino, true);
  EXPECT_TRUE(r.ok) << r.erro;
  EXPECT_EQ(r.status, 200);
  EXPECT_TRUE(LeArquivo(destino) == conteudo);
  EXPECT_EQ(servidor.Requisicoes().at(0).Cabecalho("Range"), "bytes=19-");
}

TEST_F(ClienteHttp, BaixaCortadaContinuaDepois) {
  const std::string conteudo = Bytes(120000);
  GravaArquivo(pasta.Arquivo("fonte.bin"), conteudo);
  RespostaRoteiro cortada;
  cortada.arquivo = pasta.Arquivo("fonte.bin");
  cortada.cortaAposBytes = 50000;
  RespostaRoteiro inteira;
  inteira.arquivo = pasta.Arquivo("fonte.bin");
  servidor.RespondeSequencia("/arq.zip", {cortada, inteira});
  const std::string destino = pasta.Arquivo("arq.zip");

  RespostaHttp r = BaixaParaArquivo(Url("/arq.zip"), destino, false);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.erro.empty());
  const std::string parcial = LeArquivo(destino);
  EXPECT_EQ(parcial.size(), 50000u);
  EXPECT_TRUE(parcial == conteudo.substr(0, parcial.size()));

  r = BaixaParaArquivo(Url("/arq.zip"), destino, true);
  EXPECT_TRUE(r.ok) << r.erro;
  EXPECT_TRUE(LeArquivo(destino) == conteudo);
}

TEST_F(ClienteHttp, PaginaDeErroNaoEntraNoArquivo) {
  const std::string destino = pasta.Arquivo("parcial.zip");
  GravaArquivo(destino, "metade");
  servidor.Responde("/erro.zip", Corpo("Arquivo nao encontrado", 404));
  RespostaHttp r = BaixaParaArquivo(Url("/erro.zip"), destino, true);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.corpo, "Arquivo nao encontrado");
  EXPECT_EQ(LeArquivo(destino), "metade");
  r = BaixaParaArquivo(Url("/erro.zip"), destino, false);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(LeArquivo(destino), "metade");

  // A part that does not start where the file ends is not written either.
  RespostaRoteiro errada = Corpo("XYZ", 206);
  errada.aceitaRange = false;
  errada.cabecalhos = {{"Content-Range", "bytes 0-2/3"}};
  servidor.Responde("/errada.zip", errada);
  r = BaixaParaArquivo(Url("/errada.zip"), destino, true);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.erro.find("Content-Range"), std::string::npos) << r.erro;
  EXPECT_EQ(LeArquivo(destino), "metade");

  // A folder that does not exist: an error, not a crash.
  servidor.Responde("/ok.zip", Corpo("abc"));
  r = BaixaParaArquivo(Url("/ok.zip"), pasta.Arquivo("nao/existe/x.zip"), false);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.erro.empty());
}

TEST_F(ClienteHttp, BaixaCorpoVazioCriaArquivoVazio) {
  servidor.Responde("/vazio", Corpo(""));
  const std::string destino = pasta.Arquivo("vazio.txt");
  GravaArquivo(destino, "antigo");
  const RespostaHttp r = BaixaParaArquivo(Url("/vazio"), destino, false);
  EXPECT_TRUE(r.ok) << r.erro;
  EXPECT_EQ(LeArquivo(destino), "");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(ClienteHttpFluxo, CabecalhosAntesDoCorpoECorpoEmPartes) {
  ServidorWebTeste servidor;
  RespostaRoteiro r = Corpo(Bytes(50000));
  r.pedacoBytes = 10000;
  servidor.Responde("/f", r);
  servidor.Responde("/nao", Corpo("<html>nada</html>", 404));
  OpcoesHttp op;
  int avisos = 0;
  std::string recebido, linhaVista;
  int64_t tamanhoVisto = -2;
  op.aoCabecalhos = [&](const RespostaHttp& c) {
    ++avisos;
    EXPECT_TRUE(recebido.empty());
    linhaVista = c.linhaStatus;
    tamanhoVisto = c.tamanhoTotal;
    return true;
  };
  op.aoCorpo = [&](const char* d, size_t n) {
    recebido.append(d, n);
    return true;
  };
  RespostaHttp resposta = BuscaUrl(servidor.Base() + "/f", op);
  EXPECT_TRUE(resposta.ok);
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(linhaVista.rfind("HTTP/1.1 200", 0), 0u) << linhaVista;
  EXPECT_EQ(tamanhoVisto, 50000);
  EXPECT_EQ(recebido, Bytes(50000));
  EXPECT_TRUE(resposta.corpo.empty());

  // The body of an error reply stays in corpo; the streaming callback never sees it.
  recebido.clear();
  resposta = BuscaUrl(servidor.Base() + "/nao", op);
  EXPECT_FALSE(resposta.ok);
  EXPECT_EQ(avisos, 2);
  EXPECT_TRUE(recebido.empty());
  EXPECT_EQ(resposta.corpo, "<html>nada</html>");

  // Refusing in either callback cancels.
  op.aoCorpo = [](const char*, size_t) { return false; };
  resposta = BuscaUrl(servidor.Base() + "/f", op);
  EXPECT_FALSE(resposta.ok);
  EXPECT_TRUE(resposta.cancelado);
}

}  // namespace
}  // namespace qv

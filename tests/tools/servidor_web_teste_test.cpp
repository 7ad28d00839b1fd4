/*
 * Exercises ServidorWebTeste over real loopback connections, with each test building its own
 * server on its own port. A test registers scripted replies by path, sends requests with the raw
 * client Troca or its short form Get, and compares what Analisa splits out of the bytes. The
 * server's log of received requests is the second thing checked, including how targets, hosts and
 * bodies were parsed. Troca reads until the peer closes, so these tests lean on the server closing
 * the connection after one reply. One test puts libcurl in place of the raw client, and the last
 * one times the destructor while connections are still pending.
 */
#include "servidor_web/servidor_web_teste.h"

#include "support/pasta_temporaria.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <curl/curl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace qv::teste {
namespace {

// A raw client: connects to 127.0.0.1:porta, sends `pedido` and reads until
// the server closes (or `msMaximo` passes).
// `pedacos`, when given, receives each read as it came.
std::string Troca(int porta, const std::string& pedido, int msMaximo = 10000,
                  std::vector<std::string>* pedacos = nullptr) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Connection failures come back as marker text without a blank line; Analisa turns that into
  // status 0, so the caller's check fails with a plain mismatch.
  if (fd < 0) return "<sem socket>";
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  endereco.sin_port = htons(static_cast<uint16_t>(porta));
  if (connect(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0) {
    close(fd);
    return "<sem conexao>";
  }
  size_t enviado = 0;
  while (enviado < pedido.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
    // would kill the test process. send may also take only part of the data, hence the loop.
    const ssize_t k = send(fd, pedido.data() + enviado, pedido.size() - enviado, MSG_NOSIGNAL);
    // A failed send only stops the sending. The reply is still read, because the server may refuse
    // an oversized request before taking it all in.
    if (k <= 0) break;
    enviado += static_cast<size_t>(k);
  }
  std::string resposta;
  // One deadline covers the whole reading phase, starting after the send, so a peer that trickles
  // bytes cannot extend it.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(msMaximo);
  char bloco[8192];
  for (;;) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    // The check on `resta` has to come first: a negative timeout would make poll wait forever.
    if (resta.count() <= 0 || poll(&p, 1, static_cast<int>(resta.count())) <= 0) break;
    const ssize_t k = recv(fd, bloco, sizeof bloco, 0);
    if (k <= 0) break;
    resposta.append(bloco, static_cast<size_t>(k));
    if (pedacos) pedacos->emplace_back(bloco, static_cast<size_t>(k));
  }
  close(fd);
  return resposta;
}

struct Resposta {
  std::string statusLinha;
  int status = 0;
  std::string cabecalho;  // header lines, CRLF separated
  std::string corpo;

  // Value of a header, or "<ausente>".
  std::string Campo(const std::string& nome) const {
    size_t i = 0;
    while (i < cabecalho.size()) {
      size_t fim = cabecalho.find("\r\n", i);
      // Analisa cuts the block before its final CRLF, so the last line ends at the end of the
      // string.
      if (fim == std::string::npos) fim = cabecalho.size();
      const std::string linha = cabecalho.substr(i, fim - i);
      // The length test keeps the index of the colon in range, and the colon itself makes the
      // whole name match: asking for "Content" does not find "Content-Length".
      if (linha.size() > nome.size() && strncasecmp(linha.c_str(), nome.c_str(), nome.size()) == 0 &&
          linha[nome.size()] == ':') {
        // Skips the colon and the one space expected after it: in "X-Teste: 1" the name has 7
        // characters and the value starts at offset 9.
        return linha.substr(nome.size() + 2);
      }
      i = fim + 2;
    }
    return "<ausente>";
  }
};

Resposta Analisa(const std::string& bruto) {
  Resposta r;
  const size_t fimCabecalho = bruto.find("\r\n\r\n");
  // Without a blank line the headers never finished, so status stays 0 and the texts stay empty.
  if (fimCabecalho == std::string::npos) return r;
  const size_t fimStatus = bruto.find("\r\n");
  r.statusLinha = bruto.substr(0, fimStatus);
  // "HTTP/1.1 " takes 9 characters and the code 3 more, hence the minimum of 12; atoi stops at the
  // space after the digits.
  if (r.statusLinha.size() >= 12) r.status = std::atoi(r.statusLinha.c_str() + 9);
  r.cabecalho = bruto.substr(fimStatus + 2, fimCabecalho - fimStatus - 2);
  r.corpo = bruto.substr(fimCabecalho + 4);
  return r;
}

// `extras` must hold complete header lines, each with its own CRLF, since the blank line that ends
// the request follows it directly.
Resposta Get(int porta, const std::string& alvo, const std::string& extras = "") {
  return Analisa(Troca(porta, "GET " + alvo + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extras + "\r\n"));
}

RespostaRoteiro Corpo(const std::string& corpo) {
  RespostaRoteiro r;
  r.corpo = corpo;
  return r;
}

// A fixed seed gives the same bytes for the same length on every run. Varied content makes a
// shifted, repeated or lost block show up in a comparison, which a constant fill would hide. The
// top byte of the state is used because the low bits of such a generator repeat after a short
// cycle.
std::string BytesVariados(size_t n) {
  std::string s(n, '\0');
  uint32_t x = 12345;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return s;
}

TEST(ServidorWebTeste, RoteiroResponde404ParaOResto) {
  ServidorWebTeste servidor;
  ASSERT_GT(servidor.Porta(), 0);
  EXPECT_EQ(servidor.Base(), "http://127.0.0.1:" + std::to_string(servidor.Porta()));
  RespostaRoteiro r = Corpo("ola mundo");
  r.cabecalhos = {{"Content-Type", "text/html"}, {"X-Teste", "1"}};
  servidor.Responde("/cotacoes/qmv6.asp", r);

  // Works on the raw bytes because the order of the header lines matters here, and Campo cannot
  // show it.
  const std::string bruto = Troca(servidor.Porta(), "GET /cotacoes/qmv6.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  // The service's replies end their headers with "Connection: close" and a blank line;
  // the login reply reader cuts there.
  EXPECT_NE(bruto.find("X-Teste: 1\r\nConnection: close\r\n\r\nola mundo"), std::string::npos) << bruto;
  const Resposta ok = Analisa(bruto);
  EXPECT_EQ(ok.statusLinha, "HTTP/1.1 200 OK");
  EXPECT_EQ(ok.Campo("Content-Length"), "9");
  EXPECT_EQ(ok.Campo("Connection"), "close");
  EXPECT_EQ(ok.Campo("Content-Type"), "text/html");
  EXPECT_EQ(ok.Campo("X-Teste"), "1");
  EXPECT_EQ(ok.corpo, "ola mundo");

  const Resposta nada = Get(servidor.Porta(), "/cotacoes/outro.asp");
  EXPECT_EQ(nada.status, 404);
  EXPECT_NE(nada.corpo.find("Not Found"), std::string::npos);
  EXPECT_EQ(nada.Campo("Content-Length"), std::to_string(nada.corpo.size()));

  // HEAD: the same headers, no body.
  const Resposta cabeca = Analisa(Troca(servidor.Porta(), "HEAD /cotacoes/qmv6.asp HTTP/1.1\r\nHost: x\r\n\r\n"));
  EXPECT_EQ(cabeca.status, 200);
  EXPECT_EQ(cabeca.Campo("Content-Length"), "9");
  EXPECT_EQ(cabeca.corpo, "");
}

TEST(ServidorWebTeste, CaminhoComConsultaTemPrecedencia) {
  ServidorWebTeste servidor;
  // A key with a "?" matches only that exact target, while a key without one answers the path
  // under whatever query has no key of its own. "/q.asp?" is therefore a different key from
  // "/q.asp".
  servidor.Responde("/q.asp", Corpo("geral"));
  servidor.Responde("/q.asp?a=1", Corpo("um"));
  servidor.Responde("/q.asp?", Corpo("vazia"));
  const struct {
    const char* alvo;
    int status;
    const char* corpo;
  } casos[] = {
      {"/q.asp?a=1", 200, "um"},
      {"/q.asp?a=2", 200, "geral"},
      {"/q.asp", 200, "geral"},
      {"/q.asp?", 200, "vazia"},
      {"/q.asp?a=%31", 200, "geral"},  // raw text: no decoding before matching
      {"/Q.asp?a=1", 404, nullptr},    // case-sensitive
      {"/q.as", 404, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.alvo);
    const Resposta r = Get(servidor.Porta(), c.alvo);
    EXPECT_EQ(r.status, c.status);
    if (c.corpo) {
      EXPECT_EQ(r.corpo, c.corpo);
    }
  }
  const auto requisicoes = servidor.Requisicoes();
  // Requests answered with 404 are logged too, so the log has one entry per case.
  ASSERT_EQ(requisicoes.size(), std::size(casos));
  EXPECT_EQ(requisicoes[0].caminho, "/q.asp");
  EXPECT_EQ(requisicoes[0].consulta, "a=1");
  EXPECT_EQ(requisicoes[4].consulta, "a=%31");
  // Counting by bare path takes in the first five cases, whatever their query; "/Q.asp" and
  // "/q.as" are other paths. With a query in the key only the exact target counts.
  EXPECT_EQ(servidor.ContaRequisicoes("/q.asp"), 5u);
  EXPECT_EQ(servidor.ContaRequisicoes("/q.asp?a=1"), 1u);
}

TEST(ServidorWebTeste, SequenciaRepeteAUltima) {
  ServidorWebTeste servidor;
  servidor.RespondeSequencia("/s", {Corpo("A"), Corpo("B"), Corpo("C")});
  std::string visto;
  // The changing query does not matter: the requests all fall to the key "/s" and advance the same
  // sequence.
  for (int i = 0; i < 5; ++i) visto += Get(servidor.Porta(), "/s?n=" + std::to_string(i)).corpo;
  EXPECT_EQ(visto, "ABCCC");

  // A new script for the key starts over; an empty list removes it.
  servidor.RespondeSequencia("/s", {Corpo("X"), Corpo("Y")});
  EXPECT_EQ(Get(servidor.Porta(), "/s").corpo, "X");
  // Responde replaces the rest of the sequence, so the pending "Y" is never served.
  servidor.Responde("/s", Corpo("Z"));
  EXPECT_EQ(Get(servidor.Porta(), "/s").corpo, "Z");
  EXPECT_EQ(Get(servidor.Porta(), "/s").corpo, "Z");
  servidor.RespondeSequencia("/s", {});
  EXPECT_EQ(Get(servidor.Porta(), "/s").status, 404);
}

TEST(ServidorWebTeste, FaixasDoCorpoEDoArquivo) {
  PastaTemporaria pasta;
  // 307217 bytes, far more than the client's 8192-byte block, so the body takes many reads to
  // arrive.
  const std::string grande = BytesVariados(300 * 1024 + 17);
  GravaArquivo(pasta.Arquivo("grande.bin"), grande);

  ServidorWebTeste servidor;
  servidor.Responde("/dez", Corpo("0123456789"));
  RespostaRoteiro arquivo;
  arquivo.arquivo = pasta.Arquivo("grande.bin");
  servidor.Responde("/grande.bin", arquivo);
  RespostaRoteiro semFaixa = Corpo("0123456789");
  semFaixa.aceitaRange = false;
  servidor.Responde("/semfaixa", semFaixa);
  RespostaRoteiro erro = Corpo("falhou");
  erro.status = 500;
  servidor.Responde("/erro", erro);

  // Offsets count from 0 and both ends are included. On ten bytes, "-3" means the last three, 7-9;
  // 8-100 is clipped to 8-9; a start at 10 is past the last byte and gives 416 with only the
  // total. A range the server does not honour yields the ordinary reply, and an error status
  // ignores Range.
  const struct {
    const char* alvo;
    const char* faixa;
    int status;
    const char* corpo;
    const char* contentRange;
  } casos[] = {
      {"/dez", "bytes=2-5", 206, "2345", "bytes 2-5/10"},
      {"/dez", "bytes=7-", 206, "789", "bytes 7-9/10"},
      {"/dez", "bytes=-3", 206, "789", "bytes 7-9/10"},
      {"/dez", "bytes=8-100", 206, "89", "bytes 8-9/10"},
      {"/dez", "bytes=0-0", 206, "0", "bytes 0-0/10"},
      {"/dez", "bytes=10-", 416, "", "bytes */10"},
      {"/dez", "bytes=5-2", 200, "0123456789", "<ausente>"},   // invalid: ignored
      {"/dez", "bytes=0-1,4-5", 200, "0123456789", "<ausente>"},  // several ranges: whole body
      {"/dez", "linhas=1-2", 200, "0123456789", "<ausente>"},
      {"/semfaixa", "bytes=2-5", 200, "0123456789", "<ausente>"},
      {"/erro", "bytes=2-3", 500, "falhou", "<ausente>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.alvo) + " " + c.faixa);
    const Resposta r = Get(servidor.Porta(), c.alvo, std::string("Range: ") + c.faixa + "\r\n");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.corpo, c.corpo);
    EXPECT_EQ(r.Campo("Content-Range"), c.contentRange);
    EXPECT_EQ(r.Campo("Content-Length"), std::to_string(r.corpo.size()));
  }

  // A resumed download of a file: the tail from an offset in the middle.
  const Resposta cauda = Get(servidor.Porta(), "/grande.bin", "Range: bytes=100000-\r\n");
  EXPECT_EQ(cauda.status, 206);
  EXPECT_EQ(cauda.Campo("Content-Range"),
            "bytes 100000-" + std::to_string(grande.size() - 1) + "/" + std::to_string(grande.size()));
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary strings on a failure.
  EXPECT_TRUE(cauda.corpo == grande.substr(100000));
  const Resposta inteiro = Get(servidor.Porta(), "/grande.bin");
  EXPECT_EQ(inteiro.status, 200);
  EXPECT_EQ(inteiro.Campo("Accept-Ranges"), "bytes");
  EXPECT_TRUE(inteiro.corpo == grande);
  // The offset equals the size, one past the last byte: what a client asks for when it resumes a
  // download it already has in full.
  const Resposta alem = Get(servidor.Porta(), "/grande.bin", "Range: bytes=" + std::to_string(grande.size()) + "-\r\n");
  EXPECT_EQ(alem.status, 416);
  EXPECT_EQ(alem.Campo("Content-Range"), "bytes */" + std::to_string(grande.size()));

  // The file is read when the request comes: a missing one is a 404.
  RespostaRoteiro sumido;
  sumido.arquivo = pasta.Arquivo("nao_existe.bin");
  servidor.Responde("/sumido", sumido);
  EXPECT_EQ(Get(servidor.Porta(), "/sumido").status, 404);
}

TEST(ServidorWebTeste, RespostaCortadaEFimPeloFechamento) {
  ServidorWebTeste servidor;
  const std::string corpo = BytesVariados(5000);
  RespostaRoteiro cortada = Corpo(corpo);
  // The cut shortens only what is sent: Content-Length still announces 5000 while 1234 bytes
  // arrive, which is how a client sees a broken transfer.
  cortada.cortaAposBytes = 1234;
  servidor.Responde("/cortada", cortada);
  RespostaRoteiro cortadaFaixa = Corpo(corpo);
  // The cut counts from the start of the served range: with a range from 100, bytes 100 to 109
  // arrive under a Content-Length of 4900.
  cortadaFaixa.cortaAposBytes = 10;
  servidor.Responde("/cortada_faixa", cortadaFaixa);
  RespostaRoteiro aberta = Corpo(corpo);
  // With no length announced, the close of the connection is the only mark of the body's end.
  aberta.semContentLength = true;
  aberta.http10 = true;
  servidor.Responde("/aberta", aberta);
  RespostaRoteiro mentirosa = Corpo("abc");
  // A scripted Content-Length takes the place of the computed one; the last check makes sure that
  // the true length, 3, is not sent alongside it.
  mentirosa.cabecalhos = {{"Content-Length", "99"}};
  servidor.Responde("/mentirosa", mentirosa);

  const Resposta r1 = Get(servidor.Porta(), "/cortada");
  EXPECT_EQ(r1.Campo("Content-Length"), "5000");
  EXPECT_TRUE(r1.corpo == corpo.substr(0, 1234));

  const Resposta r2 = Get(servidor.Porta(), "/cortada_faixa", "Range: bytes=100-\r\n");
  EXPECT_EQ(r2.status, 206);
  EXPECT_EQ(r2.Campo("Content-Length"), "4900");
  EXPECT_TRUE(r2.corpo == corpo.substr(100, 10));

  const Resposta r3 = Get(servidor.Porta(), "/aberta");
  EXPECT_EQ(r3.statusLinha, "HTTP/1.0 200 OK");
  EXPECT_EQ(r3.Campo("Content-Length"), "<ausente>");
  EXPECT_EQ(r3.Campo("Connection"), "close");
  EXPECT_TRUE(r3.corpo == corpo);

  const Resposta r4 = Get(servidor.Porta(), "/mentirosa");
  EXPECT_EQ(r4.Campo("Content-Length"), "99");
  EXPECT_EQ(r4.corpo, "abc");
  EXPECT_EQ(r4.cabecalho.find("Content-Length: 3"), std::string::npos);
}

TEST(ServidorWebTeste, TransferenciaLentaEmPedacos) {
  PastaTemporaria pasta;
  const std::string conteudo = BytesVariados(1000);
  GravaArquivo(pasta.Arquivo("lento.bin"), conteudo);
  ServidorWebTeste servidor;
  RespostaRoteiro lenta = Corpo("0123456789");
  lenta.pedacoBytes = 3;
  // The pause keeps the pieces apart on the wire, so the client gets each one in a separate read
  // and can count them.
  lenta.pausaPedacosMs = 100;
  servidor.Responde("/lenta", lenta);
  RespostaRoteiro arquivo;
  arquivo.arquivo = pasta.Arquivo("lento.bin");
  arquivo.pedacoBytes = 300;
  arquivo.pausaPedacosMs = 50;
  servidor.Responde("/lento.bin", arquivo);

  std::vector<std::string> pedacos;
  const Resposta r = Analisa(Troca(servidor.Porta(), "GET /lenta HTTP/1.0\r\n\r\n", 10000, &pedacos));
  EXPECT_EQ(r.corpo, "0123456789");
  ASSERT_EQ(pedacos.size(), 5u);  // headers alone, then 3 + 3 + 3 + 1
  EXPECT_EQ(pedacos[0].substr(pedacos[0].size() - 4), "\r\n\r\n");
  EXPECT_EQ(pedacos[1], "012");
  EXPECT_EQ(pedacos[4], "9");

  // Range and pacing work together: the 900 bytes from offset 100 on arrive whole across several
  // pieces.
  const Resposta faixa = Get(servidor.Porta(), "/lento.bin", "Range: bytes=100-\r\n");
  EXPECT_EQ(faixa.status, 206);
  EXPECT_TRUE(faixa.corpo == conteudo.substr(100));
}

TEST(ServidorWebTeste, RespostaAtrasadaNaoSeguraAsOutras) {
  ServidorWebTeste servidor;
  RespostaRoteiro lenta = Corpo("lenta");
  lenta.atrasoMs = 60000;  // held until released below
  servidor.Responde("/lenta", lenta);
  servidor.Responde("/rapida", Corpo("rapida"));

  std::atomic<bool> lentaChegou{false};
  std::string corpoLento;
  std::thread cliente([&] {
    corpoLento = Get(servidor.Porta(), "/lenta").corpo;
    lentaChegou = true;
  });
  // Waits until the slow request is logged, which happens on arrival and not when it is answered.
  // Otherwise the fast one could get in first, and neither the log order nor the check below would
  // prove anything.
  ASSERT_TRUE(servidor.EsperaRequisicoes(1, 5000));
  EXPECT_EQ(Get(servidor.Porta(), "/rapida").corpo, "rapida");
  EXPECT_FALSE(lentaChegou.load());  // still waiting while the second one was answered
  // Without the release the client would give up at its own 10 s limit, well before the 60 s
  // delay, and return an empty body.
  servidor.LiberaAtrasos();
  // `corpoLento` is a plain string written by the other thread, so it may be read only after the
  // join.
  cliente.join();
  EXPECT_EQ(corpoLento, "lenta");
  const auto requisicoes = servidor.Requisicoes();
  ASSERT_EQ(requisicoes.size(), 2u);
  EXPECT_EQ(requisicoes[0].caminho, "/lenta");
  EXPECT_EQ(requisicoes[1].caminho, "/rapida");
}

TEST(ServidorWebTeste, AlvoAbsolutoSemHostComoOClienteDeSocket) {
  ServidorWebTeste servidor;
  servidor.Responde("/cotacoes/qmv6.asp", Corpo("cotacao"));
  // The program's own socket clients: HTTP/1.0, absolute URL, two Accept lines, no Host.
  const std::string pedido =
      "GET http://servico.exemplo.com.br/cotacoes/qmv6.asp?s=PETR4&d=1 HTTP/1.0\r\n"
      "Accept: text/html\r\n"
      "Accept: */*\r\n"
      "\r\n";
  const Resposta r = Analisa(Troca(servidor.Porta(), pedido));
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.corpo, "cotacao");

  // A proxy request of an http client: absolute URL with a port and a Host line.
  Troca(servidor.Porta(), "GET http://outro.exemplo:8080 HTTP/1.1\r\nHost: outro.exemplo:8080\r\n\r\n");
  const Resposta tunel = Analisa(Troca(servidor.Porta(), "CONNECT seguro.exemplo:443 HTTP/1.1\r\nHost: seguro.exemplo:443\r\n\r\n"));
  // A tunnel is refused, yet the request still enters the log as the third entry.
  EXPECT_EQ(tunel.status, 405);

  const auto requisicoes = servidor.Requisicoes();
  ASSERT_EQ(requisicoes.size(), 3u);
  const RequisicaoRecebida& q = requisicoes[0];
  EXPECT_EQ(q.metodo, "GET");
  EXPECT_EQ(q.alvo, "http://servico.exemplo.com.br/cotacoes/qmv6.asp?s=PETR4&d=1");
  EXPECT_TRUE(q.alvoAbsoluto);
  // With no Host line the host comes from the absolute URL, while Cabecalho still reports the
  // missing header as "".
  EXPECT_EQ(q.host, "servico.exemplo.com.br");
  EXPECT_EQ(q.caminho, "/cotacoes/qmv6.asp");
  EXPECT_EQ(q.consulta, "s=PETR4&d=1");
  EXPECT_EQ(q.versao, "HTTP/1.0");
  // Repeated headers stay as separate entries in the order received; they are not merged.
  ASSERT_EQ(q.cabecalhos.size(), 2u);
  EXPECT_EQ(q.cabecalhos[0], (std::pair<std::string, std::string>{"Accept", "text/html"}));
  EXPECT_EQ(q.cabecalhos[1], (std::pair<std::string, std::string>{"Accept", "*/*"}));
  EXPECT_EQ(q.Cabecalho("host"), "");

  EXPECT_TRUE(requisicoes[1].alvoAbsoluto);
  EXPECT_EQ(requisicoes[1].host, "outro.exemplo:8080");
  EXPECT_EQ(requisicoes[1].caminho, "/");
  EXPECT_EQ(requisicoes[1].versao, "HTTP/1.1");
  EXPECT_EQ(requisicoes[2].metodo, "CONNECT");
}

// libcurl, as the program's request routine uses it: through this server as
// its proxy (nothing leaves the machine), and a resumed download.
size_t JuntaCorpo(char* dados, size_t tamanho, size_t n, void* destino) {
  static_cast<std::string*>(destino)->append(dados, tamanho * n);
  // libcurl treats any count other than the one it passed as a write error and aborts the
  // transfer.
  return tamanho * n;
}

TEST(ServidorWebTeste, AtendeLibcurlComoProxyERetomada) {
  ServidorWebTeste servidor;
  const std::string arquivo = BytesVariados(70000);
  servidor.Responde("/cotacoes/borvel.zip", Corpo(arquivo));

  CURL* curl = curl_easy_init();
  ASSERT_NE(curl, nullptr);
  std::string recebido;
  // Names under .invalid never resolve, so the transfer can succeed only if the request went to
  // the proxy.
  curl_easy_setopt(curl, CURLOPT_URL, "http://servico.invalid/cotacoes/borvel.zip");
  // libcurl copies string options, so the temporary returned by Base() may end with this
  // statement.
  curl_easy_setopt(curl, CURLOPT_PROXY, servidor.Base().c_str());
  // Sent as "Range: bytes=50000-"; the 206 then carries the last 20000 of the 70000 bytes.
  curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(50000));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, JuntaCorpo);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &recebido);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
  EXPECT_EQ(curl_easy_perform(curl), CURLE_OK);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  EXPECT_EQ(status, 206);
  EXPECT_TRUE(recebido == arquivo.substr(50000));
  curl_easy_cleanup(curl);

  const auto requisicoes = servidor.Requisicoes();
  ASSERT_EQ(requisicoes.size(), 1u);
  EXPECT_TRUE(requisicoes[0].alvoAbsoluto);
  EXPECT_EQ(requisicoes[0].host, "servico.invalid");
  EXPECT_EQ(requisicoes[0].Cabecalho("Range"), "bytes=50000-");
}

TEST(ServidorWebTeste, ServePasta) {
  PastaTemporaria pasta;
  std::filesystem::create_directories(pasta.Arquivo("www/sub"));
  GravaArquivo(pasta.Arquivo("www/a.txt"), "arquivo a");
  GravaArquivo(pasta.Arquivo("www/sub/b c.bin"), "0123456789");
  // This file exists beside the served folder, so a 404 for the ".." targets below means a refusal
  // and not just a missing file.
  GravaArquivo(pasta.Arquivo("segredo.txt"), "fora da pasta");

  ServidorWebTeste servidor;
  servidor.ServePasta(pasta.Arquivo("www") + "/");
  servidor.Responde("/a.txt", Corpo("roteiro vence"));
  EXPECT_EQ(Get(servidor.Porta(), "/a.txt").corpo, "roteiro vence");
  // Removing the script uncovers the file of the same name in the folder.
  servidor.RespondeSequencia("/a.txt", {});
  EXPECT_EQ(Get(servidor.Porta(), "/a.txt").corpo, "arquivo a");
  EXPECT_EQ(Get(servidor.Porta(), "/a.txt?x=1").corpo, "arquivo a");

  // For files in the folder the path is percent-decoded, so %20 finds the space in the name;
  // scripted keys are matched as raw text instead.
  const Resposta faixa = Get(servidor.Porta(), "/sub/b%20c.bin", "Range: bytes=3-4\r\n");
  EXPECT_EQ(faixa.status, 206);
  EXPECT_EQ(faixa.corpo, "34");

  // None of these may yield a file: a missing name, a directory, climbs out of the folder in plain
  // and encoded form, and an escape that is not hexadecimal.
  for (const char* fora : {"/nada.txt", "/sub", "/../segredo.txt", "/sub/../../segredo.txt", "/%2e%2e/segredo.txt",
                           "/sub/%zz"}) {
    SCOPED_TRACE(fora);
    EXPECT_EQ(Get(servidor.Porta(), fora).status, 404);
  }
}

TEST(ServidorWebTeste, RegistraRequisicoesEmOrdem) {
  ServidorWebTeste servidor;
  servidor.Responde("/login.asp", Corpo("ok"));
  const std::string corpo = "usuario=ana&senha=x%26y";
  Troca(servidor.Porta(), "POST /login.asp HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                          "Content-Length: " + std::to_string(corpo.size()) + "\r\n\r\n" + corpo);
  // A chunked body that waits for "100 Continue" first.
  const std::string bruto = Troca(servidor.Porta(),
                                  "POST /login.asp?v=2 HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n"
                                  "Expect: 100-continue\r\n\r\n4\r\nabcd\r\n3;x=y\r\nefg\r\n0\r\n\r\n");
  // rfind with position 0 tests only the start of the text: the interim reply must come first and
  // the final one right behind it, on the same connection.
  EXPECT_EQ(bruto.rfind("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n", 0), 0u);
  Get(servidor.Porta(), "/terceira");

  const auto requisicoes = servidor.Requisicoes();
  ASSERT_EQ(requisicoes.size(), 3u);
  EXPECT_EQ(requisicoes[0].metodo, "POST");
  EXPECT_EQ(requisicoes[0].corpo, corpo);
  EXPECT_EQ(requisicoes[0].Cabecalho("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(requisicoes[0].host, "127.0.0.1");
  EXPECT_FALSE(requisicoes[0].alvoAbsoluto);
  // The chunks of 4 and 3 bytes are joined, and the ";x=y" extension after the size is left out of
  // the body.
  EXPECT_EQ(requisicoes[1].corpo, "abcdefg");
  EXPECT_EQ(requisicoes[1].alvo, "/login.asp?v=2");
  EXPECT_EQ(requisicoes[2].caminho, "/terceira");
  EXPECT_EQ(servidor.ContaRequisicoes("/login.asp"), 2u);
  // Three requests are already logged, so even a zero wait succeeds; asking for a fourth runs out
  // its 50 ms and returns false.
  EXPECT_TRUE(servidor.EsperaRequisicoes(3, 0));
  EXPECT_FALSE(servidor.EsperaRequisicoes(4, 50));

  servidor.LimpaRequisicoes();
  EXPECT_TRUE(servidor.Requisicoes().empty());
  Get(servidor.Porta(), "/depois");
  ASSERT_EQ(servidor.Requisicoes().size(), 1u);
  EXPECT_EQ(servidor.Requisicoes()[0].caminho, "/depois");
}

TEST(ServidorWebTeste, PedidosRuinsNaoDerrubamOServidor) {
  ServidorWebTeste servidor;
  servidor.Responde("/ok", Corpo("ok"));
  // 4 MiB makes it likely that the server is still sending when the client with the 1 ms limit
  // closes.
  servidor.Responde("/grande", Corpo(BytesVariados(4 * 1024 * 1024)));

  // The 413 case sends no body: the announced length alone is enough for the refusal. An overlong
  // header line and an overlong target both give 431.
  const struct {
    std::string pedido;
    int status;
  } casos[] = {
      {"LIXO\r\n\r\n", 400},
      {"GET /ok\r\n\r\n", 400},
      {"GET ok HTTP/1.1\r\n\r\n", 400},
      {"GET /ok HTTP/1.1\r\nSem dois pontos\r\n\r\n", 400},
      {"GET /ok HTTP/1.1\r\nContent-Length: muito\r\n\r\n", 400},
      {"GET /ok HTTP/2.0\r\n\r\n", 505},
      {"GET /ok HTTP/1.1\r\nX: " + std::string(100 * 1024, 'a') + "\r\n\r\n", 431},
      {"GET /" + std::string(100 * 1024, 'a') + " HTTP/1.1\r\n\r\n", 431},
      {"GET /ok HTTP/1.1\r\nContent-Length: 999999999999\r\n\r\n", 413},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pedido.substr(0, 40));
    EXPECT_EQ(Analisa(Troca(servidor.Porta(), c.pedido)).status, c.status);
  }
  // Peers that leave early: before finishing the request, and without
  // reading a large reply.
  Troca(servidor.Porta(), "GET /ok HTTP/1.1\r\nHost:", 100);
  Troca(servidor.Porta(), "GET /grande HTTP/1.1\r\n\r\n", 1);
  Troca(servidor.Porta(), "", 1);
  // A keep-alive client still gets one reply and a close.
  const Resposta r = Analisa(Troca(servidor.Porta(), "GET /ok HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n"));
  EXPECT_EQ(r.corpo, "ok");
  EXPECT_EQ(r.Campo("Connection"), "close");
  // LF-only line ends are accepted.
  EXPECT_EQ(Troca(servidor.Porta(), "GET /ok HTTP/1.0\n\n").rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
}

TEST(ServidorWebTeste, DestrutorVoltaLogoComRespostaPendente) {
  // Held by pointer so that the destructor can be run and timed in the middle of the test.
  auto servidor = std::make_unique<ServidorWebTeste>();
  RespostaRoteiro lenta = Corpo("nunca");
  lenta.atrasoMs = 600000;
  servidor->Responde("/lenta", lenta);
  // Copied out beforehand so that the client threads never touch the server object while it is
  // being destroyed.
  const int porta = servidor->Porta();
  std::string recebido = "<nada>";
  std::thread cliente([&] { recebido = Troca(porta, "GET /lenta HTTP/1.0\r\n\r\n", 60000); });
  // A second peer that connects and says nothing, a third in a slow transfer.
  std::thread calado([&] { Troca(porta, "", 60000); });
  RespostaRoteiro arrastada = Corpo("abcdef");
  arrastada.pedacoBytes = 1;
  arrastada.pausaPedacosMs = 600000;
  servidor->Responde("/arrastada", arrastada);
  std::thread arrastado([&] { Troca(porta, "GET /arrastada HTTP/1.0\r\n\r\n", 60000); });
  // Only two requests can be counted, since the silent peer sends none. Without this wait the
  // server could be gone before the held reply and the slow transfer are under way.
  ASSERT_TRUE(servidor->EsperaRequisicoes(2, 5000));

  const auto inicio = std::chrono::steady_clock::now();
  // The destructor has to end all three connections itself; otherwise the clients would hold on
  // until their 60 s limits.
  servidor.reset();
  const auto gasto = std::chrono::steady_clock::now() - inicio;
  cliente.join();
  calado.join();
  arrastado.join();
  EXPECT_LT(gasto, std::chrono::seconds(5));  // bounded, not a speed figure: 10 min would be a hang
  // The held reply is dropped, not sent early: Troca returned with no bytes at all, replacing the
  // initial "<nada>".
  EXPECT_EQ(recebido, "");
}

}  // namespace
}  // namespace qv::teste

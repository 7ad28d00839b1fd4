#pragma once
// Local stand-in of the web service for tests: an HTTP server on 127.0.0.1
// that answers from a script, serves a folder, and records every request.
//
// It also acts as a plain HTTP proxy: absolute targets ("GET http://h/p?q")
// are answered from the same script by their path and query; nothing is ever
// forwarded. Each connection carries one request; every reply says
// "Connection: close" and the server closes after it, so clients that read
// until the peer closes work too.
//
// Plain C++ and POSIX sockets; one listening thread and one thread per
// connection, so a delayed reply never holds up other requests.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qv::teste {

struct RespostaRoteiro {
  int status = 200;
  std::string corpo;                                            // body bytes
  std::vector<std::pair<std::string, std::string>> cabecalhos;  // extra headers
  // When set: serve this file's bytes, read when the request arrives
  // (honours Range requests -> 206/416). A missing file gives 404.
  std::string arquivo;
  int atrasoMs = 0;           // wait before sending anything
  long cortaAposBytes = -1;   // close the connection after this many BODY bytes (reply cut short)
  bool http10 = false;        // answer with "HTTP/1.0" status line
  bool semContentLength = false;  // no Content-Length; body ends when the server closes
  bool aceitaRange = true;    // for `arquivo`/`corpo`: honour "Range: bytes=a-b" / "a-" / "-n"
                              // with 206 + Content-Range (only when status is 200)
  // Slow transfer: the body goes out in pieces of at most this many bytes
  // (0 = at once), with a pause before each piece, the first included, so
  // the headers arrive on their own. For clients that gather a reply over
  // several reads, and for pausing or cancelling a download midway.
  size_t pedacoBytes = 0;
  int pausaPedacosMs = 0;
  // When not 0 (and no `arquivo`): a body of this many bytes made as it is
  // sent, never held whole, for a peer that sends more than any client takes.
  uint64_t tamanhoGerado = 0;
};
// Headers go out as: Content-Length, Accept-Ranges / Content-Range, the
// extra headers, and "Connection: close" last, so the header block ends in
// "Connection: close" and a blank line as the service's replies do. An extra
// header named like one the server writes itself replaces the server's own
// (a script can send a lying Content-Length).

// Takes the leading mode words of a scripted body into the reply, each a
// word of its own followed by a blank: "!atraso:<ms>" (wait that long before
// answering at all), "!pedaco:<bytes>:<ms>" (the body in pieces with that
// pause before each), "!gerado:<bytes>" (a body made as it is sent).
// `resto` keeps the body after them.
void LeModosRoteiro(std::string& resto, RespostaRoteiro& resposta);

struct RequisicaoRecebida {
  std::string metodo, alvo;  // alvo = request target exactly as sent ("/a?b" or "http://host/a?b")
  std::string caminho;       // path only, e.g. "/cotacoes/qmv6.asp"
  std::string consulta;      // query without "?", raw (not decoded)
  std::string host;          // Host header, or the host of an absolute target
  std::string versao;        // "HTTP/1.0" or "HTTP/1.1"
  std::vector<std::pair<std::string, std::string>> cabecalhos;
  std::string corpo;         // request body (Content-Length or chunked, decoded)
  bool alvoAbsoluto = false; // target was an absolute URL (socket clients and proxy requests)

  // Value of the first header of that name (case-insensitive); empty when absent.
  std::string Cabecalho(const std::string& nome) const;
};

class ServidorWebTeste {
 public:
  ServidorWebTeste();  // listens on 127.0.0.1, free port, starts serving
  // Listens on the given port (0 = a free one). When the port cannot be
  // taken, Porta() returns 0 and nothing is served.
  explicit ServidorWebTeste(int porta);
  ~ServidorWebTeste();  // stops and joins; never hangs (bounded)
  ServidorWebTeste(const ServidorWebTeste&) = delete;
  ServidorWebTeste& operator=(const ServidorWebTeste&) = delete;

  int Porta() const;
  std::string Base() const;  // "http://127.0.0.1:<port>"

  // Scripted replies. Key = path ("/x/y.asp") or path plus query ("/x/y.asp?a=1"): a request
  // matching path+query exactly takes that reply, else the path's reply, else 404.
  // Matching is on the raw target text (no decoding), case-sensitive.
  void Responde(const std::string& chave, RespostaRoteiro resposta);
  // Successive requests to the key get the replies in order; the last one repeats.
  // An empty list removes the key.
  void RespondeSequencia(const std::string& chave, std::vector<RespostaRoteiro> respostas);
  // Replies computed from the request, for pages with logic of their own
  // (key = path). Scripted replies to the same key take precedence; the
  // function runs on the connection's thread.
  void RespondeCom(const std::string& caminho,
                   std::function<RespostaRoteiro(const RequisicaoRecebida&)> funcao);
  // Serve every file under a folder at "/" + relative path (GET), with Range support.
  // Scripted keys take precedence; several folders are tried in the order given.
  void ServePasta(const std::string& pasta);

  // Requests are recorded once read whole, before any delay of their reply;
  // a malformed one (answered 400, 413, 431, 501 or 505) is not recorded.
  std::vector<RequisicaoRecebida> Requisicoes() const;  // in arrival order (thread-safe copy)
  // Requests whose path is `caminho`; a text holding "?" is compared with path+query.
  size_t ContaRequisicoes(const std::string& caminho) const;
  void LimpaRequisicoes();
  // Waits until at least n requests were recorded or the time passes; returns whether reached.
  bool EsperaRequisicoes(size_t n, int msMaximo);
  // Called on the connection's thread as each request is recorded, in
  // arrival order and before its reply goes out, so a log it writes never
  // lags behind what the client has already seen.
  void AoRegistrar(std::function<void(const RequisicaoRecebida&)> funcao);

  // Ends every delay and pause, those under way and later ones: the
  // replies go out at once. A test that scripts a long delay to hold a
  // reply releases it when it has seen what it waited for.
  void LiberaAtrasos();

  // Stops listening and drops every connection (also a reply in flight);
  // afterwards connections are refused. The destructor calls it.
  void Para();

  struct Estado;

 private:
  std::unique_ptr<Estado> estado_;
};

}  // namespace qv::teste

/*
 * Keeps one libcurl easy handle alive across a login and the uploads that follow, so that libcurl
 * can reuse the connection it has cached. Conecta creates the handle and performs a request with
 * no body; Envia needs that handle and refuses to run without it. Both go through Prepara, which
 * resets the options and sets the common ones, and then add their own. A failed login drops the
 * handle, while a failed upload leaves it for another try. Bytes are read straight from the
 * caller's string, and libcurl codes come back as Portuguese text.
 */
#include "platform/cliente_ftp.h"

#include "platform/curl_dinamico.h"

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

constexpr size_t kBloco = 1024;

struct LeituraArquivo {
  const std::string* bytes = nullptr;
  size_t pos = 0;
};

size_t LeArquivoEnviado(char* destino, size_t tamanho, size_t n, void* dados) {
  auto* l = static_cast<LeituraArquivo*>(dados);
  // The smallest of the room libcurl offers, the bytes left and kBloco. With enough room, 2500
  // bytes leave as 1024, 1024 and 452; a further call returns 0, which libcurl takes as the end of
  // the data.
  const size_t cabe = std::min({tamanho * n, l->bytes->size() - l->pos, kBloco});
  std::memcpy(destino, l->bytes->data() + l->pos, cabe);
  l->pos += cabe;
  return cabe;
}

// Must claim the full count: a smaller number makes libcurl abort the transfer with a write error.
size_t Descarta(char*, size_t tamanho, size_t n, void*) { return tamanho * n; }

std::string MotivoCurl(CURLcode c) {
  switch (c) {
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT: return "o servidor de arquivos não respondeu a tempo";
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST: return "não foi possível conectar ao servidor de arquivos";
    case CURLE_USE_SSL_FAILED: return "o servidor de arquivos não oferece conexão segura (TLS)";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR: return "a conexão segura com o servidor de arquivos falhou";
    case CURLE_LOGIN_DENIED: return "usuário ou senha recusados pelo servidor de arquivos";
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED: return "o servidor de arquivos recusou a gravação do arquivo";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_PORT_FAILED: return "o servidor de arquivos encerrou a conexão";
    case CURLE_WEIRD_SERVER_REPLY: return "resposta inválida do servidor de arquivos";
    default: break;
  }
  return std::string("falha na transferência: ") + Curl().easy_strerror(c);
}

// scheme, host[:port] without the scheme; empty host when it cannot be used.
struct Servidor {
  bool tls = false;
  std::string host;
};

Servidor LeServidor(std::string s) {
  Servidor r;
  if (s.rfind("ftps://", 0) == 0) {
    r.tls = true;
    s.erase(0, 7);
  } else if (s.rfind("ftp://", 0) == 0) {
    s.erase(0, 6);
  }
  while (!s.empty() && s.back() == '/') s.pop_back();
  // A host, never a path, a login or a line of its own.
  if (s.empty() || s.find_first_of("/@ \t\r\n?#\\") != std::string::npos) return r;
  r.host = s;
  return r;
}

}  // namespace

struct SessaoFtp::Estado {
  ConfigFtp config;
  int tempoMs = 30000;
  std::string caminhoCA;
  CURL* c = nullptr;
  Servidor servidor;

  // easy_reset clears the options but keeps live connections, which is what lets an upload reuse
  // the login. Options of a single transfer must therefore be set after this call, or they are
  // lost.
  void Prepara(const std::string& url) {
    Curl().easy_reset(c);
    Curl().easy_setopt(c, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    Curl().easy_setopt(c, CURLOPT_USE_SSL, servidor.tls ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_NONE));
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caminhoCA.empty()) Curl().easy_setopt(c, CURLOPT_CAINFO, caminhoCA.c_str());
    Curl().easy_setopt(c, CURLOPT_USERNAME, config.usuario.c_str());
    Curl().easy_setopt(c, CURLOPT_PASSWORD, config.senha.c_str());
    // Active mode: the server dials the address of our control connection.
    Curl().easy_setopt(c, CURLOPT_FTPPORT, "-");
    Curl().easy_setopt(c, CURLOPT_FTP_USE_EPRT, 1L);
    // At least 1, since libcurl reads a timeout of 0 as no limit or as its default. The response
    // limit is in whole seconds, rounded up: 1500 ms becomes 2 s. Connecting gets at most 10 s,
    // even with the default 30000 ms.
    const long tempo = std::max(tempoMs, 1);
    Curl().easy_setopt(c, CURLOPT_TIMEOUT_MS, tempo);
    Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(tempo, 10000L));
    Curl().easy_setopt(c, CURLOPT_ACCEPTTIMEOUT_MS, tempo);
    Curl().easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, (tempo + 999) / 1000);
    Curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, Descarta);
  }

  std::string Base() const { return "ftp://" + servidor.host + (servidor.host.find(':') == std::string::npos ? ":21" : ""); }
};

SessaoFtp::SessaoFtp(ConfigFtp config, int tempoMs, std::string caminhoCA) : e_(std::make_unique<Estado>()) {
  e_->config = std::move(config);
  e_->tempoMs = tempoMs;
  e_->caminhoCA = std::move(caminhoCA);
  e_->servidor = LeServidor(e_->config.servidor);
}

SessaoFtp::~SessaoFtp() { Fecha(); }

ResultadoFtp SessaoFtp::Conecta() {
  // A repeated call starts from a new handle, so an earlier login is not carried over.
  Fecha();
  if (e_->servidor.host.empty()) return {false, "servidor de arquivos não configurado"};
  e_->c = Curl().easy_init();
  if (!e_->c) return {false, Curl().carregada ? "falha ao preparar a conexão" : FalhaCurl()};
  // The login alone: nothing is listed or transferred.
  e_->Prepara(e_->Base() + "/");
  // Holds for this request alone: the reset in the next Prepara clears it before an upload.
  Curl().easy_setopt(e_->c, CURLOPT_NOBODY, 1L);
  const CURLcode r = Curl().easy_perform(e_->c);
  if (r == CURLE_OK) return {true, {}};
  Fecha();
  return {false, MotivoCurl(r)};
}

ResultadoFtp SessaoFtp::Envia(const std::string& caminhoRemoto, const std::string& bytes) {
  if (!e_->c) return {false, "sem conexão com o servidor de arquivos"};
  if (caminhoRemoto.empty() || caminhoRemoto[0] != '/' || caminhoRemoto.back() == '/')
    return {false, "caminho de arquivo inválido"};
  // Each segment travels escaped: no character of a name can reach the
  // commands as anything but a name.
  std::string url = e_->Base();
  // Starts after the leading slash. "/a/b.zbl" gives "a" (p=1, fim=2), then "b.zbl" (p=3, fim=8),
  // and p=9 ends the loop.
  size_t p = 1;
  while (p <= caminhoRemoto.size()) {
    const size_t fim = std::min(caminhoRemoto.find('/', p), caminhoRemoto.size());
    const std::string segmento = caminhoRemoto.substr(p, fim - p);
    // Refuses doubled slashes and dot segments, which could make the path name another directory
    // than the one written.
    if (segmento.empty() || segmento == "." || segmento == "..") return {false, "caminho de arquivo inválido"};
    char* escapado = Curl().easy_escape(e_->c, segmento.data(), static_cast<int>(segmento.size()));
    if (!escapado) return {false, "caminho de arquivo inválido"};
    url += "/";
    url += escapado;
    // The escaped text is libcurl's allocation and must go back through its own free, after it was
    // copied into url.
    Curl().free(escapado);
    p = fim + 1;
  }
  // Only points at the caller's bytes. That is enough because easy_perform returns after the
  // transfer has ended, while both are still alive.
  LeituraArquivo leitura{&bytes, 0};
  e_->Prepara(url);
  Curl().easy_setopt(e_->c, CURLOPT_UPLOAD, 1L);
  Curl().easy_setopt(e_->c, CURLOPT_TRANSFERTEXT, 0L);
  Curl().easy_setopt(e_->c, CURLOPT_READFUNCTION, LeArquivoEnviado);
  Curl().easy_setopt(e_->c, CURLOPT_READDATA, &leitura);
  Curl().easy_setopt(e_->c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
  const CURLcode r = Curl().easy_perform(e_->c);
  // Success also requires that the whole string was handed over; a short count is reported as a
  // partial file.
  if (r == CURLE_OK && leitura.pos == bytes.size()) return {true, {}};
  return {false, MotivoCurl(r == CURLE_OK ? CURLE_PARTIAL_FILE : r)};
}

// Does nothing when no handle is open, so Conecta and the destructor can call it unconditionally.
// The null pointer is also what Envia reads as "not connected".
void SessaoFtp::Fecha() {
  if (!e_->c) return;
  Curl().easy_cleanup(e_->c);
  e_->c = nullptr;
}

}  // namespace qv

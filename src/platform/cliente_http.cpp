/*
 * Fetches a URL into memory, into a caller's callback or into a file that can be resumed. The
 * public functions lead to Executa, which validates the headers, configures an easy handle and
 * drives it in a multi loop so that progress and cancelling work while the network is silent. The
 * callbacks share one Transferencia: headers are collected first, and the first body byte fixes
 * the destination before anything is stored. A callback that fails leaves its reason there and
 * stops the transfer; Executa then turns it into an error text without the URL's secrets. A
 * separate check judges whether a URL is encrypted or stays on this machine.
 */
#include "platform/cliente_http.h"
#include "platform/descritor.h"
#include "platform/temporarios.h"
#include "platform/textos.h"

#include "platform/curl_dinamico.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <memory>

namespace qv {
namespace {

constexpr long kMaxRedirecionamentos = 5;
// The longest wait of one poll, and so roughly the longest gap between two progress calls.
constexpr int kIntervaloProgressoMs = 100;


// A whole non-negative decimal number, or -1.
int64_t Numero(std::string_view s) {
  s = AparaTodosBrancos(s);
  int64_t v = -1;
  const auto [fim, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be consumed: "12x" stops at the x and gives -1. Overflow is caught through
  // ec, and "-3" parses but is refused.
  return ec == std::errc() && fim == s.data() + s.size() && v >= 0 ? v : -1;
}

struct IntervaloConteudo {
  // A -1 marks a value that was absent, "*" or unreadable.
  int64_t inicio = -1, fim = -1, total = -1;
};

// "bytes a-b/t", "bytes a-b/*" or "bytes */t".
IntervaloConteudo LeContentRange(std::string_view v) {
  IntervaloConteudo r;
  v = AparaTodosBrancos(v);
  if (v.size() < 6 || !IguaisSemCaixa(v.substr(0, 6), "bytes ")) return r;
  v = AparaTodosBrancos(v.substr(6));
  const size_t barra = v.find('/');
  if (barra == std::string_view::npos) return r;
  const std::string_view faixa = v.substr(0, barra), total = v.substr(barra + 1);
  if (AparaTodosBrancos(total) != "*") r.total = Numero(total);
  const size_t traco = faixa.find('-');
  if (traco != std::string_view::npos) {
    r.inicio = Numero(faixa.substr(0, traco));
    r.fim = Numero(faixa.substr(traco + 1));
  }
  return r;
}

bool TextoSeguroParaCabecalho(std::string_view s) {
  // The explicit length 3 keeps the NUL in the set, which a plain literal would lose. A CR or LF
  // would start another header line, and a NUL would cut the C string given to libcurl.
  return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// What a transfer's callbacks share.
struct Transferencia {
  CURL* curl = nullptr;
  const OpcoesHttp* opcoes = nullptr;
  RespostaHttp* resposta = nullptr;

  // File mode (caminho not empty).
  std::string caminho;
  int64_t deslocamentoPedido = 0;  // first byte asked for; 0 without a range
  int arquivo = -1;
  int64_t inicioArquivo = 0;       // where this reply's body starts in the file
  bool decidido = false;           // the first body byte of the final reply was seen
  bool paraArquivo = false;        // this reply's body goes to the file
  int64_t gravados = 0;

  std::string falha;               // fault found by a callback; ends the transfer
  bool cabecalhosAvisados = false;  // aoCabecalhos already ran
  bool canceladoNoFluxo = false;    // a streaming callback asked to cancel

  // Closes the file when Executa leaves early or by an exception. On the normal path Executa
  // closes it first and puts -1 here.
  ~Transferencia() {
    if (arquivo >= 0) ::close(arquivo);
  }

  // The code of the last reply received, or 0 when there was none.
  int Status() const {
    long s = 0;
    Curl().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &s);
    return static_cast<int>(s);
  }
};

// For a part, the full size comes from Content-Range: "bytes 100-199/500" means 500, although
// Content-Length would say 100. The result is -1 when the size is unknown.
int64_t TamanhoTotal(const RespostaHttp& r) {
  if (r.status == 206 || r.status == 416) {
    const std::string cr = r.Cabecalho("Content-Range");
    if (!cr.empty()) return LeContentRange(cr).total;
  }
  if (r.status == 206) return -1;  // the length of a part is not the whole's
  const std::string cl = r.Cabecalho("Content-Length");
  return cl.empty() ? -1 : Numero(cl);
}

// libcurl calls this with one complete header line at a time. Any return other than n aborts the
// transfer, and exceptions are caught because they must not pass through libcurl's C code.
size_t RecebeCabecalho(char* dados, size_t tamanho, size_t quantos, void* usuario) {
  auto* t = static_cast<Transferencia*>(usuario);
  const size_t n = tamanho * quantos;
  try {
    std::string_view linha = AparaTodosBrancos(std::string_view(dados, n));
    RespostaHttp& r = *t->resposta;
    if (linha.size() >= 5 && linha.substr(0, 5) == "HTTP/") {
      // Each reply (a redirect, a 100 Continue, the final one) starts anew.
      r.linhaStatus = linha;
      // Without this, headers of a redirect, such as its Content-Length, would mix with those of
      // the final reply.
      r.cabecalhos.clear();
    } else if (!linha.empty() && (dados[0] == ' ' || dados[0] == '\t')) {
      if (!r.cabecalhos.empty()) {  // folded continuation of the previous header
        r.cabecalhos.back().second += ' ';
        r.cabecalhos.back().second += linha;
      }
    } else if (!linha.empty()) {
      // Splits at the first colon, so a value such as a Location URL keeps its own colons. A line
      // without one is ignored.
      const size_t doisPontos = linha.find(':');
      if (doisPontos != std::string_view::npos)
        r.cabecalhos.emplace_back(AparaTodosBrancos(linha.substr(0, doisPontos)),
                                  AparaTodosBrancos(linha.substr(doisPontos + 1)));
    }
  } catch (...) {
    t->falha = "sem memória para os cabeçalhos";
    return 0;
  }
  return n;
}

// Opens the file and places it at `inicio`, dropping anything after it.
bool AbreArquivoEm(Transferencia& t, int64_t inicio) {
  // Opened without O_TRUNC, because a resumed download still needs the bytes already there. The
  // ftruncate below does the cutting: 0 empties the file, 400 keeps its first 400 bytes.
  t.arquivo = ::open(t.caminho.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  // A download into one of our temporaries keeps it from the start-up
  // clean-up of other processes while it runs.
  long dono = 0;
  if (t.arquivo >= 0 && EhNomeTemporario(std::filesystem::path(t.caminho).filename().string(), dono))
    TravaTemporario(t.arquivo);
  // The tests stop at the first failure, so errno belongs to the call that failed. The descriptor
  // stays in t.arquivo for Executa or the destructor to close.
  if (t.arquivo < 0 || ::ftruncate(t.arquivo, inicio) != 0 ||
      ::lseek(t.arquivo, inicio, SEEK_SET) != inicio) {
    t.falha = std::string("não foi possível gravar o arquivo: ") + std::strerror(errno);
    return false;
  }
  t.inicioArquivo = inicio;
  return true;
}

// The first body byte of the final reply: decide where the body goes.
bool DecideDestino(Transferencia& t) {
  // Set before anything can fail, so the decision is made once per transfer, and Executa can tell
  // whether a body ever arrived.
  t.decidido = true;
  RespostaHttp& r = *t.resposta;
  r.status = t.Status();
  // In file mode an error page also goes to memory, so it cannot overwrite a partial download.
  if (t.caminho.empty() || r.status < 200 || r.status > 299) return true;  // into corpo
  // Stays 0 for a 200 reply to a range request: the server is sending the whole thing, so the file
  // is started over.
  int64_t inicio = 0;
  if (r.status == 206) {
    // A part is only safe to write where it belongs.
    const IntervaloConteudo cr = LeContentRange(r.Cabecalho("Content-Range"));
    // Asked from 400, "bytes 400-999/1000" is accepted and "bytes 0-999/1000" refused. A missing
    // or unreadable header gives -1, which matches no offset.
    if (cr.inicio != t.deslocamentoPedido) {
      t.falha = "Content-Range não corresponde ao pedido: " + r.Cabecalho("Content-Range");
      return false;
    }
    inicio = cr.inicio;
  }
  // A file announced beyond the cap is not begun.
  const int64_t total = TamanhoTotal(r);
  // An unknown total is -1 and passes here; RecebeCorpo still applies the cap as the bytes arrive.
  if (total > t.opcoes->limiteBytes) {
    t.falha = "arquivo maior que o limite de " + std::to_string(t.opcoes->limiteBytes) + " bytes";
    return false;
  }
  t.paraArquivo = true;
  return AbreArquivoEm(t, inicio);
}

// Tells the caller the final reply's headers are in; false when it cancels.
bool AvisaCabecalhos(Transferencia& t) {
  // Called at the first body byte and again by Executa after the transfer, for replies without a
  // body. The flag keeps the callback to one run.
  if (t.cabecalhosAvisados || !t.opcoes->aoCabecalhos) return true;
  t.cabecalhosAvisados = true;
  RespostaHttp& r = *t.resposta;
  r.status = t.Status();
  r.tamanhoTotal = TamanhoTotal(r);
  // Starts as false, so a callback that throws counts as one that cancelled.
  bool segue = false;
  try {
    segue = t.opcoes->aoCabecalhos(r);
  } catch (...) {
  }
  if (!segue) t.canceladoNoFluxo = true;
  return segue;
}

// Called for each piece of body. Returning 0 for a piece that has bytes makes libcurl stop with a
// write error; the real reason is left in falha or canceladoNoFluxo.
size_t RecebeCorpo(char* dados, size_t tamanho, size_t quantos, void* usuario) {
  auto* t = static_cast<Transferencia*>(usuario);
  const size_t n = tamanho * quantos;
  try {
    // Must come first: it fills in the status and paraArquivo, on which the choice between
    // callback, file and memory below depends.
    if (!t->decidido && !DecideDestino(*t)) return 0;
    if (!AvisaCabecalhos(*t)) return 0;
    if (!t->paraArquivo && t->opcoes->aoCorpo && t->resposta->status >= 200 &&
        t->resposta->status <= 299) {
      bool segue = false;
      try {
        segue = t->opcoes->aoCorpo(dados, n);
      } catch (...) {
      }
      if (!segue) {
        t->canceladoNoFluxo = true;
        return 0;
      }
      return n;
    }
    if (t->paraArquivo) {
      // The cap is on the whole file, resumed bytes included. With a limit of 1000, a start at 900
      // and 50 written, a piece of 60 would reach 1010 and is refused before any of it is written.
      if (t->inicioArquivo + t->gravados + static_cast<int64_t>(n) > t->opcoes->limiteBytes) {
        t->falha = "arquivo maior que o limite de " + std::to_string(t->opcoes->limiteBytes) + " bytes";
        return 0;
      }
      if (!GravaTudo(t->arquivo, dados, n)) {
        t->falha = std::string("falha ao gravar o arquivo: ") + std::strerror(errno);
        return 0;
      }
      t->gravados += static_cast<int64_t>(n);
      return n;
    }
    std::string& corpo = t->resposta->corpo;
    // Checked before appending, so corpo never grows past the limit.
    if (static_cast<int64_t>(corpo.size() + n) > t->opcoes->limiteBytes) {
      t->falha = "resposta maior que o limite de " + std::to_string(t->opcoes->limiteBytes) + " bytes";
      return 0;
    }
    corpo.append(dados, n);
  } catch (...) {
    t->falha = "sem memória para a resposta";
    return 0;
  }
  return n;
}

// Progress as the caller sees it; false to cancel.
bool ChamaProgresso(Transferencia& t) {
  if (!t.opcoes->progresso) return true;
  int64_t recebidos, total;
  if (!t.caminho.empty()) {
    if (t.paraArquivo) {
      recebidos = t.inicioArquivo + t.gravados;
      total = TamanhoTotal(*t.resposta);
    } else {
      // Until a body is going to the file, a download resumed at 400 reports 400 with an unknown
      // total, instead of starting from 0.
      recebidos = t.deslocamentoPedido;
      total = -1;
    }
  } else {
    recebidos = static_cast<int64_t>(t.resposta->corpo.size());
    curl_off_t cl = -1;
    Curl().easy_getinfo(t.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &cl);
    total = cl;
  }
  try {
    return t.opcoes->progresso(recebidos, total);
  } catch (...) {
    // An exception cancels, just as returning false does.
    return false;
  }
}

struct LiberaLista {
  void operator()(curl_slist* l) const { Curl().slist_free_all(l); }
};
struct LiberaCurl {
  void operator()(CURL* c) const { Curl().easy_cleanup(c); }
};

// Removes from an error text anything of the URLs that logs must not show.
std::string TiraSegredos(std::string texto, std::initializer_list<std::string_view> urls) {
  auto troca = [&texto](std::string_view segredo, std::string_view por) {
    // An empty string is found at every position, so without this the loop would not end.
    if (segredo.empty()) return;
    for (size_t p = texto.find(segredo); p != std::string::npos;
         p = texto.find(segredo, p + por.size()))
      texto.replace(p, segredo.size(), por);
  };
  for (std::string_view url : urls) {
    if (url.empty()) continue;
    troca(url, UrlParaLog(url));
    const size_t q = url.find_first_of("?#");
    if (q != std::string_view::npos && q + 1 < url.size()) troca(url.substr(q + 1), "");
    const size_t esquema = url.find("://");
    const size_t inicio = esquema == std::string_view::npos ? 0 : esquema + 3;
    const size_t fimAutoridade = url.find_first_of("/?#", inicio);
    const std::string_view autoridade = url.substr(inicio, fimAutoridade - inicio);
    // The last @ ends the login, as a password may itself contain one.
    const size_t arroba = autoridade.rfind('@');
    if (arroba != std::string_view::npos) troca(autoridade.substr(0, arroba + 1), "");
  }
  return texto;
}

// An empty caminho means memory or callback mode. Otherwise deslocamento is the number of bytes
// the file already holds, and the rest is asked for.
RespostaHttp Executa(const std::string& url, const OpcoesHttp& opcoes, const std::string& caminho,
                     int64_t deslocamento) {
  RespostaHttp r;
  const std::string urlLog = UrlParaLog(url);
  auto comErro = [&](const std::string& texto) {
    r.erro = urlLog + ": " + texto;
    return r;
  };

  if (!TextoSeguroParaCabecalho(opcoes.agente)) return comErro("agente inválido");
  // libcurl sends these lines as given, so a colon or space in a name, or a line break anywhere,
  // is refused before a handle exists.
  for (const auto& [nome, valor] : opcoes.cabecalhos)
    if (nome.empty() || nome.find(':') != std::string::npos || nome.find(' ') != std::string::npos ||
        !TextoSeguroParaCabecalho(nome) || !TextoSeguroParaCabecalho(valor))
      return comErro("cabeçalho inválido");

  std::unique_ptr<CURL, LiberaCurl> curl(Curl().easy_init());
  if (!curl) return comErro(Curl().carregada ? "libcurl não iniciou" : FalhaCurl());
  CURL* e = curl.get();

  Transferencia t;
  t.curl = e;
  t.opcoes = &opcoes;
  t.resposta = &r;
  t.caminho = caminho;
  t.deslocamentoPedido = deslocamento;

  std::unique_ptr<curl_slist, LiberaLista> lista;
  for (const auto& [nome, valor] : opcoes.cabecalhos) {
    // "Nome;" is libcurl's way of sending a header with an empty value.
    const std::string linha = valor.empty() ? nome + ";" : nome + ": " + valor;
    // slist_append returns the head of the list, which after the first call is the same pointer
    // lista holds. It is released before the reset so that reset does not free the list just
    // extended. On failure lista still owns the old one.
    curl_slist* nova = Curl().slist_append(lista.get(), linha.c_str());
    if (!nova) return comErro("sem memória");
    lista.release();
    lista.reset(nova);
  }

  char bufferErro[CURL_ERROR_SIZE] = {};
  Curl().easy_setopt(e, CURLOPT_URL, url.c_str());
  Curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same two schemes, so a reply cannot lead to a file or another
  // protocol.
  Curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirecionamentos);
  Curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // For libcurl, 0 means its default limit when connecting and no limit for the total; negative
  // options are turned into 0.
  Curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(opcoes.msConexao > 0 ? opcoes.msConexao : 0));
  Curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(opcoes.msTotal > 0 ? opcoes.msTotal : 0));
  if (opcoes.msSilencio > 0) {
    // libcurl counts the silence in whole seconds, from the connection on.
    Curl().easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Rounded up, so 1500 ms becomes 2 s and a short value cannot become 0, which would switch the
    // check off.
    Curl().easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>((opcoes.msSilencio + 999) / 1000));
  }
  // Callers read the status line ("HTTP/1.1 206 ..."): keep HTTP/1.x.
  Curl().easy_setopt(e, CURLOPT_HTTP_VERSION,
                   opcoes.http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
  Curl().easy_setopt(e, CURLOPT_USERAGENT, opcoes.agente.c_str());
  if (lista) Curl().easy_setopt(e, CURLOPT_HTTPHEADER, lista.get());
  if (opcoes.proxy && !opcoes.proxy->host.empty()) {
    Curl().easy_setopt(e, CURLOPT_PROXY, opcoes.proxy->host.c_str());
    Curl().easy_setopt(e, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
    if (opcoes.proxy->porta > 0) Curl().easy_setopt(e, CURLOPT_PROXYPORT, static_cast<long>(opcoes.proxy->porta));
    // An empty list overrides the no_proxy variable, so the chosen proxy is used for every host.
    Curl().easy_setopt(e, CURLOPT_NOPROXY, "");
    // Keeps the proxy's own CONNECT reply out of RecebeCabecalho, where it would pass for a reply
    // of the server.
    Curl().easy_setopt(e, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  } else {
    Curl().easy_setopt(e, CURLOPT_PROXY, "");  // also ignores http_proxy and friends
  }
  std::string faixa;
  if (!caminho.empty()) {
    // In file mode an offset of 400 asks for "400-", everything from there on. Otherwise 0 and 99
    // give "0-99", and an end below the start leaves the range open.
    if (deslocamento > 0) faixa = std::to_string(deslocamento) + "-";
  } else if (opcoes.inicioIntervalo >= 0) {
    faixa = std::to_string(opcoes.inicioIntervalo) + "-";
    if (opcoes.fimIntervalo >= opcoes.inicioIntervalo) faixa += std::to_string(opcoes.fimIntervalo);
  }
  if (!faixa.empty()) Curl().easy_setopt(e, CURLOPT_RANGE, faixa.c_str());
  Curl().easy_setopt(e, CURLOPT_HEADERFUNCTION, &RecebeCabecalho);
  Curl().easy_setopt(e, CURLOPT_HEADERDATA, &t);
  Curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &RecebeCorpo);
  Curl().easy_setopt(e, CURLOPT_WRITEDATA, &t);
  Curl().easy_setopt(e, CURLOPT_ERRORBUFFER, bufferErro);

  // The multi interface lets the progress callback run on a fixed beat even
  // while nothing arrives.
  CURLM* multi = Curl().multi_init();
  if (!multi) return comErro("libcurl não iniciou");
  Curl().multi_add_handle(multi, e);
  CURLcode resultado = CURLE_OK;
  bool terminou = false;
  std::string falhaMulti;
  // Once before anything happens, so a caller may cancel at once.
  if (!ChamaProgresso(t)) r.cancelado = true;
  while (!r.cancelado) {
    int ativos = 0;
    CURLMcode mc = Curl().multi_perform(multi, &ativos);
    int restantes = 0;
    // The transfer's result arrives only as a message, so the queue is emptied after each
    // multi_perform.
    while (CURLMsg* msg = Curl().multi_info_read(multi, &restantes))
      if (msg->msg == CURLMSG_DONE) {
        resultado = msg->data.result;
        terminou = true;
      }
    if (terminou) break;
    if (mc == CURLM_OK && ativos == 0) mc = CURLM_INTERNAL_ERROR;  // ended without a result
    if (mc != CURLM_OK) {
      falhaMulti = Curl().multi_strerror(mc);
      break;
    }
    if (!ChamaProgresso(t)) {
      r.cancelado = true;
      break;
    }
    // Returns early when a socket has activity; otherwise it sleeps until the interval is over.
    mc = Curl().multi_poll(multi, nullptr, 0, kIntervaloProgressoMs, nullptr);
    if (mc != CURLM_OK) {
      falhaMulti = Curl().multi_strerror(mc);
      break;
    }
  }
  // The handle must leave the multi before either is destroyed. It stays valid afterwards, and the
  // getinfo calls below still need it.
  Curl().multi_remove_handle(multi, e);
  Curl().multi_cleanup(multi);
  // libcurl saw just a write error when a callback asked to stop; this restores the real meaning.
  if (t.canceladoNoFluxo) r.cancelado = true;

  r.status = t.Status();
  r.tamanhoTotal = TamanhoTotal(r);
  // With no final status, whatever lines were collected do not describe a usable reply.
  if (r.status == 0) r.linhaStatus.clear(), r.cabecalhos.clear();
  const bool doisXX = r.status >= 200 && r.status <= 299;

  // A complete empty 2xx body still makes (or empties) the file.
  if (terminou && resultado == CURLE_OK && doisXX && !caminho.empty() && !t.decidido &&
      !DecideDestino(t))
    resultado = CURLE_WRITE_ERROR;
  if (terminou && r.status != 0 && !r.cancelado) AvisaCabecalhos(t);
  // close can be the first to report a failed write. An earlier fault is kept, as it is nearer to
  // the cause.
  if (t.arquivo >= 0 && ::close(t.arquivo) != 0 && t.falha.empty())
    t.falha = std::string("falha ao fechar o arquivo: ") + std::strerror(errno);
  // Prevents the destructor from closing the same number again, which by then could belong to
  // another file.
  t.arquivo = -1;

  r.tempoEsgotado = terminou && resultado == CURLE_OPERATION_TIMEDOUT;
  r.ok = terminou && resultado == CURLE_OK && doisXX && t.falha.empty();
  if (r.ok) return r;

  const char* efetiva = nullptr;
  Curl().easy_getinfo(e, CURLINFO_EFFECTIVE_URL, &efetiva);
  std::string texto;
  // From most to least specific: a fault noted by a callback reaches libcurl as a plain write
  // error, so its own text wins.
  if (!t.falha.empty()) texto = t.falha;
  else if (r.cancelado) texto = "cancelado";
  else if (!falhaMulti.empty()) texto = falhaMulti;
  else if (resultado != CURLE_OK)
    texto = std::string(Curl().easy_strerror(resultado)) + (bufferErro[0] ? std::string(" (") + bufferErro + ")" : "");
  else texto = "HTTP " + std::to_string(r.status);
  if (r.status != 0 && texto.rfind("HTTP ", 0) != 0) texto += " [HTTP " + std::to_string(r.status) + "]";
  // The effective URL differs from the requested one after a redirect and may hold secrets of its
  // own. Its text belongs to the handle, which lives until this function returns.
  r.erro = urlLog + ": " + TiraSegredos(texto, {url, efetiva ? std::string_view(efetiva) : std::string_view()});
  return r;
}

}  // namespace

// Names compare without case and the first match wins. An absent header and an empty one both give
// "".
std::string RespostaHttp::Cabecalho(std::string_view nome) const {
  for (const auto& [n, v] : cabecalhos)
    if (IguaisSemCaixa(n, nome)) return v;
  return {};
}

std::string UrlParaLog(std::string_view url) {
  size_t inicio = 0;
  std::string r;
  const size_t esquema = url.find("://");
  if (esquema != std::string_view::npos && url.find_first_of("/?#") >= esquema) {
    r = url.substr(0, esquema + 3);
    inicio = esquema + 3;
    const size_t fimAutoridade = url.find_first_of("/?#", inicio);
    std::string_view autoridade = url.substr(inicio, fimAutoridade - inicio);
    const size_t arroba = autoridade.rfind('@');
    if (arroba != std::string_view::npos) autoridade.remove_prefix(arroba + 1);
    r += autoridade;
    inicio = fimAutoridade == std::string_view::npos ? url.size() : fimAutoridade;
  }
  const size_t fimCaminho = url.find_first_of("?#", inicio);
  r += url.substr(inicio, fimCaminho == std::string_view::npos ? std::string_view::npos : fimCaminho - inicio);
  return r;
}

RespostaHttp BuscaUrl(const std::string& url, const OpcoesHttp& opcoes) {
  try {
    return Executa(url, opcoes, std::string(), 0);
  } catch (...) {
    RespostaHttp r;
    r.erro = UrlParaLog(url) + ": falha interna";
    return r;
  }
}

RespostaHttp BaixaParaArquivo(const std::string& url, const std::string& caminho, bool continuar,
                              const OpcoesHttp& opcoes) {
  try {
    if (caminho.empty()) {
      RespostaHttp r;
      r.erro = UrlParaLog(url) + ": caminho de arquivo vazio";
      return r;
    }
    int64_t deslocamento = 0;
    struct stat st {};
    // Resumes from the current size of a regular file. A missing file, another kind of file or
    // continuar false means starting at 0.
    if (continuar && ::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode)) deslocamento = st.st_size;
    return Executa(url, opcoes, caminho, deslocamento);
  } catch (...) {
    RespostaHttp r;
    r.erro = UrlParaLog(url) + ": falha interna";
    return r;
  }
}

// True for https, and for plain http only when the host is this machine: localhost, ::1 or
// 127.x.x.x. Anything it cannot read clearly gives false.
bool TransporteProtegido(std::string_view url) {
  auto comeca = [&](std::string_view prefixo) {
    if (url.size() < prefixo.size()) return false;
    for (size_t i = 0; i < prefixo.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefixo[i]) return false;
    return true;
  };
  if (comeca("https://")) return url.size() > 8;
  if (!comeca("http://")) return false;
  std::string_view resto = url.substr(7);
  resto = resto.substr(0, resto.find_first_of("/?#"));
  if (resto.find('@') != std::string_view::npos) return false;  // user info hides the real host
  std::string host;
  // An IPv6 address has colons of its own, so "[::1]:8080" is read up to the bracket and gives
  // "::1". Other hosts end at the first colon.
  if (!resto.empty() && resto.front() == '[') {
    const size_t fim = resto.find(']');
    if (fim == std::string_view::npos) return false;
    host = std::string(resto.substr(1, fim - 1));
  } else {
    host = std::string(resto.substr(0, resto.find(':')));
  }
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (host == "localhost" || host == "::1") return true;
  // 127.a.b.c, dotted decimal only.
  int partes = 0;
  size_t i = 0;
  while (i <= host.size()) {
    const size_t fim = std::min(host.find('.', i), host.size());
    const std::string_view parte = std::string_view(host).substr(i, fim - i);
    // At most three digits also keeps stoi below within its range.
    if (parte.empty() || parte.size() > 3 || parte.find_first_not_of("0123456789") != std::string_view::npos)
      return false;
    if (partes == 0 && parte != "127") return false;
    if (std::stoi(std::string(parte)) > 255) return false;
    ++partes;
    i = fim + 1;
  }
  return partes == 4;
}

}  // namespace qv

/*
 * Fetches a URL for a window's control through one private routine that picks the proxy, chooses
 * between a blocking wait and one that serves events, and turns failures into an empty string. Two
 * per-thread counters steer it: one refuses overlapping fetches, the other counts the open wait
 * scopes. PreparaProxyInet sets the proxy choice beforehand, and UltimaOk tells an empty reply
 * from a failure afterwards.
 */
#include "app/controle_inet.h"

#include <charconv>
#include <optional>

#include "common/sessao.h"
#include "data/pega_url.h"
#include "platform/cliente_http.h"
#include "platform/codec_ansi.h"

namespace qv {
namespace {

// "host:port" or "host"; the last colon separates the port. An empty host
// gives no proxy.
std::optional<ProxyHttp> LeTextoProxy(const std::string& texto) {
  std::string host = texto;
  int porta = 0;
  const size_t doisPontos = texto.rfind(':');
  if (doisPontos != std::string::npos) {
    host = texto.substr(0, doisPontos);
    const std::string p = texto.substr(doisPontos + 1);
    auto [fim, erro] = std::from_chars(p.data(), p.data() + p.size(), porta);
    // The whole port text must be a number from 0 to 65535; otherwise the port becomes 0 and the
    // host is kept: "px:80a" gives px with port 0.
    if (erro != std::errc() || fim != p.data() + p.size() || porta < 0 || porta > 65535) porta = 0;
  }
  if (host.empty()) return std::nullopt;
  return ProxyHttp{host, porta};
}

// Fetches of the controls under way on this thread (at most one), and the
// scopes in which they wait with events.
thread_local int executando = 0;
thread_local int esperasComEventos = 0;

}  // namespace

std::string ControleInet::Busca(const std::string& url) {
  ultimaOk_ = false;
  if (executando > 0) return {};
  ++executando;
  // Lowers the count on each way out, exceptions included; a count left raised would refuse every
  // later fetch on this thread.
  struct Fim {
    ~Fim() { --executando; }
  } fim;
  try {
    OpcoesHttp opcoes;
    opcoes.msConexao = msConexao;
    opcoes.msTotal = msTotal;
    opcoes.limiteBytes = limiteBytes;
    if (AccessType == kProxyNomeado) {
      opcoes.proxy = LeTextoProxy(Proxy);
    } else if (AccessType == kPadrao && LeProxyIE()) {
      const Sessao& s = SessaoAtual();
      opcoes.proxy = LeTextoProxy(s.ProxyName + ":" + s.ProxyPort);
    }
    RespostaHttp resposta = esperasComEventos > 0 ? BuscaUrlComEventos(TextoParaAnsi(url), opcoes)
                                                  : BuscaUrl(TextoParaAnsi(url), opcoes);
    if (!resposta.ok) return {};
    ultimaOk_ = true;
    return std::move(resposta.corpo);
  } catch (...) {
    return {};
  }
}

std::string ControleInet::OpenURL(const std::string& url) { return AnsiParaTexto(Busca(url)); }

std::string ControleInet::OpenURLBytes(const std::string& url) { return Busca(url); }

EsperaInetComEventos::EsperaInetComEventos() { ++esperasComEventos; }
EsperaInetComEventos::~EsperaInetComEventos() { --esperasComEventos; }

void PreparaProxyInet(ControleInet& inet) {
  if (LeProxyIE()) {
    inet.Proxy = SessaoAtual().Proxy;
    inet.AccessType = ControleInet::kProxyNomeado;
  } else {
    // Proxy keeps its old text, which Busca does not read under this access type.
    inet.AccessType = ControleInet::kPadrao;
  }
}

}  // namespace qv

/*
 * Turns a URL into reply text and decides which way each request goes. PegaURL cleans the URL,
 * shares quote-history requests between two hosts and answers a repeated periodic request from the
 * reply cache while queueing a fresh fetch. Other requests go to BuscaSincrona, which picks the
 * transport from the session. The session also carries the host alternation and the log-off state
 * from one call to the next, while the last periodic request of each window is kept in the
 * settings. A fetch that fails comes back as empty text.
 */
#include "data/pega_url.h"

#include <charconv>

#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "common/embaralha.h"
#include "common/sessao.h"
#include "data/cache_respostas.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/cliente_http.h"
#include "platform/codec_ansi.h"
#include "platform/dialogos.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "platform/textos.h"

namespace qv {

ServicosBusca ServicosBusca::Do(const Registro& r) { return {r.Servico<ProgramaDaBusca>(), r.Servico<Relogio>()}; }

namespace {

// One copy for the whole program, built on first use: DefineTemposPegaURL replaces it and
// OpcoesPegaURL reads it for each new fetch.
TemposPegaURL& Tempos() {
  static TemposPegaURL tempos;
  return tempos;
}

std::string Servidor(const char* chave, const char* padrao) {
  std::string site = LeConfig(kAplicacao, kSecaoServidores, chave);
  if (site.empty()) site = padrao;
  while (site.size() > 1 && site.back() == '/') site.pop_back();
  return site;
}

std::string TiraCrLf(std::string texto) { return Substitui(std::move(texto), "\r\n", ""); }

// One GET through the libcurl client; the body of a 2xx reply as text, else "".
std::string Busca(const std::string& url, std::optional<ProxyHttp> proxy = std::nullopt) {
  OpcoesHttp opcoes = OpcoesPegaURL();
  opcoes.limiteBytes = kBytesMaximosResposta * 4;
  opcoes.proxy = std::move(proxy);
  RespostaHttp resposta = BuscaUrlComEventos(TextoParaAnsi(url), opcoes);
  if (!resposta.ok) return {};
  return AnsiParaTexto(resposta.corpo);
}

// The service answered "Desconecta" to a quote request: the session ends.
void TrataDesconecta(ProgramaDaBusca& programa) {
  Sessao& s = SessaoAtual();
  // Must be set before ConectarJanela1, which goes off-line without asking only when it finds this
  // flag.
  s.Descon[0] = true;
  programa.ConectarJanela1();
  // Only window 1 closes the feeder and tells the user, so the other windows go off-line silently.
  if (s.NumJanela == 1) {
    programa.FechaFeeder();
    programa.Caixas().Mensagem("A sua sessão foi desconectada.", "Sessão desconectada", BotoesMsg::Ok,
                               IconeMsg::Exclamacao);
  }
}

// The request object of the old program: system settings, the "Desconecta"
// reply, the service's own redirects and the cache.
std::string BuscaXmlHttp(const ServicosBusca& servicos, const std::string& url, bool gravaCache) {
  std::string resposta = Busca(url);
  const Sessao& s = SessaoAtual();
  std::string modelo = Substitui(s.SiteQM, "[QM]", "");
  if (resposta == "Desconecta" && (Contem(url, "cotacaoV6.asp") || Contem(url, modelo))) {
    TrataDesconecta(servicos.programa);
  }
  // The service redirects by answering with the URL of the page to fetch.
  if (Contem(resposta, "intraday.asp")) {
    std::string r = Busca(TiraCrLf(resposta));
    size_t interrogacao = r.find('?');
    bool semConsulta = r.empty() || (interrogacao != std::string::npos && interrogacao + 1 == r.size());
    // A redirect target that answers nothing, or answers text whose first "?" is its last
    // character, gave no usable query, so the original URL is asked again.
    if (semConsulta) {
      std::string r2 = Busca(url);
      size_t pasta = r2.find("/intraday/");
      size_t pagina = r2.find("intraday.asp");
      if (pasta != std::string::npos && pagina != std::string::npos)
        resposta = r2.substr(0, pasta + 10) + "n.12." + r2.substr(pagina);
      else
        resposta = r2;
    } else {
      resposta = r;
    }
    resposta = TiraCrLf(resposta);
  }
  if (Contem(resposta, "intraday.asp")) resposta = TiraCrLf(Busca(TiraCrLf(resposta)));
  // Ends the chain: a reply that still names the redirect page is turned into empty text, so it is
  // neither cached nor handed to the caller as data.
  if (Contem(resposta, "intraday.asp")) resposta.clear();
  // Stored under the URL first asked for, not the redirect target, so a later look-up by the same
  // URL finds it.
  if (gravaCache && !resposta.empty()) GravaRespostaCache(url, resposta, servicos.relogio);
  return resposta;
}

std::string BuscaSincrona(const ServicosBusca& servicos, const std::string& url, bool gravaCache) {
  Sessao& s = SessaoAtual();
  // URLCot[0] outranks ModoInternet: with it set, a fetch goes out even in mode 0. This is also
  // the only branch that uses gravaCache.
  if (s.URLCot[0]) return BuscaXmlHttp(servicos, url, gravaCache);
  int modo = s.ModoInternet[0];
  if (modo == 0) {
    if (!s.AvisouSemConexao) {
      // Set before the box opens, so a fetch arriving while it is on screen does not open another.
      // In test mode the flag is set but no box appears.
      s.AvisouSemConexao = true;
      if (s.ModoTeste != "Teste")
        servicos.programa.Caixas().Mensagem("Sem conexão com a internet!", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    }
    return {};
  }
  // Transfer controls with the proxy (1), without it (2), the system's
  // settings (4), or the proxy when one is set. Each fetch has its own
  // libcurl transfer, so a nested call never waits for a busy control.
  if (modo == 2 || modo == 4) return Busca(url);
  return Busca(url, ProxyIE());
}

}  // namespace

void DefineTemposPegaURL(const TemposPegaURL& tempos) { Tempos() = tempos; }
TemposPegaURL TemposPegaURLAtuais() { return Tempos(); }

OpcoesHttp OpcoesPegaURL() {
  OpcoesHttp opcoes;
  opcoes.msConexao = Tempos().msConexao;
  opcoes.msTotal = Tempos().msTotal;
  return opcoes;
}

std::string SiteServicoPadrao() { return Servidor("SiteServicoPadrao", "https://servico.quorvex.com.br"); }
std::string SiteServico2() { return Servidor("SiteServico2", "https://cotacoes2.quorvex.com.br"); }

void PassaParaOffline() {
  Sessao& s = SessaoAtual();
  s.Descon[0] = false;
  for (std::string* campo : {&s.TokenSessao, &s.HashLogin, &s.HostServidor, &s.PortaServidor, &s.RotaServidor,
                             &s.ExtraServidor, &s.Log_Codigo, &s.Log_Google, &s.Log_CPF, &s.Log_Endereco,
                             &s.Log_CEP, &s.Log_Cidade, &s.Log_Telefone, &s.Log_Email, &s.Log_Data, &s.Log_UltAc,
                             &s.Log_Acessos, &s.Fone, &s.TAgt, &s.TZQBook})
    campo->clear();
  // With mode 0, BuscaSincrona returns empty text unless URLCot[0] is set.
  s.ModoInternet[0] = 0;
  s.SiteServico = SiteServicoPadrao();
}

std::string PegaURL(const ServicosBusca& servicos, std::string_view urlPedida, std::string_view janela,
                    bool gravaCache) {
  Sessao& s = SessaoAtual();
  std::string url = TiraAcentos(urlPedida);

  // Quote-history requests take the service host and the second host in turn.
  std::string padrao = SiteServicoPadrao();
  std::string segundo = SiteServico2();
  std::string minuscula = Minusculas(url);
  if ((Contem(minuscula, "cativov6.asp") || Contem(minuscula, "cotacaov6.asp")) &&
      Contem(minuscula, Minusculas(padrao))) {
    // The flag flips on each matching request: with it false the request stays on the service host
    // and sets it, and the next one moves to the second host and clears it.
    if (s.UsaServidor2) {
      s.UsaServidor2 = false;
      url = Substitui(url, padrao, segundo);
    } else {
      s.UsaServidor2 = true;
    }
  }

  if (url.empty() || !Contem(url, "http")) return {};
  if (s.SoMLP && Contem(url, "cotacaoV6.asp")) return {};

  bool periodica = Contem(url, "cotacaoV6.asp") || Contem(url, "ticker.asp");
  // Any non-empty value of this setting turns off the repeat check and the cache answer below;
  // requests that are not periodic skip them too.
  if (!LeConfig(kAplicacao, kSecaoPref, kChaveNetAntiga5).empty() || !periodica)
    return BuscaSincrona(servicos, url, gravaCache);

  url = Minusculas(url);
  // What follows "&uc=" is left out of the comparison: "...?p=abc&uc=5" and "...?p=abc&uc=9" count
  // as the same request.
  size_t uc = url.find("&uc=");
  std::string cabeca = uc == std::string::npos ? url : url.substr(0, uc);
  // Each window remembers one quote request and one ticker request, in section "G1" for window 1.
  // Asking for A, then B, then A again therefore finds no repeat.
  const char* vaga = Contem(url, "cotacaov6.asp") ? "W1" : "W2";
  std::string secao = "G" + std::to_string(s.NumJanela);
  std::string anterior = Desembaralha(LeConfig(kAplicacao, secao, vaga));
  // Written before the comparison, so a request that is new now counts as a repeat when it comes
  // next.
  GravaConfig(kAplicacao, secao, vaga, Embaralha(cabeca));

  // Either host counts as the same request.
  std::string padraoMin = Minusculas(padrao), segundoMin = Minusculas(segundo);
  if (Substitui(anterior, segundoMin, padraoMin) != Substitui(cabeca, segundoMin, padraoMin))
    return BuscaSincrona(servicos, url, gravaCache);

  if (Contem(url, "ticker.asp") || (Contem(url, "cotacaov6.asp") && !gravaCache)) {
    // The cached text is returned as it is, even when empty, with no synchronous fetch to fall
    // back on; the queued request serves a later call.
    std::string resposta = LeRespostaCache(url, servicos.relogio);
    servicos.programa.FazFila(url, servicos.relogio);
    return resposta;
  }
  return BuscaSincrona(servicos, url, gravaCache);
}

std::string BuscaURL(const ServicosBusca& servicos, std::string_view url) {
  if (url.empty() || !Contem(url, "http")) return {};
  return PegaURL(servicos, url, "1", false);
}

bool LeProxyIE() {
  Sessao& s = SessaoAtual();
  // The Proxy field is used twice: first for the on/off setting, then for the server text that is
  // split below.
  s.Proxy = LeConfig(kAplicacao, "Proxy", "ProxyEnable");
  if (s.Proxy != "1") return false;
  s.Proxy = LeConfig(kAplicacao, "Proxy", "ProxyServer");
  // The last colon separates the port ("host:8080").
  size_t doisPontos = s.Proxy.rfind(':');
  if (doisPontos != std::string::npos) {
    s.ProxyName = s.Proxy.substr(0, doisPontos);
    s.ProxyPort = s.Proxy.substr(doisPontos + 1);
  }
  return !s.ProxyName.empty();
}

std::optional<ProxyHttp> ProxyIE() {
  if (!LeProxyIE()) return std::nullopt;
  const Sessao& s = SessaoAtual();
  int porta = 0;
  // from_chars does not throw and leaves porta at 0 when the text has no leading number.
  std::from_chars(s.ProxyPort.data(), s.ProxyPort.data() + s.ProxyPort.size(), porta);
  return ProxyHttp{s.ProxyName, porta};
}

}  // namespace qv

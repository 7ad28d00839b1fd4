#pragma once
// The program's one routine for fetching a page of the web service (or any
// other http/https URL) as text, with its reply cache for the periodic quote
// requests and the alternation of quote-history requests between the
// service host and the second quote host.
//
// Every fetch runs through the platform's libcurl client: time-outs (see
// TemposPegaURL), the status checked (a reply whose status is not 2xx is no
// reply, an empty text), certificates verified. A fetch from the window
// thread runs its transfer on another thread and waits in a local event loop
// (BuscaUrlComEventos), so the windows stay responsive but the caller does
// not return before the reply or the time-out.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cliente_http.h"

namespace qv {

class Dialogos;
class Registro;
class Relogio;

// What the service's "Desconecta" reply asks of the windows above this
// layer (the menus register the program's).
class ProgramaDaBusca {
 public:
  static constexpr const char* kNomeServico = "desconexão das buscas na web";
  virtual ~ProgramaDaBusca() = default;
  // mnuConectar_Click of chart window 1: with Descon[0] set it takes the
  // session off-line without asking.
  virtual void ConectarJanela1() = 0;
  // Closes the outside quote feeder.
  virtual void FechaFeeder() = 0;
  // Shows the login window modally and returns once it has closed: true
  // when the user logged in again (the session values set anew), false when
  // the login was cancelled or failed.
  virtual bool NovoLogin() = 0;
  // Where the lost session and the missing connection are told.
  virtual Dialogos& Caixas() = 0;
  // Hands a quote URL answered from the reply cache to the process's
  // request queue, which fetches a fresh reply for the next time.
  virtual void FazFila(const std::string& url, const Relogio& relogio) = 0;
};

// What a fetch needs from the program around it: who acts on a lost
// session, and the clock the reply cache's ages and the request queue's
// stamps are taken at. Whoever fetches is given it when built.
struct ServicosBusca {
  ProgramaDaBusca& programa;
  const Relogio& relogio;

  // The program's, from its registry (throws ServicoAusente when one is
  // not registered).
  static ServicosBusca Do(const Registro& r);
};

struct TemposPegaURL {
  int msConexao = 10000;  // to reach the host
  int msTotal = 30000;    // the whole transfer
};
void DefineTemposPegaURL(const TemposPegaURL& tempos);
TemposPegaURL TemposPegaURLAtuais();
// The client options every fetch of the program starts from: the current
// time-outs.
OpcoesHttp OpcoesPegaURL();

// The service host and the second quote host, scheme and host without a
// closing "/": settings Quorvex\Servidores\SiteServicoPadrao and
// Quorvex\Servidores\SiteServico2, with built-in defaults; an empty setting
// counts as absent.
std::string SiteServicoPadrao();
std::string SiteServico2();

// The reply text (from the service's Windows-1252 bytes), or empty text
// when there is no reply. janela names the chart window whose transfer
// clients serve the transfer-control transports (callers pass "1"; every
// window shares the one client here). gravaCache: a repeated quote-history
// request is fetched at once rather than answered from the cache, and with
// URLCot[0] every non-empty reply is stored in the cache.
std::string PegaURL(const ServicosBusca& servicos, std::string_view url, std::string_view janela = "1",
                    bool gravaCache = false);

// PegaURL(servicos, url, "1", false) for a non-empty URL containing "http";
// else "".
std::string BuscaURL(const ServicosBusca& servicos, std::string_view url);

// The proxy of the settings Quorvex\Proxy\ProxyEnable ("1" = on) and
// Quorvex\Proxy\ProxyServer ("host:port"). True when it is on and a host was
// found; sets Proxy, ProxyName and ProxyPort of the session.
bool LeProxyIE();

// The proxy a transfer client uses when its transport asks for the
// browser's proxy: LeProxyIE, then ProxyName and ProxyPort of the session (a
// port that is not a number leaves libcurl's default). nullopt: go direct.
std::optional<ProxyHttp> ProxyIE();

// The session's share of going off-line (also what happens when no chart
// window handles a lost session): clears Descon[0], the six session fields
// and the account values of the login, sets the transport to none and
// SiteServico back to SiteServicoPadrao.
void PassaParaOffline();

}  // namespace qv

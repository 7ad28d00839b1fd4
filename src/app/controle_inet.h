#pragma once
// The windows' Internet transfer control ("Inet"): a synchronous fetch of a
// URL as text or as bytes, with the control's own proxy choice. Each window
// that had such a control (the launcher, the access window, the chart
// window) owns one of these; all of them are the one libcurl client.
//
// Inside an EsperaInetComEventos a fetch from the window thread waits in a
// local event loop (BuscaUrlComEventos): the windows repaint, their timers
// tick and a click is taken meanwhile, and CancelaEsperasDeRede ends the
// wait. While one fetch of a control runs, a fetch of any control asked on
// the same thread (a timer or click that runs during the wait) is refused
// at once, as the control refused a request while still executing: no
// reply, UltimaOk false, nothing sent.
#include <string>

namespace qv {

// The chart windows' control is one object of the registry (LigaApp),
// shared by the routines that used that window's control: its proxy choice
// persists between them, as the control's did.
class ControleInet {
 public:
  static constexpr const char* kNomeServico = "controle de transferência dos gráficos";
  // How the control reaches the web. 0: the system's settings, which here
  // are the program's proxy settings (Quorvex\Proxy, as LeProxyIE reads
  // them); 1: direct; 2: the named proxy in Proxy.
  static constexpr int kPadrao = 0, kDireto = 1, kProxyNomeado = 2;
  int AccessType = kPadrao;
  std::string Proxy;  // "host:port" (port optional), used with kProxyNomeado

  int msConexao = 10000;
  int msTotal = 60000;
  // A longer body is no reply: what the windows fetch is small, and an
  // archive is capped well above the auxiliary programs' size.
  long long limiteBytes = 256LL << 20;

  // The reply body of a 2xx reply, as text (the service speaks
  // Windows-1252); empty on any failure, as the control gave no reply then.
  std::string OpenURL(const std::string& url);
  // The same as raw bytes, exactly as received.
  std::string OpenURLBytes(const std::string& url);
  // Whether the last fetch got a complete 2xx reply (an empty body included).
  bool UltimaOk() const { return ultimaOk_; }

 private:
  std::string Busca(const std::string& url);
  bool ultimaOk_ = false;
};

// While one lives, the controls' fetches of this thread wait in a local
// event loop. The launcher (whose choices wait for its step) and the access
// window (which the user cannot close) open one around their fetches;
// elsewhere a fetch blocks the thread, for no longer than its connect and
// silence limits, since a click during a wait could close the window whose
// routine is still fetching.
class EsperaInetComEventos {
 public:
  EsperaInetComEventos();
  ~EsperaInetComEventos();
  EsperaInetComEventos(const EsperaInetComEventos&) = delete;
  EsperaInetComEventos& operator=(const EsperaInetComEventos&) = delete;
};

// Step shared by every routine that prepares a control for a download: with
// a proxy in the browser settings (LeProxyIE), that proxy and access type 2;
// otherwise access type 0.
void PreparaProxyInet(ControleInet& inet);

}  // namespace qv

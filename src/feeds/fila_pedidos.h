#pragma once
// The request queue of a window process (FazFila on the hidden
// communications window): URLs that the request routine answered from the
// reply cache are queued here, and the pump (the window's TimerWW, every
// second) starts at most one fetch, and only when none is in flight, on the
// window's socket WW; the reply goes to the shared cache, ready for the next
// repeated request.
//
// Settings of window process n (n = NumJanela):
//   ApoioZQ-<n>\Fila\1 .. 1001   the queued URLs, exactly as given
//   ApoioZQ-<n>\Fila\0           date and time of the last append
//   ApoioZQ-<n>\Resp\Erro        date and time, a blank and the last
//                                "Not Found" reply
//   ApoioZQ-0\Erro\Erro-WW-<n>   the socket's last error
// Replies go to ApoioZQ-0\Resp (data/cache_respostas.h).
//
// The socket is the raw HTTP/1.0 exchange with a connect time-out of 5 s and
// a silence one of 15 s, so a server that never answers holds the queue up
// for at most that long; after a failure the pump waits (RecuoReconexao)
// before the next fetch.
#include <cstdint>
#include <string>

#include "feeds/ligacao_w.h"
#include "platform/cliente_http_bruto.h"

namespace qv {

class Relogio;
struct DataHora;

class FilaPedidos : private ClienteHttpBruto::Ouvinte {
 public:
  // `lampada`: chart window 1's lamp, null where there is none.
  FilaPedidos(const Relogio& relogio, LampadaConexao* lampada);
  FilaPedidos(const Relogio& relogio, LampadaConexao* lampada, ClienteHttpBruto::Limites limites);
  // Connect 5 s, silence 15 s, a reply the cache can hold.
  static ClienteHttpBruto::Limites LimitesWW();

  // Appends the URL to the queue; a text without "http" (any case) writes
  // nothing. The append after entry 1001 empties the queue (pending entries
  // are dropped) and starts again at 1.
  void FazFila(const std::string& url);

  // The pump: takes the next entry, when there is one, no fetch is in flight
  // and no back-off holds the socket, and starts fetching it. An entry
  // without "http" is passed over.
  void Tick();

  int64_t Gravados() const { return gravados_; }
  int64_t Lidos() const { return lidos_; }
  bool Ocupada() const { return ocupada_; }
  const RecuoReconexao& Recuo() const { return recuo_; }

  static constexpr int kMaximoRedirecionamentos = 5;
  static constexpr int64_t kMaximoEntradas = 1000;

 private:
  void BuscaURLFila(const std::string& url, bool lembrar);
  void Fechou(const std::string& recebido) override;
  void Falhou(const std::string& motivo) override;

  const Relogio& relogio_;
  LampadaConexao* lampada_;
  ClienteHttpBruto ww_;
  RecuoReconexao recuo_{1000};
  int64_t gravados_ = 0, lidos_ = 0;
  bool ocupada_ = false;
  std::string urlFila_, urlBusca_;
  int saltos_ = 0;
};

// "dd/mm/yyyy hh:mm:ss" of a moment.
std::string DataHoraTexto(const DataHora& d);

}  // namespace qv

#pragma once
// The request queue of a window process (FazFila on the hidden
// communications window): URLs that the request routine answered from the
// reply cache are queued here, and a pump fetches one of them per tick (the
// window's timer ticks every second) and stores the reply in the shared
// cache, ready for the next repeated request.
//
// Settings of window process n (n = NumJanela):
//   ApoioZQ-<n>\Fila\1 .. 1001   the queued URLs, exactly as given
//   ApoioZQ-<n>\Fila\0           date and time of the last append
//   ApoioZQ-<n>\Resp\Erro        date and time, a blank and the last
//                                "Not Found" reply
// Replies go to ApoioZQ-0\Resp (data/cache_respostas.h).
#include <cstdint>
#include <string>

#include "platform/cliente_http.h"

namespace qv {

class Relogio;
struct DataHora;

class FilaPedidos {
 public:
  // Appends the URL to the queue, stamped with `relogio`'s moment; a text
  // without "http" (any case) writes nothing. The append after entry 1001
  // empties the queue (pending entries are dropped) and starts again at 1.
  // The pump stamps what it stores with the clock of the latest append
  // (there is nothing to pump before one).
  void FazFila(const std::string& url, const Relogio& relogio);

  // The pump: takes the next entry, when there is one and no fetch is in
  // flight, and fetches it directly, with a connect time-out of 5 s and a
  // total one of 15 s, so a server that never answers holds the queue up for
  // at most that long. A reply holding "intraday.asp" is the next URL
  // to fetch (at most kMaximoRedirecionamentos hops); a reply holding "Not
  // Found", or a 404 status, goes to Resp\Erro; a reply with another status
  // outside 2xx, or an empty one, stores nothing; any other reply is stored
  // under the key of the queued URL. An entry without "http" is passed over.
  void Tick();

  int64_t Gravados() const { return gravados_; }
  int64_t Lidos() const { return lidos_; }
  bool Ocupada() const { return ocupada_; }

  static constexpr int kMaximoRedirecionamentos = 5;
  static constexpr int64_t kMaximoEntradas = 1000;

 private:
  void Busca(const std::string& url);

  int64_t gravados_ = 0, lidos_ = 0;
  bool ocupada_ = false;
  const Relogio* relogio_ = nullptr;  // the latest append's
};

// The queue of this process (the hidden window's), created on first use.
FilaPedidos& FilaDoProcesso();

// "dd/mm/yyyy hh:mm:ss" of a moment.
std::string DataHoraTexto(const DataHora& d);

}  // namespace qv

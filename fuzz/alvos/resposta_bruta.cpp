// The raw reply reader: a reply, or a bad spot inside the text; a reply it
// reads is written back to the same reply.
#include "platform/resposta_bruta.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc",
    "HTTP/1.0 500 Internal Server Error\r\n\r\n<html>#</html>",
    "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::LeituraBruta l = qv::LeRespostaBruta(texto);
  if (!l.resposta) {
    if (l.erro > texto.size() || l.motivo.empty()) std::abort();
    return 0;
  }
  const qv::LeituraBruta volta = qv::LeRespostaBruta(qv::EscreveRespostaBruta(*l.resposta));
  if (!volta.resposta || volta.resposta->status != l.resposta->status ||
      volta.resposta->cabecalhos != l.resposta->cabecalhos)
    std::abort();
  // A body is cut at its Content-Length; written again it keeps that length.
  if (volta.resposta->corpo != l.resposta->corpo) std::abort();
  return 0;
}

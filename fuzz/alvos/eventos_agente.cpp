// Corporate-event records: what reads has fields within bounds and numbers
// in their plain form, and written again reads back the same.
#include "agent/eventos_agente.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// Reads the whole text at once, then takes the events one by one: first the bounds and form of
// their fields, then a round trip through EscreveEventoAgente and LeEventosAgente.
extern const std::vector<std::string> kSementesFuzz = {
    "PETR4\xA0" "20240103\xA0" "B\xA0" "1000000000\xA0" "10\xA0" "0038\xA0" "2024010218\xA3",
    "\xA0\xA0\xA0\xA0" "1\xA0" "1\xA0\xA3\xA3", "A\xA0" "B", "1,5\xA0\xA3",
    "P\xA0" "D\xA0" "T\xA0" "1\xA0" "1\xA0" ",1234567890123456789012345678901234567890123456789\xA0" "L\xA3",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::LeituraEventosAgente l = qv::LeEventosAgente(texto);
  // Events and refusals share one bound, so refused records count too: 6 bytes allow one, 14 allow
  // three.
  if (l.eventos.size() + l.recusados > tamanho / 7 + 1) std::abort();
  for (const qv::EventoAgente& e : l.eventos) {
    for (const std::string* c : {&e.papel, &e.data, &e.tipo, &e.razaoVol, &e.perc, &e.precoNovo, &e.libera})
      if (c->size() > qv::kMaxCampoEvento) std::abort();
    // NumeroPlano must leave its own output alone, so a number already plain comes back unchanged.
    if (qv::NumeroPlano(e.perc) != e.perc || qv::NumeroPlano(e.precoNovo) != e.precoNovo) std::abort();
    bool separador = false;
    // A field holding either mark would be cut in two when the written record is read again; perc
    // and precoNovo are left to the check above.
    for (const std::string* c : {&e.papel, &e.data, &e.tipo, &e.razaoVol, &e.libera})
      separador = separador || c->find(qv::kFimCampoEvento) != std::string::npos || c->find('\xA3') != std::string::npos;
    if (separador) std::abort();
    const qv::LeituraEventosAgente volta = qv::LeEventosAgente(qv::EscreveEventoAgente(e));
    if (volta.eventos.size() != 1 || !(volta.eventos[0] == e)) std::abort();
  }
  return 0;
}

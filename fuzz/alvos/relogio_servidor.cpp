// The service clock's reply: what reads is a real time and date, written
// again it reads back the same, and the evening wait stays within a week.
#include "agent/relogio_agente.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "20240103|14:05:09-03/01/2024\r\n", "20261219|10:15:00-19/12/2026", "|:-//", "20240103",
    std::string("2024\0" "103|14:05:09-03/01/2024", 28),
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::RelogioServidor r = qv::LeRelogioServidor(texto);
  if (r.horaLida && (r.hora < 0 || r.hora > 23 || r.minuto < 0 || r.minuto > 59)) std::abort();
  if (r.dataLida && (r.dia < 1 || r.dia > 31 || r.mes < 1 || r.mes > 12)) std::abort();
  if (const auto m = qv::MinutosAteNoite(r); m && (*m < 1 || *m > 18 * 60 + 2 * 1440)) std::abort();
  if (r.horaLida && r.dataLida && r.carimbo8.find('|') == std::string::npos && r.carimbo8.size() == 8) {
    const qv::RelogioServidor v = qv::LeRelogioServidor(qv::EscreveRelogioServidor(r));
    if (!v.horaLida || !v.dataLida || v.hora != r.hora || v.minuto != r.minuto || v.dia != r.dia || v.mes != r.mes ||
        v.ano != r.ano || v.carimbo8 != r.carimbo8)
      std::abort();
  }
  return 0;
}

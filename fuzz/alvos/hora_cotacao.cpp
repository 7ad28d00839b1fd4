// The live quote record's time: any text gives the time or the first bad
// spot, and a time read, written again as a record, reads back the same.
#include "common/conversoes.h"
#include "strategy/execucao/hora_cotacao.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "PETR4-3852-15/03/2024 10:00:00",
    "WINJ24-12840000-15/03/20 10:00:00",
    "x-15/3/24 9:05",
    "x-32/03/2024 10:00:00",
    "semtraco",
    "x-5/6/97 0:00",
    "x-05/06/1997 00:00:00",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::LeituraHoraCotacao l = qv::LeHoraCotacao(texto);
  if (l.erro > texto.size()) std::abort();
  if (!l.ok) {
    if (!l.amdhm.empty()) std::abort();
    return 0;
  }
  if (l.amdhm.size() != 12) std::abort();
  for (char c : l.amdhm)
    if (c < '0' || c > '9') std::abort();
  // dd/mm/yy hh:mm:ss of the time read gives it back (a four-digit year
  // reads only from 2000 on: only "/20" loses its century, so 1981 to 1999
  // come back only as two digits).
  const std::string& a = l.amdhm;
  const std::string escrito =
      "S-" + a.substr(6, 2) + "/" + a.substr(4, 2) + "/" + a.substr(2, 2) + " " + a.substr(8, 2) + ":" + a.substr(10, 2) + ":00";
  const qv::LeituraHoraCotacao de_novo = qv::LeHoraCotacao(escrito);
  if (!de_novo.ok || de_novo.amdhm != a) std::abort();
  return 0;
}

// The classic feed's reply reader: every record it gives reads as a live
// record of its symbol, the first bad spot lies inside the text, and the
// settings a reply leaves name only those records.
#include "settings/feed_classico.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "HTTP/1.0 200 OK\r\n\r\n#ZQ#\r\nA_B_VALE3_7010_m125_7100_7150_6990_500_42_35050_$#8+?!|@ZQ@\r\n",
    "#ZQ#\r\nA_B_PETR4_1_2_3_4_5_6_7_8_!!!!!!|x|A_B_C|@ZQ@\r\n",
    "#ZQ#\r\n@ZQ@\r\n",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::RespostaClassico r = qv::LeRespostaClassico(texto);
  if (r.primeiroErro != std::string::npos && r.primeiroErro >= texto.size()) std::abort();
  if (static_cast<int>(r.registros.size()) > r.itens) std::abort();
  for (const qv::RegistroClassico& reg : r.registros) {
    if (reg.simbolo.empty() || reg.texto.rfind(reg.simbolo + "-", 0) != 0) std::abort();
    if (reg.texto.find('_') != std::string::npos || reg.texto.size() < 19) std::abort();
  }
  const auto valores = qv::GravacoesClassico(r, {2026, 12, 19, 10, 0, 0, 0});
  size_t feeder = 0;
  for (const auto& v : valores) feeder += v.secao == "Feeder";
  if (feeder != r.registros.size()) std::abort();
  return 0;
}

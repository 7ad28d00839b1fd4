// The risk statistics page's reader: a reply read whole is written again
// and reads back to the same text; the bad spot lies inside the reply.
#include "portfolio/menor_risco.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    qv::EscreveRespostaRisco({}),
    "_DP1=1,5_DP2=2,25_DP3=_DP4=_DP5=_DP6=_DP7=_DP8=_DP9=_DP10=_C12=0,3",
    "_DP1=x", ""};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::LeituraRisco l = qv::LeRespostaRisco(texto);
  if (!l.valor) {
    if (l.erroEm > texto.size()) std::abort();
    return 0;
  }
  const std::string escrita = qv::EscreveRespostaRisco(*l.valor);
  const qv::LeituraRisco relida = qv::LeRespostaRisco(escrita);
  if (!relida.valor || qv::EscreveRespostaRisco(*relida.valor) != escrita) std::abort();
  return 0;
}

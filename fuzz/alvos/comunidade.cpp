// The community pages' reader: the items read are written again to the
// same items, and the bad spot lies inside the text.
#include "app/estudos_comunidade.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {"Alfa<Tendência>QUJD:Beta<Zozav Ezaviz>REVG:",
                                                       "Alfa<T>A:Beta<T>B", "../../evil<T>x:a/b<T>y:"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::LeituraComunidade l = qv::LeItensComunidade(texto);
  if (l.erro && *l.erro > texto.size()) std::abort();
  if (qv::LeItensComunidade(qv::EscreveItensComunidade(l.itens)).itens != l.itens) std::abort();
  return 0;
}

// The release list: items are never empty and never hold "£"; written again
// the list reads back the same; the pending choice keeps list order and its
// bound.
#include "agent/lista_liberacao.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "tsih010.zip\xA3z20240102.zip\xA3z20240103.zip\xA3", "z20240103.zip", "\xA3\xA3", "tsih\xA3z\xA3tsih\xA3",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const std::vector<std::string> itens = qv::ItensLiberacao(texto);
  for (const std::string& i : itens)
    if (i.empty() || i.find(qv::kFimItemLiberacao) != std::string::npos) std::abort();
  if (qv::ItensLiberacao(qv::EscreveListaLiberacao(itens)) != itens) std::abort();
  const std::string marcador = itens.empty() ? std::string() : itens.front();
  for (const std::string& m : {std::string(), marcador}) {
    const qv::EscolhaPendentes e = qv::EscolhePendentes(texto, {}, m);
    if (e.itens.size() > qv::kMaxItensPendentes) std::abort();
    size_t j = 0;  // a subsequence of the list
    for (const std::string& p : e.itens) {
      while (j < itens.size() && itens[j] != p) ++j;
      if (j++ >= itens.size()) std::abort();
    }
  }
  return 0;
}

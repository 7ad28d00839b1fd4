// The agent's access reply: an access reply only with a "V=" line, values
// that never run past their line, the lists closed by "£".
#include "agent/acesso_agente.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "V=5.2.4\r\nSatad=tsih010.zip\xA3z20240103.zip\r\nCotad=\r\nSQL=X\r\nNome=Maria",
    "V=1\r\nPegaCPF=1", "<html>V=</html>", "Nome=XV=1\r\n",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::RespostaAcessoAgente r = qv::LeRespostaAcessoAgente(texto);
  if (!r.valida) {
    if (!r.satad.empty() || !r.versao.empty() || r.pegaCPF) std::abort();
    return 0;
  }
  for (const std::string* v : {&r.versao, &r.satad, &r.eventos, &r.sql, &r.nome})
    if (v->find("\r\n") != std::string::npos || v->size() > texto.size() + 1) std::abort();
  for (const std::string* l : {&r.satad, &r.eventos, &r.sql})
    if (l->empty() || l->back() != '\xA3') std::abort();
  (void)qv::VersaoMaisNova(r.versao, r.versao);
  if (qv::VersaoMaisNova(r.versao, r.versao)) std::abort();  // never newer than itself
  return 0;
}

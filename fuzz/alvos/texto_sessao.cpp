// The session text: any text read into a session and written again reads
// back to the same session values.
#include "app/texto_sessao.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    " TempI=x=;= ERRORUE==;= Log_CPF=123=;= SoMLP=True=;=",
    " Log_Email=a%20b%3Dc=;= Log_CPF==;=",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  (void)qv::LeItemJN(texto, "Log_CPF=");
  qv::Sessao a;
  qv::AplicaTextoSessao(texto, a);
  const std::string escrito = qv::MontaTextoSessao(a);
  qv::Sessao b;
  qv::AplicaTextoSessao(escrito, b);
  if (qv::MontaTextoSessao(b) != escrito) std::abort();
  return 0;
}

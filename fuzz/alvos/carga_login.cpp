// The login payload reader: a payload it reads is built again from its
// fields; otherwise the bad spot lies inside the text.
#include "app/carga_login.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "12345678901$653d41d8cd98f00b204e9800998ecf8427e$",
    "00001234567#55900150983cd24fb0d6963f7d28e17f72#",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  qv::CargaLida lida;
  size_t erro = 0;
  if (!qv::LeCargaLogin(texto, lida, &erro)) {
    if (erro > texto.size()) std::abort();
    return 0;
  }
  if (lida.login + lida.marca + lida.relogio + lida.digest + lida.marca != texto) std::abort();
  (void)qv::RegraSenha(texto);
  (void)qv::LidoComoNumero(texto);
  return 0;
}

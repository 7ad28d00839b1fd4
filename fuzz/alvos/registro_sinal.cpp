// The signal record's price: any text gives its price or the first bad
// spot, and a record written from a price reads back that price.
#include "strategy/execucao/registro_sinal.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "Compra-05/03/13 10:15-True-111750",
    "Venda-05/03/13-False-050",
    "Venda-05/03/13-False-12a4",
    "Compra--",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::LeituraRegistroSinal l = qv::LePrecoRegistro(texto);
  if (l.erro > texto.size()) std::abort();
  if (!l.ok && l.preco != 0) std::abort();
  if (l.ok) {
    if (!std::isfinite(l.preco)) std::abort();
    // What was read is a price: written again, it reads back the same.
    const std::string escrito = qv::TextoRegistroSinal(l.preco < 0, "05/03/13", true, l.preco);
    const qv::LeituraRegistroSinal de_novo = qv::LePrecoRegistro(escrito);
    if (!de_novo.ok || std::fabs(de_novo.preco - l.preco) > 1e-9 * std::fmax(1.0, std::fabs(l.preco))) std::abort();
  }
  return 0;
}

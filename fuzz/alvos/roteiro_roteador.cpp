// The router stand-in's readers: a script gives its steps or the first bad
// line, never both; a robot order record gives its fields or the first bad
// one, and a record read is one the program could have written.
#include "roteiro_roteador.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "ok 3:2 +500 4 dup\nnok\nok lixo fecha\n",
    "# c\r\nsilencio ok 9\n",
    "ok +\n3:",
    "VENDA d1g WINZ26\r\nPreço: 12542500\r\nQtde: 5\r\nAuto: 5V#VX1N16A10G1100-5@15/12/2026Nome: VX1N16A10G1100",
    "COMPRA abc WINZ26\r\nPreço: 100\r\nQtde: 2\r\nAuto: k",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::RoteiroLido r = qv::LeRoteiro(texto);
  if (!r.erro.empty() && !r.linhas.empty()) std::abort();
  for (const auto& l : r.linhas)
    for (const auto& p : l)
      if (p.ms < 0 || (p.tipo == qv::PassoRoteiro::Tipo::Status && p.codigo.empty())) std::abort();
  const qv::RegistroRoboLido g = qv::LeRegistroRobo(texto);
  if (g.registro.has_value() == !g.erro.empty()) std::abort();
  if (g.registro && (g.registro->qtde <= 0 || g.registro->preco < 0 || g.registro->chaveOrdem.empty() ||
                     texto.find(g.registro->chaveOrdem) == std::string::npos))
    std::abort();
  return 0;
}

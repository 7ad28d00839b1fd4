// Arbitrary texts as the simulator's trade list: the reader finds a trade
// or names a spot inside the text, never reads past it; a trade read and
// written again reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "strategy/lista_mlp.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
  // The stamp the simulator asks for: the first 12 characters after "_E(", or a fixed one.
  const size_t p = entrada.find("_E(");
  const std::string carimbo = p != std::string::npos && p + 15 <= entrada.size() ? entrada.substr(p + 3, 12) : "202401010000";
  const qv::LeituraOperacaoMLP l = qv::LeOperacaoMLP(entrada, carimbo);
  if (!l.operacao) {
    Confere(l.erro <= entrada.size());
    return 0;
  }
  const qv::OperacaoMLP& op = *l.operacao;
  Confere(!op.maximas.empty() && op.maximas.size() == op.minimas.size());
  std::string escrito;
  for (size_t k = 0; k < op.maximas.size(); ++k)
    escrito += qv::LinhaMLP(k == 0 ? 'E' : 'M', carimbo, op.barraEntrada, op.maximas[k], op.minimas[k],
                            k + 1 == op.maximas.size());
  const qv::LeituraOperacaoMLP de_novo = qv::LeOperacaoMLP(escrito, carimbo);
  if (carimbo.find_first_of("_#") == std::string::npos) {
    Confere(de_novo.operacao.has_value());
    Confere(de_novo.operacao->barraEntrada == op.barraEntrada);
    Confere(de_novo.operacao->maximas.size() == op.maximas.size());
  }
  return 0;
}

// Arbitrary bytes as a symbol list file and as the contract page's reply: the
// readers give the whole list or the first bad spot (never part of one), and
// what they accept is written back to bytes they read the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "strategy/window/listas_ativos.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  const qv::LeituraLista l = qv::LeLista(bytes);
  if (l.erro == std::string::npos) {
    Confere(qv::LeLista(qv::EscreveLista(l.entradas)).entradas == l.entradas);
  } else {
    Confere(l.erro <= bytes.size() && l.entradas.empty());
  }
  // The first line names the base code asked for; the rest is the reply.
  const size_t quebra = bytes.find('\n');
  const std::string_view codigo = bytes.substr(0, quebra == std::string_view::npos ? 0 : quebra);
  const std::string_view resposta = quebra == std::string_view::npos ? bytes : bytes.substr(quebra + 1);
  if (const auto codigos = qv::LeRespostaContratos(resposta, codigo)) {
    Confere(!codigos->empty() && codigos->size() <= 500);
    for (const std::string& c : *codigos) Confere(qv::CodigoContratoValido(c));
  }
  qv::NormalizaLista(bytes);
  return 0;
}

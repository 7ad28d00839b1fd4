// Arbitrary texts as the rental host's decoded answer: a reply is read or
// refused with a spot inside the text; a reply read is written and read
// back the same, and its name never names a path.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "strategy/window/aluguel_robo.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
  const qv::LeituraRespostaAluguel l = qv::LeRespostaAluguel(entrada);
  if (!l.resposta) {
    Confere(l.erro <= entrada.size());
    return 0;
  }
  const qv::RespostaAluguel& r = *l.resposta;
  Confere(!r.nome.empty() && r.nome.size() <= 64 && r.nome.find('/') == std::string::npos &&
          r.nome.find('\\') == std::string::npos && r.nome.find("..") == std::string::npos);
  Confere(qv::EscreveRespostaAluguel(r) == entrada);
  const qv::LeituraRespostaAluguel de_novo = qv::LeRespostaAluguel(qv::EscreveRespostaAluguel(r));
  Confere(de_novo.resposta && de_novo.resposta->nome == r.nome && de_novo.resposta->resto == r.resto);
  const qv::VerificacaoAluguel v = qv::VerificaAluguel(r, "PETR4", "PETR4 (D)", 0);
  Confere(v.linhas.size() == 4);
  return 0;
}

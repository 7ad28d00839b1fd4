// Arbitrary bytes as the last-quotes reply and as the stored broker list:
// the readers give rows or the first bad spot inside the text, never a row
// without a symbol or a symbol twice, and the broker walk always ends.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "market/ranking_corretoras.h"
#include "market/ultimas_cotacoes.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  const qv::RespostaUltimas r = qv::LeRespostaUltimas(bytes);
  if (r.erro) Confere(*r.erro <= bytes.size());
  std::set<std::string> vistos;
  for (const qv::LinhaUltimas& l : r.linhas) {
    Confere(!l.ativo.empty() && vistos.insert(l.ativo).second);
    for (int c = 13; c <= 19; ++c) Confere(l.Coluna(c).size() >= 12);
  }
  if (r.tipo == qv::RespostaUltimas::Tipo::DataSubstituta) Confere(r.dataSubstituta.size() == 8);
  const auto corretoras = qv::ListaCorretoras(bytes);
  Confere(!corretoras.empty() && corretoras.size() <= bytes.size() + 1);
  return 0;
}

// Arbitrary bytes as the option look-up's replies (the underlying page, the
// strike page, the quote page): the readers never fail on them, a price
// read is whole digits of the reply, and an underlying read splits the
// reply at its first "|" and "@".
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "market/consulta_opcao.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  if (const auto a = qv::LeAtivoDaOpcao(bytes)) {
    Confere(!a->ativo.empty() && a->ativo.find('|') == std::string::npos);
    const std::string junto = a->ativo + "|" + a->descricaoOpcao +
                              (bytes.find('@', a->ativo.size()) == std::string_view::npos ? "" : "@" + a->descricaoAtivo);
    Confere(junto == bytes);
  }
  (void)qv::LeExercicioServidor(bytes);
  // The first line names the code whose price is looked for.
  const size_t quebra = bytes.find('\n');
  const std::string_view codigo = bytes.substr(0, quebra == std::string_view::npos ? 0 : quebra);
  if (const auto p = qv::PrecoNaCotacao(bytes, codigo)) Confere(*p >= 0);
  for (double s : {0.5, 5.0, 50.0, 500.0})
    if (const auto k = qv::ExercicioDaSerie(codigo, s)) Confere(*k > 0 || codigo.back() == '0');
  return 0;
}

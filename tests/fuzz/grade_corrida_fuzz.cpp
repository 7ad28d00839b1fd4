// Arbitrary texts for the optimisation front end's 48 fields and for a run's
// symbol list: the grid is read or refused with a message, never loops
// without end, and every set it gives is within the parameters' range; the
// list's lines and a double-click anywhere on it stay within the text.
//
// The input is split at '\n' into the fields (from, to, step of each
// variable in slot order); the whole input is also the list.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "strategy/corridas/clique_lista.h"
#include "strategy/corridas/corrida_estrategia.h"
#include "strategy/corridas/grade_parametros.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
  qv::FaixasOtimizacao f;
  size_t inicio = 0;
  for (int campo = 0; campo < 48 && inicio <= entrada.size(); ++campo) {
    size_t fim = entrada.find('\n', inicio);
    if (fim == std::string::npos) fim = entrada.size();
    const std::string texto = entrada.substr(inicio, fim - inicio);
    qv::FaixaVariavel& v = f[static_cast<size_t>(campo / 12)][static_cast<size_t>(campo % 12 % 4)];
    (campo % 12 < 4 ? v.De : campo % 12 < 8 ? v.Ate : v.Passo) = texto;
    inicio = fim + 1;
  }
  const qv::LeituraGrade g = qv::LeGrade(f);
  Confere(g.grade.has_value() != !g.erro.empty());
  if (g.grade) {
    Confere(!g.grade->conjuntos.empty());
    Confere(static_cast<long long>(g.grade->conjuntos.size()) <= qv::kMaiorGrade);
    for (const qv::ConjuntoParametros& c : g.grade->conjuntos)
      for (const auto& slot : c)
        for (int16_t x : slot) Confere(x >= 0 && x <= qv::kMaiorParametro);
    qv::RotuloConjunto(g.grade->conjuntos.front());
  }
  int total = -1;
  const std::vector<qv::LinhaLista> linhas = qv::LinhasDaLista(entrada, &total);
  Confere(total >= 0 && static_cast<size_t>(total) >= linhas.size());
  for (const qv::LinhaLista& l : linhas) Confere(l.linha >= 1 && l.linha <= total && !l.simbolo.empty());
  for (size_t caret : {size_t{0}, tamanho / 2, tamanho, tamanho + 5}) {
    const qv::CliqueLista c = qv::SimboloDoClique(entrada, caret);
    Confere(c.simbolo.size() <= tamanho);
  }
  return 0;
}

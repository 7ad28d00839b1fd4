#pragma once
// The checks every kernel of the table of studies makes before its typed
// form runs (tabela_estudos.cpp, tabela_compostos.cpp).
#include "indicadores/estudo.h"

#include <cstddef>
#include <initializer_list>

namespace qv {

// The number of entries of one of the series.
size_t TamanhoDaSerie(const SeriesEstudo& s, SerieDoEstudo qual);

// The series the study reads, all of one size with at least the empty bar,
// and room for its lines. `calcula` gives the typed kernel's answer; any
// refusal leaves every output without value.
template <typename F>
bool RodaKernel(const SeriesEstudo& s, std::initializer_list<SerieDoEstudo> entradas, SaidasEstudo saidas,
                size_t linhas, F&& calcula) {
  const size_t tamanho = TamanhoDaSerie(s, *entradas.begin());
  bool valido = tamanho >= 1 && SaidasCabem(saidas, linhas, tamanho);
  for (SerieDoEstudo e : entradas) valido = valido && TamanhoDaSerie(s, e) == tamanho;
  if (valido && calcula()) return true;
  SaidasSemValor(saidas);
  return false;
}

}  // namespace qv

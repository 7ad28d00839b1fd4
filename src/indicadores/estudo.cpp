/*
 * Guards the calls to study kernels: RodaKernel takes series lengths and output room from here
 * before the calculation and blanks the outputs on refusal, while options are turned into whole
 * numbers one at a time.
 */
#include "indicadores/estudo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

std::optional<int> OpcaoInteira(OpcoesEstudo opcoes, size_t i) {
  if (i >= opcoes.size()) return std::nullopt;
  const double v = opcoes[i];
  // The range is tested on the double, since casting a value outside int is undefined; 14.0
  // passes, 14.5 and 3e9 do not.
  if (!std::isfinite(v) || v != std::trunc(v) || v < std::numeric_limits<int>::min() ||
      v > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(v);
}

void SaidasSemValor(SaidasEstudo saidas) {
  for (std::span<double> s : saidas) std::fill(s.begin(), s.end(), kSemValor);
}

bool SaidasCabem(SaidasEstudo saidas, size_t linhas, size_t entradas) {
  if (saidas.size() < linhas) return false;
  for (size_t i = 0; i < linhas; ++i)
    if (saidas[i].size() < entradas) return false;
  return true;
}

size_t TamanhoDaSerie(const SeriesEstudo& s, SerieDoEstudo qual) {
  switch (qual) {
    case SerieDoEstudo::Abertura:
      return s.abert.size();
    case SerieDoEstudo::Maxima:
      return s.max.size();
    case SerieDoEstudo::Minima:
      return s.min.size();
    case SerieDoEstudo::Fechamento:
      return s.fech.size();
    case SerieDoEstudo::Volume:
      return s.vol.size();
    case SerieDoEstudo::Negocios:
      return s.neg.size();
    case SerieDoEstudo::Data:
      return s.dias.size();
    case SerieDoEstudo::Hora:
      return s.horaMinuto.size();
  }
  // Reached only by a value outside the enumerators; RodaKernel refuses a size of 0.
  return 0;
}

}  // namespace qv

/*
 * Clears both portfolio marks bar by bar; an empty series keeps its stamp.
 */
#include "chart/carga/marcas_carga.h"

namespace qv {

void LimpaMarcas(SerieBarras& serie) {
  for (int k = 1; k <= serie.n(); ++k) serie.DefineMarcas(k, false, false);
}

}  // namespace qv

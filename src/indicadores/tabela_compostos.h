#pragma once
// The composite signal studies' rows of the table of studies
// (tabela_estudos.h), which adds them after the plain studies.
#include "indicadores/tabela_estudos.h"

#include <vector>

namespace qv {

void AcrescentaCompostos(std::vector<DescricaoEstudo>& tabela);

}  // namespace qv

#include "common/canal_tarimba_mlp.h"

namespace qv {

std::string DataTarimbaMLP(const DataHora& d) {
  return std::to_string(d.ano) + std::to_string(d.mes) + std::to_string(d.dia);
}

std::string SecaoTesteMLP(int NumJanela, const DataHora& d) {
  return std::to_string(NumJanela) + "." + DataTarimbaMLP(d);
}

}  // namespace qv

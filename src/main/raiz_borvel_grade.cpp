#include "main/raiz_borvel_grade.h"

#include "platform/relogio.h"

namespace qv {

void LigaBorvelGrade(Registro& r) {
  // The runner shows nothing and asks nothing: of the platform it takes
  // the clock alone.
  r.Cria<Relogio, RelogioSistema>();
}

std::unique_ptr<Registro> MontaRaizBorvelGrade() {
  auto r = std::make_unique<Registro>();
  LigaBorvelGrade(*r);
  if (auto faltam = r->Ausentes(); !faltam.empty()) throw ServicoAusente(faltam);
  return r;
}

}  // namespace qv

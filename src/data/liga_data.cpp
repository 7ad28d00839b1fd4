#include "data/liga_data.h"

#include "data/con_db.h"
#include "data/pega_url.h"

namespace qv {

void LigaData(Registro& r) {
  r.Requer<ProgramaDoBanco>("data");
  r.Requer<ProgramaDaBusca>("data");
}

}  // namespace qv

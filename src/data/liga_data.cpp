#include "data/liga_data.h"

#include "data/busca_solvane.h"
#include "data/con_db.h"
#include "data/pega_url.h"

namespace qv {

void LigaData(Registro& r) {
  // The add-on values chart window 1's custom studies and the hidden
  // window's poll share.
  r.Cria<Solvane, Solvane>(&r);
  r.Requer<PollSolvane>("data");
  r.Requer<ProgramaDoBanco>("data");
  r.Requer<ProgramaDaBusca>("data");
}

}  // namespace qv

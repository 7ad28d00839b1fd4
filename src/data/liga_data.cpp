#include "data/liga_data.h"

#include "data/con_db.h"
#include "data/frm_atualizar.h"
#include "data/pega_url.h"
#include "data/servicos.h"

namespace qv {

void LigaData(Registro& r) {
  r.Requer<JanelaDosServicos>("data");
  r.Requer<ProgramaDoBanco>("data");
  r.Requer<ProgramaDaBusca>("data");
  r.Requer<ProgramaDoAtualizador>("data");
}

}  // namespace qv

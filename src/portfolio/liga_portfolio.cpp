#include "portfolio/liga_portfolio.h"

#include "data/con_db.h"
#include "portfolio/marcas_carteira.h"

namespace qv {

void LigaPortfolio(Registro& r) { r.Cria<MarcasCarteiraCarga, MarcasDaCarteira>(r.Servico<ProgramaDoBanco>()); }

}  // namespace qv

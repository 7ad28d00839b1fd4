#include "portfolio/liga_portfolio.h"

#include "portfolio/marcas_carteira.h"

namespace qv {

void LigaPortfolio(Registro& r) { r.Cria<MarcasCarteiraCarga, MarcasDaCarteira>(); }

}  // namespace qv

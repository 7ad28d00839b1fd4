#include "menus/recursos_menus.h"

#include "menus/despacho_menus.h"

namespace qv {

void AvisaRecursoIndisponivel() { RecursoIndisponivel(); }

void RecursosPendentes::AbrePainelOrdens() { AvisaRecursoIndisponivel(); }
void RecursosPendentes::ExecutaPainelOrdens(BotaoPainel, double) { AvisaRecursoIndisponivel(); }
void RecursosPendentes::AbreJanelaMercado(int, const std::string&) { AvisaRecursoIndisponivel(); }
void RecursosPendentes::MostraSobre() { AvisaRecursoIndisponivel(); }
void RecursosPendentes::AbreAnalise(const std::string&, const std::string&, bool) { AvisaRecursoIndisponivel(); }
void RecursosPendentes::IniciaCicloAnalise() { AvisaRecursoIndisponivel(); }
void RecursosPendentes::AbreCarteira() { AvisaRecursoIndisponivel(); }
void RecursosPendentes::AbreBlackScholes() { AvisaRecursoIndisponivel(); }

}  // namespace qv

#include "menus/recursos_menus.h"

#include "platform/dialogos.h"

namespace qv {
namespace {
RecursosMenus* gRecursos = nullptr;
}

void AvisaRecursoIndisponivel() {
  DialogosAtuais().Mensagem("Recurso ainda não disponível.", "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
}

void RecursosPendentes::AbrePainelOrdens() { AvisaRecursoIndisponivel(); }
void RecursosPendentes::ExecutaPainelOrdens(BotaoPainel, double) { AvisaRecursoIndisponivel(); }
void RecursosPendentes::AbreJanelaMercado(int, const std::string&) { AvisaRecursoIndisponivel(); }
void RecursosPendentes::MostraSobre() { AvisaRecursoIndisponivel(); }
void RecursosPendentes::AbreAnalise(const std::string&, const std::string&, bool) { AvisaRecursoIndisponivel(); }
void RecursosPendentes::MostraComentario(const std::string&) { AvisaRecursoIndisponivel(); }
void RecursosPendentes::IniciaCicloAnalise() { AvisaRecursoIndisponivel(); }

void DefineRecursosMenus(RecursosMenus* recursos) { gRecursos = recursos; }
RecursosMenus* RecursosMenusAtuais() { return gRecursos; }

}  // namespace qv

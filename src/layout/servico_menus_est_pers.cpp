/*
 * Holds one plain pointer to the menu service for the process, null until one is set.
 */
#include "layout/servico_menus_est_pers.h"

namespace qv {
namespace {
ServicoMenusEstPers* servicoMenus = nullptr;
}  // namespace

void DefineServicoMenusEstPers(ServicoMenusEstPers* servico) { servicoMenus = servico; }
ServicoMenusEstPers* ServicoMenusEstPersAtual() { return servicoMenus; }

}  // namespace qv

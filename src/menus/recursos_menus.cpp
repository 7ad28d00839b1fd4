/*
 * Forwards the panel commands to the order panel when one is registered and otherwise shows the
 * notice that the feature is unavailable, as layouts and the portfolio window do every time.
 */
#include "menus/recursos_menus.h"

#include "menus/despacho_menus.h"

namespace qv {

void AvisaRecursoIndisponivel() { RecursoIndisponivel(); }

// Looked up afresh on each call, so a panel registered later is still found.
PainelOrdensMenus* RecursosPendentes::Painel() const {
  return servicos_ ? servicos_->Extensao<PainelOrdensMenus>(kPainelOrdens) : nullptr;
}
bool RecursosPendentes::PainelOrdensCarregado() { return Painel() && Painel()->Carregado(); }
// Without a panel the defaults offer plain buy and sell.
BotoesPainelOrdens RecursosPendentes::BotoesPainel() { return Painel() ? Painel()->Botoes() : BotoesPainelOrdens{}; }
void RecursosPendentes::AbrePainelOrdens() {
  if (auto* p = Painel()) return p->Abre();
  AvisaRecursoIndisponivel();
}
void RecursosPendentes::ExecutaPainelOrdens(BotaoPainel botao, double preco) {
  if (auto* p = Painel()) return p->Executa(botao, preco);
  AvisaRecursoIndisponivel();
}
void RecursosPendentes::AbreAnalise(const std::string&, const std::string&, bool) { AvisaRecursoIndisponivel(); }
void RecursosPendentes::AbreCarteira() { AvisaRecursoIndisponivel(); }

}  // namespace qv

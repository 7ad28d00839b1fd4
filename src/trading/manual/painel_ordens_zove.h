#pragma once
// The manual order panel as the menus reach it: "DIRARADU" opens it over
// chart window 1, and the price pane's order pop-up runs its buttons.
#include <QPointer>

#include "menus/painel_ordens_menus.h"
#include "platform/dialogos.h"
#include "trading/manual/frm_zove.h"

namespace qv {

class ComandosGrafico;
class Registro;

class PainelOrdensZove : public PainelOrdensMenus {
 public:
  // `servicos`: the registry whose chart window 1 the panel opens over.
  PainelOrdensZove(Dialogos& dialogos, const Registro& servicos) : d_(dialogos), servicos_(servicos) {}
  bool Carregado() override { return !zove_.isNull(); }
  BotoesPainelOrdens Botoes() override;
  void Abre() override;
  void Executa(BotaoPainel botao, double preco) override;

 private:
  Dialogos& d_;
  ComandosGrafico* Janela1() const;

  const Registro& servicos_;
  QPointer<frmZove> zove_;
};

}  // namespace qv

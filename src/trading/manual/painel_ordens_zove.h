#pragma once
// The manual order panel as the menus reach it: "DIRARADU" opens it over
// chart window 1, and the price pane's order pop-up runs its buttons.
#include <QPointer>

#include "menus/painel_ordens_menus.h"
#include "platform/dialogos.h"
#include "trading/manual/frm_zove.h"

namespace qv {

class GraficosDoProcesso;

class PainelOrdensZove : public PainelOrdensMenus {
 public:
  PainelOrdensZove(Dialogos& dialogos, const GraficosDoProcesso& graficos) : d_(dialogos), graficos_(graficos) {}
  bool Carregado() override { return !zove_.isNull(); }
  BotoesPainelOrdens Botoes() override;
  void Abre() override;
  void Executa(BotaoPainel botao, double preco) override;

 private:
  Dialogos& d_;
  const GraficosDoProcesso& graficos_;
  QPointer<frmZove> zove_;
};

}  // namespace qv

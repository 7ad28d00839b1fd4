#pragma once
// The chart windows' toolbar as the menus keep it: the buttons of tblTBR in
// the support database with their pictures, the customiser frmTBR and the
// rebuild of the default bar.
#include "chart/janela/servico_barra.h"

namespace qv {

class Relogio;

class BarraDoPrograma : public ServicoBarraFerramentas {
 public:
  // `relogio`: what a support database moved aside is stamped with.
  explicit BarraDoPrograma(const Relogio& relogio) : relogio_(relogio) {}
  bool CriaTabela() override;
  std::vector<BotaoBarra> Botoes() override;
  void Personaliza(QWidget* dono, Dialogos& dialogos) override;
  bool Recarrega() override;

 private:
  const Relogio& relogio_;
};

}  // namespace qv

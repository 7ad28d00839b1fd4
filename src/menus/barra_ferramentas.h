#pragma once
// The chart windows' toolbar as the menus keep it: the buttons of tblTBR in
// the support database with their pictures, the customiser frmTBR and the
// rebuild of the default bar.
#include "chart/janela/servico_barra.h"

namespace qv {

class ProgramaDoBanco;

class BarraDoPrograma : public ServicoBarraFerramentas {
 public:
  // `banco`: where the support database is obtained (its clock stamps one
  // moved aside, its boxes tell a full disk).
  explicit BarraDoPrograma(ProgramaDoBanco& banco) : banco_(banco) {}
  bool CriaTabela() override;
  std::vector<BotaoBarra> Botoes() override;
  void Personaliza(QWidget* dono, Dialogos& dialogos) override;
  bool Recarrega() override;

 private:
  ProgramaDoBanco& banco_;
};

}  // namespace qv

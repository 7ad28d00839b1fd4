#pragma once
// The chart windows' toolbar as the menus keep it: the buttons of tblTBR in
// the support database with their pictures, the customiser frmTBR and the
// rebuild of the default bar.
#include "chart/janela/servico_barra.h"

namespace qv {

class GraficosDoProcesso;
class ProgramaDoBanco;

class BarraDoPrograma : public ServicoBarraFerramentas {
 public:
  // `banco`: where the support database is obtained (its clock stamps one
  // moved aside, its boxes tell a full disk); `graficos`: the chart windows
  // whose bars the customiser reloads.
  BarraDoPrograma(ProgramaDoBanco& banco, const GraficosDoProcesso& graficos) : banco_(banco), graficos_(graficos) {}
  bool CriaTabela() override;
  std::vector<BotaoBarra> Botoes() override;
  std::vector<BotaoBarra> BotoesJaGravados() override;
  void Personaliza(QWidget* dono, Dialogos& dialogos) override;
  bool Recarrega() override;

 private:
  ProgramaDoBanco& banco_;
  const GraficosDoProcesso& graficos_;
};

}  // namespace qv

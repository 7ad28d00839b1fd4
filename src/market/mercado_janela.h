#pragma once
// The market windows as the chart windows call them: the announcement popup
// (frmMsg), the news bar and the index window. The news bar and the index
// window are not built yet: opening them records nothing and shows nothing.
#include "chart/janela/servicos_janela.h"

namespace qv {

class MercadoDaJanela : public ServicoMercadoJanela {
 public:
  void MostraNoticias() override;
  void AbreIndice() override;
  void MostraAnuncio(const std::string& texto) override;
  void ReabreJanelasAuxiliares() override;
  void GravaPosicoesAuxiliares() override;
  void AbreLocalizadorAtivos(QWidget* dono) override;
  bool JanelasDisponiveis() const override { return false; }
};

}  // namespace qv

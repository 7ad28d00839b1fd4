#pragma once
// The market windows as the chart windows call them: the announcement popup
// (frmMsg), the news bar (chart window 1's own), the news window, the
// symbol finder, the last-quotes table and the index panel.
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
  void AbreUltimasCotacoes() override;
  void AbreJanelaNoticias() override;
};

}  // namespace qv

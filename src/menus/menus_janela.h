#pragma once
// The menu container's items as the chart windows read and set them. Items
// the container does not hold yet keep the state they are designed with.
#include "chart/janela/servico_menus_janela.h"

namespace qv {

class MenusDaJanela : public ServicoMenusJanela {
 public:
  void DesabilitaNoticias() override;
  bool InternetLenta() override;
  void DesmarcaComparativo() override;
  bool MarcaReconexao() override;
  void LimpaTagEnvioAnalise() override;
  void MarcaVincular(int item, bool marcado) override;
  void MarcaArquivo29(const std::string& codigo) override;
  void AplicaMarcasInicio(const PreferenciasInicio& p) override;
  void MarcaEstudos(const MenusPintura& m) override;
  void LeMarcasPintura(MenusPintura& m) override;
  void PreparaOrdensClick(const OrdensDoClique& o) override;
  void OcultaOrdensClick() override;
  void LegendaIcone(bool maximizada) override;
  bool MarcaItem(const std::string& item, int indice) override;
  void DefineMarcaItem(const std::string& item, int indice, bool marcado) override;
  std::string TagItem(const std::string& item, int indice) override;
  void DefineTagItem(const std::string& item, int indice, const std::string& tag) override;
};

}  // namespace qv

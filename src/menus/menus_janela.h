#pragma once
// The menu container's items as the chart windows read and set them. Items
// the container does not hold yet keep the state they are designed with.
#include "chart/janela/servico_menus_janela.h"
#include "platform/itens_menu.h"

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
};

// The container's items' state, for the windows and the folders below the
// menus.
class ItensDoContainer : public ItensMenu {
 public:
  bool Marcado(std::string_view item, int indice) const override;
  void DefineMarcado(std::string_view item, int indice, bool marcado) override;
  std::string Tag(std::string_view item, int indice) const override;
  void DefineTag(std::string_view item, int indice, std::string_view tag) override;
  std::string Legenda(std::string_view item, int indice) const override;
};

}  // namespace qv

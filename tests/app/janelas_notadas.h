#pragma once
// Chart windows for the launcher's tests that open none: what the launcher
// asks of them is noted.
#include "app/janelas_grafico.h"

#include <string>
#include <vector>

namespace qv::teste {

struct JanelasNotadas : JanelasDoPrograma {
  void CarregaMenus() override { pedidos.push_back("menus"); }
  void CriaJanela1() override { pedidos.push_back("cria"); }
  void MostraJanela1(const std::string& tag) override { pedidos.push_back("mostra " + tag); }
  void MarcaFerramentasJanela1(const std::string& tag) override { pedidos.push_back("ferramentas " + tag); }
  void OcultaAgenteMenu() override { pedidos.push_back("agente"); }
  std::vector<std::string> pedidos;
};

}  // namespace qv::teste

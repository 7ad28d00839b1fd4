#pragma once
// Chart windows for the launcher's tests that open none, and a store of the
// community's studies that keeps them in memory: what the launcher asks of
// them is noted.
#include "app/escolha_operacao.h"
#include "app/estudos_comunidade.h"
#include "app/janelas_grafico.h"

#include <map>

#include <string>
#include <vector>

namespace qv::teste {

struct JanelasNotadas : JanelasDoPrograma {
  void CarregaMenus() override { pedidos.push_back("menus"); }
  void CriaJanela1() override { pedidos.push_back("cria"); }
  void MostraJanela1(const std::string& tag) override { pedidos.push_back("mostra " + tag); }
  void MarcaFerramentasJanela1(const std::string& tag) override { pedidos.push_back("ferramentas " + tag); }
  void OcultaAgenteMenu() override { pedidos.push_back("agente"); }
  // Counted apart from the requests: the launcher asks for them on its own.
  bool AqueceJanela1() override { return ++aquecimentos < passosAquecimento; }
  void EncerraAquecimento() override { ++encerramentosAquecimento; }
  std::vector<std::string> pedidos;
  int aquecimentos = 0;
  int passosAquecimento = 0;
  int encerramentosAquecimento = 0;
};

struct ComunidadeNotada : GuardaEstudosComunidade {
  bool GuardaEstudo(const std::string& nome, const std::string& texto) override {
    guardados[nome] = texto;
    return true;
  }
  bool ExisteEstudo(const std::string& nome) override { return guardados.count(nome) > 0; }
  std::map<std::string, std::string> guardados;
};

// The chooser answered as the test sets it; counts how often it was asked.
struct EscolhaNotada : EscolhaOperacao {
  bool EscolheRobos(QWidget*) override {
    ++perguntas;
    return robos;
  }
  bool robos = false;
  int perguntas = 0;
};

}  // namespace qv::teste

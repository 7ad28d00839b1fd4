#pragma once
// Stand-ins of the services above the chart windows, recording what the
// windows ask of them.
#include "chart/janela/servicos_janela.h"

#include <string>
#include <vector>

namespace qv::teste {

class MenusFalsos : public ServicoMenusJanela {
 public:
  void DesabilitaNoticias() override { pedidos.push_back("desabilita notícias"); }
  bool InternetLenta() override { return internetLenta; }
  void DesmarcaComparativo() override { pedidos.push_back("desmarca comparativo"); }
  bool MarcaReconexao() override { return false; }
  void LimpaTagEnvioAnalise() override {}
  void MarcaVincular(int, bool) override {}
  void MarcaArquivo29(const std::string& codigo) override { arquivo29 = codigo; }
  bool internetLenta = false;
  std::string arquivo29;
  std::vector<std::string> pedidos;
};

class MercadoFalso : public ServicoMercadoJanela {
 public:
  void MostraNoticias() override { pedidos.push_back("notícias"); }
  void AbreIndice() override { pedidos.push_back("índice"); }
  void MostraAnuncio(const std::string& texto) override { pedidos.push_back("anúncio " + texto); }
  void ReabreJanelasAuxiliares() override {}
  void GravaPosicoesAuxiliares() override {}
  void AbreLocalizadorAtivos(QWidget* dono) override { donoLocalizador = dono; }
  QWidget* donoLocalizador = nullptr;
  std::vector<std::string> pedidos;
};

// Hands the stand-ins to the chart windows while it lives.
class ServicosFalsosInstalados {
 public:
  ServicosFalsosInstalados() : anteriores_(ServicosDaJanelaGrafico()) {
    ServicosDaJanelaGrafico().menus = &menus;
    ServicosDaJanelaGrafico().mercado = &mercado;
  }
  ~ServicosFalsosInstalados() { ServicosDaJanelaGrafico() = anteriores_; }
  MenusFalsos menus;
  MercadoFalso mercado;

 private:
  ServicosJanelaGrafico anteriores_;
};

}  // namespace qv::teste

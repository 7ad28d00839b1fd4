#pragma once
// What a chart window calls in the subsystems above it: the market windows
// (news bar, index window, announcements), the menu container, the layout
// files, the trade-filter simulator, the drawn objects and the custom-study
// runner. Each folder above implements its interface (the least of it until
// the subsystem is built); the program's composition root hands them to the
// chart windows here before any window exists, and refuses to start while
// one is missing.
#include <string>
#include <vector>

#include "chart/servico_layout.h"

class QWidget;

namespace qv {

class ServicoMercadoJanela {
 public:
  virtual ~ServicoMercadoJanela() = default;
  virtual void MostraNoticias() = 0;                         // mnuNoticias_Click: the news bar
  virtual void AbreIndice() = 0;                             // mnuIBOV_Click: the index window
  virtual void MostraAnuncio(const std::string& texto) = 0;  // frmMsg with Carrega
  // Window 1's exit was refused: the index and news windows that closed
  // with it open again.
  virtual void ReabreJanelasAuxiliares() = 0;
  virtual void GravaPosicoesAuxiliares() = 0;  // index and news window positions to Pref
  // The symbol finder ("Ver Lista com Todos os Ativos"), modeless over the
  // chart window given.
  virtual void AbreLocalizadorAtivos(QWidget* dono) = 0;
};

class ServicoMenusJanela {
 public:
  virtual ~ServicoMenusJanela() = default;
  virtual void DesabilitaNoticias() = 0;  // off-line: the news items and button greyed
  virtual bool InternetLenta() = 0;       // mnuILenta "Internet Lenta (Latência > 200 ms)"
  virtual void DesmarcaComparativo() = 0; // unticks mnuEstudos(2)
  virtual bool MarcaReconexao() = 0;      // the Tag of mnuArquivo(0) is "1"
  virtual void LimpaTagEnvioAnalise() = 0;  // empties the Tag of mnuArquivo(15)
  virtual void MarcaVincular(int item, bool marcado) = 0;  // mnuVincular(item)
  // The one-shot code the symbol finder searches: the tag of File entry 29.
  virtual void MarcaArquivo29(const std::string& codigo) = 0;
};

class ServicoSimuladorJanela {
 public:
  virtual ~ServicoSimuladorJanela() = default;
  virtual bool Aberto() = 0;  // the trade-filter simulator window holds the charts
};

class ServicoDesenhosJanela {
 public:
  virtual ~ServicoDesenhosJanela() = default;
  virtual void ApagaObjetos(int janela) = 0;  // mnuApagaTudo_Click(True, 0) of that window
};

class ServicoEstudosPersJanela {
 public:
  virtual ~ServicoEstudosPersJanela() = default;
  virtual void LimpaEstPers(int janela) = 0;  // temporary files and results of the window's custom studies
};

struct ServicosJanelaGrafico {
  ServicoMercadoJanela* mercado = nullptr;
  ServicoMenusJanela* menus = nullptr;
  ServicoLayout* layout = nullptr;
  ServicoSimuladorJanela* simulador = nullptr;
  ServicoDesenhosJanela* desenhos = nullptr;
  ServicoEstudosPersJanela* estudosPers = nullptr;
};

// The services of this process's chart windows.
ServicosJanelaGrafico& ServicosDaJanelaGrafico();

// Names of the services not handed over (empty when all are).
std::vector<std::string> ServicosJanelaAusentes(const ServicosJanelaGrafico& s);

}  // namespace qv

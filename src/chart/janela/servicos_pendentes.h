#pragma once
// The least services of the subsystems above the chart windows whose
// folders do not exist yet (the robot panel, the order book, the live last-price marker, the portfolio,
// the oscillator panes, the composite signal studies, the combined strategy): each does what a chart window does without that subsystem,
// which is nothing. The chart's Liga function registers them; each moves to
// its own folder, grown in place, when its subsystem is built.
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/janela/servicos_janela.h"

namespace qv {

class RoboPendente : public ServicoRoboJanela {
 public:
  void DesenhaPainelRobo(ContextoPintura& c) override;
};

class OrdensPendentes : public ServicoOrdensJanela {
 public:
  void OrdsGraf(ContextoPintura& c) override;
};

class LigacoesPendentes : public ServicoLigacoesJanela {
 public:
  void DesenhaUltimoPreco(ContextoPintura& c) override;
};

// The pane studies: the oscillators, composites, gaps and the combined
// strategy paint nothing yet; a custom study goes to the custom-study
// runner's service.
class PaineisPendentes : public ServicosPaineis {
 public:
  // The custom-study runner lives in a folder above this one: it is taken
  // from the program's registry when a pane runs a custom study.
  explicit PaineisPendentes(const Registro& servicos) : servicos_(servicos) {}
  void DesenhaIFR(ContextoPintura& c, double W, int slot) const override;
  void DesenhaMomento(ContextoPintura& c, double W, int slot) const override;
  void CalculaOBV(ContextoPintura& c, double W, int slot) const override;
  void DesenhaOscDidi(ContextoPintura& c, double W, int slot) const override;
  void DesenhaIFElder(ContextoPintura& c, double W, int slot) const override;
  void CalculaCCI(ContextoPintura& c, double W, int slot) const override;
  void CalcDMI(ContextoPintura& c, double W, int slot) const override;
  void DesenhaTrix(ContextoPintura& c, double W, int slot) const override;
  void DesenhaMACD(ContextoPintura& c, double W, bool histograma, bool linhas, int slot) const override;
  void CalculaEstocastico(ContextoPintura& c, double W, int modo, int slot) const override;
  void z2_Generico(ContextoPintura& c, double W, const std::string& nome, int& slot) const override;
  void DesenhaSuperIndex(ContextoPintura& c, double W, const std::string& legenda, int slot) const override;
  void DesenhaSinalContratos(ContextoPintura& c, double W, const std::string& legenda, int slot) const override;
  void MarcaGaps(ContextoPintura& c, double W) const override;
  void ProcessaStratX(ContextoPintura& c) const override;

 private:
  const Registro& servicos_;
};

class CarteiraPendente : public ServicoCarteiraJanela {
 public:
  void CarregaCART(int janela) override;
};

}  // namespace qv

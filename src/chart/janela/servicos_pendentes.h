#pragma once
// The least services of the subsystems above the chart windows whose
// folders do not exist yet (the live last-price marker, the portfolio, the
// composite signal studies, the combined strategy): each does what a chart window does without that
// subsystem, which is nothing. The chart's Liga function registers them;
// each moves to its own folder, grown in place, when its subsystem is built.
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/janela/servicos_janela.h"

namespace qv {

class LigacoesPendentes : public ServicoLigacoesJanela {
 public:
  void DesenhaUltimoPreco(ContextoPintura& c) override;
};

// The pane services: the composites, gaps and the combined
// strategy paint nothing yet; a custom study goes to the custom-study
// runner's service.
class PaineisPendentes : public ServicosPaineis {
 public:
  // The custom-study runner lives in a folder above this one: it is taken
  // from the program's registry when a pane runs a custom study.
  explicit PaineisPendentes(const Registro& servicos) : servicos_(servicos) {}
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

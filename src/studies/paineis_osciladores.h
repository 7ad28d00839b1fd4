#pragma once
// The oscillator painters of the auxiliary panes as the paint calls them.
// The DMI, Trix, MACD and Didi oscillator panes (osciladores_pintores.h) and
// the momentum, Elder force, RSI, CCI, stochastic and OBV panes
// (osc_pintores.h) are each painted in full by their own painter.
#include "chart/janela/servicos_pendentes.h"
#include "studies/texto_estudo_painel.h"

#include <string>
#include <string_view>

namespace qv {

// The caption of a pane study (MontaTituloEstudo): the title, then in
// parentheses the positive variables and the non-zero levels, "IFR (14, 30,
// 70)"; the bare title when there is none.
std::string TituloComParametros(std::string_view titulo, const EstudoPainel& e);

class PaineisOsciladores : public PaineisPendentes {
 public:
  using PaineisPendentes::PaineisPendentes;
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
  // The composite signal studies and the signal product's futures study:
  // their parameters and caption (titulo_painel_estudo.h).
  void DesenhaSuperIndex(ContextoPintura& c, double W, const std::string& legenda, int slot) const override;
  void DesenhaSinalContratos(ContextoPintura& c, double W, const std::string& legenda, int slot) const override;
  // The gaps of the price pane (studies/auto_gaps.h).
  void MarcaGaps(ContextoPintura& c, double W) const override;
};

}  // namespace qv

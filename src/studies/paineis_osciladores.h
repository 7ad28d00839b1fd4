#pragma once
// The oscillator painters of the auxiliary panes as the paint calls them.
// The DMI, Trix, MACD and Didi oscillator panes are painted in full
// (osciladores_pintores.h); until the other oscillators draw their lines,
// each gives its pane the study's short name and its title with the
// parameters read from the pane study text; a text that cannot be read
// leaves the pane empty.
#include "chart/servicos_pendentes.h"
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
};

}  // namespace qv

#pragma once
// A custom study over the prices: its four lines drawn in the chart's price
// scale on the price pane, bar by bar, and its rules tested on every bar
// from the start bar, their calls registered as the chart's signals.
#include "chart/pintura/contexto_pintura.h"
#include "customstudy/runner/execucao_estudo.h"
#include "customstudy/runner/regras.h"

namespace qv {

// The rule pass of one bar of a study, as the rules stage gives it: it
// calls buy, sell or flat for the bar through the study's signal marks.
class PassoRegrasBarra {
 public:
  virtual ~PassoRegrasBarra() = default;
  virtual bool TemRegra() const = 0;
  virtual void Barra(int i) = 0;
};

// The chart's signal registration for one study in one pane: the study's
// position (bought / sold) kept from call to call of one pass, the window's
// signal-state word, the bar width of the run.
class MarcasSinalEstudo : public SinalizadorEstudo {
 public:
  MarcasSinalEstudo(ContextoPintura& c, int painel, double larguraBarra)
      : c_(c), painel_(painel), W_(larguraBarra) {}
  void Compra(int barra, double& preco) override;
  void Venda(int barra, double& preco) override;
  void Zera(int barra, double& preco) override;

 private:
  ContextoPintura& c_;
  int painel_;
  double W_;
  bool comprado_ = false, vendido_ = false;
};

// The price-pane scale of a custom study: the paint's price scale with its
// factor taken afresh from the visible range (100 when the range is flat),
// so the study never depends on the factor another pane left behind.
EscalaPreco EscalaEstudoPainelPreco(const ContextoPintura& c);

// Draws the study's configured lines over the prices (segments only where
// one end is above 0; steps when the study asks for them) from the first
// visible bar on, runs `regras` (may be null) on every bar from the start
// bar (1 in strategy mode, Co + 1 otherwise) after that bar's segments, and
// leaves the pane's pen at the foreground colour, solid, width 1.
void PintaEstudoPainelPreco(ContextoPintura& c, const ExecucaoEstudoPers& e, PassoRegrasBarra* regras);

}  // namespace qv

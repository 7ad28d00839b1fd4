#pragma once
// The option calculator the Portfolio menu opens (Ctrl+F3, "Aplicar
// Black-Scholes (Opções)", the bar's "aplic"), built by the market folder
// above the menus. Until a folder registers it the command answers that the
// feature is not there yet.
namespace qv {

class JanelaBlackScholesMenus {
 public:
  static constexpr const char* kNomeServico = "calculadora de opções";
  virtual ~JanelaBlackScholesMenus() = default;
  // Shows the calculator modeless over chart window 1 (brought forward when
  // already open).
  virtual void Abre() = 0;
};

}  // namespace qv

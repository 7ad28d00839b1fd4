#pragma once
// The pane services the studies folder implements: the composite signal
// studies' preamble and the gaps. The oscillators are pane studies
// (estudos_do_painel.h).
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
  // The composite signal studies and the signal product's futures study:
  // their parameters and caption (titulo_painel_estudo.h).
  void DesenhaSuperIndex(ContextoPintura& c, double W, const std::string& legenda, int slot) const override;
  void DesenhaSinalContratos(ContextoPintura& c, double W, const std::string& legenda, int slot) const override;
  // The gaps of the price pane (studies/auto_gaps.h).
  void MarcaGaps(ContextoPintura& c, double W) const override;
};

}  // namespace qv

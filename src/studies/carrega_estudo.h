#pragma once
// Switching a built-in oscillator or a ready-made signal study on in an
// auxiliary pane (CarregaEstudo): which study and which pane, its variables
// and levels (remembered values, the study's defaults and the user's
// answers), checked, then the pane study text and the remembered values
// written, the layout widened to show the pane, and a repaint.
#include "chart/janela/servicos_janela.h"

#include <string>

namespace qv {

// The target-pane dialog (Botao): the pane chosen, "0", "1" or "2".
class DialogoPainelAlvo {
 public:
  static constexpr const char* kNomeServico = "escolha do painel do estudo";
  virtual ~DialogoPainelAlvo() = default;
  virtual std::string Botao(const std::string& titulo, int layout) = 0;
};

// The layout after a study is put in pane `painel` (0..2): the next layout
// that shows it ("Invisível" and the order book become "Médio", a one-pane
// layout becomes two stacked panes for pane 1, two panes become three for
// pane 2).
int LayoutMostraPainel(int layout, int painel);

// The buttons the target-pane dialog offers for a layout: their captions
// and the pane each answers; none when no auxiliary pane is shown.
struct BotaoPainelAlvo {
  std::string legenda;
  int painel;
};
std::vector<BotaoPainelAlvo> BotoesPainelAlvo(int layout);

// Menu load (`estReload` empty): the study is the menu caption without "&",
// the pane is asked. Direct load (reload button): `estReload` and `gIndex`.
void CarregaEstudo(JanelaEstudos& j, DialogoPainelAlvo& alvo, const std::string& legendaMenu,
                   const std::string& estReload, int gIndex);

inline constexpr std::string_view kTituloValorInvalido = "Valor inválido";
inline constexpr std::string_view kApenasInteiros = "Valor inválido.\r\nApenas números inteiros devem ser utilizados.";
inline constexpr std::string_view kApenasPositivas =
    "Valor inválido.\r\nApenas variáveis positivas devem ser utilizadas.";
inline constexpr std::string_view kValorInvalido = "Valor inválido.";

}  // namespace qv

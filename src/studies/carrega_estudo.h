#pragma once
// Switching a built-in oscillator or a ready-made signal study on in an
// auxiliary pane (CarregaEstudo): which study and which pane, its variables
// and levels (remembered values, the study's defaults and the user's
// answers), checked, then the pane study text and the remembered values
// written, the layout widened to show the pane, and a repaint.
#include "chart/janela/comandos_estudos_janela.h"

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

// The Direz Avara's ready-made configuration (the QD2 filter) is offered on
// the mini-index of the BM&F at 6 minutes.
bool OfereceConfiguracaoQD2(std::string_view titulo, std::string_view intervalo);
inline constexpr std::string_view kTituloQD2 = "Direz Avara com Filtro QD2";
inline constexpr std::string_view kPerguntaQD2 =
    "Deseja utilizar a configuração personalizada e configurada pelo Prof. Velarmo?\r\n\r\n"
    "Parâmetros: 12, 30, 30, 6\r\n"
    "Sentido: Vendido\r\n"
    "Tempo Gráfico: 6 min\r\n"
    "Excluindo Dia da Semana: 3ª\r\n"
    "Excluindo Hora de Entrada: 13\r\n"
    "Filtrando operações com menos de 60% de probabilidade de lucro (com exceções)";

inline constexpr std::string_view kTituloValorInvalido = "Valor inválido";
inline constexpr std::string_view kApenasInteiros = "Valor inválido.\r\nApenas números inteiros devem ser utilizados.";
inline constexpr std::string_view kApenasPositivas =
    "Valor inválido.\r\nApenas variáveis positivas devem ser utilizadas.";
inline constexpr std::string_view kValorInvalido = "Valor inválido.";

}  // namespace qv

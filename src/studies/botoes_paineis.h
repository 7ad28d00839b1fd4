#pragma once
// The buttons of the auxiliary panes: the strip of pane k (close, and
// reduce/enlarge) and the reload button (which asks the stored study's
// parameters again), and the layout box's click handling (cboGraf2_Click).
#include "chart/janela/comandos_estudos_janela.h"
#include "studies/carrega_estudo.h"

namespace qv {

inline constexpr std::string_view kTravadaEstrategia = "Função travada pela tela de Estratégias (tecla F12).";
inline constexpr std::string_view kVerticalIndisponivel = "Opção não disponível para gráficos na Vertical.";

// Where a pane reduced by its header button is kept (fm(pane).Tag "1"):
// section "fm-index", key "<window>-<pane>", value "1" or "0".
inline constexpr std::string_view kSecaoPainelReduzido = "fm-index";
std::string ChavePainelReduzido(int janela, int painel);

// Whether a click at press position p on strip k hits the close button:
// on a flat strip (255 twips high) right of 465, on an upright one above 255.
bool CliqueFecha(bool deitada, int posicao);

// Closing pane k in layout L: the stored study texts and the custom-study
// runner records of the panes behind it move forward, the slot left free is
// cleared, and the layout loses a pane. Returns the new layout.
int FechaPainel(int janela, int painel, int layout);

void picFech_Click(JanelaEstudos& j, int painel, bool deitada, int posicao);
class RecursosEstudos;
// A custom study's parameters are asked again through the custom-study
// loader `r` (without one the pane keeps its stored study).
void picReload_Click(JanelaEstudos& j, DialogoPainelAlvo& alvo, int painel, RecursosEstudos* r = nullptr);

// The layout box's click handling: the reduced states of a side-by-side
// layout, the study items' marks and tags for the panes shown, and the
// choice kept for the window.
void cboGraf2_Click(JanelaEstudos& j);

}  // namespace qv

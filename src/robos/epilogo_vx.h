#pragma once
// The close of an engine pass after its robot loop: the stop groups'
// financial stops, the closed replays' money, the position display, and
// the money stage with the global result, its scale and the stop shield.
#include "robos/passo_vx.h"

namespace qv {

// A configured group whose money reached its stop gain or its stop loss
// runs its exit (which acts only while the group offers "SAIR").
void ChecaStopGrupoVX(PassoVX& p, int g);

// The money of the closed replays 1..5 added to the global result.
void SomaReplaysVX(PassoVX& p);

// The share of the configured contracts now sold, one IND weighing five
// WIN: the bar's width and colour and its caption.
void MostraPosicaoVX(EstadoGerenciadorVX& e);

// The last stage of the pass: global result, the day's high and low, the
// money scale, the position display, and the stop shield's arming and
// firing.
void EstagioDinheiroVX(PassoVX& p);

// The daily reset's part of the above: the global result, its scale, the
// position display and the replays' money back to a new day's values.
void ReiniciaDinheiroDoDiaVX(EstadoGerenciadorVX& e);

}  // namespace qv

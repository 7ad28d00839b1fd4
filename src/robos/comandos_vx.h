#pragma once
// The manager's command labels: a robot's (lCyborg: "SAIR" leaves the
// position, "FORÇAR" moves the resting order to a price that executes), a
// stop group's, a contract's and a signal variant's ("SAIR": every robot of
// the set leaves). The window calls the Clica* functions from the labels'
// clicks; the engine runs the same commands for its group stops, its stop
// shield and its entry timer. A command acts only on the caption the engine
// last gave its label, so a click on "..." does nothing.
//
// The engine's side of the captions lives here too: in every pass it
// offers "SAIR" on the robots that may leave beyond those the entry and
// exit states set, watches sell orders waiting for their cancellation, and
// carries each robot's offer up to its group, contract and variant.
#include "robos/entradas_robos.h"
#include "robos/estado_robos.h"
#include "robos/passo_vx.h"
#include "robos/saidas_robos.h"

namespace qv {

// The window's clicks (lCyborg_Click, l2Cyborg_Click, lblWinCyborg_Click /
// lblIndCyborg_Click, lvxCyborg_Click).
void ClicaRoboVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, int i, SaidasRobosVX& saidas);
void ClicaGrupoVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, int g, SaidasRobosVX& saidas);
void ClicaContratoVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, bool ind, SaidasRobosVX& saidas);
void ClicaVarianteVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, int k, SaidasRobosVX& saidas);

// The same commands inside an engine event.
void ComandoRoboVX(PassoVX& p, int i);
void SaidaGrupoVX(PassoVX& p, int g);
void SaidaContratoVX(PassoVX& p, bool ind);
void SaidaVarianteVX(PassoVX& p, int k);
void SaiContratosZeradosVX(PassoVX& p);

// The row's steps of the pass: before its state handling (the row's
// router feedback already read) and after its money.
void PreEtapaComandosVX(PassoVX& p, int i);
void CaudaComandosVX(PassoVX& p, int i);

}  // namespace qv

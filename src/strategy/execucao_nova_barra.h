#pragma once
// The newest-bar signal actions of the paint (a step of the paint road):
// with a strategy applied and the new-bar alarm rule open, the buy or else
// the sell signal that the registration listed for the bar before the
// newest one is broadcast to the signal-rental service, sent as a robot
// order, recorded for the staff accounts and sounded, then mailed; each
// action once per signal bar. The actions go through the window's action
// service and run after the paint; a paint with enviaAcoes off (list
// searches, optimisations) acts on nothing.
#include "chart/carga/sinais_janela.h"
#include "strategy/estado_acoes_janela.h"
#include "chart/pintura/passos_pintura.h"
#include "strategy/robo/ordem_robo.h"
#include "strategy/signals/passe_sinais.h"

#include <string>

namespace qv {

struct EstadoAluguel;

// `aluguel`: the program's signal-rental link, which a due signal is
// broadcast on.
void ExecutaSinaisNovaBarra(ContextoPintura& c, EstadoAluguel& aluguel);

// The paint's window as the signal actions see it.
ContextoSinal ContextoSinalDaPintura(ContextoPintura& c);

// A signal of the newest bars that is due now (SinalDevido), acted on from
// the paint: nothing from a paint that sends no actions (a run's) or from
// a window without guards. The robot order names the signal's slot: for a
// combined strategy's transition the alarm's new guard (n, or n + 1 for a
// held one); for a single study's signal bar n - 1 when entries wait for
// the next bar and exits go at once, else bar n.
void AgeNoSinalDevido(ContextoPintura& c, EstadoAluguel& aluguel, const SinalDevido& s, bool combinada);

// The chart robot as its window holds it, and its order of a side whose
// state goes to bar slot `barra` (strategy/robo/ordem_robo.h).
RoboDaJanela RoboDaPintura(const JanelaPintura& j);
void EnviaOrdemRoboDaJanela(JanelaPintura& j, ServicoAcoes& acoes, bool compra, int barra);

// The signal variant of the staff records from the caption of auxiliary
// pane 0's name label: "::Varelux " removed, then every "m", then the outer
// blanks.
std::string VarianteSinal(std::string legendaPainel0);

}  // namespace qv

#pragma once
// The chart robot's order (EnviaOrdemRobo): a buy or sell alarm of the
// newest bars, or the exit sent ahead at the gain target, becomes a robot
// order for the outside order router ("BorvelRZQ"), under the robot's
// guards: the advanced-operation screen's route (it is told entry and exit
// times and prices instead), an entry dropping a pending pre-send, a second
// order of the same side in a row refused, a pre-sent exit confirmed by a
// price alteration; a managed exit needs its entry's router number; past
// the robot's end hour no entry goes (exits do). The hand-off goes through
// the router link's queue (tried again while the router is missing, never
// twice once it took the order, dropped when the robot is switched off
// first), so the chart stays responsive; the router answers only in the
// settings store, read when the hand-off ends into the bar's order slot,
// and an order it did not acknowledge is said to the user. A failed or
// rejected order switches the robot off (when the robot asks for that),
// with its error log shown and the user mailed. Every refusal and alert
// leaves a robot log.
#include "strategy/programa_sinal.h"
#include "strategy/estado_acoes_janela.h"
#include "ordens/ordem_robo_texto.h"
#include "strategy/robo/ordens_robo.h"

#include <functional>
#include <memory>
#include <string>

namespace qv {

class Relogio;

// What the order reads of its chart window at the moment of the alarm.
struct RoboDaJanela {
  ConfigRoboOrdem robo;
  bool RbtOK = false, RbtZQOP = false;
  int CV = 0;           // 0: a buy enters
  int janela = 1;
  std::string simbolo;  // the ticker box's tag
  double RbtFlecha = 0;
  double fechN = 0, fechAnterior = 0;  // closes of bars n and n - 1
  std::string dataN, dataAnterior;     // their date texts
};

// Where the order goes and what it leaves: the window's order record (its
// slots, the robot's last router number, pre-send and side), the side
// marks, the action service, the program (router hand-off, logs shown,
// mail) and the clock. desligaRobo switches the window's robot off.
struct MeiosDoRobo {
  OrdemRoboBarra* ordens = nullptr;
  std::weak_ptr<GuardasSinal> guardas;
  ServicoAcoes* acoes = nullptr;
  ProgramaDoSinal* programa = nullptr;
  const Relogio* relogio = nullptr;
  std::function<void()> desligaRobo;
  // Whether the window's robot is still on: an order still queued for the
  // router when it is switched off is dropped. Empty: always on.
  std::function<bool()> roboLigado;
  // Paints the window again once the router's answers are in its order
  // record (the hand-off ends after the paint that sent the order).
  std::function<void()> repinta;
};

void EnviaOrdemRobo(const RoboDaJanela& j, bool compra, int barraOrdem, const MeiosDoRobo& m);

}  // namespace qv

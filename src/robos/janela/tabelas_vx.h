#pragma once
// What the manager window itself does with the robot and stop-group
// tables, apart from the engine: adding rows, recounting the summaries,
// projecting the set's largest gain, tie and loss, and naming the closing
// log. Plain code over the
// engine's state, so the window stays a view of it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/relogio.h"
#include "robos/estado_robos.h"

namespace qv {

// "+ Robô": the lowest free row becomes a robot in "OFF" with no name;
// its index, or -1 while the robots run or when all sixty are in use.
int AdicionaRoboVX(EstadoGerenciadorVX& e);
// "+ Stop": the lowest free group; its index, or -1 (running, or all ten).
int AdicionaGrupoVX(EstadoGerenciadorVX& e);

// The contract, signal and group counts from the rows in use.
void RecontaResumosVX(EstadoGerenciadorVX& e);

// The three projection captions ("GAIN Máx. Proj.: ...").
struct ProjecaoVX {
  std::string gain, empate, loss;
};
ProjecaoVX ProjetaVX(const EstadoGerenciadorVX& e);


// The closing log under the day folder: its file name and its text.
std::string NomeLogFechamentoVX(const DataHora& agora);
std::string TextoLogFechamentoVX(const DataHora& agora);

// The letters of the configured stop groups, after "Nenhum": the robot
// panel's "Stop $" list.
std::vector<std::string> EscolhasGrupoVX(const EstadoGerenciadorVX& e);

// A stop group's limits in reais as the group panel confirms them (numbers
// already checked): each rounded to whole reais, an exact half to the even
// one, into the group's captions and its layout values. False while the
// robots run or for a group not configured.
bool GuardaGrupoVX(EstadoGerenciadorVX& e, int j, double stopLoss, double stopGain);

}  // namespace qv

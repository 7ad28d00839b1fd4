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

// A robot's configuration as the window's panel confirms it: the variant
// text ("VX 1".."VX Light"), the contract ("WIN" or "IND"), the contract
// series in force, the quantity, the entry adjustment, the stop gain and
// the stop loss (points or "Nenhum"). False, with nothing changed and the
// message for the user in `erro`, when a value does not fit.
// `grupo` is the stop group's letter ("A".."J", a configured group) or
// "Nenhum".
struct ConfigRoboVX {
  std::string variante, contrato, serie, qtde, ajusteE = "0", stopGain = "Nenhum", stopLoss = "Nenhum";
  std::string grupo = "Nenhum";
};
bool ConfiguraRoboVX(EstadoGerenciadorVX& e, int i, const ConfigRoboVX& c, std::string& erro);

// The letters of the configured stop groups, after "Nenhum": the robot
// panel's "Stop $" list.
std::vector<std::string> EscolhasGrupoVX(const EstadoGerenciadorVX& e);

// A stop group's limits in reais as the group panel confirms them (numbers
// already checked): each rounded to whole reais, an exact half to the even
// one, into the group's captions and its layout values. False while the
// robots run or for a group not configured.
bool GuardaGrupoVX(EstadoGerenciadorVX& e, int j, double stopLoss, double stopGain);

}  // namespace qv

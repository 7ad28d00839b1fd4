#pragma once
// The robot panel ("Config Robô") as plain values: what its lists offer,
// what the opener puts in them from a robot row, and the saving
// ("Incluir") that checks the choices, builds the robot's code name and
// stores the row. The window shows these values in its controls and asks
// the field checks (campos_vx.h) before the saving.
#include <string>
#include <string_view>
#include <vector>

#include "robos/estado_robos.h"

namespace qv {

// The lists' items, in the order the lists show them.
const std::vector<std::string>& EstudosVX();       // "VX 1" .. "VX Light"
const std::vector<std::string>& StopsGainVX();     // "Nenhum", "195", ...
const std::vector<std::string>& StopsLossVX();     // "705", ...
const std::vector<std::string>& StopsGainAjVX();   // "Nenhum", "135", ...
const std::vector<std::string>& TimersSaidaVX();   // "Nenhum", "1 min" .. "60 min"
const std::vector<std::string>& ContratosVX();     // "WIN", "IND"
const std::vector<std::string>& Opcoes16hVX();     // "Sim", "Não"

// The panel's fields; a list's text is its chosen item, empty when none is.
struct PainelRoboVX {
  std::string cboEstudo;
  std::string txtNome;
  bool personalizado = false;  // optConfig(1)
  // The stop gain and stop loss of the chosen mode: cboSG/cboSL (0), lists,
  // in "Nativo"; cboSG/cboSL (1), editable, in "Personalizado".
  std::string cboSG = "Nenhum", cboSL = "705";
  std::string cboSGf = "Nenhum";
  std::string txtPontos, txtPontosSaida, txtPontosTimer, txtLimiteMax;
  std::string cboTimer = "Nenhum";
  std::string cboContrato;
  std::string txtQtde = "0";
  std::string cboSF = "Nenhum";
  std::string cbo16h = "Sim";
  bool chkZerar = false, chkIgnoraEnt = false;
};

// The opener's fill from row i: the stored values, where a list holds
// them; otherwise the list's preset (no choice for the signal and the
// contract, the first item of a "Nativo" stop list, "Nenhum" for the
// group, the timer and the adjusted stop gain, "Sim" for "16h42").
PainelRoboVX PainelDoRoboVX(const EstadoGerenciadorVX& e, int i);

// What "Incluir" found: nothing stored unless `ok`; otherwise the message,
// its title and the field that takes the focus (a control's name); the
// quantity field set to "0" when `qtdeZero`.
struct InclusaoRoboVX {
  bool ok = false;
  std::string mensagem, titulo, foco;
  bool qtdeZero = false;
};

// The checks of "Incluir" after the field checks (adjusted stop gain
// beside a stop gain, the contract, the quantity, IND's lot of 5), then
// the name, the row's values and its captions, and the recount. `serie`
// is the contract series in force (SerieContratoVX).
InclusaoRoboVX IncluiRoboVX(EstadoGerenciadorVX& e, int i, const PainelRoboVX& p, std::string_view serie);

// The code name "Incluir" builds from the panel.
std::string NomeDoPainelVX(const PainelRoboVX& p);

// "Apagar": the row hidden (its values kept) and the summaries recounted.
void ApagaRoboVX(EstadoGerenciadorVX& e, int i);

// The stored timer: "Nenhum" gives "", "5 min" "5", "15 min" "15".
std::string TimerDoItemVX(std::string_view item);

}  // namespace qv

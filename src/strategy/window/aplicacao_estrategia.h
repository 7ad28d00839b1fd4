#pragma once
// The application of the strategy window's settings to its chart ("Ver no
// &Gráfico"): the checks and questions that come before the staged
// definition is completed (the studies chosen, the robot's confirmation and
// trigger, the date order), the robot's lock of the chart and its line of
// the advanced-operation screen. The definition is built whole on the
// window's copy and handed to the chart only at the end: a "Não", a
// refused check or a failure leaves the chart's strategy as it was.
#include <string>

#include "platform/dialogos.h"
#include "strategy/window/modelo_estrategia.h"

namespace qv {

// What the chart gets besides the definition.
struct ResultadoAplicacao {
  bool completa = false;      // the definition is ready to be handed over
  bool travaCabecalho = false;  // the robot is on: symbol and period locked
};

// The studies check: at least one buy and one sell study ticked; otherwise
// the warning and the "Estudos" tab.
bool ConfereEstudos(ModeloEstrategia& m, Dialogos& dialogos);

// The whole application on the model's copy. `token`: the session token of
// the advanced screen's key; `intervalo`: the chart's interval box, which
// the robot's confirmation names on an intraday chart.
ResultadoAplicacao PreparaAplicacao(ModeloEstrategia& m, Dialogos& dialogos, const std::string& token,
                                    const std::string& intervalo);

// The key of the advanced-operation screen's line: the window number itself
// above 80, else the digest of the number, "-", the token and the fixed
// suffix the screen shares.
std::string ChaveRoboZQOP(int NumJanela, const std::string& token);

// The advanced screen's line of a window left from before: kept when the
// user says so, deleted otherwise.
void VerificaRoboZQOP(int NumJanela, const std::string& nomeAtual, Dialogos& dialogos);

}  // namespace qv

#pragma once
// The checks of the manager window's number fields, run when a field loses
// the focus and again when the robot panel is saved: the entry, exit and
// exit-timer adjustments of a robot, the entry timer's adjustment, the
// stop escudo's level, and the robot panel's stops, quantity and timer
// limit. Plain code over the typed texts: each check says what the field
// holds afterwards (as typed, emptied, at its bound or 0; never a refused
// text) and what to tell the user.
//
// A value the window accepts goes into the robot's orders and its code
// name as the order guard reads them, so an accepted number is written
// back in the plain form the guard takes (no "+" sign, no grouping, no
// decimals on a count of points), and no distance in points may take an
// order out of the guard's band around the quote.
#include <string>
#include <string_view>

namespace qv {

// The farthest, in points, that a robot's adjustment or stop may put an
// order from the price it starts from: the order guard accepts a price
// within 20% of the contract's last quote, which is 5 000 points at an
// index level of 25 000, far below where the index contracts trade.
inline constexpr double kPontosMaximosVX = 5000;
// The largest quantity of contracts the guard lets through.
inline constexpr double kQtdeMaximaVX = 2147483647;

inline constexpr const char* kPreEnvioJanVX = "Pré-Envio";

struct ChecagemCampoVX {
  std::string texto;     // what the field holds afterwards
  std::string mensagem;  // empty: nothing to tell
  std::string titulo;
  bool erro = false;     // the error icon (else the warning icon)
  // The entry adjustment is negative while "Nativo" is chosen: the window
  // asks whether to change to "Personalizado" (RecusaNegativoNativoVX
  // when the answer is no).
  bool perguntaNativo = false;
  // "Pré-Envio" without a stop gain: the focus goes to the stop gain.
  bool focoStopGain = false;
};

// `ajusteMax` is the window's AjusteMax text.
ChecagemCampoVX ChecaAjusteEntradaVX(std::string_view texto, std::string_view ajusteMax, bool nativo);
ChecagemCampoVX RecusaNegativoNativoVX(std::string_view ajusteMax);
// `stopGain`: the stop gain of the chosen mode, which "Pré-Envio" needs.
ChecagemCampoVX ChecaAjusteSaidaVX(std::string_view texto, std::string_view ajusteMax, std::string_view stopGain);
ChecagemCampoVX ChecaAjusteTimerSaidaVX(std::string_view texto);
ChecagemCampoVX ChecaAjusteTimerEntradaVX(std::string_view texto);
ChecagemCampoVX ChecaEscudoVX(std::string_view texto);
// The exit timer's limit, empty or a number.
ChecagemCampoVX ChecaLimiteTimerVX(std::string_view texto);
// A stop of the robot panel ("Nenhum", empty or a whole number of points
// above 0); `nome` is the stop's caption in the message ("Stop Gain").
ChecagemCampoVX ChecaStopVX(std::string_view texto, std::string_view nome);

// The largest entry adjustment and exit adjustment the checks accept.
double MaximoEntradaVX(std::string_view ajusteMax);
double MaximoSaidaVX(std::string_view ajusteMax);

// Whether a checked field holds a number (the saving stops on one that
// does not).
bool CampoNumericoVX(std::string_view texto);

}  // namespace qv

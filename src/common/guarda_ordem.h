#pragma once
// The one order guard. Every text for the order router "BorvelRZQ" is
// checked here just before it is queued or sent, whoever built it (click
// orders, the chart robot's orders and price alterations, the robot
// manager's order records, the robot commands): a text the guard refuses
// never reaches the router, and its reason is said in the system's words.
//
// An order passes only when its text is exactly one of the forms the router
// reads, line by line (CR LF between lines, none after the last):
//   "COMPRA " or "VENDA ", the 32-digit digest, " ", the symbol
//   [optional] "Timer: " adjustment "_" minutes "$" limit
//   "Preço: " price in hundredths
//   "Qtde: " quantity
//   [stop orders] "Disparo: " the same price, then "Tipo: LOSS"
//   "Auto: " identifier or N, "Nome: " name, [optional] "   f",
//   [optional] "@AjusteSaida: " entry order number
// or the price alteration "A <digest> A", "Nro: ", "Preço: ", "Qtde: ",
// "Status: <code>  ". The quantity is a whole number from 1 to
// kQtdeMaximaOrdem; the price a whole number of hundredths, on the
// contract's tick and within the band of the symbol's last quote
// (DentroDaFaixa with kFaixaOrdem); the symbol capital letters and digits,
// beginning with a letter, and the one the caller meant; no control
// character anywhere. Commands pass only as "G <digest> G", "X <digest> X"
// and "VX.TemOrdem".
#include <string>
#include <string_view>

namespace qv {

// The click order's quantity is a 32-bit whole number.
inline constexpr long long kQtdeMaximaOrdem = 2147483647;

// The band around the last quote: 20% of it either side. The click ladder
// sends at most ten book levels away from the last trade (its market cells
// take the tenth level on the other side), so the band is never narrower
// than kTicksFaixa ticks either side, whatever the price.
inline constexpr double kFaixaOrdem = 0.20;
inline constexpr int kTicksFaixa = 10;

// The tick of a symbol in hundredths: 500 (5 points) for the index
// contracts WIN and IND, 50 (0.5) for the dollar contracts WDO and DOL
// (their 6-character codes, any letter case), 1 for every other symbol.
double TickCentavos(std::string_view simbolo);

// Whether a price in hundredths lies within `fracao` of the reference (in
// hundredths) either side, or within kTicksFaixa of the symbol's ticks
// when that is wider. False when either is not a finite number above 0.
bool DentroDaFaixa(double centavos, double referenciaCentavos, double fracao, std::string_view simbolo);

// What the guard is told besides the text: the symbol the caller means to
// trade and that symbol's last quote in hundredths (0 or not finite: not
// known, and no order passes without one).
struct ReferenciaOrdem {
  std::string simbolo;
  double cotacaoCentavos = 0;
};

struct ConferenciaOrdem {
  bool aceita = false;
  std::string motivo;  // why it was refused, in Portuguese; "" when accepted
};

// An order or a price alteration.
ConferenciaOrdem ConfereOrdem(std::string_view texto, const ReferenciaOrdem& referencia);

// A robot command, which carries no price: exactly "G <digest> G",
// "X <digest> X" or "VX.TemOrdem".
ConferenciaOrdem ConfereComandoRoteador(std::string_view texto);

// The user's message for a refused order: "Ordem recusada ... NÃO SERÁ
// ENVIADA" with the reason.
std::string AvisoOrdemRecusada(const ConferenciaOrdem& c);

}  // namespace qv

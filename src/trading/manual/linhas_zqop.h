#pragma once
// The manual order panel's records for the advanced-operation screen: the
// two robot lines of a chart window, their link, the clearing of an earlier
// link, and the entries and exits the panel's buttons record on them. The
// screen acts on the records; nothing here sends an order.
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialogos.h"

namespace qv {

inline constexpr std::string_view kAplicacaoRoboZQOP = "ZQOP-Robot";

struct LinhasZQOP {
  int compra = 0, venda = 0;   // 88 + 2n and 89 + 2n
  std::string rotuloC, rotuloV;  // "¢1c", "¢1v"
};
// Windows 1 to 5 only.
std::optional<LinhasZQOP> LinhasDaJanela(int janela);

// The price by the contract's tick: a multiple of 5 without decimals for a
// six-character symbol of WIN or IND, of 0,5 with one decimal for WDO or
// DOL, else two decimals; halves to the even multiple; grouped.
std::string TextoPrecoTick(double preco, std::string_view simbolo);

// The minute stamp yyyymmddhhmm of the symbol's live quote time; empty
// when the record gives no valid one.
std::string CarimboMinutoZQOP(std::string_view simbolo);

// The link's records of both lines (Status, Bloq, Chave, Nome, Papel, Sentido).
void GravaVinculoZQOP(const LinhasZQOP& l, int janela, std::string_view simbolo);

// Clears both lines' sections unless the user keeps an active earlier link.
void ZeraZQOPRobot(const LinhasZQOP& l, Dialogos& d);

enum class ResultadoOperacao {
  Nada,            // nothing to show (a zero of a free line, a reverse without zero)
  Entrada,         // a new entry was written: the panel shows the price box's text
  PosicaoAberta,   // refused: the line holds an open position (its entry price in `preco`)
  Recusada,        // a message was shown; nothing changed on the panel
};
struct Operacao {
  ResultadoOperacao resultado = ResultadoOperacao::Nada;
  std::string preco;
};
// The buttons' recording: an exit of the other line first when `zera`, then
// an entry on the direction's line unless only a zero was asked.
Operacao RegistraOperacaoLinha(const LinhasZQOP& l, bool compra, bool zera, bool vira, std::string_view precoTexto,
                               std::string_view simbolo, Dialogos& d);

}  // namespace qv

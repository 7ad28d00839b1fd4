#pragma once
// The symbol group of the layout text: symbol, zoom box, chart type, bar
// colours, cursor, pane arrangement, period and interval, comparative chart,
// log scale, panel switches and the visible range, with the drawn-object
// lists written in between.
#include "layout/texto_layout.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

// The four drawn-object lists as the layout carries them: the records at
// positions 1 and up (position 0 is the placeholder "_"), each list's size
// being its upper bound.
struct ObjetosLayout {
  std::vector<std::string> txto{"_"}, ult{"_"}, dlin{"_"}, dfibo{"_"};
  bool reta = false;  // a two-point tracing waits for its second point
  bool operator==(const ObjetosLayout&) const = default;
};

struct SimboloLayout {
  std::string ticker;            // txtTicker.Tag: the symbol the chart shows
  std::string dias;              // txtDias text, as typed
  int optGraf = 0;               // 0 bars, 1 candles, 2 line
  int cboAlta = 1, cboBaixa = 1; // palette items 1 to 20
  int chkCursor = 0;
  int cboGraf2 = 0;              // pane arrangement 0 to 8
  int cboPeriodo = 0;            // 0 daily, 1 weekly, 2 monthly, 3 intraday
  std::string cboIntra;          // the intraday interval as shown
  std::string Compara;
  bool mnuCompara = false;
  int chkLog = 0;
  bool Estopa = false;
  bool MostraBook = false, mnuIBOV = false, mnuBolClick = false;
  ObjetosLayout objetos;
  int Co = 0, Cf = 0, Dias = 0, MaxConta = 0, MinConta = 0;
  bool operator==(const SimboloLayout&) const = default;
};

void EscreveSimbolo(EscritorLayout& e, const SimboloLayout& s);
// Throws ValorLayoutInvalido on a value that does not convert or that the
// window's controls cannot take (a colour that names no palette item, a
// period or arrangement beyond its list, a negative list size).
SimboloLayout LeSimbolo(const LeitorLayout& l);

// The symbol as the chart opens it: upper-cased, blanks removed, the foreign
// index aliases replaced.
std::string SimboloDoLayout(std::string_view texto);

}  // namespace qv

#pragma once
// The strategy definition of a chart window as one record: which studies
// mark buys and sells, how the signals trigger, the stops and exits, the
// day-trade limits, the costs, the test period, the quantity of the reports,
// the entry filters and the alarm, e-mail and robot switches. The strategy
// window edits a copy of it and hands the copy back whole when the user puts
// the strategy on the chart.
//
// Booleans keep their plain C++ form here; the chart's readers only ever
// asked "true or not".
#include "chart/pintura/filtros_estrategia.h"

#include <array>
#include <string>

namespace qv {

// How the chart's robot sends its orders, as the robot order settings left
// them (RbtOK, RbtZQOP and RbtNome stay with the strategy below: layouts
// carry them).
struct ValoresRobo {
  bool RbtAuto = false;          // orders go out by themselves; else only the ticket opens
  std::string RbtPapel;          // "" or "M"...: the chart's own symbol
  std::string RbtQtde;           // quantity, as typed
  std::string RbtPreco;          // "M<amount>", "Exato" or a percentage; "" never set
  bool RbtAjusteSaida = false;   // the robot manages partial and unfilled quantities
  int RbtTimerE = 0;             // entry re-pricing interval, minutes
  std::string RbtTimerAjusteE, RbtTimerLimiteE;
  int RbtTimer = 0;              // exit re-pricing interval, minutes
  std::string RbtTimerAjuste, RbtTimerLimite;
  std::string RbtPontosSaida;    // exit adjustment, or "Pré-Envio"
  int RbtDesativa = 0;           // 1: a failed or rejected order switches the robot off
  bool UsarFlecha = false;       // orders priced at the arrows
  std::string RbtHoraFim;        // "hh:mm": no new position after it; "24:00" off
  bool RbtVIRA = false;          // flips the position from the day's second order

  bool operator==(const ValoresRobo&) const = default;
};

struct DefinicaoEstrategia {
  int CV = 0;  // 0 bought, every other value sold
  bool AlarmeNewBar = false, AlarmeNewBarEntr = false;
  // The study chosen in the price-pane list.
  bool MCompVendDidi = false, MCompVendLT = false, MCompVendTRI = false, MCompVendTopFund = false,
       MCompVendParab = false, MCompVendHiLo = false;
  std::array<int, 4> MComp{1, 2, 2, 2}, MVend{1, 2, 2, 2};
  int MCompX = 1, MVendX = 1;
  // One buy and one sell study, in the same slot: a flat reading right
  // after the position's own colour closes it.
  bool SaiCV = false;
  // The parameters of the price-pane study (position 3).
  std::array<double, 4> fVar4{};
  double Atenue = -20;  // -10 to 10 in use, -20 off

  bool booStop = false, booStopPR = false;
  bool booStopG = false, booStopL = false;
  double Stop0 = 0, Stop1 = 0, Stop2 = 0;
  int opStop = 0;
  bool Unico = false;
  bool StopBarras = false;
  int StopBarrasN = 0;

  bool booStopDiarioG = false, booStopDiarioL = false;
  double StopDiario0 = 0, StopDiario1 = 0;

  bool booCorret = false;
  double CorretF = 0, CorretP = 0;
  bool booData = false;
  std::string DataEst, DataEstF;  // yyyymmdd; DataEstF "99999999" = no end

  int LoteMeu = 0;  // 0 sizes each operation from the capital

  FiltrosEstrategia filtros;

  bool Alarme = false, AlarmeC = false, AlarmeV = false;
  bool chkCEmail = false, chkVEmail = false;
  std::string CEmail, VEmail, CEmailTxt, VEmailTxt;
  bool RbtOK = false, RbtZQOP = false;
  std::string RbtNome;
  ValoresRobo robo;

  bool Strat = false;  // a strategy is applied to the chart
  // The studies each side took when the strategy was put on the chart, as
  // the description names them: "[1] " to "[3] " for the auxiliary panes,
  // then "[P] " and the price pane's study.
  std::string EstudosComprados, EstudosVendidos;

  bool operator==(const DefinicaoEstrategia&) const = default;
};

}  // namespace qv

#pragma once
// What the signal actions of a chart window keep of it, among the window's
// parts' states (EstadosDasPartes): the alarm and e-mail options of its
// strategy, and one set of guards shared by the paint road and by the live
// update when an intraday bar closes. Also the new-bar alarm rule those
// actions go by.
#include "chart/carga/serie_barras.h"
#include "chart/pintura/estados_partes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// Per-window guards. AlDispC/V and EmailDispC/V are bar counts (0 = none);
// every load and change of period sets them to the newest bar it loaded (at
// its first paint or signal action), so that the signals already on the
// chart never fire. DataSinalC/V are the date texts of the signal bars last
// acted on, kept across loads.
struct GuardasSinal {
  std::string DataSinalC, DataSinalV;
  int AlDispC = 0, AlDispV = 0;
  int EmailDispC = 0, EmailDispV = 0;
  // The window's robot: sends the order of a side (true = buy) whose state
  // goes to bar slot `barra`; set by the paint, which knows the robot.
  std::function<void(bool compra, int barra)> ordemRobo;

  // Side letter ('C', 'V') broadcast or ordered at bar k; 0 for none.
  char SentidoEnviado(int k) const;
  void DefineSentidoEnviado(int k, char lado);
  // What every load clears: the counters and the per-bar sides; the
  // counters are set to the load's newest bar n by ArmaDepoisDaCarga.
  void ZeraNaCarga();
  void ArmaDepoisDaCarga(int n);

 private:
  std::vector<char> sentidos_;
  bool armaDepoisDaCarga_ = false;
};

// The window's guards. Shared, so that a result reported after the window
// closed (its parts' states gone) finds nothing.
std::shared_ptr<GuardasSinal> GuardasDe(EstadosDasPartes& partes);

// The alarm and e-mail options of the chart's strategy that the actions
// read.
struct AlarmesEstrategia {
  bool Alarme = false;  // the alarms' switch: with it (or the rental link) the newest signals act
  bool AlarmeC = false, AlarmeV = false;
  bool chkCEmail = false, chkVEmail = false;
  std::string CEmail, VEmail, CEmailTxt, VEmailTxt;
  // New-bar alarm of the strategy: fire on a new bar; fire on entries only.
  bool AlarmeNewBar = false, AlarmeNewBarEntr = false;
};

AlarmesEstrategia& AlarmesDe(EstadosDasPartes& partes);
// The defaults while nothing set them.
AlarmesEstrategia AlarmesDe(const EstadosDasPartes& partes);

// Whether the signals of the newest bars may fire under the new-bar alarm
// settings, by the signals the window's last paint registered. barra 0
// stands for n and is set to n. nBarras is the bar count n when it runs
// ahead of the series (a bar counted but not yet filled, whose date reads
// empty); 0 takes the series' own.
bool ChecaAlarmeNovaBarra(int& barra, const SerieBarras& serie, const EstadosDasPartes& partes, int nBarras = 0);
// The rule's answer from the list's last signal, for a bar index from n - 2
// on with the new-bar alarm on and a list that is not empty: entrada, the
// signal is an entry of the strategy's side; naBarraNova, it is dated on the
// newest bar.
bool RegraNovaBarra(bool entrada, bool naBarraNova, bool AlarmeNewBarEntr);

}  // namespace qv

#pragma once
// The live-quote timer TimerQM of a chart window: each tick picks the next
// interval, takes the live quote record the outside feeder left for the
// window's symbol and decides whether the full live update (AtualizaCotacao)
// runs now. The interval 900 is the last-bar update's signal that the price
// left the last intraday bar: the next tick (100 ms) updates at once.
#include <string>

namespace qv {

struct EntradaTiqueQM {
  int intervalo = 1000;           // the timer's interval now, ms
  std::string tag;                // stamp of the last full update (seconds since midnight), "" before any
  bool simuladorAberto = false;   // the trade-filter simulator holds the charts
  bool internetLenta = false;     // mnuILenta
  bool usaFeeder = false;         // the outside quote feeder is in use
  std::string registroFeeder;     // Quorvex\Feeder\<symbol key> ("" when absent)
  std::string simbolo;            // the symbol key (the ticker box's tag)
  char periodo = 'D';             // first letter of the period box
  std::string dataUltimaBarra;    // Data(n)
  bool internetRuim = false;      // InternetRuim = "True"
  double agora = 0;               // seconds since midnight
};

struct TiqueQM {
  bool roda = true;               // false: the simulator holds the charts, nothing changed
  int intervalo = 1000;
  bool apagaRegistro = false;     // the record said "-err": delete the Feeder key
  std::string registroFazQM;      // the record for the last-bar update ("" none)
  bool intradayFazQM = false;
  bool atualiza = false;          // the full update runs now
  std::string tag;                // the timer's tag afterwards
};

TiqueQM DecideTiqueQM(const EntradaTiqueQM& e);

}  // namespace qv

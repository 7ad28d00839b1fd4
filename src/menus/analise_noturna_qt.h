#pragma once
// The staff's night analysis in the menu container: the item `gravar` arms
// it, the timer TimerAnal ticks once a minute and, in the night hours, opens
// IBOV in chart window 1 and starts the analysis cycle over the members of
// "IBRX BRASIL" (run by the index window, which arms the timer again at its
// end and records the cycle as Analises\OK\Data).
#include "platform/registro.h"

#include <string>

class QTimer;

namespace qv {

// One for the program, registered by LigaMenus; its timer goes with it.
struct AnaliseNoturna {
  AnaliseNoturna();
  ~AnaliseNoturna();
  AnaliseNoturna(const AnaliseNoturna&) = delete;
  AnaliseNoturna& operator=(const AnaliseNoturna&) = delete;

  QTimer* TimerAnal;     // 60000 ms, off until `gravar` is checked
  std::string DataAnal;  // date of chart window 1's last IBOV bar (dd/mm/yy)
};

// The Click of `gravar`: unchecks it when checked (the timer runs on), else
// checks it, switches the timer on and runs one tick at once. The cycle
// starts by the command registered in `servicos` under its id; the
// analysis is the one registered there.
void gravar_Click(const Registro& servicos);
// One tick of TimerAnal.
void TimerAnal_Timer(const Registro& servicos);

}  // namespace qv

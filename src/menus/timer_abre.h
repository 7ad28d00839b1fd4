#pragma once
// The opening timer of the communications window (TimerAbre of w), started
// when chart window 1 of window process 1 has loaded. Its first tick comes
// 5 s later and the next one 30 s after that, which switches it off; every
// tick shows the staff's night-batch item `gravar` to a staff user (user
// code 1). The window-set offer these ticks show and hide on chart window 1
// (fraJanelas) is not built yet.
namespace qv {

class frmW;

void LigaTimerAbre(frmW& w);
// One tick.
void TimerAbre_Timer(frmW& w);

}  // namespace qv

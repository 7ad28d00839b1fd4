#pragma once
// What chart window 1's load starts in an on-line session without the
// outside quote feeder: the classic feed's poller. A folder above the chart
// adds it to the registry as extension kPollerClassico; without one the
// window starts without it.
class QObject;

namespace qv {

inline constexpr const char* kPollerClassico = "frmSClassico";

// Chart window 1's live-quote timer, as the poller keeps it fast enough.
class TimerQMDaJanela {
 public:
  virtual ~TimerQMDaJanela() = default;
  // Enabled with an interval of at most `ms`.
  virtual bool LigadoAte(int ms) const = 0;
  virtual void Liga(int ms) = 0;
};

class PollerDaJanela1 {
 public:
  virtual ~PollerDaJanela1() = default;
  // Starts the poller, owned by `dono`, for as long as it lives; `timerQM`
  // lives as long as `dono`.
  virtual void Inicia(QObject* dono, TimerQMDaJanela& timerQM) = 0;
};

}  // namespace qv

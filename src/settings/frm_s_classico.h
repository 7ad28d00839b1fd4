#pragma once
// The classic-feed poller frmSClassico: in an on-line session without the
// outside quote feeder, chart window 1's process polls the classic feed
// every 500 ms for the symbols the session subscribed (GrafAbertPapel) and
// writes their live records where every chart window's live-quote timer
// reads them (Feeder, NoNCOT). One exchange at a time: a tick while one is
// under way waits for it, and its connect and silence limits end it.
#include <QObject>

#include "platform/cliente_http_bruto.h"

class QTimer;

namespace qv {

class Relogio;

// Chart window 1's live-quote timer, as the poller keeps it fast enough.
class TimerQMDaJanela {
 public:
  virtual ~TimerQMDaJanela() = default;
  // Enabled with an interval of at most `ms`.
  virtual bool LigadoAte(int ms) const = 0;
  virtual void Liga(int ms) = 0;
};

class frmSClassico : public QObject, private ClienteHttpBruto::Ouvinte {
  Q_OBJECT

 public:
  static constexpr int kIntervaloMs = 500;
  frmSClassico(TimerQMDaJanela& timerQM, const Relogio& relogio, QObject* pai = nullptr);
  ~frmSClassico() override;

  // Timer1: one poll, unless the last one is still under way.
  void Timer1_Timer();

 private:
  void Fechou(const std::string& recebido) override;
  void Falhou(const std::string& motivo) override;

  TimerQMDaJanela& timerQM_;
  const Relogio& relogio_;
  ClienteHttpBruto ww_;
  QTimer* timer1_ = nullptr;
};

}  // namespace qv

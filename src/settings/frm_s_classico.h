#pragma once
// The classic-feed poller frmSClassico: in an on-line session without the
// outside quote feeder, chart window 1's process polls the classic feed
// every 500 ms for the symbols the session subscribed (GrafAbertPapel) and
// writes their live records where every chart window's live-quote timer
// reads them (Feeder, NoNCOT). One exchange at a time: a tick while one is
// under way waits for it, and its connect and silence limits end it.
#include <QObject>

#include "chart/janela/poller_janela1.h"
#include "platform/cliente_http_bruto.h"

class QTimer;

namespace qv {

class Relogio;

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

// The poller as chart window 1's load starts it.
class PollerClassicoDaJanela1 : public PollerDaJanela1 {
 public:
  explicit PollerClassicoDaJanela1(const Relogio& relogio) : relogio_(relogio) {}
  void Inicia(QObject* dono, TimerQMDaJanela& timerQM) override;

 private:
  const Relogio& relogio_;
};

}  // namespace qv

#pragma once
// The hidden communications window `w` of the process: the sender of the
// program's window messages, the owner of what the shell opens, and the
// home of the live links' sockets: the request queue's pump (one queued URL
// per second on WW) and the intraday download (WinsockIntra). The first
// reference loads it, hidden, for the life of the program
// (JanelaOcultaW).
#include <QWidget>

#include <memory>
#include <string>

#include "feeds/fila_pedidos.h"
#include "feeds/ligacao_w.h"

class QLineEdit;
class QTimer;

namespace qv {

class GraficosDoProcesso;
class OfertaTermoInternacional;
class SinaisVXW;
class SolvaneW;

class Relogio;
class Solvane;
class ViaIntradayW;

// shpON(0) of chart window 1 of `graficos`, when it is loaded.
class LampadaJanela1 : public LampadaConexao {
 public:
  explicit LampadaJanela1(const GraficosDoProcesso& graficos) : graficos_(graficos) {}
  void Verde() override;
  void Vermelha() override;

 private:
  const GraficosDoProcesso& graficos_;
};

class frmW : public QWidget {
  Q_OBJECT

 public:
  // `solvane`: the program's add-on values, which the add-on poll fills;
  // `graficos`: the chart windows whose window 1 shows the link's lamp.
  frmW(const Relogio& relogio, Solvane& solvane, const GraficosDoProcesso& graficos, QWidget* pai = nullptr);
  ~frmW() override;

  QLineEdit* txtZip = nullptr;
  // The request queue's pump: 1000 ms, on from the load. While the queue
  // is empty its tick has nothing to do, so the timer rests until the next
  // append wakes it (the pump stays on all the same).
  QTimer* TimerWW = nullptr;
  // The window-set offer on chart window 1: 5000 ms, off until chart
  // window 1 of window process 1 has loaded. Its property "Tag" is empty
  // until its first tick, "1" afterwards.
  QTimer* TimerAbre = nullptr;
  // Started by the history download when the outside price provider's
  // terms were not accepted (PedeTermo): a 300 ms one-shot whose tick
  // offers the terms.
  QTimer* TimerTermo = nullptr;
  // Starts TimerTermo; its tick offers the terms through `oferta` (none:
  // the tick only switches the timer off).
  void PedeTermo(OfertaTermoInternacional* oferta);
  void TimerTermo_Timer();

  // What loading the window again does after the switch to off-line or
  // the reconnection stopped it: the request queue's pump runs again.
  void Recarrega();
  // The switch to off-line: the pump is off until Recarrega.
  void ParaBomba();

  // Appends a URL to the process's request queue.
  void FazFila(const std::string& sURL);
  FilaPedidos& Fila() { return fila_; }
  ViaIntradayW& Intraday() { return *intraday_; }
  // The signal table (TimerVXCD) and the add-on poll (TimerSlv).
  SinaisVXW& SinaisVX() { return *sinais_; }
  SolvaneW& PollAddOn() { return *solvane_; }

 private:
  void TimerWW_Timer();

  LampadaJanela1 lampada_;
  OfertaTermoInternacional* oferta_ = nullptr;
  FilaPedidos fila_;
  bool bombaEmRepouso_ = false;  // on, its timer stopped for an empty queue
  std::unique_ptr<ViaIntradayW> intraday_;
  std::unique_ptr<SinaisVXW> sinais_;
  std::unique_ptr<SolvaneW> solvane_;
};

// The program's one hidden communications window, registered by the live
// links. It is built on first use, as a reference to the form loaded it:
// its timers start then, not when the program is wired.
class JanelaOcultaW {
 public:
  JanelaOcultaW(const Relogio& relogio, Solvane& solvane, const GraficosDoProcesso& graficos)
      : relogio_(relogio), solvane_(solvane), graficos_(graficos) {}
  ~JanelaOcultaW();
  JanelaOcultaW(const JanelaOcultaW&) = delete;
  JanelaOcultaW& operator=(const JanelaOcultaW&) = delete;

  frmW& W();
  // The window when it is loaded already, else null.
  frmW* Carregada() { return janela_.get(); }

 private:
  const Relogio& relogio_;
  Solvane& solvane_;
  const GraficosDoProcesso& graficos_;
  std::unique_ptr<frmW> janela_;
};

}  // namespace qv

/*
 * Runs the hidden window that pumps the request queue and offers the price provider's terms.
 * FazFila appends and TimerWW ticks the queue once a second. The timer sleeps when the queue is
 * drained, and bombaEmRepouso_ tells that sleep from a deliberate stop.
 */
#include "feeds/janela_w.h"

#include "chart/janela/graficos_do_processo.h"
#include "data/busca_solvane.h"
#include "feeds/sinais_solvane_w.h"
#include "feeds/termo_internacional.h"
#include "feeds/via_intraday_w.h"
#include "platform/caminhos.h"
#include "platform/relogio.h"

#include <QLineEdit>
#include <QTimer>

#include <utility>

namespace qv {

// Window 1 is looked up on each call, so the lamp follows it as it opens and closes; while it is
// not there nothing happens.
void LampadaJanela1::Verde() {
  if (ComandosGrafico* j = graficos_.Janela(1)) j->JanelaQt()->setProperty("shpON0", QStringLiteral("verde"));
}

void LampadaJanela1::Vermelha() {
  if (ComandosGrafico* j = graficos_.Janela(1)) j->JanelaQt()->setProperty("shpON0", QStringLiteral("vermelho"));
}

frmW::frmW(const Relogio& relogio, Solvane& solvane, const GraficosDoProcesso& graficos, QWidget* pai)
    : QWidget(pai), lampada_(graficos), fila_(relogio, &lampada_), intraday_(std::make_unique<ViaIntradayW>(relogio, &lampada_)) {
  setObjectName("w");
  setWindowTitle("w");
  txtZip = new QLineEdit(this);
  txtZip->setText("Esta TextBox é usado internamente pelo AddZip, podendo ficar escondida do usuário.");
  TimerWW = new QTimer(this);
  TimerWW->setObjectName("TimerWW");
  TimerWW->setInterval(1000);
  connect(TimerWW, &QTimer::timeout, this, [this] { TimerWW_Timer(); });
  TimerWW->start();
  TimerAbre = new QTimer(this);
  TimerAbre->setObjectName("TimerAbre");
  TimerAbre->setInterval(5000);
  TimerTermo = new QTimer(this);
  TimerTermo->setObjectName("TimerTermo");
  TimerTermo->setInterval(300);
  TimerTermo->setSingleShot(true);
  connect(TimerTermo, &QTimer::timeout, this, [this] { TimerTermo_Timer(); });
  sinais_ = std::make_unique<SinaisVXW>(relogio, this);
  solvane_ = std::make_unique<SolvaneW>(relogio, solvane, CaminhoPrograma("dados"), this);
}

frmW::~frmW() = default;

// A second request within the 300 ms replaces the first and restarts the wait. The offer is kept
// as a bare pointer, so it must live until the tick.
void frmW::PedeTermo(OfertaTermoInternacional* oferta) {
  oferta_ = oferta;
  TimerTermo->start();
}

void frmW::TimerTermo_Timer() {
  TimerTermo->stop();
  // The pointer is emptied before the call, so one request is offered once and a new one made
  // during Oferece is kept.
  if (OfertaTermoInternacional* oferta = std::exchange(oferta_, nullptr)) oferta->Oferece();
}

void frmW::TimerWW_Timer() {
  fila_.Tick();
  // Nothing left to take: no tick has work until an entry comes. An entry
  // in flight or held by the back-off keeps the ticks coming.
  if (fila_.Gravados() <= fila_.Lidos()) {
    TimerWW->stop();
    bombaEmRepouso_ = true;
  }
}

// Only a resting pump is woken. After ParaBomba the flag is false, so a URL appended then waits in
// the queue until Recarrega.
void frmW::FazFila(const std::string& sURL) {
  fila_.FazFila(sURL);
  if (bombaEmRepouso_ && fila_.Gravados() > fila_.Lidos()) {
    bombaEmRepouso_ = false;
    TimerWW->start();
  }
}

void frmW::ParaBomba() {
  bombaEmRepouso_ = false;
  TimerWW->stop();
}

void frmW::Recarrega() {
  bombaEmRepouso_ = false;
  // A running timer is left alone, because start() would begin its second again.
  if (TimerWW && !TimerWW->isActive()) TimerWW->start();
}

JanelaOcultaW::~JanelaOcultaW() = default;

frmW& JanelaOcultaW::W() {
  if (!janela_) janela_ = std::make_unique<frmW>(relogio_, solvane_, graficos_);
  return *janela_;
}

}  // namespace qv

#pragma once
// Two polls of the hidden communications window: the signal table of the
// signal product (TimerVXCD and WinsockVXCD: once a second, shared between
// the processes for a second through Quorvex\DCXV) and the add-on study's
// day data (TimerSlv and WinsockTri: once a second for ten minutes after
// each BuscaSolvane, committing a held answer to the contract's level file).
#include <QObject>

#include <array>
#include <memory>
#include <string>

#include "data/busca_solvane.h"
#include "feeds/sinais_vx.h"
#include "feeds/solvane_niveis.h"
#include "platform/cliente_http_bruto.h"

class QTimer;

namespace qv {

class Relogio;
class Solvane;

// Hosts of the signal-rental service (Quorvex\Servidores\HostAluguel) and of
// the service site as a bare host (SiteServicoPadrao without its scheme).
std::string HostAluguel();
std::string HostServico();

class SinaisVXW : public QObject, public ClienteHttpBruto::Ouvinte {
  Q_OBJECT

 public:
  explicit SinaisVXW(const Relogio& relogio, QObject* pai = nullptr);
  ~SinaisVXW() override;

  // The signal study switches the timer on each time it paints; from then
  // on it runs for the life of the process.
  void LigaTimerVXCD();
  // An open signal-robot manager holds the download on; the last release
  // stops it unless a study switched it on.
  void SeguraParaGerente();
  void SoltaDoGerente();
  void TimerVXCD_Timer();
  const SinaisVX& Sinais() const { return sinais_; }
  QTimer* TimerVXCD = nullptr;
  std::string TagVXCD;

  // The older signal stream: one tick a second. Its request has no sender
  // in this system, so a tick only clears the connection flag and the
  // variants stay empty (the study waits for a first signal); with no
  // flag ever set the timer is not started.
  void TimerOK_Timer() { ConexaoVX = 0; }
  QTimer* TimerOK = nullptr;
  std::array<std::string, 5> SeriesVXCV{}, SeriesVX{};  // per variant: the sell, the buy
  std::array<std::string, 1> UltSinalVX{};               // the stream's contract series
  int ConexaoVX = 0;                                     // -1: the stream's connection failed

 private:
  void Fechou(const std::string& recebido) override;
  void Falhou(const std::string&) override {}  // no error handler: the next tick tries again

  const Relogio& relogio_;
  SinaisVX sinais_;
  bool ligadoPeloEstudo_ = false;
  int gerentes_ = 0;
  std::unique_ptr<ClienteHttpBruto> WinsockVXCD;
};

class SolvaneW : public QObject, public ClienteHttpBruto::Ouvinte, public PollSolvane {
  Q_OBJECT

 public:
  // `estado`: the add-on's values (BuscaSolvane keeps them), `pastaDados`
  // the folder of the level files.
  SolvaneW(const Relogio& relogio, Solvane& solvane, std::string pastaDados, QObject* pai = nullptr);
  ~SolvaneW() override;

  void TimerSlv_Timer();
  QTimer* TimerSlv = nullptr;
  void Acorda() override;

 private:
  void Fechou(const std::string& recebido) override;
  void Falhou(const std::string&) override {}

  const Relogio& relogio_;
  Solvane& solvane_;
  std::string pasta_;
  std::unique_ptr<ClienteHttpBruto> WinsockTri;
};

}  // namespace qv

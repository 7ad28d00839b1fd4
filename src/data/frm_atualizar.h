#pragma once
// frmAtualizar, the program updater's window. Shown modally (hidden at
// first) when a chart window of an on-line session has started, and from the
// help menu with Forca set. Its first Timer1 tick checks the server's
// version; when a newer build is due the window appears, downloads the
// archive with DL1 and, one second after a verified download, installs the
// new program file through the plain core (data/atualizador.h), shows the
// restart notice and ends the program. Otherwise it closes, telling the user
// what happened; a failure never ends the program.
//
// What the window needs of the chart windows, the menu container and the
// announcement popup goes through ProgramaDoAtualizador, which the window
// receives when it is built.
//
// The handlers are public so tests run the stages without waiting.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/atualizador.h"
#include "data/download.h"
#include "data/pega_url.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace qv {

// Enabled states of a chart window's TimerAT, TimerTi, TimerTemp, Timer1,
// Timer2, Timer3 and Timer4, in this order.
using EstadoTimersGrafico = std::array<bool, 7>;

class ProgramaDoAtualizador {
 public:
  static constexpr const char* kNomeServico = "programa do atualizador";
  virtual ~ProgramaDoAtualizador() = default;
  // The seven timer states of chart window 1 of the process.
  virtual EstadoTimersGrafico LeTimersJanela1() = 0;
  // Stops TimerAT, TimerTi, TimerQM, TimerTemp and Timer1 to Timer4 of every
  // open chart window of the process.
  virtual void ParaTimersGraficos() = 0;
  // Gives the seven timers of every open chart window the saved states
  // (TimerQM is left alone: a chart window restarts it itself).
  virtual void RestauraTimersGraficos(const EstadoTimersGrafico& estados) = 0;
  // Enables or greys the File menu ("&Arquivo", a1) of the menu container.
  virtual void HabilitaMenuArquivo(bool habilitado) = 0;
  // The announcement popup: closes one still open, loads a fresh one, gives
  // it the text (frmMsg.Carrega) and shows it modeless.
  virtual void MostraAnuncio(const std::string& texto) = 0;
  // Chart window 1 (the window centres over it; owner of the restart
  // notice); nullptr when there is none.
  virtual QWidget* JanelaGrafico1() = 0;
  // Ends the program.
  virtual void EncerraPrograma() = 0;
};

class frmAtualizar : public QDialog {
  Q_OBJECT

 public:
  // Loading: saves and stops the chart timers, runs unseen, starts Timer1.
  // Forca: the check was asked for by the user. executavel: the program
  // file the new build replaces (empty: the running one). `programa`: the
  // program around the updater, which the caller (a chart window, from its
  // services) hands over and which outlives the window; `dialogos`: the
  // window's boxes, from the same services; `busca`: what the version page's
  // fetch needs of the program.
  frmAtualizar(ProgramaDoAtualizador& programa, Dialogos& dialogos, const ServicosBusca& busca, bool Forca = false,
               QWidget* dono = nullptr, std::string executavel = {});
  ~frmAtualizar() override;

  bool Forca;
  // How long the restart notice stays, ms.
  int msReinicio = 10000;

  QLabel* Label1;
  QProgressBar* pb1;
  QLabel* lblp;
  QLabel* lblt;
  QLabel* lbltl;
  QLabel* lbltr;
  QPushButton* cmdEnd;
  QTimer* Timer1;
  // The hosts of the two download controls (declared first: they outlive
  // the controls).
  std::unique_ptr<OuvinteDownload> ouvinteDL1_, ouvinteDL2_;
  std::unique_ptr<ControleDownload> DL1;
  std::unique_ptr<ControleDownload> DL2;

  void Timer1_Timer();
  void cmdEnd_Click();
  void DL1_RecievedBytes(long lnumBYTES);
  void DL1_Percent(long lPercent);
  void DL1_Rate(const std::string& lpRate);
  void DL1_TimeLeft(const std::string& lpTime);
  void DL1_DLError(const std::string& lpErrorDescription);
  void DL1_DLComplete();
  void DL2_DLError(const std::string& lpErrorDescription);

  // Unload: refused (false) until the updater itself decides to close.
  bool Descarrega();
  void reject() override;  // Escape: the same refusal
  bool Descarregado() const { return descarregado_; }
  // How the update ended (NaoDevida until it did).
  const ResultadoAtualizacao& Resultado() const;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void EtapaVerificacao();
  void EtapaDownload();
  void EtapaInstalacao();
  void Fecha();
  void Form_Unload();
  void Posiciona();

  ProgramaDoAtualizador& programa_;
  Dialogos& dialogos_;
  ServicosBusca busca_;
  bool podeFechar_ = false;
  bool descarregado_ = false;
  bool completo_ = false, falhou_ = false;
  std::optional<EstadoTimersGrafico> timers_;
  std::unique_ptr<EtapasAtualizacao> etapas_;
};

}  // namespace qv

#pragma once
// The agent's window: its timers (the new-quote check, the quote-check
// countdown, the evening wait, the command queue), its tray icon with the
// four pictures and the menu, and the message window "BorvelAgt" through
// which other programs send it commands. Where the desktop has no tray, a
// small window shows the tip, the notices and the menu instead.
#include <QWidget>

#include <memory>
#include <string>

#include "agent/atualizacao_cotacoes.h"
#include "agent/comandos_agente.h"
#include "common/som.h"
#include "platform/mensagens.h"

class QLabel;
class QMenu;
class QSocketNotifier;
class QSystemTrayIcon;
class QTimer;

namespace qv {

struct CotacaoMonitor;
class LinkPlanilhas;
class Relogio;
class frmNews;
class frmNoticia1;
class NoticiasDoAgente;

// The news alarm's sound: a wave file, or "Compra" for the sound named by
// BorvelAgt\Pref\SomCompra (the program's buy sound when empty). Never
// waits; a file that does not play plays nothing.
SomTocado TocaSomAgt(const std::string& som);

class JanelaAgente : public QWidget, public AmbienteAgente {
  Q_OBJECT

 public:
  // `planilhas`: the monitor's spreadsheet feed.
  JanelaAgente(WebAgente& web, const Relogio& relogio, LinkPlanilhas& planilhas);
  ~JanelaAgente() override;

  // Builds the icon (or shows the small window), opens the message window
  // and starts the first check.
  void Inicia();

  // AmbienteAgente
  void Aviso(const std::string& texto, int estado) override;
  void Dica(const std::string& texto, int estado) override;
  void AvisaAtualizado(const std::string& data) override;
  void Ocupado(bool ocupado) override;
  void EnviaAviso(const std::string& texto) override;
  void Registra(const std::string& linha) override;
  void Espera(int milissegundos) override;

  // One command, as the queue hands it over.
  void ExecutaComando(const std::string& texto);

  QMenu* Menu() const { return menu_; }

 private:
  void VerificaNovasCotacoes();  // TimerA
  void PassoContagemX();         // TimerX
  void PassoNoite();             // TimerHora
  void IniciaMonitorQM();
  void PassoMonitor();           // TimerQM
  void FazDDE(int slot, const CotacaoMonitor& q);
  void AtendeMensagens();
  void DespachaComando();        // TimerDados
  void Atualiza();
  void Termina(FimAtualizacaoCot fim);
  void Encerra();                // removes the icon, ends the process (code 1)
  void MostraEstado(int estado);
  void mnuCot_Click();
  void mnuBorvel_Click();
  void mnuNews_Click();
  void mnuSair_Click();

  WebAgente& web_;
  const Relogio& relogio_;
  LinkPlanilhas& planilhas_;
  AtualizacaoCotacoes atualizacao_;
  EstadoAgente estado_;
  FilaComandosAgente fila_;
  ReceptorMensagens receptor_;
  std::unique_ptr<QSocketNotifier> aviso_;
  QTimer *timerA_, *timerX_, *timerHora_, *timerDados_, *timerQM_, *timerPlanilha_;
  std::string siteQM_;        // the quote page's address, "[QM]" for the ticker
  std::string siteServico_;   // chosen at each check
  bool planilhaLigada_ = false;
  std::string tagX_ = "1";
  int tagHora_ = 0;
  bool primeiraVerificacao_ = true;
  bool trabalhando_ = false;
  bool verificacaoPendente_ = false;
  QSystemTrayIcon* bandeja_ = nullptr;
  QMenu* menu_;
  QAction *mnuCot_, *mnuBorvel_, *mnuNews_, *mnuSair_;
  QLabel *lblDica_, *lblAviso_;
  int estadoIcone_ = kEstadoNormal;
  std::unique_ptr<NoticiasDoAgente> noticias_;
  frmNews* frmNews_ = nullptr;
};

}  // namespace qv

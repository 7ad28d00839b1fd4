#pragma once
// The program around a chart window's signal actions (sounds, e-mail,
// robot orders, logs shown) and which program a window's actions use: the
// signal execution's window part leaves the registered one among each
// window's parts' states when the window is built.
#include "chart/carga/sinais_janela.h"
#include "common/consulta_grafico.h"
#include "common/ligacao_roteador.h"
#include "common/servico_acoes.h"
#include "platform/cliente_smtp.h"

#include <string>

namespace qv {

class EstadosDasPartes;

// Services of the signal execution and the program around it. Each method's
// own body is what the program does while the subsystem that refines it is
// not built; the signal execution's window part hands every chart window
// the program's (its registered service), tests their own.
class ProgramaDoSinal : public TocadorSom {
 public:
  static constexpr const char* kNomeServico = "programa da execução de sinais";
  // `janela1`: chart window 1, whose panes on screen decide whether a sound
  // named by a web address opens.
  explicit ProgramaDoSinal(GraficoConsultado& janela1)
      : janela1_(janela1),
        ligacao_([this](const std::string& texto, bool ordem) { return TentaRoteador(texto, ordem); }) {}
  virtual ~ProgramaDoSinal() = default;
  // The robot order of a signal (side true = buy) at that bar. Here: no
  // robot, nothing is sent (the robot subsystem sends it).
  virtual void EnviaOrdemRobo(bool compra, int barra);
  // The description of chart window `janela`'s strategy: the long form
  // appended to an e-mail alert, or (curta) the short one. Here: "" (the
  // strategy subsystem describes it).
  virtual std::string DescreveEstrategia(int janela, bool curta);
  // Sends the mail an alert line stands for (MensagemDaLinha) through the
  // mail server `smtp` (read on the window's thread). Runs on a worker
  // thread: it touches no window and no settings.
  virtual ResultadoAcao IniciaEmail(const std::string& linha, const ConfigSmtp& smtp);
  // One try to hand a text to the outside order router (an order framed
  // as orders are, else a plain command such as a pre-sent order's price
  // alteration), waiting for it at most its time-out. Runs on a worker
  // thread. Here: no router window.
  virtual DesfechoEnvio TentaRoteador(const std::string& texto, bool ordem);
  // The process's one link to the router: every robot order queues there,
  // each try through TentaRoteador.
  LigacaoRoteador& Roteador() { return ligacao_; }
  // The router's window was missing for an order, every try (the window's
  // thread): the user is told, and offered to start it. Here: nothing.
  virtual void RoteadorAusente();
  // The router took an order but did not acknowledge it in time: the user
  // is told it will not be sent again. Here: nothing.
  virtual void RoteadorNaoConfirmou();
  // Shows a log file with the desktop's handler.
  virtual bool MostraArquivo(const std::string& caminho);
  // Shows the log of a robot order that failed or was refused (the robot
  // may have been switched off for it): here as MostraArquivo.
  virtual bool MostraLogOrdem(const std::string& caminho);
  // Plays a sound by name (TocaSom); ok when it played or opened.
  ResultadoAcao TocaSom(const std::string& nome) override;

  // A refused alert mail's log has been shown: later ones are only logged.
  bool falhaEmailMostrada = false;

 private:
  GraficoConsultado& janela1_;
  LigacaoRoteador ligacao_;
};


// The program of a window's signal actions; null while none was handed.
ProgramaDoSinal* ProgramaDe(const EstadosDasPartes& partes);
// Hands `programa` to a window: its signal actions and its sounds (the
// alarms' too) go through it.
void DefineProgramaDaJanela(EstadosDasPartes& partes, ProgramaDoSinal& programa);

}  // namespace qv

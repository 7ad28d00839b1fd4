#pragma once
// How the chart reaches the signal actions of its newest bars: the program
// around the actions (sounds, e-mail, robot orders, logs shown) and the
// signal execution itself, which the strategy folder implements and
// registers (strategy/acoes_sinal.h). What the actions keep of a window
// (its guards, its strategy's alarm options) is the strategy's own, among
// the window's parts' states.
#include "chart/carga/serie_barras.h"
#include "common/consulta_grafico.h"
#include "common/ligacao_roteador.h"
#include "common/servico_acoes.h"
#include "platform/cliente_smtp.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// Services of the signal execution and the program around it. Each method's
// own body is what the program does while the subsystem that refines it is
// not built; the chart window hands the execution the program's (its
// registered service), tests their own.
class ProgramaDoSinal {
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
  // Plays a sound by name (TocaSom); ok when it played or opened.
  virtual ResultadoAcao TocaSom(const std::string& nome);

  // A refused alert mail's log has been shown: later ones are only logged.
  bool falhaEmailMostrada = false;

 private:
  GraficoConsultado& janela1_;
  LigacaoRoteador ligacao_;
};
// Queues a sound by name (ProgramaDoSinal::TocaSom); an empty name plays
// nothing.
void EnfileiraSom(const std::string& nome, ServicoAcoes& acoes, ProgramaDoSinal& programa);

class Relogio;
class EstadosDasPartes;  // chart/pintura/estados_partes.h

// One chart window as the actions see it.
struct ContextoSinal {
  // `relogio`: the window's clock, what the actions' logs are stamped with;
  // `acoes`: where the outward actions are queued; `partes`: the window's
  // parts' states.
  ContextoSinal(const Relogio& relogio, ServicoAcoes& acoes, EstadosDasPartes& partes)
      : relogio(&relogio), acoes(&acoes), partes(&partes) {}

  const Relogio* relogio;
  ServicoAcoes* acoes;
  const SerieBarras* serie = nullptr;
  // The bar count n; 0 takes the series'. The live update counts the new
  // bar before it fills it, so it passes serie->n() + 1.
  int n = 0;
  int janela = 1;
  std::string ticker;  // the ticker box's tag; "$" marks a dollar chart
  // What the folders above the chart keep of this window: the strategy's
  // values and guards, the robot's arrow.
  EstadosDasPartes* partes;
  ProgramaDoSinal* programa = nullptr;  // the window's; an action needs it
};

// The signal execution as the chart's live update calls it.
class ExecucaoSinais {
 public:
  static constexpr const char* kNomeServico = "execução de sinais";
  virtual ~ExecucaoSinais() = default;
  // The actions on the intraday bar n - 1 that has just closed (n already
  // counts the new bar).
  virtual void NovaBarraIntraday(const ContextoSinal& contexto) const = 0;
};

}  // namespace qv

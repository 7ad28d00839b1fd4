#pragma once
// The strategy window's runs: the list search ("&Procurar") and the
// optimisation of the chart's symbol ("&Calibrar (ZUZ)", then the front
// end's "&Calibrar"). The strategy is applied to chart window 1 once; the
// run's jobs read what that application left (the pass's rules, the
// back-test's inputs, the slots' studies and parameters) over the series the
// chart loaded, on worker threads, while the user-interface thread stays
// free: tarimba55 shows the progress and may ask for the stop.
//
// While a run goes on the chart's symbol, period and zoom controls and the
// window's run buttons are off, the chart's live-quote and tape timers are
// held, and the pointer is busy; every end (normal, the user's STOP, a
// symbol that did not open, the chart closed) puts all of that back as it
// was, the chart's symbol, period and zoom included.
#include <QObject>
#include <QPointer>
#include "chart/janela/estrategia_da_janela.h"
#include "chart/janela/grafico_guardado.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "strategy/corridas/corrida_estrategia.h"
#include "strategy/corridas/execucao_corrida.h"
#include "strategy/corridas/grade_parametros.h"
#include "strategy/corridas/pacote_mlp.h"

namespace qv {

class frmEstrategia1;
class ComandosGrafico;
class FrmEstratAuto;
class FrmRelConj;
struct JanelaPintura;
struct DefinicaoEstrategia;

// What a run changes outside itself, as it was at its start.
struct EstadoAntesDaCorrida {
  std::string simbolo;        // the ticker box's tag
  std::string codigoPeriodo;  // "D", "S", "M" or the intraday interval
  std::string dias;           // the zoom box
  bool timerCotacoes = false, timerFita = false;
  bool sintonia = false;
  bool usaProc = false;
  bool mnuComprVend = false;
};

// The strategy as a run hands it to its jobs, read from chart window 1 after
// the application, or the message that refuses the run (a slot whose study
// no run reads yet).
struct LeituraEstrategiaCorrida : EstrategiaParaCorrida {
  std::optional<EstrategiaCorrida> estrategia;
  std::string erro;
};
LeituraEstrategiaCorrida EstrategiaDoGrafico(const DefinicaoEstrategia& d, const JanelaPintura& j,
                                             const std::string& txtAplica, double fator, int acumula,
                                             const std::array<std::string, 4>& nomes);
// The same read by the chart window's own strategy service, over the paint
// state the window keeps.
LeituraEstrategiaCorrida EstrategiaDoGrafico(const ComandosGrafico& grafico, const PedidoCorrida& p);

// The header of a list search's trade table: the strategy's capital, lot,
// costs, history, day trade and filters.
ResumoEstrategia ResumoDaCorrida(const DefinicaoEstrategia& d, double capital, bool megaHist);

// The symbol chart window 1 shows, as a run's job reads it.
SimboloCorrida SimboloDoGrafico(ComandosGrafico& grafico, int linha);

// PrefixoCache: yyyymmdd and the seconds since midnight, rounded, in 12
// digits.
std::string PrefixoDaCorrida(const DataHora& agora);

class CorridaJanela : public QObject {
  Q_OBJECT

 public:
  CorridaJanela(frmEstrategia1& janela, ComandosGrafico& grafico, Dialogos& dialogos, const Relogio& relogio);
  ~CorridaJanela() override;

  bool EmCurso() const { return execucao_ != nullptr; }
  // "&Procurar": a list search over the window's symbol list.
  void BuscaLista();
  // "&Calibrar (ZUZ)" (conj false) and "&Procurar e Calibrar (ZUZ)" (conj
  // true): the robot off, the chart's zoom widened and the optimisation
  // front end filled and shown.
  void PreparaOtimizacao(bool conj = false);
  // The front end's ranges accepted: the optimisation of the chart's symbol,
  // or with `lista` of every symbol of the window's list.
  void StratZUZ(const FaixasOtimizacao& faixas, bool lista = false);
  // "Abrir MLP Anterior": the package's layout put on chart window 1, its
  // symbol opened and searched from the day after its last trade; a
  // package that does not read is refused and changes nothing.
  void AbreMLP(const std::string& caminho);
  // A symbol of the list ("PETR4" or "PETR4.15") opened in chart window 1.
  void AbreSimbolo(const std::string& linha);
  // The chart is closing: the run stops and ends as after the user's STOP.
  void Aborta();

  // The reports the runs fill (one of each per process).
  static FrmRelConj* RelatorioBusca(Dialogos& dialogos, const Relogio& relogio);
  static FrmRelConj* RelatorioCalibracao(Dialogos& dialogos, const Relogio& relogio);
  static FrmEstratAuto* Frente(Dialogos& dialogos);

 signals:
  // A run started (true) or ended (false).
  void mudou(bool emCurso);

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void Guarda();
  void Restaura();
  // The chart the run drives stands hidden behind the reports from the
  // run's start to its end (its last message answered), and is shown again
  // before a report so the report stays in front.
  void MostraGrafico();
  // The grid settings of the window read into pedidoGrade_ (none when the
  // box is off); false, with the message shown, when they are wrong.
  bool LeOpcoesGrade();
  bool Inicia(TipoCorrida tipo, std::vector<SimboloCorrida> simbolos, std::vector<ConjuntoParametros> grade,
              OpcoesCorrida opcoes, const EstrategiaCorrida& e);
  void Terminou();
  void AbrePosicao(const std::string& simbolo, const std::string& codigo);
  void DesligaRoboDaJanela();
  // With "Buscar Histórico Máximo" off, asks whether to switch it on; Yes
  // switches it on in the window and in the chart.
  void OfereceHistoricoMaximo();
  void LembraCapital(double capital, const DefinicaoEstrategia& d);
  ResumoEstrategia ResumoDoRelatorio() const;
  // Each symbol whose newest quote did not read is kept in semCotacao_:
  // the list goes on, and a list search's end names them.
  std::vector<SimboloCorrida> CarregaSimbolos(const std::vector<LinhaLista>& itens);
  // The symbols of the list whose newest quote did not come, told before
  // a list search's end message (the simulator's window aside).
  void AvisaSemCotacao();

  frmEstrategia1& janela_;
  GraficoGuardado grafico_;
  Dialogos& dialogos_;
  const Relogio& relogio_;
  EstadoListaMLP& listaMLP_;  // the program's, beside the chart's registry
  EstadoAntesDaCorrida antes_;
  TipoCorrida tipo_ = TipoCorrida::BuscaLista;
  std::vector<ConjuntoParametros> grade_;
  std::string lista_;  // the list box's text before the run
  std::vector<std::string> semCotacao_;  // on line: the list's symbols without a newest quote
  double inicio_ = 0;  // seconds since midnight at the work's start
  bool graficoFechando_ = false;
  bool graficoEscondido_ = false;
  bool listaCalibrada_ = false;  // the optimisation runs over the list
  std::string simboloCapital_;   // the symbol the run's capital is stored under
  ResumoEstrategia resumo_;      // the settings the reports copy
  std::optional<PedidoGrade> pedidoGrade_;
  std::optional<PacoteMLP> pacote_;  // "Abrir MLP Anterior": goes to the simulator with its search's trades
  std::unique_ptr<ExecucaoCorrida> execucao_;
};

}  // namespace qv

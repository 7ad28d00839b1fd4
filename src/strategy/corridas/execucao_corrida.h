#pragma once
// A run driven from the user-interface thread: its jobs go to the worker
// threads, and a 100 ms timer merges what finished, writes the progress
// channel and reads the tool's STOP, so the window stays responsive. The
// strategy window builds the run, opens the channel through Abre (which
// starts tarimba55, installed beside borvel, with the run id) and reacts to
// `terminou`; closing the chart calls Para.
#include <QObject>

#include "platform/relogio.h"
#include <QFileSystemWatcher>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

#include "strategy/corridas/canal_corrida.h"
#include "strategy/corridas/corrida_estrategia.h"
#include "strategy/corridas/lancamento_grade.h"

namespace qv {

class ExecucaoCorrida : public QObject, private OuvinteFimTrabalhos {
  Q_OBJECT

 public:
  // relogio: the clock of the run's start stamp and of its ticks.
  ExecucaoCorrida(std::unique_ptr<CorridaEstrategia> corrida, const Relogio& relogio, QObject* pai = nullptr);
  ~ExecucaoCorrida() override;

  // Opens the run's section (the tool's place in twips, the window number)
  // and starts the progress tool with the run id when its program is
  // there. True when the tool was started (the strategy window then hides
  // itself); the run goes on without the tool otherwise.
  bool Abre(const PosicaoTarimba& posicao, int numJanela);
  // Takes over the channel a list run opened for its first symbol.
  void AssumeCanal(const std::string& id) { canal_.Assume(id); }

  // The jobs go to borvel-grade under mpirun instead of the threads here
  // (`pedido` without its files: the run writes them in its own folder);
  // its result file is merged as this run's jobs. Before Inicia.
  void UsaGrade(PedidoGrade pedido);
  // Why the grid gave no result ("" when it did, or was not used); the run
  // then ends as stopped.
  const std::string& ErroGrade() const { return erroGrade_; }
  // mpirun's pid while the run waits for it, else 0.
  pid_t PidGrade() const { return lancamento_.EmCurso() ? lancamento_.Pid() : 0; }

  // Starts the jobs and the timer.
  void Inicia();
  // Stops between jobs; `terminou` follows once the jobs in hand ended.
  void Para();
  bool EmCurso() const { return timer_.isActive(); }

  const CorridaEstrategia& Corrida() const { return *corrida_; }
  CanalCorrida& Canal() { return canal_; }

  // The program file of the progress tool beside ours.
  static std::string ProgramaTarimba();

 signals:
  // The run is over: every job merged, or stopped (Resultado().abortada for
  // the user's STOP), or ended at a symbol that did not open.
  void terminou();

 private:
  // The last worker's end asks for a tick on this object's thread at once,
  // instead of at the next timer tick.
  void TrabalhosTerminaram() override;
  void Tique();
  // While the run waits for the grid's result: false once the result file
  // is there or mpirun ended, and the merge took over.
  bool TiqueGrade();
  // The run folder is watched while the run waits for the grid: the rename
  // that puts the result in place ticks at once, not at the next tick.
  void VigiaResultado();
  void DeixaDeVigiar();
  void FalhaGrade(std::string erro);

  std::unique_ptr<CorridaEstrategia> corrida_;
  std::optional<PedidoGrade> grade_;
  LancamentoGrade lancamento_;
  bool aguardaGrade_ = false;
  std::string erroGrade_;
  const Relogio& relogio_;
  CanalCorrida canal_;
  // Children of this object, so a test can find them.
  QTimer timer_{this};
  QFileSystemWatcher* pasta_ = nullptr;
};

}  // namespace qv
